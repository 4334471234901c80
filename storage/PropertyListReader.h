#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace egd {

// Reads an XML property list into QVariant values: <dict> as QVariantMap, <array> as
// QVariantList, <string> as QString, <integer> as qint64, <real> as double, <true/>/<false/>
// as bool, <date> as QDateTime (UTC) and <data> as QByteArray. Outside input: any malformed
// document gives none and an error text, never a partial value.
class PropertyListReader {
public:
    static std::optional<QVariant> read(const QByteArray& xml, QString* error = nullptr);

    // What a damaged document still holds, so that one bad value costs only itself.
    struct Recovered {
        // The document without its unreadable parts; none when nothing can be read (no <plist>
        // with a value).
        std::optional<QVariant> value;
        // One line per part left out, naming it by its path ("Calculations[3].title") and why.
        // A document cut short or broken in its structure keeps what precedes the damage.
        QStringList dropped;
    };
    static Recovered readRecovering(const QByteArray& xml);

    // Nesting deeper than this is refused so a hostile file cannot exhaust the stack.
    static constexpr int maximumDepth = 128;
};

} // namespace egd
