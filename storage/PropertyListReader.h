#pragma once
#include <QByteArray>
#include <QString>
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

    // Nesting deeper than this is refused so a hostile file cannot exhaust the stack.
    static constexpr int maximumDepth = 128;
};

} // namespace egd
