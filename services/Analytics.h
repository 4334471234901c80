#pragma once
#include "AnalyticsLog.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace egd {

class AnalyticsUploader;
class KeyValueStore;

// Analytics events: each is appended as one JSON line to the log in the app's data folder and,
// when the setting "analyticsEndpoint" holds an http(s) address, queued for sending in batches.
// The setting "analyticsEnabled" (default true) turns both off. Line format:
// {"event": name, "time": ISO 8601 UTC, "parameters": {...}}; "parameters" is left out when
// there are none, lists and maps stay structured.
class Analytics : public QObject {
    Q_OBJECT
public:
    static constexpr const char* enabledKey = "analyticsEnabled";
    static constexpr const char* endpointKey = "analyticsEndpoint";

    // Over KeyValueStore::shared(), logging to the platform's app data folder.
    static Analytics& shared();
    Analytics(KeyValueStore& settings, const QString& dataFolder, QObject* parent = nullptr);

    bool isEnabled() const;
    // Switches logging and sending on or off; switched off, nothing queued is sent.
    void setEnabled(bool enabled);
    // Removes the events that carry a calculation's inputs or steps (calculations, shares,
    // reopened history rows) from the log and from the queue: the history is cleared.
    void forgetCalculations();
    static const QStringList& calculationEvents();
    // The configured address when it is a usable http(s) URL, else empty.
    QUrl endpoint() const;

    // May be called from any thread; the event is handled on this object's thread.
    void logEvent(const QString& name, const QVariantMap& parameters = {});

    const AnalyticsLog& log() const { return m_log; }
    AnalyticsUploader& uploader() { return *m_uploader; }

private:
    KeyValueStore& m_settings;
    AnalyticsLog m_log;
    AnalyticsUploader* m_uploader;
};

// Logs an event through Analytics::shared().
void logEvent(const QString& name, const QVariantMap& parameters = {});

} // namespace egd
