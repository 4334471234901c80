#pragma once
// A formula as a screen reader speaks it, built from its parsed atoms: "N of t equals 1000 times
// 1.2 to the power of 5", "the fraction 3 over 4", "log base 1.2 of 13", "N zero". Brackets are
// spoken only where they change the meaning: around sums and products, and around a fraction or
// a group raised to a power.
#include "parse/Atom.h"
#include "speech/SpeechWords.h"

#include <string>
#include <string_view>

namespace egd::math {

std::string spokenMath(const MathList& list, const SpeechWords& words = SpeechWords());
// Parses `latex` first.
std::string spokenLatex(std::string_view latex, const SpeechWords& words = SpeechWords());

} // namespace egd::math
