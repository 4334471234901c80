#pragma once
// TeX's eight styles: display, text, script, scriptscript, each normal or cramped.
#include <algorithm>

namespace egd::math {

struct MathStyle {
    int level = 0; // 0 display, 1 text, 2 script, 3 scriptscript
    bool cramped = false;

    bool isDisplay() const { return level == 0; }
    bool isScript() const { return level >= 2; }
    int scriptLevel() const { return std::max(0, level - 1); } // which 'ssty' alternate
    MathStyle superscript() const { return {level < 2 ? 2 : 3, cramped}; }
    MathStyle subscript() const { return {level < 2 ? 2 : 3, true}; }
    MathStyle numerator() const { return {std::min(level + 1, 3), cramped}; }
    MathStyle denominator() const { return {std::min(level + 1, 3), true}; }
    MathStyle cramp() const { return {level, true}; }
};

} // namespace egd::math
