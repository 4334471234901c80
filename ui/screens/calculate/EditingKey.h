#pragma once
#include "CaretMotion.h"

#include <Qt>

#include <optional>

namespace egd {

// The desktop editing keys of the calculate screen's fields: caret moves (Shift extends the
// selection), forward delete, select all, the clipboard, undo and redo.
struct EditingKey {
    enum Action { MoveCaret, DeleteForward, SelectAll, Copy, Cut, Paste, Undo, Redo };

    Action action = MoveCaret;
    CaretMotion::Motion motion = CaretMotion::NextCharacter; // for MoveCaret
    bool extendSelection = false;                            // for MoveCaret

    // What a key with these modifiers does; none for keys that are not editing keys.
    static std::optional<EditingKey> forKey(int key, Qt::KeyboardModifiers modifiers);
};

} // namespace egd
