#pragma once
#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace egd {

// The app's key-value store: property-list values (QVariantList, QVariantMap, QString,
// qint64, bool, double, QDateTime, QByteArray) under string keys, kept in an XML property list
// through QSettings. Every write is on disk (written to a temporary file, flushed and renamed
// over the old one) before setValue or remove returns, so a killed process never loses an
// acknowledged write and never leaves a half-written store. Safe to use from several threads.
class KeyValueStore {
public:
    // The process-wide store, in the platform's configuration folder (XDG_CONFIG_HOME on Linux,
    // then the organisation and application names of QCoreApplication).
    static KeyValueStore& shared();

    // A store in `folder` (created when missing), in the file `fileName` there.
    explicit KeyValueStore(const QString& folder,
                           const QString& fileName = QString::fromLatin1(defaultFileName));
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    static constexpr const char* defaultFileName = "settings.plist";

    QString filePath() const;

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = {}) const;

    // Typed reads: the stored value when it has the type, else `fallback`.
    bool boolValue(const QString& key, bool fallback = false) const;
    qint64 integerValue(const QString& key, qint64 fallback = 0) const;
    QString stringValue(const QString& key, const QString& fallback = {}) const;

    // False (and one diagnostic line) when the value cannot be stored or the file cannot be
    // written; the store then keeps its previous state.
    bool setValue(const QString& key, const QVariant& value);
    bool remove(const QString& key);

private:
    bool commit(const QString& key);
    void reopenAfterFailure();

    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    bool m_failed = false;
};

} // namespace egd
