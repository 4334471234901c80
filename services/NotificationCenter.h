#pragma once
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace egd {

// Process-wide named notifications. post() may be called from any thread; each observer runs
// on the thread of its context object: at once when posted there, else queued to that thread.
// An observation ends with its context object or with removeObserver.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QVariantMap& payload)>;

    static NotificationCenter& shared();
    explicit NotificationCenter(QObject* parent = nullptr);

    void post(const QString& name, const QVariantMap& payload = {});
    QMetaObject::Connection observe(const QString& name, QObject* context, Handler handler);
    static void removeObserver(const QMetaObject::Connection& observation);

signals:
    void posted(const QString& name, const QVariantMap& payload);
};

} // namespace egd
