/*
 * Applies keypad edits to the focused field of a fixed list of fields. Focus changes go through
 * setCurrentField, which ends editing on the old field before beginning it on the new one. Inserts
 * and deletes work on a copy of the text and write the result to every field sharing the focused
 * field's identifier, then place the caret and emit edited(). Edits are dropped while a
 * calculation runs or the field is not editing.
 */
#include "FieldEditor.h"

#include "InputField.h"
#include "isCalculating.h"

#include <algorithm>

namespace egd {

FieldEditor::FieldEditor(const QList<InputField*>& fields, QObject* parent)
    : QObject(parent), m_fields(fields) {}

bool FieldEditor::focusField(InputField* field, int caret) {
    if (!field || !m_fields.contains(field) || !field->isEnabled())
        return false;
    setCurrentField(field);
    field->setCaret(caret < 0 ? int(field->text().size()) : caret);
    return true;
}

void FieldEditor::setCurrentField(InputField* field) {
    // Re-focusing the same field emits nothing and does not restart editing.
    if (m_current == field)
        return;
    if (m_current)
        m_current->endEditing();
    m_current = field;
    if (field)
        field->beginEditing();
    emit currentFieldChanged();
}

void FieldEditor::moveFocus(int step) {
    // Tab order is screen order; the greyed field of the missing quantity is skipped.
    const int count = int(m_fields.size());
    if (count == 0)
        return;
    // Without a current field, starting at -1 (or count) makes the first step land on the first
    // (or last) field.
    int index = m_current ? int(m_fields.indexOf(m_current.data())) : (step > 0 ? -1 : count);
    // Bounded by count, so the loop ends when no field is enabled and shown.
    for (int tries = 0; tries < count; ++tries) {
        // Adding count before the second modulo keeps the index non-negative: index 0, step -1,
        // count 4 gives 3.
        index = ((index + step) % count + count) % count;
        InputField* candidate = m_fields.at(index);
        if (candidate->isEnabled() && !candidate->isHidden()) {
            focusField(candidate);
            return;
        }
    }
}

void FieldEditor::setTextOnFieldsWithIdentifier(const QString& identifier, const QString& text) {
    for (InputField* field : m_fields) {
        if (field->identifier() == identifier)
            field->setText(text);
    }
}

void FieldEditor::insertKey(const QString& title) {
    InputField* field = m_current;
    if (isCalculating() || !field || !field->isEditing())
        return;

    const int caret = field->selectionStart();
    QString text = field->text();
    // The selection is removed first, so the key replaces it.
    text.remove(caret, field->selectionEnd() - caret);

    int delta = 1;
    if (title == QLatin1String("-")) {
        // Every minus sign is removed, and the caret moves back one; otherwise the sign goes in
        // front and the caret moves forward one, so "12" with the caret at 2 becomes "-12" with
        // the caret at 3.
        if (text.contains(QLatin1Char('-'))) {
            text.remove(QLatin1Char('-'));
            delta = -1;
        } else {
            text.insert(0, QLatin1Char('-'));
        }
    } else {
        text.insert(caret, title);
    }
    setTextOnFieldsWithIdentifier(field->identifier(), text);
    field->setCaret(std::clamp(caret + delta, 0, int(text.size())));
    emit edited();
}

void FieldEditor::deleteBackward() {
    InputField* field = m_current;
    if (isCalculating() || !field || field->text().isEmpty() || !field->isEditing())
        return;
    int start = field->selectionStart();
    const int end = field->selectionEnd();
    // A collapsed caret at the very start has nothing before it to delete.
    if (start == 0 && end == 0)
        return;

    QString text = field->text();
    if (start == end) {
        start -= 1;
        // Never leave half of a surrogate pair behind (restored texts may hold any character).
        if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
            start -= 1;
    }
    text.remove(start, end - start);
    setTextOnFieldsWithIdentifier(field->identifier(), text);
    field->setCaret(start);
    emit edited();
}

} // namespace egd
