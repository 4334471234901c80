#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace egd {

// The analytics event log: one JSON object per line in "analytics.jsonl" of a data folder.
// When a line would take the file past rotationSize, the file becomes "analytics.jsonl.1"
// (replacing the older one) and a new file starts: at most two files are kept.
class AnalyticsLog {
public:
    static constexpr qint64 rotationSize = 1024 * 1024;
    static constexpr const char* fileName = "analytics.jsonl";

    explicit AnalyticsLog(const QString& folder);

    QString filePath() const { return m_path; }
    QString previousFilePath() const { return m_path + QStringLiteral(".1"); }

    // Appends `line` (without its line end); false with a diagnostic line when it cannot.
    bool append(const QByteArray& line);
    // Rewrites both files without the lines whose "event" is one of `events` (lines that are not
    // JSON objects stay); false with a diagnostic line when a file cannot be rewritten.
    bool removeEvents(const QStringList& events);

private:
    QString m_path;
};

} // namespace egd
