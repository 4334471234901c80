#pragma once
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <QHash>
#include <QMutex>

#include <atomic>
#include <functional>
#include <memory>

namespace egd {

// Process-wide named notifications. post() may be called from any thread; each observer runs
// on the thread of its context object: at once when posted there, else queued to that thread.
// An observation ends with its context object or with removeObserver; after removeObserver
// returns, no notification reaches the handler, not even one already queued.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QVariantMap& payload)>;
    using ObserverId = quint64;

    static NotificationCenter& shared();
    explicit NotificationCenter(QObject* parent = nullptr);

    void post(const QString& name, const QVariantMap& payload = {});
    ObserverId observe(const QString& name, QObject* context, Handler handler);
    void removeObserver(ObserverId observer);

signals:
    void posted(const QString& name, const QVariantMap& payload);

private:
    struct Observation {
        QMetaObject::Connection connection;
        std::shared_ptr<std::atomic_bool> active;
    };
    QMutex m_mutex;
    QHash<ObserverId, Observation> m_observations;
    ObserverId m_nextId = 1;
};

} // namespace egd
