/*
 * Serves the embedded Linguist files by language code and parses each one into a TranslationTable
 * at most once. Lookups built from them try the language's table before the English one.
 */
#include "StringTables.h"

#include "TranslationTable.h"

#include <map>
#include <mutex>
#include <string>

namespace egd::StringTables {
namespace {

// Each table is read once, on first use, and then shared.
std::shared_ptr<const TranslationTable> table(std::string_view languageCode) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const TranslationTable>, std::less<>> tables;
    // The lock covers both the search and the insert, so concurrent callers for one code parse it
    // only once.
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto it = tables.find(languageCode); it != tables.end())
        return it->second;
    // A text that fails to parse, such as the empty text of an unknown code, is cached as a null
    // pointer and not retried.
    std::shared_ptr<const TranslationTable> read;
    if (const auto parsed = TranslationTable::read(tsText(languageCode)))
        read = std::make_shared<const TranslationTable>(*parsed);
    tables.emplace(std::string(languageCode), read);
    return read;
}

} // namespace

std::string_view tsText(std::string_view languageCode) {
    for (std::size_t i = 0; i < detail::kEmbeddedTableCount; ++i)
        if (languageCode == detail::kEmbeddedTables[i].code)
            return detail::kEmbeddedTables[i].text;
    return {};
}

TextLookup lookup(std::string_view languageCode) {
    auto language = table(languageCode);
    auto english = table("en");
    // The translator comment is ignored; an empty result from both tables is passed on as no
    // entry.
    return [language, english](const std::string& key, const std::string&) {
        std::string text = language ? language->text(key) : std::string();
        if (text.empty() && english)
            text = english->text(key);
        return text;
    };
}

std::shared_ptr<const TextCatalogue> catalogue(std::string_view languageCode) {
    return std::make_shared<const TextCatalogue>(lookup(languageCode));
}

} // namespace egd::StringTables
