#pragma once
#include "text/TextCatalogue.h"

#include <memory>

namespace egd {

// The app's language: the text catalogue the screens and each new calculation use. Replacing the
// lookup makes a new catalogue; calculations already running keep the one they were given.
namespace AppTextCatalogue {

// An empty lookup restores the built-in texts (every text is its key).
void setTextLookup(TextLookup lookup);

std::shared_ptr<const TextCatalogue> current();

} // namespace AppTextCatalogue
} // namespace egd
