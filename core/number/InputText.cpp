/*
 * Scans UTF-8 field text into code points paired with their byte slices, tells letters apart,
 * drops brackets that only enclose, reads a strict signed decimal, and replaces substrings in
 * place. All of these are independent static helpers that keep no shared state, so they can be
 * called in any order.
 */
#include "InputText.h"

#include "UnicodeLetters.h"

#include <charconv>
#include <cmath>

namespace egd {

std::vector<InputText::Character> InputText::characters(std::string_view text) {
    std::vector<Character> result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        // Lead bytes 0xC0, 0xC1, 0xF5 and above, and stray continuation bytes all leave length at
        // 0, which marks the byte invalid.
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
            minimum = 0x10000;
        }
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (valid && length > 1)
            valid = cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        // Only the bad byte is consumed, so the next byte is read again as a lead: E2 41 gives
        // U+FFFD, then 'A'.
        if (!valid) {
            length = 1;
            cp = 0xFFFD;
        }
        // The slice points into `text`, so the caller must keep that text alive while the result
        // is in use.
        result.push_back({cp, text.substr(i, length)});
        i += length;
    }
    return result;
}

bool InputText::isLetter(char32_t c) {
    // This is the ASCII fast path, so digits and symbols below 0x80 are never letters.
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return UnicodeLetters::isLetter(c);
}

std::optional<std::string> InputText::withoutBrackets(std::string_view text) {
    const auto isBracket = [](char c) { return c == '(' || c == ')'; };
    const auto separates = [](char c) { return c == '/' || c == '+' || c == '-'; };
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (!isBracket(text[i])) {
            result += text[i++];
            continue;
        }
        // A run of brackets counts as one gap. For "2(3)", the result "2" meets '3', and neither
        // separates them, so the text is refused.
        while (i < text.size() && isBracket(text[i]))
            ++i;
        if (!result.empty() && i < text.size() && !separates(result.back()) && !separates(text[i]))
            return std::nullopt;
    }
    return result;
}

std::optional<double> InputText::strictNumber(std::string_view text) {
    std::string_view body = text;
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    std::size_t digits = 0;
    std::size_t points = 0;
    for (char c : body) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;

    double value = 0.0;
    // from_chars does not take a leading '+', so the sign is stripped beforehand and applied
    // afterwards.
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::fixed);
    if (end != body.data() + body.size())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is as good as zero; too large to hold is not a number we can use.
        const std::size_t firstNonZero = body.find_first_not_of("0");
        // The integer part is all zeros, as in "000.00…01", so this is an underflow and becomes 0.
        // Any other out-of-range text is an overflow.
        const bool belowOne = firstNonZero == std::string_view::npos || body[firstNonZero] == '.';
        if (!belowOne)
            return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

void InputText::replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern would match everywhere and never advance.
    if (from.empty())
        return;
    std::string result;
    std::size_t start = 0;
    std::size_t found = text.find(from);
    if (found == std::string::npos)
        return;
    result.reserve(text.size());
    while (found != std::string::npos) {
        result.append(text, start, found - start);
        result.append(to);
        // The search resumes past the match, so inserted text is never rescanned and matches never
        // overlap: "aaa" with "aa" is replaced once.
        start = found + from.size();
        found = text.find(from, start);
    }
    result.append(text, start, std::string::npos);
    text.swap(result);
}

} // namespace egd
