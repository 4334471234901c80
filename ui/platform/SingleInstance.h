#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace egd {

// One window per settings file: two windows over the same history would each write their own
// list and erase the other's records. The first launch holds a lock in the runtime folder and
// listens on a local socket; a later launch finds the lock taken, asks the running window to
// come forward and exits. A lock left by a crashed window is taken over.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // `key` names the lock and the socket (see keyFor); `runtimeDir` is where the lock lives,
    // the user's runtime folder when empty.
    explicit SingleInstance(const QString& key, const QString& runtimeDir = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The name for the app whose settings live at `settingsPath`: one instance per settings file,
    // so that tests and portable set-ups with their own configuration folder run side by side.
    static QString keyFor(const QString& settingsPath);

    // Takes the lock and starts listening: true for the first instance. When another instance
    // holds the lock, asks it to come forward and returns false.
    bool claim();
    QString lockFilePath() const { return m_lockPath; }

signals:
    // A later launch asked this instance's window to come forward.
    void activationRequested();

private:
    bool notifyRunning() const;
    void listen();

    QString m_key;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace egd
