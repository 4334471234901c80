#pragma once
#include "text/LocalizedString.h"

#include <QString>

namespace egd {

// The screens' text lookup: the same string tables as the core's catalogue. A key without an
// entry comes back as the key.
inline QString localizedText(const QString& key, const QString& comment)
{
    return QString::fromStdString(
        LocalizedString::localized(key.toStdString(), comment.toStdString()));
}

} // namespace egd
