/*
 * Picks the app's language from locale names. languageOf cuts a name down to its lowercased
 * language part, and preferred returns the first supported one, or "en". fromEnvironment builds
 * the ordered list of names from LANGUAGE and the first locale variable that is set.
 */
#include "LanguageCodes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace egd::LanguageCodes {

const std::array<std::string_view, 11>& supported() {
    static constexpr std::array<std::string_view, 11> codes = {"de", "zh", "ja", "en", "es", "ko",
                                                               "pt", "ru", "fr", "id", "hi"};
    return codes;
}

bool isSupported(std::string_view code) {
    const auto& codes = supported();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// find_first_of gives npos when no separator is present, and substr then keeps the whole name;
// "EN_us" and "en@euro" both give "en".
std::string languageOf(std::string_view localeName) {
    const std::size_t end = localeName.find_first_of("_-.@");
    std::string language(localeName.substr(0, end));
    for (char& c : language)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (language == "c" || language == "posix")
        return {};
    return language;
}

std::string preferred(const std::vector<std::string>& languages) {
    for (const std::string& name : languages) {
        const std::string language = languageOf(name);
        if (isSupported(language))
            return language;
    }
    return "en";
}

std::vector<std::string> fromEnvironment(std::string (*environment)(const char* name)) {
    std::string locale;
    // The first non-empty variable wins; when all three are empty, locale stays empty and adds no
    // entry.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.empty())
            break;
    }
    std::vector<std::string> languages;
    // As gettext does: an explicit C locale switches translations off, LANGUAGE included.
    const std::string list = locale == "C" || locale == "POSIX" ? std::string() : environment("LANGUAGE");
    std::size_t from = 0;
    while (from < list.size()) {
        // With no further colon the position clamps to the end, so from passes size and the loop
        // stops; an empty piece, as between the colons of "fr::de", is skipped.
        const std::size_t colon = std::min(list.find(':', from), list.size());
        if (colon > from)
            languages.push_back(list.substr(from, colon - from));
        from = colon + 1;
    }
    // Appended after the LANGUAGE entries, so preferred tries those first.
    if (!locale.empty())
        languages.push_back(locale);
    return languages;
}

std::vector<std::string> fromEnvironment() {
    return fromEnvironment([](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::string(value) : std::string();
    });
}

} // namespace egd::LanguageCodes
