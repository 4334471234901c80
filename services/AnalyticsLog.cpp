/*
 * Keeps a JSON-lines file in the given folder plus one rotated predecessor. append rotates the
 * file once the next line would pass rotationSize, then appends the line. removeEvents rewrites
 * both files, leaving out lines whose "event" is in the given list.
 */
#include "AnalyticsLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace egd {

AnalyticsLog::AnalyticsLog(const QString& folder)
    : m_path(QDir(folder).filePath(QString::fromLatin1(fileName))) {}

bool AnalyticsLog::append(const QByteArray& line) {
    const QFileInfo info(m_path);
    QDir().mkpath(info.absolutePath());
    // Example with a limit of 1000: a 900-byte file and a 150-byte line give 900 + 150 + 1 > 1000,
    // so the file becomes the previous file and any older one is deleted. An empty file is never
    // rotated, so an oversized single line is still written.
    if (info.exists() && info.size() > 0 && info.size() + line.size() + 1 > rotationSize) {
        QFile::remove(previousFilePath());
        if (!QFile::rename(m_path, previousFilePath())) {
            qWarning().noquote() << "Analytics log: cannot rotate" << m_path;
            // If the rename fails, the current file is deleted, so the new line starts a fresh
            // file and the old lines are lost.
            QFile::remove(m_path);
        }
    }
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qWarning().noquote() << "Analytics log:" << file.errorString();
        return false;
    }
    // One write call per line, so a crash leaves at most the last line incomplete.
    if (file.write(line + '\n') != line.size() + 1) {
        qWarning().noquote() << "Analytics log:" << file.errorString();
        return false;
    }
    return true;
}

bool AnalyticsLog::removeEvents(const QStringList& events) {
    bool done = true;
    for (const QString& path : {previousFilePath(), m_path}) {
        QFile file(path);
        if (!file.exists())
            continue;
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << "Analytics log:" << file.errorString();
            done = false;
            continue;
        }
        QByteArray kept;
        const QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        for (const QByteArray& line : lines) {
            if (line.isEmpty())
                continue;
            // A line that is not valid JSON parses to an empty object with an empty event name, so
            // it is kept unless the list contains an empty name.
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            if (!events.contains(event.value(QStringLiteral("event")).toString()))
                kept += line + '\n';
        }
        // QSaveFile replaces the original only on commit, so a failed write leaves the old file
        // intact.
        QSaveFile rewritten(path);
        if (!rewritten.open(QIODevice::WriteOnly) || rewritten.write(kept) != kept.size() ||
            !rewritten.commit()) {
            qWarning().noquote() << "Analytics log:" << rewritten.errorString();
            done = false;
        }
    }
    // False if either file could not be read or rewritten; the other file is still processed.
    return done;
}

} // namespace egd
