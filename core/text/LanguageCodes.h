#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace egd {

// The languages the app is written in, and how a desktop's language list picks one of them.
namespace LanguageCodes {

// In the order the app lists them: "de", "zh", "ja", "en", "es", "ko", "pt", "ru", "fr", "id", "hi".
const std::array<std::string_view, 11>& supported();
bool isSupported(std::string_view code);

// The language part of a locale name: "de_DE.UTF-8", "de-AT" and "de" all give "de"; "C" and
// "POSIX" give nothing.
std::string languageOf(std::string_view localeName);

// The first entry of `languages` (most wanted first, locale names of any form) whose language is
// supported; "en" when none is.
std::string preferred(const std::vector<std::string>& languages);

// The languages a Linux program is asked for: LANGUAGE (a colon-separated list), then the first
// set of LC_ALL, LC_MESSAGES and LANG; an explicit "C" or "POSIX" locale turns LANGUAGE off, as
// in gettext. `environment` reads a variable (empty when unset).
std::vector<std::string> fromEnvironment(std::string (*environment)(const char* name));
// The same from the process's own environment.
std::vector<std::string> fromEnvironment();

} // namespace LanguageCodes
} // namespace egd
