#include "parse/SymbolTable.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

namespace egd::math {
namespace {

using C = AtomClass;

const std::unordered_map<std::string_view, SymbolInfo>& symbols() {
    static const std::unordered_map<std::string_view, SymbolInfo> table = {
        // Greek lower case: math italic, as TeX sets them.
        {"alpha", {0x1D6FC, C::Ord}}, {"beta", {0x1D6FD, C::Ord}}, {"gamma", {0x1D6FE, C::Ord}},
        {"delta", {0x1D6FF, C::Ord}}, {"varepsilon", {0x1D700, C::Ord}}, {"zeta", {0x1D701, C::Ord}},
        {"eta", {0x1D702, C::Ord}}, {"theta", {0x1D703, C::Ord}}, {"iota", {0x1D704, C::Ord}},
        {"kappa", {0x1D705, C::Ord}}, {"lambda", {0x1D706, C::Ord}}, {"mu", {0x1D707, C::Ord}},
        {"nu", {0x1D708, C::Ord}}, {"xi", {0x1D709, C::Ord}}, {"omicron", {0x1D70A, C::Ord}},
        {"pi", {0x1D70B, C::Ord}}, {"rho", {0x1D70C, C::Ord}}, {"varsigma", {0x1D70D, C::Ord}},
        {"sigma", {0x1D70E, C::Ord}}, {"tau", {0x1D70F, C::Ord}}, {"upsilon", {0x1D710, C::Ord}},
        {"varphi", {0x1D711, C::Ord}}, {"chi", {0x1D712, C::Ord}}, {"psi", {0x1D713, C::Ord}},
        {"omega", {0x1D714, C::Ord}}, {"epsilon", {0x1D716, C::Ord}}, {"vartheta", {0x1D717, C::Ord}},
        {"phi", {0x1D719, C::Ord}}, {"varrho", {0x1D71A, C::Ord}}, {"varpi", {0x1D71B, C::Ord}},
        // Greek upper case: upright.
        {"Gamma", {0x393, C::Ord}}, {"Delta", {0x394, C::Ord}}, {"Theta", {0x398, C::Ord}},
        {"Lambda", {0x39B, C::Ord}}, {"Xi", {0x39E, C::Ord}}, {"Pi", {0x3A0, C::Ord}},
        {"Sigma", {0x3A3, C::Ord}}, {"Upsilon", {0x3A5, C::Ord}}, {"Phi", {0x3A6, C::Ord}},
        {"Psi", {0x3A8, C::Ord}}, {"Omega", {0x3A9, C::Ord}},
        // Ordinary symbols.
        {"infty", {0x221E, C::Ord}}, {"partial", {0x1D715, C::Ord}}, {"nabla", {0x2207, C::Ord}},
        {"forall", {0x2200, C::Ord}}, {"exists", {0x2203, C::Ord}}, {"emptyset", {0x2205, C::Ord}},
        {"angle", {0x2220, C::Ord}}, {"prime", {0x2032, C::Ord}}, {"ell", {0x2113, C::Ord}},
        {"hbar", {0x210F, C::Ord}}, {"degree", {0xB0, C::Ord}}, {"ldots", {0x2026, C::Inner}},
        {"dots", {0x2026, C::Inner}}, {"cdots", {0x22EF, C::Inner}}, {"vert", {0x7C, C::Ord}},
        {"|", {0x2016, C::Ord}}, {"Vert", {0x2016, C::Ord}}, {"#", {0x23, C::Ord}}, {"$", {0x24, C::Ord}},
        {"%", {0x25, C::Ord}}, {"&", {0x26, C::Ord}}, {"_", {0x5F, C::Ord}}, {"backslash", {0x5C, C::Ord}},
        // Binary operators.
        {"cdot", {0x22C5, C::Bin}}, {"times", {0xD7, C::Bin}}, {"div", {0xF7, C::Bin}},
        {"pm", {0xB1, C::Bin}}, {"mp", {0x2213, C::Bin}}, {"ast", {0x2217, C::Bin}},
        {"circ", {0x2218, C::Bin}}, {"bullet", {0x2219, C::Bin}}, {"cup", {0x222A, C::Bin}},
        {"cap", {0x2229, C::Bin}}, {"setminus", {0x2216, C::Bin}}, {"oplus", {0x2295, C::Bin}},
        {"otimes", {0x2297, C::Bin}}, {"wedge", {0x2227, C::Bin}}, {"vee", {0x2228, C::Bin}},
        // Relations.
        {"le", {0x2264, C::Rel}}, {"leq", {0x2264, C::Rel}}, {"ge", {0x2265, C::Rel}},
        {"geq", {0x2265, C::Rel}}, {"ne", {0x2260, C::Rel}}, {"neq", {0x2260, C::Rel}},
        {"approx", {0x2248, C::Rel}}, {"equiv", {0x2261, C::Rel}}, {"sim", {0x223C, C::Rel}},
        {"simeq", {0x2243, C::Rel}}, {"cong", {0x2245, C::Rel}}, {"propto", {0x221D, C::Rel}},
        {"in", {0x2208, C::Rel}}, {"notin", {0x2209, C::Rel}}, {"ni", {0x220B, C::Rel}},
        {"subset", {0x2282, C::Rel}}, {"supset", {0x2283, C::Rel}}, {"subseteq", {0x2286, C::Rel}},
        {"supseteq", {0x2287, C::Rel}}, {"ll", {0x226A, C::Rel}}, {"gg", {0x226B, C::Rel}},
        {"to", {0x2192, C::Rel}}, {"rightarrow", {0x2192, C::Rel}}, {"leftarrow", {0x2190, C::Rel}},
        {"gets", {0x2190, C::Rel}}, {"Rightarrow", {0x21D2, C::Rel}}, {"Leftarrow", {0x21D0, C::Rel}},
        {"leftrightarrow", {0x2194, C::Rel}}, {"Leftrightarrow", {0x21D4, C::Rel}},
        {"iff", {0x27FA, C::Rel}}, {"implies", {0x27F9, C::Rel}}, {"mapsto", {0x21A6, C::Rel}},
        {"mid", {0x2223, C::Rel}}, {"parallel", {0x2225, C::Rel}}, {"perp", {0x22A5, C::Rel}},
        // Delimiters used on their own.
        {"{", {0x7B, C::Open}}, {"}", {0x7D, C::Close}}, {"lbrace", {0x7B, C::Open}},
        {"rbrace", {0x7D, C::Close}}, {"langle", {0x27E8, C::Open}}, {"rangle", {0x27E9, C::Close}},
        {"lvert", {0x7C, C::Open}}, {"rvert", {0x7C, C::Close}}, {"lVert", {0x2016, C::Open}},
        {"rVert", {0x2016, C::Close}}, {"lfloor", {0x230A, C::Open}}, {"rfloor", {0x230B, C::Close}},
        {"lceil", {0x2308, C::Open}}, {"rceil", {0x2309, C::Close}}, {"lbrack", {0x5B, C::Open}},
        {"rbrack", {0x5D, C::Close}},
        // Punctuation.
        {"colon", {0x3A, C::Punct}},
    };
    return table;
}

} // namespace

SymbolInfo characterSymbol(char32_t c, Alphabet alphabet) {
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    const bool digit = c >= '0' && c <= '9';
    if (lower || upper || digit) {
        switch (alphabet) {
        case Alphabet::Italic:
            if (c == 'h')
                return {0x210E, C::Ord}; // the italic h sits outside the alphabet block
            if (lower)
                return {0x1D44E + (c - 'a'), C::Ord};
            if (upper)
                return {0x1D434 + (c - 'A'), C::Ord};
            return {c, C::Ord};
        case Alphabet::Upright: return {c, C::Ord};
        case Alphabet::Bold:
            if (lower)
                return {0x1D41A + (c - 'a'), C::Ord};
            if (upper)
                return {0x1D400 + (c - 'A'), C::Ord};
            return {0x1D7CE + (c - '0'), C::Ord};
        case Alphabet::DoubleStruck: {
            static const std::u32string_view holes = U"C\u2102H\u210DN\u2115P\u2119Q\u211AR\u211DZ\u2124";
            for (std::size_t i = 0; i + 1 < holes.size(); i += 2)
                if (holes[i] == c)
                    return {holes[i + 1], C::Ord};
            if (lower)
                return {0x1D552 + (c - 'a'), C::Ord};
            if (upper)
                return {0x1D538 + (c - 'A'), C::Ord};
            return {0x1D7D8 + (c - '0'), C::Ord};
        }
        }
    }
    switch (c) {
    case '+': return {c, C::Bin};
    case '-': return {0x2212, C::Bin}; // a real minus sign, not the hyphen
    case '*': return {0x2217, C::Bin};
    case '=': case '<': case '>': case ':': return {c, C::Rel};
    case '(': case '[': return {c, C::Open};
    case ')': case ']': case '!': case '?': return {c, C::Close};
    case ',': case ';': return {c, C::Punct};
    default: return {c, C::Ord};
    }
}

std::optional<SymbolInfo> symbolCommand(std::string_view name) {
    const auto& table = symbols();
    if (auto it = table.find(name); it != table.end())
        return it->second;
    return std::nullopt;
}

std::optional<char32_t> largeOperatorCommand(std::string_view name) {
    static const std::unordered_map<std::string_view, char32_t> table = {
        {"sum", 0x2211}, {"prod", 0x220F}, {"coprod", 0x2210}, {"int", 0x222B}, {"iint", 0x222C},
        {"oint", 0x222E}, {"bigcup", 0x22C3}, {"bigcap", 0x22C2}, {"bigoplus", 0x2A01}, {"bigotimes", 0x2A02},
    };
    if (auto it = table.find(name); it != table.end())
        return it->second;
    return std::nullopt;
}

std::optional<NamedOperator> namedOperatorCommand(std::string_view name) {
    static const std::unordered_map<std::string_view, NamedOperator> table = {
        {"ln", {U"ln"}}, {"log", {U"log"}}, {"lg", {U"lg"}}, {"exp", {U"exp"}}, {"sin", {U"sin"}},
        {"cos", {U"cos"}}, {"tan", {U"tan"}}, {"cot", {U"cot"}}, {"sec", {U"sec"}}, {"csc", {U"csc"}},
        {"arcsin", {U"arcsin"}}, {"arccos", {U"arccos"}}, {"arctan", {U"arctan"}}, {"sinh", {U"sinh"}},
        {"cosh", {U"cosh"}}, {"tanh", {U"tanh"}}, {"arg", {U"arg"}}, {"deg", {U"deg"}}, {"dim", {U"dim"}},
        {"ker", {U"ker"}}, {"lim", {U"lim", true}}, {"max", {U"max", true}}, {"min", {U"min", true}},
        {"sup", {U"sup", true}}, {"inf", {U"inf", true}}, {"det", {U"det", true}}, {"gcd", {U"gcd", true}},
    };
    if (auto it = table.find(name); it != table.end())
        return it->second;
    return std::nullopt;
}

std::optional<std::pair<double, bool>> spaceCommand(std::string_view name) {
    static const std::unordered_map<std::string_view, std::pair<double, bool>> table = {
        {"quad", {1.0, false}}, {"qquad", {2.0, false}}, {"enspace", {0.5, false}}, {" ", {1.0 / 3, false}},
        {";", {5.0, true}}, {"thickspace", {5.0, true}}, {":", {4.0, true}}, {">", {4.0, true}},
        {"medspace", {4.0, true}}, {",", {3.0, true}}, {"thinspace", {3.0, true}}, {"!", {-3.0, true}},
        {"negthinspace", {-3.0, true}},
    };
    if (auto it = table.find(name); it != table.end())
        return it->second;
    return std::nullopt;
}

std::optional<char32_t> delimiterToken(std::string_view token) {
    if (token.size() == 1) {
        switch (token[0]) {
        case '(': case ')': case '[': case ']': case '|': case '/': return static_cast<char32_t>(token[0]);
        case '.': return 0;
        default: return std::nullopt;
        }
    }
    static const std::unordered_map<std::string_view, char32_t> table = {
        {"\\{", 0x7B}, {"\\}", 0x7D}, {"\\lbrace", 0x7B}, {"\\rbrace", 0x7D}, {"\\langle", 0x27E8},
        {"\\rangle", 0x27E9}, {"\\|", 0x2016}, {"\\Vert", 0x2016}, {"\\vert", 0x7C}, {"\\lvert", 0x7C},
        {"\\rvert", 0x7C}, {"\\lVert", 0x2016}, {"\\rVert", 0x2016}, {"\\lfloor", 0x230A},
        {"\\rfloor", 0x230B}, {"\\lceil", 0x2308}, {"\\rceil", 0x2309}, {"\\lbrack", 0x5B}, {"\\rbrack", 0x5D},
    };
    if (auto it = table.find(token); it != table.end())
        return it->second;
    return std::nullopt;
}

std::optional<uint32_t> colorByName(std::string_view name) {
    static const std::unordered_map<std::string_view, uint32_t> table = {
        {"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0xFF0000}, {"green", 0x008000},
        {"blue", 0x0000FF}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}, {"yellow", 0xFFFF00},
        {"gray", 0x808080}, {"grey", 0x808080}, {"darkgray", 0x404040}, {"lightgray", 0xBFBFBF},
        {"orange", 0xFFA500}, {"purple", 0x800080}, {"brown", 0xA52A2A}, {"lime", 0x00FF00},
        {"olive", 0x808000}, {"pink", 0xFFC0CB}, {"teal", 0x008080}, {"violet", 0xEE82EE},
    };
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (auto it = table.find(lower); it != table.end())
        return 0xFF000000u | it->second;
    std::string_view hex = lower;
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 3)
        return std::nullopt;
    uint32_t value = 0;
    for (char ch : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(ch)))
            return std::nullopt;
        const uint32_t digit = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : ch - 'a' + 10;
        value = hex.size() == 6 ? value * 16 + digit : value * 256 + digit * 17;
    }
    return 0xFF000000u | value;
}

} // namespace egd::math
