#include "NotificationCenter.h"

namespace egd {

NotificationCenter& NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::NotificationCenter(QObject* parent) : QObject(parent) {}

void NotificationCenter::post(const QString& name, const QVariantMap& payload)
{
    emit posted(name, payload);
}

QMetaObject::Connection NotificationCenter::observe(const QString& name, QObject* context,
                                                    Handler handler)
{
    // Qt's connection machinery gives the thread hop and the end with the context for free.
    return connect(this, &NotificationCenter::posted, context,
                   [name, handler = std::move(handler)](const QString& posted,
                                                        const QVariantMap& payload) {
                       if (posted == name)
                           handler(payload);
                   });
}

void NotificationCenter::removeObserver(const QMetaObject::Connection& observation)
{
    QObject::disconnect(observation);
}

} // namespace egd
