#include "KeyValueStore.h"

#include "PropertyListReader.h"
#include "PropertyListWriter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>

namespace egd {
namespace {

bool readPropertyList(QIODevice& device, QSettings::SettingsMap& map) {
    QString error;
    const std::optional<QVariant> root = PropertyListReader::read(device.readAll(), &error);
    if (!root || root->metaType().id() != QMetaType::QVariantMap) {
        qWarning().noquote() << "Key-value store unreadable:"
                             << (root ? QStringLiteral("the root is not a dictionary") : error);
        return false;
    }
    map = root->toMap();
    return true;
}

bool writePropertyList(QIODevice& device, const QSettings::SettingsMap& map) {
    const QByteArray bytes = PropertyListWriter::document(QVariant(map));
    return device.write(bytes) == bytes.size();
}

QSettings::Format propertyListFormat() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("plist"), readPropertyList, writePropertyList);
    return format;
}

std::unique_ptr<QSettings> openSettings(const QString& path) {
    auto settings = std::make_unique<QSettings>(path, propertyListFormat());
    settings->setFallbacksEnabled(false);
    // Opened ahead on a reader thread, the settings object moves to the UI thread it serves.
    if (QCoreApplication::instance() && settings->thread() != QCoreApplication::instance()->thread())
        settings->moveToThread(QCoreApplication::instance()->thread());
    return settings;
}

// QSettings takes "<file>.lock" for every write. Qt clears a lock left by a killed process only
// when it can flock() the file, which some file systems refuse, and then each later write would
// wait for good. So a lock whose owner has gone from this host, or whose owner never got to write
// its name and which is older than a second, is removed before writing.
void removeAbandonedLock(const QString& lockPath) {
    for (int attempt = 0; QFileInfo::exists(lockPath); ++attempt) {
        QLockFile probe(lockPath);
        qint64 pid = 0;
        QString host;
        QString application;
        bool abandoned = false;
        if (probe.getLockInfo(&pid, &host, &application)) {
            abandoned = pid > 0 && host == QSysInfo::machineHostName() &&
                        ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        } else {
            const qint64 age = QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime());
            if (age < 1000 && attempt < 30) {
                QThread::msleep(50); // its owner may be writing its name right now
                continue;
            }
            abandoned = true;
        }
        if (abandoned && QFile::remove(lockPath))
            qWarning().noquote() << "Key-value store: removed the abandoned lock" << lockPath;
        return;
    }
}

} // namespace

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    return store;
}

KeyValueStore::KeyValueStore(const QString& folder, const QString& fileName) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(fileName);
    m_settings = openSettings(path);
    if (m_settings->status() == QSettings::FormatError) {
        // Keep the damaged file for inspection instead of overwriting it with the next write,
        // and start empty.
        const QString aside = path + QStringLiteral(".unreadable-") +
                              QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        m_settings.reset();
        if (!QFile::rename(path, aside))
            QFile::remove(path);
        qWarning().noquote() << "Key-value store: started empty; the unreadable file is kept as" << aside;
        m_settings = openSettings(path);
    } else if (m_settings->status() != QSettings::NoError) {
        qWarning().noquote() << "Key-value store: cannot read" << path;
    }
}

KeyValueStore::~KeyValueStore() = default;

QString KeyValueStore::filePath() const {
    return m_settings->fileName();
}

bool KeyValueStore::contains(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(key);
}

QVariant KeyValueStore::value(const QString& key, const QVariant& fallback) const {
    QMutexLocker lock(&m_mutex);
    return m_settings->value(key, fallback);
}

bool KeyValueStore::boolValue(const QString& key, bool fallback) const {
    const QVariant stored = value(key);
    return stored.metaType().id() == QMetaType::Bool ? stored.toBool() : fallback;
}

qint64 KeyValueStore::integerValue(const QString& key, qint64 fallback) const {
    const QVariant stored = value(key);
    switch (stored.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return stored.toLongLong();
    default:
        return fallback;
    }
}

QString KeyValueStore::stringValue(const QString& key, const QString& fallback) const {
    const QVariant stored = value(key);
    return stored.metaType().id() == QMetaType::QString ? stored.toString() : fallback;
}

bool KeyValueStore::setValue(const QString& key, const QVariant& value) {
    QString reason;
    if (!PropertyListWriter::isRepresentable(value, &reason)) {
        qWarning().noquote() << "Key-value store: not storing" << key << "-" << reason;
        return false;
    }
    QMutexLocker lock(&m_mutex);
    reopenAfterFailure();
    const QVariant previous = m_settings->value(key);
    m_settings->setValue(key, value);
    if (commit(key))
        return true;
    if (previous.isValid())
        m_settings->setValue(key, previous);
    else
        m_settings->remove(key);
    return false;
}

bool KeyValueStore::remove(const QString& key) {
    QMutexLocker lock(&m_mutex);
    reopenAfterFailure();
    const QVariant previous = m_settings->value(key);
    if (!previous.isValid())
        return true;
    m_settings->remove(key);
    if (commit(key))
        return true;
    m_settings->setValue(key, previous);
    return false;
}

void KeyValueStore::reopenAfterFailure() {
    // QSettings keeps the first error for good; a fresh object tells whether writing works again.
    if (std::exchange(m_failed, false))
        m_settings = openSettings(m_settings->fileName());
}

bool KeyValueStore::commit(const QString& key) {
    removeAbandonedLock(m_settings->fileName() + QStringLiteral(".lock"));
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    m_failed = true;
    qWarning().noquote() << "Key-value store: could not write" << key << "to" << m_settings->fileName();
    return false;
}

} // namespace egd
