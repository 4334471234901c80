#pragma once
#include "AppTextCatalogue.h"

#include <QString>

namespace egd {

// The screens' text lookup: the same string tables as the core's catalogue. A key without an
// entry comes back as the key.
inline QString localizedText(const QString& key, const QString& comment) {
    return QString::fromStdString(
        AppTextCatalogue::current()->localized(key.toStdString(), comment.toStdString()));
}

} // namespace egd
