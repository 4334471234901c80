/*
 * Maps a desktop key press to an editing action by scanning one fixed table of key, modifier,
 * action and caret-motion rows. forKey drops the keypad modifier, then takes the first row whose
 * key and modifiers match exactly. A caret row also matches when Shift is the only extra modifier,
 * and the result then extends the selection. Keys with no row answer nothing.
 */
#include "EditingKey.h"

namespace egd {

namespace {

// One table row; `motion` is read only for MoveCaret rows, and the other rows leave it at its zero
// value.
struct KeyRow {
    int key;
    Qt::KeyboardModifiers modifiers;
    EditingKey::Action action;
    CaretMotion::Motion motion;
};

constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Caret rows also answer with Shift held, which then extends the selection.
const KeyRow keyRows[] = {
    {Qt::Key_Left, none, EditingKey::MoveCaret, CaretMotion::PreviousCharacter},
    {Qt::Key_Right, none, EditingKey::MoveCaret, CaretMotion::NextCharacter},
    {Qt::Key_Left, ctrl, EditingKey::MoveCaret, CaretMotion::PreviousWord},
    {Qt::Key_Right, ctrl, EditingKey::MoveCaret, CaretMotion::NextWord},
    {Qt::Key_Home, none, EditingKey::MoveCaret, CaretMotion::StartOfText},
    {Qt::Key_End, none, EditingKey::MoveCaret, CaretMotion::EndOfText},
    {Qt::Key_Up, none, EditingKey::MoveCaret, CaretMotion::StartOfText},
    {Qt::Key_Down, none, EditingKey::MoveCaret, CaretMotion::EndOfText},
    {Qt::Key_Delete, none, EditingKey::DeleteForward, {}},
    {Qt::Key_A, ctrl, EditingKey::SelectAll, {}},
    {Qt::Key_C, ctrl, EditingKey::Copy, {}},
    {Qt::Key_Insert, ctrl, EditingKey::Copy, {}},
    {Qt::Key_X, ctrl, EditingKey::Cut, {}},
    {Qt::Key_V, ctrl, EditingKey::Paste, {}},
    {Qt::Key_Z, ctrl, EditingKey::Undo, {}},
    {Qt::Key_Z, ctrlShift, EditingKey::Redo, {}},
    {Qt::Key_Y, ctrl, EditingKey::Redo, {}},
};

} // namespace

std::optional<EditingKey> EditingKey::forKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's arrows and Home/End carry the keypad modifier; they move the caret all the same.
    modifiers &= ~Qt::KeypadModifier;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    for (const KeyRow& row : keyRows) {
        if (row.key != key)
            continue;
        if (row.modifiers == modifiers)
            return EditingKey{row.action, row.motion, false};
        // Shift is stripped only for caret rows: Ctrl+Shift+Left matches the Ctrl+Left row with
        // extendSelection true, while Ctrl+Shift+Z skips the Ctrl+Z row and matches the Redo row
        // exactly.
        if (row.action == MoveCaret && shift && row.modifiers == (modifiers & ~Qt::ShiftModifier))
            return EditingKey{row.action, row.motion, true};
    }
    return std::nullopt;
}

} // namespace egd
