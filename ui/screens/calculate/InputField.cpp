/*
 * Holds one field's text, placeholder, flags, error state and selection, and emits a change signal
 * only when a setter actually changes a value. Selection ends are always clamped to the text. A
 * text change clears the error mark and pulls a selection that now reaches past the text back
 * inside it.
 */
#include "InputField.h"

#include <algorithm>

namespace egd {

InputField::InputField(const QString& identifier, QObject* parent)
    : QObject(parent), m_identifier(identifier) {}

void InputField::setText(const QString& text) {
    // Null and empty are both kept as given; the comparison must still tell them apart.
    if (m_text == text && m_text.isNull() == text.isNull())
        return;
    m_text = text;
    // A mark from the last calculation is about the text it read.
    setFieldState(Normal);
    emit textChanged();
    // Text "12345" with the caret at 5, set to "12": the caret is re-clamped to 2.
    if (selectionEnd() > m_text.size())
        select(m_anchor, m_cursor);
}

void InputField::setPlaceholder(const QString& placeholder) {
    if (m_placeholder == placeholder)
        return;
    m_placeholder = placeholder;
    emit placeholderChanged();
}

void InputField::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void InputField::setHidden(bool hidden) {
    if (m_hidden == hidden)
        return;
    m_hidden = hidden;
    emit hiddenChanged();
}

void InputField::setFieldState(FieldState state) {
    if (m_fieldState == state)
        return;
    m_fieldState = state;
    emit fieldStateChanged();
}

void InputField::select(int start, int end) {
    const int length = int(m_text.size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    // The anchor may lie after the cursor, so comparing both ends keeps a reversed selection
    // distinct from the forward one.
    if (start == m_anchor && end == m_cursor)
        return;
    m_anchor = start;
    m_cursor = end;
    emit selectionChanged();
}

void InputField::beginEditing() {
    if (m_editing)
        return;
    m_editing = true;
    // The editing property shares the selectionChanged signal, so QML bindings on editing are
    // notified through it.
    emit selectionChanged();
}

void InputField::endEditing() {
    if (!m_editing)
        return;
    m_editing = false;
    emit selectionChanged();
}

} // namespace egd
