#pragma once
#include <QString>

#include <functional>

namespace egd {

// Looks a text up by its id; a table without the text answers the id itself (or nothing).
using TextById = std::function<QString(const char* id)>;

// The text of `id` from `lookup`, or `english` where the lookup has none.
inline QString textOr(const TextById& lookup, const char* id, const char* english) {
    const QString text = lookup ? lookup(id) : QString();
    return text.isEmpty() || text == QLatin1String(id) ? QString::fromUtf8(english) : text;
}

} // namespace egd
