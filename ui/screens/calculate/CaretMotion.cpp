/*
 * Computes caret targets in a UTF-16 string. Single-character moves step over a surrogate pair as
 * one unit, and the text ends are reached directly. Word moves treat letters, digits, dots and
 * surrogates as word characters. Every position is first clamped into 0 to length, so out-of-range
 * input gives a valid result.
 */
#include "CaretMotion.h"

#include <algorithm>

namespace egd::CaretMotion {

namespace {

bool isWordCharacter(const QString& text, int index) {
    const QChar c = text.at(index);
    // A dot counts as part of a word, so a number like 3.25 moves as one word; surrogates count
    // too, so characters outside the BMP are never split.
    return c.isLetterOrNumber() || c == QLatin1Char('.') || c.isSurrogate();
}

} // namespace

int previousCharacter(const QString& text, int position) {
    position = std::clamp(position, 0, int(text.size()));
    if (position == 0)
        return 0;
    --position;
    // A low surrogate preceded by a high one is the second half of a pair, so stepping back over
    // both keeps the caret off its middle. For example, with "a" followed by one pair, moving back
    // from 3 gives 1.
    if (position > 0 && text.at(position).isLowSurrogate() && text.at(position - 1).isHighSurrogate())
        --position;
    return position;
}

int nextCharacter(const QString& text, int position) {
    const int length = int(text.size());
    position = std::clamp(position, 0, length);
    if (position == length)
        return length;
    ++position;
    if (position < length && text.at(position).isLowSurrogate() && text.at(position - 1).isHighSurrogate())
        ++position;
    return position;
}

int target(const QString& text, int position, Motion motion) {
    const int length = int(text.size());
    position = std::clamp(position, 0, length);
    switch (motion) {
    case PreviousCharacter:
        return previousCharacter(text, position);
    case NextCharacter:
        return nextCharacter(text, position);
    case StartOfText:
        return 0;
    case EndOfText:
        return length;
    // Example: in "12 + 3.5" from 8 there is no separator to skip, so the caret goes back over
    // "3.5" and lands on 5.
    case PreviousWord:
        // Back over the separators before the caret, then to the start of the word before them.
        while (position > 0 && !isWordCharacter(text, position - 1))
            --position;
        while (position > 0 && isWordCharacter(text, position - 1))
            --position;
        return position;
    // Example: in "12 + 3.5" from 0, the caret goes over "12" to 2, then over " + " and lands on
    // 5.
    case NextWord:
        // To the end of the word at the caret, then over the separators after it.
        while (position < length && isWordCharacter(text, position))
            ++position;
        while (position < length && !isWordCharacter(text, position))
            ++position;
        return position;
    }
    return position;
}

} // namespace egd::CaretMotion
