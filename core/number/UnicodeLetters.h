#pragma once

namespace egd {

// Unicode's letter and mark classes, for reading variable names in any script.
class UnicodeLetters {
public:
    // Any letter: general category Lu, Ll, Lt, Lm or Lo (x, α, ж, क, ก, 中).
    static bool isLetter(char32_t codePoint);
    // A combining mark, Mn, Mc or Me, which belongs to the letter before it (the vowel sign of
    // कि, the accent of a decomposed é).
    static bool isMark(char32_t codePoint);
};

} // namespace egd
