#pragma once
#include <QObject>

#include <initializer_list>

class QSocketNotifier;

namespace egd {

// Turns SIGTERM and SIGHUP (a logout, `kill`) into a normal quit of the application, so that
// everything connected to aboutToQuit (the unfinished input) and run after exec() (the history's
// unsaved changes) still happens. The signal handler only writes one byte to a pipe; the quit
// runs in the event loop when the pipe becomes readable. One instance per process.
class QuitOnSignal : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignal(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~QuitOnSignal() override;

    // Whether the handlers are installed.
    bool isActive() const { return m_notifier != nullptr; }

private:
    static void handle(int signalNumber);
    void quit();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace egd
