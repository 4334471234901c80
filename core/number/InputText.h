#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace egd {

// Character-level reading of field texts. Field texts are UTF-8; broken sequences are read as
// U+FFFD, one per bad byte, so any byte string can be scanned.
class InputText {
public:
    struct Character {
        char32_t codePoint;
        std::string_view bytes; // the character's bytes within the scanned text
    };

    static std::vector<Character> characters(std::string_view text);

    // Letters of the common alphabets (Latin, Greek, Cyrillic, Armenian, Hebrew, Arabic, the CJK
    // ideographs, kana and Hangul); digits, signs, marks and symbols are not letters.
    static bool isLetter(char32_t codePoint);

    // A decimal number as typed: an optional sign, digits with at most one "." (".5" and "5."
    // are fine), nothing else. Absent when the text is not one or does not fit a double.
    static std::optional<double> strictNumber(std::string_view text);

    static void replaceAll(std::string& text, std::string_view from, std::string_view to);
};

} // namespace egd
