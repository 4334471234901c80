#pragma once
// Small constructors for the atoms the parser's readers and command handlers make.
#include "parse/Atom.h"

#include <string_view>

namespace egd::math {

inline constexpr uint32_t kErrorColor = 0xFFCC0000;
inline constexpr std::size_t kErrorTextLimit = 64;

inline Atom makeAtom(AtomKind kind, AtomClass cls = AtomClass::Ord) {
    Atom a;
    a.kind = kind;
    a.cls = cls;
    return a;
}

// Input shown literally in red; long runs are cut so one bad paste cannot fill the label.
inline Atom errorAtom(std::u32string text) {
    if (text.size() > kErrorTextLimit) {
        text.resize(kErrorTextLimit);
        text += U"\u2026";
    }
    Atom a = makeAtom(AtomKind::Error);
    a.text = std::move(text);
    a.hasColor = true;
    a.color = kErrorColor;
    return a;
}

inline Atom spaceAtom(double space, bool mu) {
    Atom a = makeAtom(AtomKind::Space);
    a.space = space;
    a.muSpace = mu;
    return a;
}

inline std::u32string commandText(std::string_view name) {
    std::u32string text(1, U'\\');
    text.append(name.begin(), name.end());
    return text;
}

} // namespace egd::math
