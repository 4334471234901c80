/*
 * Keeps two stacks of edits: record pushes onto the undo stack and empties the redo stack, while
 * undo and redo move the top edit across, skipping edits whose field has been destroyed.
 */
#include "FieldEditHistory.h"

#include "InputField.h"

namespace egd {

FieldEditHistory::State FieldEditHistory::stateOf(const InputField& field) {
    return {field.text(), field.anchorPosition(), field.cursorPosition()};
}

void FieldEditHistory::record(InputField* field, const State& before, const State& after, bool typing) {
    if (!field || before.text == after.text)
        return;
    m_redo.clear();
    if (typing && !m_undo.empty()) {
        Edit& last = m_undo.back();
        // Typing "1" then "2" at the caret: the second edit's before (text "1", caret 1) equals
        // the first edit's after, so the first edit grows to after "12" instead of a new edit
        // being pushed.
        if (last.typing && last.field == field && last.after == before) {
            last.after = after;
            return;
        }
    }
    m_undo.push_back({field, before, after, typing});
    if (m_undo.size() > limit)
        m_undo.erase(m_undo.begin());
}

std::optional<FieldEditHistory::Edit> FieldEditHistory::undo() {
    while (!m_undo.empty()) {
        Edit edit = m_undo.back();
        m_undo.pop_back();
        if (!edit.field)
            continue;
        // An edit that is redone comes back with typing false, so the next typed key starts a new
        // edit rather than merging into it.
        edit.typing = false;
        m_redo.push_back(edit);
        return edit;
    }
    return std::nullopt;
}

std::optional<FieldEditHistory::Edit> FieldEditHistory::redo() {
    while (!m_redo.empty()) {
        Edit edit = m_redo.back();
        m_redo.pop_back();
        if (!edit.field)
            continue;
        m_undo.push_back(edit);
        return edit;
    }
    return std::nullopt;
}

void FieldEditHistory::clear() {
    m_undo.clear();
    m_redo.clear();
}

void FieldEditHistory::separate() {
    if (!m_undo.empty())
        m_undo.back().typing = false;
}

} // namespace egd
