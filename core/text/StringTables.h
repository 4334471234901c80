#pragma once
#include "TextCatalogue.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace egd {

// The app's string tables (resources/translations), linked into programs without Qt.
namespace StringTables {

// The Linguist file of a language code ("de"), or empty when there is none.
std::string_view tsText(std::string_view languageCode);

// A lookup in the language's table, then in the English one; empty when neither has the id.
TextLookup lookup(std::string_view languageCode);

// A catalogue in the language (English where the language has no finished text, the key where
// neither has).
std::shared_ptr<const TextCatalogue> catalogue(std::string_view languageCode);

namespace detail {
struct EmbeddedTable {
    const char* code;
    std::string_view text;
};
extern const EmbeddedTable kEmbeddedTables[];
extern const std::size_t kEmbeddedTableCount;
} // namespace detail

} // namespace StringTables
} // namespace egd
