#pragma once
#include <QString>

namespace egd {

// Where a caret key takes the caret in a field's text; positions in UTF-16 units, never inside
// a surrogate pair. A word is a run of digits, points and letters (π, e): "12.5/3" has two.
namespace CaretMotion {

enum Motion { PreviousCharacter, NextCharacter, PreviousWord, NextWord, StartOfText, EndOfText };

int target(const QString& text, int position, Motion motion);
// The character boundaries around `position` (Delete and Backspace remove what lies between).
int previousCharacter(const QString& text, int position);
int nextCharacter(const QString& text, int position);

} // namespace CaretMotion

} // namespace egd
