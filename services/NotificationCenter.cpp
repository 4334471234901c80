/*
 * Routes every post through one Qt signal and gives each observer its own connection, kept by id
 * under a mutex together with a shared on/off flag.
 */
#include "NotificationCenter.h"

namespace egd {

NotificationCenter& NotificationCenter::shared() {
    // A function-local static, built on the first call with thread-safe initialisation.
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter(QObject* parent) : QObject(parent) {}

void NotificationCenter::post(const QString& name, const QVariantMap& payload) {
    emit posted(name, payload);
}

NotificationCenter::ObserverId NotificationCenter::observe(const QString& name, QObject* context,
                                                           Handler handler) {
    auto active = std::make_shared<std::atomic_bool>(true);
    // Qt's connection machinery gives the thread hop and the end with the context; the flag
    // stops deliveries that were already queued when the observer was removed.
    const QMetaObject::Connection connection = connect(
        this, &NotificationCenter::posted, context,
        [name, active, handler = std::move(handler)](const QString& posted, const QVariantMap& payload) {
            // Every observer receives every post; the name filter runs inside the lambda.
            if (posted == name && active->load())
                handler(payload);
        });
    QMutexLocker lock(&m_mutex);
    const ObserverId id = m_nextId++;
    m_observations.insert(id, {connection, active});
    lock.unlock();
    connect(
        context, &QObject::destroyed, this, [this, id] { removeObserver(id); }, Qt::DirectConnection);
    return id;
}

void NotificationCenter::removeObserver(ObserverId observer) {
    QMutexLocker lock(&m_mutex);
    // An unknown id yields an empty Observation, whose null flag is skipped.
    const Observation observation = m_observations.take(observer);
    lock.unlock();
    if (observation.active)
        observation.active->store(false);
    QObject::disconnect(observation.connection);
}

} // namespace egd
