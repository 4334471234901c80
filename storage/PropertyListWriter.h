#pragma once
#include "PropertyListReader.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace egd {

// Writes values as an XML property list, one element per line without indentation (the history
// can be large): maps as <dict>, lists as <array>, strings, integers,
// reals, booleans, dates (ISO 8601, UTC) and byte arrays as <data>.
class PropertyListWriter {
public:
    // Whether `value` can be written and read back unchanged. Fills `reason` when it cannot:
    // an unsupported type, a string with a character XML cannot carry (most control
    // characters, unpaired surrogates), a date outside the years 1 to 9999, or nesting deeper
    // than `levels` (a value that holds nothing counts one level).
    static bool isRepresentable(const QVariant& value, QString* reason = nullptr, int levels = maximumLevels);
    // The nesting a reader takes, the document's root included.
    static constexpr int maximumLevels = PropertyListReader::maximumDepth;

    // The whole document with `root` as its only value. The caller checks isRepresentable
    // first; an unrepresentable value inside is written as an empty string.
    static QByteArray document(const QVariant& root);
};

} // namespace egd
