#pragma once
// What single characters and symbol commands stand for in math mode.
#include "parse/Atom.h"

#include <optional>
#include <string_view>

namespace egd::math {

enum class Alphabet : uint8_t {
    Italic,
    Upright,
    Bold,
    DoubleStruck,
    BoldItalic,
    Script,
    SansSerif,
    Monospace,
    Fraktur
};

struct SymbolInfo {
    char32_t codePoint = 0;
    AtomClass cls = AtomClass::Ord;
};

struct NamedOperator {
    std::u32string_view text;
    bool limits = false; // \lim and friends take limits above and below in display style
};

// A plain character typed in math mode, in the given alphabet.
SymbolInfo characterSymbol(char32_t c, Alphabet alphabet);
// \alpha, \cdot, \le … (name without the backslash).
std::optional<SymbolInfo> symbolCommand(std::string_view name);
// \sum, \prod, \int …
std::optional<char32_t> largeOperatorCommand(std::string_view name);
// \ln, \sin, \lim …
std::optional<NamedOperator> namedOperatorCommand(std::string_view name);
// \quad, \, … in em (muSpace: in math units of 1/18 em that shrink with the style).
std::optional<std::pair<double, bool>> spaceCommand(std::string_view name);
// A delimiter after \left or \right: "(", "\{", "\langle", "." (0) …; nullopt when not one.
std::optional<char32_t> delimiterToken(std::string_view token);
// "red", "#ff8800", "ff8800" → 0xAARRGGBB.
std::optional<uint32_t> colorByName(std::string_view name);

} // namespace egd::math
