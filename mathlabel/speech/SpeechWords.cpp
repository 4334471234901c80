/*
 * Supplies the words of spoken formulas. Each key is looked up in the translation function if one
 * was given, and otherwise in a built-in English table. format and between then fill the chosen
 * pattern with the spoken parts.
 */
#include "speech/SpeechWords.h"

#include <algorithm>

namespace egd::math {

SpeechWords::SpeechWords(Lookup translated) : m_translated(std::move(translated)) {}

const std::vector<std::pair<std::string_view, std::string_view>>& SpeechWords::english() {
    // Patterns with %1 and %2 take the parts in order. Entries without them are placed between the
    // parts by between().
    static const std::vector<std::pair<std::string_view, std::string_view>> words = {
        {"speechEquals", "%1 equals %2"},
        {"speechPlus", "plus"},
        {"speechMinus", "minus"},
        {"speechNegative", "minus"},
        {"speechTimes", "times"},
        {"speechDividedBy", "divided by"},
        {"speechApproximately", "%1 is approximately %2"},
        {"speechLessThan", "%1 is less than %2"},
        {"speechGreaterThan", "%1 is greater than %2"},
        {"speechBothSides", "on both sides:"},
        {"speechLogBothSides", "take the logarithm to base %1 of both sides"},
        {"speechRootBothSides", "take the root of degree %1 of both sides"},
        {"speechFraction", "the fraction %1 over %2"},
        {"speechPower", "%1 to the power of %2"},
        {"speechSquareRoot", "square root of %1"},
        {"speechRoot", "root of degree %2 of %1"},
        {"speechLogBase", "log base %1 of %2"},
        {"speechLog", "log of %1"},
        {"speechFunctionOf", "%1 of %2"},
        {"speechSubscript", "%1 %2"},
        {"speechZero", "zero"},
        {"speechPi", "pi"},
        {"speechOpenBracket", "open bracket"},
        {"speechCloseBracket", "close bracket"},
    };
    return words;
}

std::string SpeechWords::word(std::string_view key) const {
    if (m_translated) {
        // A missing or empty translation falls back to English, and a key found in neither is
        // returned as its own text.
        if (std::optional<std::string> text = m_translated(key); text && !text->empty())
            return *text;
    }
    const auto& words = english();
    const auto found =
        std::find_if(words.begin(), words.end(), [key](const auto& entry) { return entry.first == key; });
    return found == words.end() ? std::string(key) : std::string(found->second);
}

std::string SpeechWords::format(std::string_view key, std::string_view first, std::string_view second) const {
    const std::string pattern = word(key);
    std::string out;
    out.reserve(pattern.size() + first.size() + second.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only %1 and %2 are replaced; any other % character, including a trailing one, is copied
        // unchanged. Example: "%1 equals %2" with N and 5 gives "N equals 5".
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string SpeechWords::between(std::string_view key, std::string_view left, std::string_view right) const {
    const std::string pattern = word(key);
    // A pattern with placeholders decides the order itself, so a translation may put the parts
    // anywhere.
    if (pattern.find("%1") != std::string::npos || pattern.find("%2") != std::string::npos)
        return format(key, left, right);
    std::string out(left);
    // Left, word and right are joined by single spaces, skipping empty parts; e.g. speechPlus with
    // a and b gives "a plus b", and with an empty left gives "plus b".
    for (std::string_view part : {std::string_view(pattern), right}) {
        if (part.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += part;
    }
    return out;
}

} // namespace egd::math
