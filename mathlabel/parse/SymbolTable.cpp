/*
 * Turns TeX-style command names and directly typed characters into Unicode code points with an
 * atom class (Ord, Bin, Rel, Open, Close, Punct, Inner) for math layout. It also looks up large
 * operators, named operators such as sin and lim, spacing commands, delimiter tokens and colors.
 * Each table is a function-local static built on first use, and its string_view keys point at
 * string literals, so the keys outlive the maps. characterSymbol builds a reverse index from the
 * command table, so a typed operator gets the same class as its command. Each lookup that can miss
 * returns std::nullopt and does not throw.
 */
#include "parse/SymbolTable.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

namespace egd::math {
namespace {

using C = AtomClass;

// Holds the shared command table, keyed by the name without its backslash, so "alpha" matches
// \alpha. Lookups are case-sensitive: "Delta" and "delta" are separate entries. Several names may
// share one code point with different classes, for example U+22A5 as Ord under bot and as Rel
// under perp.
const std::unordered_map<std::string_view, SymbolInfo>& symbols() {
    // Built once on first call; initialization of a function-local static is thread-safe in C++11
    // and later.
    static const std::unordered_map<std::string_view, SymbolInfo> table = {
        // Greek lower case: math italic, as TeX sets them.
        {"alpha", {0x1D6FC, C::Ord}},
        {"beta", {0x1D6FD, C::Ord}},
        {"gamma", {0x1D6FE, C::Ord}},
        {"delta", {0x1D6FF, C::Ord}},
        {"varepsilon", {0x1D700, C::Ord}},
        {"zeta", {0x1D701, C::Ord}},
        {"eta", {0x1D702, C::Ord}},
        {"theta", {0x1D703, C::Ord}},
        {"iota", {0x1D704, C::Ord}},
        {"kappa", {0x1D705, C::Ord}},
        {"lambda", {0x1D706, C::Ord}},
        {"mu", {0x1D707, C::Ord}},
        {"nu", {0x1D708, C::Ord}},
        {"xi", {0x1D709, C::Ord}},
        {"omicron", {0x1D70A, C::Ord}},
        {"pi", {0x1D70B, C::Ord}},
        {"rho", {0x1D70C, C::Ord}},
        {"varsigma", {0x1D70D, C::Ord}},
        {"sigma", {0x1D70E, C::Ord}},
        {"tau", {0x1D70F, C::Ord}},
        {"upsilon", {0x1D710, C::Ord}},
        {"varphi", {0x1D711, C::Ord}},
        {"chi", {0x1D712, C::Ord}},
        {"psi", {0x1D713, C::Ord}},
        {"omega", {0x1D714, C::Ord}},
        {"epsilon", {0x1D716, C::Ord}},
        {"vartheta", {0x1D717, C::Ord}},
        {"phi", {0x1D719, C::Ord}},
        {"varrho", {0x1D71A, C::Ord}},
        {"varpi", {0x1D71B, C::Ord}},
        // Greek upper case: upright.
        {"Gamma", {0x393, C::Ord}},
        {"Delta", {0x394, C::Ord}},
        {"Theta", {0x398, C::Ord}},
        {"Lambda", {0x39B, C::Ord}},
        {"Xi", {0x39E, C::Ord}},
        {"Pi", {0x3A0, C::Ord}},
        {"Sigma", {0x3A3, C::Ord}},
        {"Upsilon", {0x3A5, C::Ord}},
        {"Phi", {0x3A6, C::Ord}},
        {"Psi", {0x3A8, C::Ord}},
        {"Omega", {0x3A9, C::Ord}},
        // Ordinary symbols.
        {"infty", {0x221E, C::Ord}},
        {"partial", {0x1D715, C::Ord}},
        {"nabla", {0x2207, C::Ord}},
        {"forall", {0x2200, C::Ord}},
        {"exists", {0x2203, C::Ord}},
        {"emptyset", {0x2205, C::Ord}},
        {"angle", {0x2220, C::Ord}},
        {"prime", {0x2032, C::Ord}},
        {"ell", {0x2113, C::Ord}},
        {"hbar", {0x210F, C::Ord}},
        {"degree", {0xB0, C::Ord}},
        {"ldots", {0x2026, C::Inner}},
        {"dots", {0x2026, C::Inner}},
        {"cdots", {0x22EF, C::Inner}},
        {"vert", {0x7C, C::Ord}},
        {"|", {0x2016, C::Ord}},
        {"Vert", {0x2016, C::Ord}},
        {"#", {0x23, C::Ord}},
        {"$", {0x24, C::Ord}},
        {"%", {0x25, C::Ord}},
        {"&", {0x26, C::Ord}},
        {"_", {0x5F, C::Ord}},
        {"backslash", {0x5C, C::Ord}},
        // Binary operators.
        {"cdot", {0x22C5, C::Bin}},
        {"times", {0xD7, C::Bin}},
        {"div", {0xF7, C::Bin}},
        {"pm", {0xB1, C::Bin}},
        {"mp", {0x2213, C::Bin}},
        {"ast", {0x2217, C::Bin}},
        {"circ", {0x2218, C::Bin}},
        {"bullet", {0x2219, C::Bin}},
        {"cup", {0x222A, C::Bin}},
        {"cap", {0x2229, C::Bin}},
        {"setminus", {0x2216, C::Bin}},
        {"oplus", {0x2295, C::Bin}},
        {"otimes", {0x2297, C::Bin}},
        {"wedge", {0x2227, C::Bin}},
        {"vee", {0x2228, C::Bin}},
        // Relations.
        {"le", {0x2264, C::Rel}},
        {"leq", {0x2264, C::Rel}},
        {"ge", {0x2265, C::Rel}},
        {"geq", {0x2265, C::Rel}},
        {"ne", {0x2260, C::Rel}},
        {"neq", {0x2260, C::Rel}},
        {"approx", {0x2248, C::Rel}},
        {"equiv", {0x2261, C::Rel}},
        {"sim", {0x223C, C::Rel}},
        {"simeq", {0x2243, C::Rel}},
        {"cong", {0x2245, C::Rel}},
        {"propto", {0x221D, C::Rel}},
        {"in", {0x2208, C::Rel}},
        {"notin", {0x2209, C::Rel}},
        {"ni", {0x220B, C::Rel}},
        {"subset", {0x2282, C::Rel}},
        {"supset", {0x2283, C::Rel}},
        {"subseteq", {0x2286, C::Rel}},
        {"supseteq", {0x2287, C::Rel}},
        {"ll", {0x226A, C::Rel}},
        {"gg", {0x226B, C::Rel}},
        {"to", {0x2192, C::Rel}},
        {"rightarrow", {0x2192, C::Rel}},
        {"leftarrow", {0x2190, C::Rel}},
        {"gets", {0x2190, C::Rel}},
        {"Rightarrow", {0x21D2, C::Rel}},
        {"Leftarrow", {0x21D0, C::Rel}},
        {"leftrightarrow", {0x2194, C::Rel}},
        {"Leftrightarrow", {0x21D4, C::Rel}},
        {"iff", {0x27FA, C::Rel}},
        {"implies", {0x27F9, C::Rel}},
        {"impliedby", {0x27F8, C::Rel}},
        {"mapsto", {0x21A6, C::Rel}},
        {"mid", {0x2223, C::Rel}},
        {"parallel", {0x2225, C::Rel}},
        {"perp", {0x22A5, C::Rel}},
        // Delimiters used on their own.
        {"{", {0x7B, C::Open}},
        {"}", {0x7D, C::Close}},
        {"lbrace", {0x7B, C::Open}},
        {"rbrace", {0x7D, C::Close}},
        {"langle", {0x27E8, C::Open}},
        {"rangle", {0x27E9, C::Close}},
        {"lvert", {0x7C, C::Open}},
        {"rvert", {0x7C, C::Close}},
        {"lVert", {0x2016, C::Open}},
        {"rVert", {0x2016, C::Close}},
        {"lfloor", {0x230A, C::Open}},
        {"rfloor", {0x230B, C::Close}},
        {"lceil", {0x2308, C::Open}},
        {"rceil", {0x2309, C::Close}},
        {"lbrack", {0x5B, C::Open}},
        {"rbrack", {0x5D, C::Close}},
        // Punctuation.
        {"colon", {0x3A, C::Punct}},
        {"ldotp", {0x2E, C::Punct}},
        {"cdotp", {0x22C5, C::Punct}},
        // More ordinary symbols, dots and letters.
        {"vdots", {0x22EE, C::Ord}},
        {"ddots", {0x22F1, C::Inner}},
        {"dotsc", {0x2026, C::Inner}},
        {"dotsb", {0x22EF, C::Inner}},
        {"dotsm", {0x22EF, C::Inner}},
        {"varnothing", {0x2300, C::Ord}},
        {"aleph", {0x2135, C::Ord}},
        {"beth", {0x2136, C::Ord}},
        {"gimel", {0x2137, C::Ord}},
        {"Re", {0x211C, C::Ord}},
        {"Im", {0x2111, C::Ord}},
        {"wp", {0x2118, C::Ord}},
        {"top", {0x22A4, C::Ord}},
        {"bot", {0x22A5, C::Ord}},
        {"neg", {0xAC, C::Ord}},
        {"lnot", {0xAC, C::Ord}},
        {"complement", {0x2201, C::Ord}},
        {"nexists", {0x2204, C::Ord}},
        {"square", {0x25A1, C::Ord}},
        {"Box", {0x25A1, C::Ord}},
        {"blacksquare", {0x25A0, C::Ord}},
        {"triangle", {0x25B3, C::Ord}},
        {"lozenge", {0x25CA, C::Ord}},
        {"checkmark", {0x2713, C::Ord}},
        {"imath", {0x1D6A4, C::Ord}},
        {"jmath", {0x1D6A5, C::Ord}},
        {"flat", {0x266D, C::Ord}},
        {"natural", {0x266E, C::Ord}},
        {"sharp", {0x266F, C::Ord}},
        {"clubsuit", {0x2663, C::Ord}},
        {"diamondsuit", {0x2662, C::Ord}},
        {"heartsuit", {0x2661, C::Ord}},
        {"spadesuit", {0x2660, C::Ord}},
        {"mho", {0x2127, C::Ord}},
        {"eth", {0xF0, C::Ord}},
        {"measuredangle", {0x2221, C::Ord}},
        {"sphericalangle", {0x2222, C::Ord}},
        {"backprime", {0x2035, C::Ord}},
        {"surd", {0x221A, C::Ord}},
        {"varkappa", {0x1D718, C::Ord}},
        {"digamma", {0x3DD, C::Ord}},
        {"Diamond", {0x25C7, C::Ord}},
        {"varGamma", {0x1D6E4, C::Ord}},
        {"varDelta", {0x1D6E5, C::Ord}},
        {"varTheta", {0x1D6E9, C::Ord}},
        {"varLambda", {0x1D6EC, C::Ord}},
        {"varPi", {0x1D6F1, C::Ord}},
        {"varSigma", {0x1D6F4, C::Ord}},
        {"varPhi", {0x1D6F7, C::Ord}},
        {"varPsi", {0x1D6F9, C::Ord}},
        {"varOmega", {0x1D6FA, C::Ord}},
        {"lt", {'<', C::Rel}},
        {"gt", {'>', C::Rel}},
        // More binary operators.
        {"star", {0x22C6, C::Bin}},
        {"dagger", {0x2020, C::Bin}},
        {"ddagger", {0x2021, C::Bin}},
        {"diamond", {0x22C4, C::Bin}},
        {"bigtriangleup", {0x25B3, C::Bin}},
        {"bigtriangledown", {0x25BD, C::Bin}},
        {"triangleleft", {0x25C3, C::Bin}},
        {"triangleright", {0x25B9, C::Bin}},
        {"odot", {0x2299, C::Bin}},
        {"ominus", {0x2296, C::Bin}},
        {"oslash", {0x2298, C::Bin}},
        {"amalg", {0x2A3F, C::Bin}},
        {"uplus", {0x228E, C::Bin}},
        {"sqcup", {0x2294, C::Bin}},
        {"sqcap", {0x2293, C::Bin}},
        {"wr", {0x2240, C::Bin}},
        {"ltimes", {0x22C9, C::Bin}},
        {"rtimes", {0x22CA, C::Bin}},
        {"land", {0x2227, C::Bin}},
        {"lor", {0x2228, C::Bin}},
        {"smallsetminus", {0x2216, C::Bin}},
        {"dotplus", {0x2214, C::Bin}},
        {"centerdot", {0x22C5, C::Bin}},
        {"boxplus", {0x229E, C::Bin}},
        {"boxtimes", {0x22A0, C::Bin}},
        {"intercal", {0x22BA, C::Bin}},
        {"circledcirc", {0x229A, C::Bin}},
        {"circledast", {0x229B, C::Bin}},
        {"circleddash", {0x229D, C::Bin}},
        {"boxminus", {0x229F, C::Bin}},
        {"boxdot", {0x22A1, C::Bin}},
        {"divideontimes", {0x22C7, C::Bin}},
        {"leftthreetimes", {0x22CB, C::Bin}},
        {"rightthreetimes", {0x22CC, C::Bin}},
        {"curlyvee", {0x22CE, C::Bin}},
        {"curlywedge", {0x22CF, C::Bin}},
        {"Cap", {0x22D2, C::Bin}},
        {"Cup", {0x22D3, C::Bin}},
        {"barwedge", {0x22BC, C::Bin}},
        {"veebar", {0x22BB, C::Bin}},
        {"doublebarwedge", {0x2A5E, C::Bin}},
        // More relations and arrows.
        {"therefore", {0x2234, C::Rel}},
        {"because", {0x2235, C::Rel}},
        {"uparrow", {0x2191, C::Rel}},
        {"downarrow", {0x2193, C::Rel}},
        {"updownarrow", {0x2195, C::Rel}},
        {"Uparrow", {0x21D1, C::Rel}},
        {"Downarrow", {0x21D3, C::Rel}},
        {"Updownarrow", {0x21D5, C::Rel}},
        {"longrightarrow", {0x27F6, C::Rel}},
        {"longleftarrow", {0x27F5, C::Rel}},
        {"longleftrightarrow", {0x27F7, C::Rel}},
        {"Longrightarrow", {0x27F9, C::Rel}},
        {"Longleftarrow", {0x27F8, C::Rel}},
        {"Longleftrightarrow", {0x27FA, C::Rel}},
        {"longmapsto", {0x27FC, C::Rel}},
        {"hookrightarrow", {0x21AA, C::Rel}},
        {"hookleftarrow", {0x21A9, C::Rel}},
        {"nearrow", {0x2197, C::Rel}},
        {"searrow", {0x2198, C::Rel}},
        {"swarrow", {0x2199, C::Rel}},
        {"nwarrow", {0x2196, C::Rel}},
        {"rightleftharpoons", {0x21CC, C::Rel}},
        {"leftrightarrows", {0x21C6, C::Rel}},
        {"rightrightarrows", {0x21C9, C::Rel}},
        {"leadsto", {0x21DD, C::Rel}},
        {"rightharpoonup", {0x21C0, C::Rel}},
        {"leqslant", {0x2A7D, C::Rel}},
        {"geqslant", {0x2A7E, C::Rel}},
        {"lesssim", {0x2272, C::Rel}},
        {"gtrsim", {0x2273, C::Rel}},
        {"prec", {0x227A, C::Rel}},
        {"succ", {0x227B, C::Rel}},
        {"preceq", {0x2AAF, C::Rel}},
        {"succeq", {0x2AB0, C::Rel}},
        {"asymp", {0x224D, C::Rel}},
        {"doteq", {0x2250, C::Rel}},
        {"models", {0x22A7, C::Rel}},
        {"vdash", {0x22A2, C::Rel}},
        {"dashv", {0x22A3, C::Rel}},
        {"sqsubseteq", {0x2291, C::Rel}},
        {"sqsupseteq", {0x2292, C::Rel}},
        {"subsetneq", {0x228A, C::Rel}},
        {"supsetneq", {0x228B, C::Rel}},
        {"nleq", {0x2270, C::Rel}},
        {"ngeq", {0x2271, C::Rel}},
        {"nless", {0x226E, C::Rel}},
        {"ngtr", {0x226F, C::Rel}},
        {"nsubseteq", {0x2288, C::Rel}},
        {"nsupseteq", {0x2289, C::Rel}},
        {"ncong", {0x2247, C::Rel}},
        {"nmid", {0x2224, C::Rel}},
        {"nparallel", {0x2226, C::Rel}},
        {"nsim", {0x2241, C::Rel}},
        {"triangleq", {0x225C, C::Rel}},
        {"coloneqq", {0x2254, C::Rel}},
        {"bowtie", {0x22C8, C::Rel}},
        {"smile", {0x2323, C::Rel}},
        {"frown", {0x2322, C::Rel}},
        {"approxeq", {0x224A, C::Rel}},
        {"lll", {0x22D8, C::Rel}},
        {"ggg", {0x22D9, C::Rel}},
        {"owns", {0x220B, C::Rel}},
        {"vDash", {0x22A8, C::Rel}},
        {"Vdash", {0x22A9, C::Rel}},
        {"subsetneqq", {0x2ACB, C::Rel}},
    };
    return table;
}

} // namespace

// Checks run in a fixed order: ASCII letters and digits by alphabet, then lower-case Greek for the
// italic alphabets, then non-ASCII operators through the reverse index, then ASCII punctuation.
// Anything else keeps its code point and is Ord.
SymbolInfo characterSymbol(char32_t c, Alphabet alphabet) {
    // These ranges cover ASCII only, so accented Latin letters skip the alphabet mapping and fall
    // through to the later checks.
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    const bool digit = c >= '0' && c <= '9';
    if (lower || upper || digit) {
        switch (alphabet) {
        case Alphabet::Italic:
            // The offset formula would give 0x1D44E + 7 = 0x1D455, which is unassigned in Unicode,
            // so h is mapped to the Planck constant sign instead.
            if (c == 'h')
                return {0x210E, C::Ord}; // the italic h sits outside the alphabet block
            if (lower)
                return {0x1D44E + (c - 'a'), C::Ord};
            if (upper)
                return {0x1D434 + (c - 'A'), C::Ord};
            // Digits stay upright in the italic alphabet.
            return {c, C::Ord};
        case Alphabet::Upright:
            // Upright returns letters and digits unchanged.
            return {c, C::Ord};
        case Alphabet::Bold:
            if (lower)
                return {0x1D41A + (c - 'a'), C::Ord};
            if (upper)
                return {0x1D400 + (c - 'A'), C::Ord};
            // Bold digits start at 0x1D7CE, so '7' becomes 0x1D7CE + 7 = 0x1D7D5.
            return {0x1D7CE + (c - '0'), C::Ord};
        case Alphabet::BoldItalic:
            if (lower)
                return {0x1D482 + (c - 'a'), C::Ord};
            if (upper)
                return {0x1D468 + (c - 'A'), C::Ord};
            // Bold italic has no digit block of its own, so it uses the same base as Bold.
            return {0x1D7CE + (c - '0'), C::Ord};
        case Alphabet::SansSerif:
            if (lower)
                return {0x1D5BA + (c - 'a'), C::Ord};
            if (upper)
                return {0x1D5A0 + (c - 'A'), C::Ord};
            return {0x1D7E2 + (c - '0'), C::Ord};
        case Alphabet::Monospace:
            if (lower)
                return {0x1D68A + (c - 'a'), C::Ord};
            if (upper)
                return {0x1D670 + (c - 'A'), C::Ord};
            return {0x1D7F6 + (c - '0'), C::Ord};
        // Script and Fraktur share one branch: only the exception list and the two letter bases
        // differ between them.
        case Alphabet::Script:
        case Alphabet::Fraktur: {
            // Letters encoded before the alphabets were, outside their blocks.
            static const std::u32string_view scriptHoles =
                U"B\u212CE\u2130F\u2131H\u210BI\u2110L\u2112M\u2133R\u211Be\u212Fg\u210Ao\u2134";
            // Each exception list is a run of pairs, the ASCII letter first and then its
            // replacement code point.
            static const std::u32string_view frakturHoles = U"C\u212DH\u210CI\u2111R\u211CZ\u2128";
            const bool script = alphabet == Alphabet::Script;
            const std::u32string_view holes = script ? scriptHoles : frakturHoles;
            // Steps by two through the pairs, and i + 1 < size keeps the read of the replacement
            // in bounds. For Script, 'B' matches holes[0] and returns holes[1], U+212C. Digits
            // never match, because the lists hold only letters.
            for (std::size_t i = 0; i + 1 < holes.size(); i += 2)
                if (holes[i] == c)
                    return {holes[i + 1], C::Ord};
            if (lower)
                return {(script ? 0x1D4B6 : 0x1D51E) + (c - 'a'), C::Ord};
            if (upper)
                return {(script ? 0x1D49C : 0x1D504) + (c - 'A'), C::Ord};
            // Script and Fraktur have no digit forms, so digits come back unchanged.
            return {c, C::Ord};
        }
        case Alphabet::DoubleStruck: {
            // Same pair layout as the script list, holding the double-struck capitals that lie
            // outside the block.
            static const std::u32string_view holes = U"C\u2102H\u210DN\u2115P\u2119Q\u211AR\u211DZ\u2124";
            for (std::size_t i = 0; i + 1 < holes.size(); i += 2)
                if (holes[i] == c)
                    return {holes[i + 1], C::Ord};
            if (lower)
                return {0x1D552 + (c - 'a'), C::Ord};
            if (upper)
                return {0x1D538 + (c - 'A'), C::Ord};
            // Double-struck digits start at 0x1D7D8.
            return {0x1D7D8 + (c - '0'), C::Ord};
        }
        }
    }
    // Greek typed directly is math italic, as \alpha … \omega give it.
    if (alphabet == Alphabet::Italic && c >= 0x3B1 && c <= 0x3C9)
        return {0x1D6FC + (c - 0x3B1), C::Ord};
    // Lower-case Greek runs U+03B1 to U+03C9 and is shifted by its offset. Under Italic, π
    // (U+03C0, offset 0xF) becomes 0x1D6FC + 0xF = 0x1D70B, the same code point \pi gives. Final
    // sigma U+03C2 lands on 0x1D70D, as \varsigma does. Greek under other alphabets is left
    // unchanged.
    if (alphabet == Alphabet::BoldItalic && c >= 0x3B1 && c <= 0x3C9)
        return {0x1D736 + (c - 0x3B1), C::Ord};
    // Operators typed directly space as their commands do.
    if (c >= 0x80) {
        // This is the only index path that changes the code point: a typed middle dot becomes
        // U+22C5 with Bin class.
        if (c == 0xB7)
            return {0x22C5, C::Bin}; // the middle dot is \cdot
        // Built once, on the first non-ASCII lookup, from symbols(). Only Bin and Rel entries are
        // copied, so Ord, Open, Close, Punct and Inner entries cannot claim a code point. Typed
        // U+22A5 is therefore Rel (from perp, not bot), and U+25B3 is Bin (from bigtriangleup, not
        // triangle). emplace keeps the first class stored for a code point.
        static const std::unordered_map<char32_t, AtomClass> classes = [] {
            std::unordered_map<char32_t, AtomClass> byCode;
            for (const auto& [name, info] : symbols())
                if (info.cls == C::Bin || info.cls == C::Rel)
                    byCode.emplace(info.codePoint, info.cls);
            // The minus sign has no command in the table. operator[] sets it to Bin, matching the
            // '-' case below.
            byCode[0x2212] = C::Bin;
            // Binary operators of Unicode's math classes that have no command here.
            for (char32_t op : {0x229A, 0x229B, 0x229C, 0x229D, 0x229E, 0x229F, 0x22A0, 0x22A1, 0x22BA,
                                0x22BB, 0x22BC, 0x22BD, 0x22C7, 0x22CE, 0x22CF, 0x22D2, 0x22D3, 0x2A30,
                                0x2A31, 0x2A32, 0x2A33, 0x2A34, 0x2A35, 0x2A36, 0x2A37, 0x2A38, 0x2A39})
                byCode.emplace(op, C::Bin);
            return byCode;
        }();
        // A hit keeps the typed code point and takes its class from the index. A miss falls
        // through to the switch, whose default makes it Ord.
        if (auto it = classes.find(c); it != classes.end())
            return {c, it->second};
    }
    // Non-ASCII misses from above also arrive here and reach the default case.
    switch (c) {
    case '+':
        return {c, C::Bin};
    case '-':
        // The ASCII hyphen is replaced by U+2212 so it prints as a minus sign, not a hyphen.
        return {0x2212, C::Bin}; // a real minus sign, not the hyphen
    case '*':
        // Gives '*' the same code point as \ast.
        return {0x2217, C::Bin};
    case '=':
    case '<':
    case '>':
    // A typed ':' is Rel, while \colon is Punct.
    case ':':
        return {c, C::Rel};
    case '(':
    case '[':
        return {c, C::Open};
    case ')':
    case ']':
    // '!' and '?' are Close, so spacing after them follows the rules for a closing delimiter.
    case '!':
    case '?':
        return {c, C::Close};
    case ',':
    case ';':
        return {c, C::Punct};
    // Letters and digits that no alphabet case returned, and any other character, keep their code
    // point as Ord.
    default:
        return {c, C::Ord};
    }
}

// Takes the command name without its backslash and returns a copy of the table entry, or nullopt
// if the name is not in the table.
std::optional<SymbolInfo> symbolCommand(std::string_view name) {
    const auto& table = symbols();
    if (auto it = table.find(name); it != table.end())
        return it->second;
    return std::nullopt;
}

// Large operators live apart from symbols(), so symbolCommand does not find \sum. A typed ∑
// (U+2211) is also absent from characterSymbol's reverse index and becomes Ord there. Only a code
// point is returned, with no atom class.
std::optional<char32_t> largeOperatorCommand(std::string_view name) {
    static const std::unordered_map<std::string_view, char32_t> table = {
        {"sum", 0x2211},      {"prod", 0x220F},      {"coprod", 0x2210}, {"int", 0x222B},
        {"iint", 0x222C},     {"oint", 0x222E},      {"bigcup", 0x22C3}, {"bigcap", 0x22C2},
        {"bigoplus", 0x2A01}, {"bigotimes", 0x2A02}, {"iiint", 0x222D},  {"iiiint", 0x2A0C},
        {"oiint", 0x222F},    {"oiiint", 0x2230},    {"intop", 0x222B},  {"bigodot", 0x2A00},
        {"biguplus", 0x2A04}, {"bigsqcup", 0x2A06},  {"bigvee", 0x22C1}, {"bigwedge", 0x22C0},
        {"ointop", 0x222E},
    };
    if (auto it = table.find(name); it != table.end())
        return it->second;
    return std::nullopt;
}

// The text is stored as UTF-32. Two-word names such as limsup put U+2006, a six-per-em space,
// between the words. The second field is true only for lim, max, min, sup, inf, det, gcd, Pr and
// the lim-style two-word forms. All other entries take the struct's default for that field.
std::optional<NamedOperator> namedOperatorCommand(std::string_view name) {
    static const std::unordered_map<std::string_view, NamedOperator> table = {
        {"ln", {U"ln"}},
        {"log", {U"log"}},
        {"lg", {U"lg"}},
        {"exp", {U"exp"}},
        {"sin", {U"sin"}},
        {"cos", {U"cos"}},
        {"tan", {U"tan"}},
        {"cot", {U"cot"}},
        {"sec", {U"sec"}},
        {"csc", {U"csc"}},
        {"arcsin", {U"arcsin"}},
        {"arccos", {U"arccos"}},
        {"arctan", {U"arctan"}},
        {"sinh", {U"sinh"}},
        {"cosh", {U"cosh"}},
        {"tanh", {U"tanh"}},
        {"arg", {U"arg"}},
        {"deg", {U"deg"}},
        {"dim", {U"dim"}},
        {"ker", {U"ker"}},
        {"lim", {U"lim", true}},
        {"max", {U"max", true}},
        {"min", {U"min", true}},
        {"sup", {U"sup", true}},
        {"inf", {U"inf", true}},
        {"det", {U"det", true}},
        {"gcd", {U"gcd", true}},
        {"limsup", {U"lim\u2006sup", true}},
        {"liminf", {U"lim\u2006inf", true}},
        {"Pr", {U"Pr", true}},
        {"hom", {U"hom"}},
        {"coth", {U"coth"}},
        {"injlim", {U"inj\u2006lim", true}},
        {"projlim", {U"proj\u2006lim", true}},
    };
    if (auto it = table.find(name); it != table.end())
        return it->second;
    return std::nullopt;
}

std::optional<std::pair<double, bool>> spaceCommand(std::string_view name) {
    static const std::unordered_map<std::string_view, std::pair<double, bool>> table = {
        {"quad", {1.0, false}},
        {"qquad", {2.0, false}},
        {"enspace", {0.5, false}},
        {" ", {1.0 / 3, false}},
        {";", {5.0, true}},
        {"thickspace", {5.0, true}},
        {":", {4.0, true}},
        {">", {4.0, true}},
        {"medspace", {4.0, true}},
        {",", {3.0, true}},
        {"thinspace", {3.0, true}},
        {"!", {-3.0, true}},
        {"negthinspace", {-3.0, true}},
        {"negmedspace", {-4.0, true}},
        {"negthickspace", {-5.0, true}},
    };
    if (auto it = table.find(name); it != table.end())
        return it->second;
    return std::nullopt;
}

// Unlike symbolCommand, commands here keep their backslash, for example "\\langle". One-character
// tokens are settled entirely by the switch.
std::optional<char32_t> delimiterToken(std::string_view token) {
    if (token.size() == 1) {
        switch (token[0]) {
        case '(':
        case ')':
        case '[':
        case ']':
        case '|':
        case '/':
            return static_cast<char32_t>(token[0]);
        case '.':
            // '.' yields code point 0, which differs from nullopt. A '.' token is accepted as a
            // delimiter, while an unknown token is rejected.
            return 0;
        default:
            return std::nullopt;
        }
    }
    // Multi-character tokens are matched by exact spelling, backslash included.
    static const std::unordered_map<std::string_view, char32_t> table = {
        {"\\{", 0x7B},
        {"\\}", 0x7D},
        {"\\lbrace", 0x7B},
        {"\\rbrace", 0x7D},
        {"\\langle", 0x27E8},
        {"\\rangle", 0x27E9},
        {"\\|", 0x2016},
        {"\\Vert", 0x2016},
        {"\\vert", 0x7C},
        {"\\lvert", 0x7C},
        {"\\rvert", 0x7C},
        {"\\lVert", 0x2016},
        {"\\rVert", 0x2016},
        {"\\lfloor", 0x230A},
        {"\\rfloor", 0x230B},
        {"\\lceil", 0x2308},
        {"\\rceil", 0x2309},
        {"\\lbrack", 0x5B},
        {"\\rbrack", 0x5D},
        {"\\backslash", 0x5C},
        {"\\uparrow", 0x2191},
        {"\\downarrow", 0x2193},
        {"\\updownarrow", 0x2195},
        {"\\Uparrow", 0x21D1},
        {"\\Downarrow", 0x21D3},
        {"\\Updownarrow", 0x21D5},
        {"\\lgroup", 0x27EE},
        {"\\rgroup", 0x27EF},
        {"\\lmoustache", 0x23B0},
        {"\\rmoustache", 0x23B1},
        {"\\llbracket", 0x27E6},
        {"\\rrbracket", 0x27E7},
        {"\\ulcorner", 0x231C},
        {"\\urcorner", 0x231D},
        {"\\llcorner", 0x231E},
        {"\\lrcorner", 0x231F},
        {"<", 0x27E8},
        {">", 0x27E9},
    };
    if (auto it = table.find(token); it != table.end())
        return it->second;
    return std::nullopt;
}

// Accepts a color name from the table, or a hex code with or without '#'. Matching is
// case-insensitive. The result is packed with the top byte set to 0xFF over 0xRRGGBB, so "Red"
// gives 0xFFFF0000.
std::optional<uint32_t> colorByName(std::string_view name) {
    static const std::unordered_map<std::string_view, uint32_t> table = {
        {"black", 0x000000},  {"white", 0xFFFFFF},  {"red", 0xFF0000},      {"green", 0x008000},
        {"blue", 0x0000FF},   {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF},  {"yellow", 0xFFFF00},
        {"gray", 0x808080},   {"grey", 0x808080},   {"darkgray", 0x404040}, {"lightgray", 0xBFBFBF},
        {"orange", 0xFFA500}, {"purple", 0x800080}, {"brown", 0xA52A2A},    {"lime", 0x00FF00},
        {"olive", 0x808000},  {"pink", 0xFFC0CB},   {"teal", 0x008080},     {"violet", 0xEE82EE},
    };
    // Lower-cases a copy because every table key is lower case. Passing unsigned char to
    // std::tolower avoids undefined behaviour for negative char values.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    if (auto it = table.find(lower); it != table.end())
        return 0xFF000000u | it->second;
    std::string_view hex = lower;
    // The '#' is optional, so "ff8800" and "#ff8800" give the same result.
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    // Only 3 or 6 hex digits are accepted. An empty name, or "#" alone, has length 0 and returns
    // nullopt.
    if (hex.size() != 6 && hex.size() != 3)
        return std::nullopt;
    uint32_t value = 0;
    for (char ch : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(ch)))
            return std::nullopt;
        // After lower-casing, letter digits can only be 'a' to 'f', so subtracting 'a' and adding
        // 10 is enough.
        const uint32_t digit = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : ch - 'a' + 10;
        // Six digits shift by 16 each. In the 3-digit form each digit d becomes d*17 (0xd becomes
        // 0xdd) and shifts by a full byte. For "#f80": 15*17 = 0xFF, then 0xFF*256 + 8*17 =
        // 0xFF88, then 0xFF88*256 + 0 = 0xFF8800.
        value = hex.size() == 6 ? value * 16 + digit : value * 256 + digit * 17;
    }
    // The top byte is always set to 0xFF, so a hex code cannot specify its own top byte.
    return 0xFF000000u | value;
}

} // namespace egd::math
