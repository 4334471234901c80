/*
 * Records analytics events as compact JSON lines in a local log and hands them to an uploader
 * while an endpoint is configured. logEvent and forgetCalculations re-post themselves to the
 * object's thread when called from elsewhere, so the log file and the uploader are only touched
 * from that thread. Parameters pass through plain() first, so that nested Qt containers become
 * variant maps and lists that QJsonObject can convert. The uploader gets a callback that yields
 * the endpoint only while analytics are enabled.
 */
#include "Analytics.h"

#include "AnalyticsEvents.h"
#include "AnalyticsUploader.h"
#include "KeyValueStore.h"
#include "SecureEndpoint.h"

#include <QAssociativeIterable>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSequentialIterable>
#include <QStandardPaths>
#include <QThread>

namespace egd {
namespace {

// Typed containers (QMap<QString, QString>, QList<QVariantMap>, ...) would reach JSON as null;
// they are turned into plain lists and maps first.
QVariant plain(const QVariant& value) {
    // Strings, byte arrays, string lists and invalid values come back unchanged. Maps and lists
    // are rebuilt with each element converted recursively; for example, a QVariantList holding a
    // QMap<QString, QString> becomes a list holding a QVariantMap.
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QStringList:
        return value;
    case QMetaType::QVariantMap: {
        QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            *it = plain(*it);
        return map;
    }
    case QMetaType::QVariantList: {
        QVariantList list = value.toList();
        for (QVariant& item : list)
            item = plain(item);
        return list;
    }
    default:
        break;
    }
    // Any other associative container becomes a QVariantMap, with its keys converted by
    // toString().
    if (QMetaType::canView(value.metaType(), QMetaType::fromType<QAssociativeIterable>())) {
        const QAssociativeIterable iterable = value.value<QAssociativeIterable>();
        QVariantMap map;
        for (auto it = iterable.begin(); it != iterable.end(); ++it)
            map.insert(it.key().toString(), plain(it.value()));
        return map;
    }
    if (QMetaType::canView(value.metaType(), QMetaType::fromType<QSequentialIterable>())) {
        QVariantList list;
        for (const QVariant& item : value.value<QSequentialIterable>())
            list.append(plain(item));
        return list;
    }
    // Scalars such as numbers and bools fall through unchanged.
    return value;
}

} // namespace

Analytics& Analytics::shared() {
    // Never destroyed: network objects must not outlive the application object at exit.
    static Analytics* analytics = [] {
        auto* created = new Analytics(KeyValueStore::shared(),
                                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        // Whichever thread logs first, the uploader's timers and network live on the main thread.
        if (QCoreApplication::instance())
            created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    return *analytics;
}

Analytics::Analytics(KeyValueStore& settings, const QString& dataFolder, QObject* parent)
    : QObject(parent), m_settings(settings), m_log(dataFolder),
      m_uploader(new AnalyticsUploader([this] { return isEnabled() ? endpoint() : QUrl(); }, this)) {}

bool Analytics::isEnabled() const {
    return m_settings.boolValue(QString::fromLatin1(enabledKey), true);
}

void Analytics::setEnabled(bool enabled) {
    m_settings.setValue(QString::fromLatin1(enabledKey), enabled);
}

const QStringList& Analytics::calculationEvents() {
    static const QStringList events{QString::fromLatin1(AnalyticsEvent::calculate),
                                    QString::fromLatin1(AnalyticsEvent::tappedShare),
                                    QString::fromLatin1(AnalyticsEvent::tappedHistoryItem)};
    return events;
}

void Analytics::forgetCalculations() {
    // When called from another thread, the call is queued to run again on this object's thread and
    // returns at once, so the removal has not happened yet when the caller continues.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { forgetCalculations(); }, Qt::QueuedConnection);
        return;
    }
    // Both the log files (current and rotated) and the uploader's pending queue drop the events
    // named by calculationEvents().
    m_log.removeEvents(calculationEvents());
    m_uploader->discard(calculationEvents());
}

QUrl Analytics::endpoint() const {
    const QString address = m_settings.stringValue(QString::fromLatin1(endpointKey)).trimmed();
    if (address.isEmpty())
        return {};
    // The events carry the user's inputs: https only (plain http only to this machine).
    QString refusal;
    const QUrl url = SecureEndpoint::parse(address, &refusal);
    if (url.isEmpty()) {
        // The static flag means a refused address is warned about once per process, even though
        // endpoint() runs for every logged event.
        static bool warned = false;
        if (!std::exchange(warned, true))
            qWarning().noquote() << "Analytics: analyticsEndpoint is refused (" + refusal + "):" << address;
        return {};
    }
    return url;
}

void Analytics::logEvent(const QString& name, const QVariantMap& parameters) {
    if (QThread::currentThread() != thread()) {
        // The name and parameters are captured by value, so the queued call keeps its own copies.
        QMetaObject::invokeMethod(
            this, [this, name, parameters] { logEvent(name, parameters); }, Qt::QueuedConnection);
        return;
    }
    if (!isEnabled())
        return;
    QJsonObject event{
        {QStringLiteral("event"), name},
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
    };
    if (!parameters.isEmpty())
        event.insert(QStringLiteral("parameters"), QJsonObject::fromVariantMap(plain(parameters).toMap()));
    // The line is written locally first, whether or not an endpoint exists. Queueing for upload
    // also depends on endpoint() yielding a URL at this moment.
    m_log.append(QJsonDocument(event).toJson(QJsonDocument::Compact));
    if (!endpoint().isEmpty())
        m_uploader->enqueue(event);
}

void logEvent(const QString& name, const QVariantMap& parameters) {
    Analytics::shared().logEvent(name, parameters);
}

} // namespace egd
