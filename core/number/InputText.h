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

    // Letters of every script, as Unicode classes them (x, α, ж, क, ก, 中); digits, signs, marks
    // and symbols are not letters.
    static bool isLetter(char32_t codePoint);

    // The text without its brackets, which only enclose: absent when taking a bracket out would
    // join what stands on both sides of it into one number ("2(3)" is not 23, "(1/2)(3)" not
    // 1/23). Beside a "/" or a sign a bracket may go: "(2π)/3", "(-3)", "-(3)".
    static std::optional<std::string> withoutBrackets(std::string_view text);

    // A decimal number as typed: an optional sign, digits with at most one "." (".5" and "5."
    // are fine), nothing else. Absent when the text is not one or does not fit a double.
    static std::optional<double> strictNumber(std::string_view text);

    static void replaceAll(std::string& text, std::string_view from, std::string_view to);
};

} // namespace egd
