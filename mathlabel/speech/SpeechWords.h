#pragma once
// The words a spoken formula is made of, by text key. The English wording is built in; a lookup
// (the app's string tables) may give the words of another language. Templates carry %1 and %2;
// a relation's template holds both of its sides, so that each language puts them in its order.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace egd::math {

class SpeechWords {
public:
    // The translated text of a key, or nothing to keep the English word.
    using Lookup = std::function<std::optional<std::string>(std::string_view key)>;

    explicit SpeechWords(Lookup translated = {});

    // Every key with its English text, in a fixed order.
    static const std::vector<std::pair<std::string_view, std::string_view>>& english();

    std::string word(std::string_view key) const;
    // The template of `key` with %1 and %2 replaced.
    std::string format(std::string_view key, std::string_view first, std::string_view second = {}) const;
    // A relation between two sides: its template, or its word between them when a table still
    // gives a bare word ("gleich").
    std::string between(std::string_view key, std::string_view left, std::string_view right) const;

private:
    Lookup m_translated;
};

} // namespace egd::math
