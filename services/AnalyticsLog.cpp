#include "AnalyticsLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace egd {

AnalyticsLog::AnalyticsLog(const QString& folder)
    : m_path(QDir(folder).filePath(QString::fromLatin1(fileName))) {}

bool AnalyticsLog::append(const QByteArray& line) {
    const QFileInfo info(m_path);
    QDir().mkpath(info.absolutePath());
    if (info.exists() && info.size() > 0 && info.size() + line.size() + 1 > rotationSize) {
        QFile::remove(previousFilePath());
        if (!QFile::rename(m_path, previousFilePath())) {
            qWarning().noquote() << "Analytics log: cannot rotate" << m_path;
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

} // namespace egd
