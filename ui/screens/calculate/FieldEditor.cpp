/*
 * Edits the current field of a fixed list of fields that it does not own. Every text change is
 * written to each field sharing the current field's identifier, then recorded in the edit history
 * and announced by edited. Focus passes through setCurrentField, which ends editing on the old
 * field and begins it on the new one. canEdit refuses text edits while a calculation runs or the
 * current field is not editing. Undo and redo restore a recorded before or after state and move
 * focus back to that edit's field when it is enabled.
 */
#include "FieldEditor.h"

#include "CalculationInProgress.h"
#include "EditingKey.h"
#include "InputField.h"
#include "KeypadKey.h"
#include "OverlayController.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace egd {

namespace {

// The text with a key applied to the selection start..end; `caret` is where the caret goes. A
// key replaces only a real selection: at a caret (start == end) nothing is removed.
QString applyKey(QString text, int start, int end, const QString& title, int* caret) {
    text.remove(start, end - start);
    // delta is how far the caret lands from start: one unit past an inserted title or an added
    // sign, one unit back for a removed sign; the clamp afterwards keeps the caret inside the
    // text.
    int delta = 1;
    // The minus key toggles a sign wherever the caret is: "12" with the caret at 2 becomes "-12"
    // with the caret at 3, and "-12" with the caret at 3 becomes "12" with the caret at 2; in that
    // second case every "-" in the text is removed.
    if (title == QLatin1String("-")) {
        if (text.contains(QLatin1Char('-'))) {
            text.remove(QLatin1Char('-'));
            delta = -1;
        } else {
            text.insert(0, QLatin1Char('-'));
        }
    } else {
        text.insert(start, title);
    }
    *caret = std::clamp(start + delta, 0, int(text.size()));
    return text;
}

} // namespace

FieldEditor::FieldEditor(const QList<InputField*>& fields, QObject* parent)
    : QObject(parent), m_fields(fields) {}

bool FieldEditor::focusField(InputField* field, int caret) {
    // Only fields in this editor's list that are enabled may take focus; hidden fields are not
    // checked here.
    if (!field || !m_fields.contains(field) || !field->isEnabled())
        return false;
    setCurrentField(field);
    field->setCaret(caret < 0 ? int(field->text().size()) : caret);
    // A focus change ends any running typing edit, so keys typed after it become a separate undo
    // step.
    m_history.separate();
    return true;
}

void FieldEditor::setCurrentField(InputField* field) {
    if (m_current == field)
        return;
    if (m_current)
        m_current->endEditing();
    m_current = field;
    if (field)
        field->beginEditing();
    emit currentFieldChanged();
}

bool FieldEditor::moveFocus(int step, bool wrap) {
    // Tab order is screen order; the greyed field of the missing quantity is skipped.
    const int count = int(m_fields.size());
    if (count == 0)
        return false;
    // Starting from -1 or count makes the first step land on the first or last field when no field
    // is focused.
    int index = m_current ? int(m_fields.indexOf(m_current.data())) : (step > 0 ? -1 : count);
    // Each field is tried at most once, so a list with no focusable field ends with false instead
    // of looping.
    for (int tries = 0; tries < count; ++tries) {
        index += step;
        if (!wrap && (index < 0 || index >= count))
            return false;
        index = (index % count + count) % count;
        InputField* candidate = m_fields.at(index);
        if (candidate->isEnabled() && !candidate->isHidden())
            return focusField(candidate);
    }
    return false;
}

void FieldEditor::focusFirstEmptyField() {
    InputField* first = nullptr;
    for (InputField* field : m_fields) {
        if (!field->isEnabled() || field->isHidden())
            continue;
        if (field->text().isEmpty()) {
            focusField(field);
            return;
        }
        if (!first)
            first = field;
    }
    // When every focusable field holds text, the first of them takes focus; when none can take
    // focus, focus stays as it was.
    if (first)
        focusField(first);
}

// Fields sharing an identifier show the same quantity, so each of them receives the new text, the
// current field included.
void FieldEditor::setTextOnFieldsWithIdentifier(const QString& identifier, const QString& text) {
    for (InputField* field : m_fields) {
        if (field->identifier() == identifier)
            field->setText(text);
    }
}

bool FieldEditor::canEdit() const {
    return !isCalculating() && m_current && m_current->isEditing();
}

void FieldEditor::insertKey(const QString& title) {
    if (!canEdit())
        return;
    InputField* field = m_current;
    const FieldEditHistory::State before = FieldEditHistory::stateOf(*field);
    int caret = 0;
    const QString text =
        applyKey(field->text(), field->selectionStart(), field->selectionEnd(), title, &caret);
    setTextOnFieldsWithIdentifier(field->identifier(), text);
    field->setCaret(caret);
    // Keys other than minus count as typing and may merge with the previous key into one undo
    // step.
    m_history.record(field, before, FieldEditHistory::stateOf(*field), title != QLatin1String("-"));
    emit edited();
}

// Removes start..end from the current field and leaves the caret at start; each caller checks
// canEdit first.
void FieldEditor::replaceRange(int start, int end, bool typing) {
    InputField* field = m_current;
    const FieldEditHistory::State before = FieldEditHistory::stateOf(*field);
    QString text = field->text();
    text.remove(start, end - start);
    setTextOnFieldsWithIdentifier(field->identifier(), text);
    field->setCaret(start);
    m_history.record(field, before, FieldEditHistory::stateOf(*field), typing);
    emit edited();
}

void FieldEditor::deleteBackward() {
    if (!canEdit() || m_current->text().isEmpty())
        return;
    const int start = m_current->selectionStart();
    const int end = m_current->selectionEnd();
    if (start == 0 && end == 0)
        return;
    // Never leave half of a surrogate pair behind (restored texts may hold any character).
    replaceRange(start == end ? CaretMotion::previousCharacter(m_current->text(), start) : start, end, false);
}

void FieldEditor::deleteForward() {
    if (!canEdit())
        return;
    const int start = m_current->selectionStart();
    const int end = m_current->selectionEnd();
    const int length = int(m_current->text().size());
    if (start == length && end == length)
        return;
    replaceRange(start, start == end ? CaretMotion::nextCharacter(m_current->text(), end) : end, false);
}

void FieldEditor::moveCaret(CaretMotion::Motion motion, bool extend) {
    InputField* field = m_current;
    if (!field || !field->isEditing())
        return;
    m_history.separate();
    if (!extend && field->hasSelection()) {
        // An arrow collapses the selection to the side it points to, as a desktop field does.
        if (motion == CaretMotion::PreviousCharacter) {
            field->setCaret(field->selectionStart());
            return;
        }
        if (motion == CaretMotion::NextCharacter) {
            field->setCaret(field->selectionEnd());
            return;
        }
    }
    // Word and start/end motions are measured from the moving end, so with a selection and no
    // Shift they collapse it to the motion's target.
    const int target = CaretMotion::target(field->text(), field->cursorPosition(), motion);
    if (extend)
        field->select(field->anchorPosition(), target);
    else
        field->setCaret(target);
}

void FieldEditor::selectAll() {
    if (!m_current || !m_current->isEditing())
        return;
    m_history.separate();
    m_current->select(0, int(m_current->text().size()));
}

QString FieldEditor::selectedText() const {
    if (!m_current || !m_current->isEditing())
        return {};
    return m_current->text().mid(m_current->selectionStart(),
                                 m_current->selectionEnd() - m_current->selectionStart());
}

bool FieldEditor::copySelection() {
    const QString text = selectedText();
    if (text.isEmpty())
        return false;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    return true;
}

bool FieldEditor::cutSelection() {
    // Cut deletes only after a copy that found a selection, so an empty selection leaves the text
    // untouched.
    if (!canEdit() || !copySelection())
        return false;
    replaceRange(m_current->selectionStart(), m_current->selectionEnd(), false);
    return true;
}

QString FieldEditor::paste(const QString& pasted) {
    const KeypadKey::Typed typed = KeypadKey::keysForText(pasted);
    // When nothing can be typed or editing is refused, the text is left as it is, but the
    // characters that no key types are still answered.
    if (!canEdit() || typed.titles.isEmpty())
        return typed.dropped;
    InputField* field = m_current;
    const FieldEditHistory::State before = FieldEditHistory::stateOf(*field);
    QString text = field->text();
    int start = field->selectionStart();
    int end = field->selectionEnd();
    // Each title is applied at the caret that the previous one left, so only the first replaces
    // the selection; a minus among them toggles the sign of the whole text.
    for (const QString& title : typed.titles) {
        int caret = 0;
        text = applyKey(text, start, end, title, &caret);
        start = end = caret;
    }
    setTextOnFieldsWithIdentifier(field->identifier(), text);
    field->setCaret(start);
    // The whole paste is recorded as one non-typing edit, so one undo takes all of it back.
    m_history.record(field, before, FieldEditHistory::stateOf(*field), false);
    emit edited();
    return typed.dropped;
}

void FieldEditor::pasteClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !canEdit())
        return;
    const QString dropped = paste(clipboard->text());
    if (dropped.isEmpty())
        return;
    //: Toast after pasting into a field: %0 lists the characters that no key types
    QString message = qtTrId("pasteLeftOutCharacters");
    OverlayController::shared().showToast(message.replace(QLatin1String("%0"), dropped));
}

void FieldEditor::restore(InputField* field, const FieldEditHistory::State& state) {
    // A disabled field does not take the focus back, but its text is still restored on every field
    // sharing its identifier.
    if (field != m_current && field->isEnabled())
        setCurrentField(field);
    setTextOnFieldsWithIdentifier(field->identifier(), state.text);
    // Restoring the anchor and then the cursor keeps the selection's direction as it was recorded.
    field->select(state.anchor, state.cursor);
    emit edited();
}

bool FieldEditor::undo() {
    if (isCalculating())
        return false;
    const std::optional<FieldEditHistory::Edit> edit = m_history.undo();
    if (!edit)
        return false;
    // edit->field is not null here, because the history skips edits whose field is gone.
    restore(edit->field, edit->before);
    return true;
}

bool FieldEditor::redo() {
    if (isCalculating())
        return false;
    const std::optional<FieldEditHistory::Edit> edit = m_history.redo();
    if (!edit)
        return false;
    restore(edit->field, edit->after);
    return true;
}

bool FieldEditor::apply(const EditingKey& editingKey) {
    switch (editingKey.action) {
    case EditingKey::Undo:
        return undo();
    case EditingKey::Redo:
        return redo();
    case EditingKey::MoveCaret:
        moveCaret(editingKey.motion, editingKey.extendSelection);
        break;
    case EditingKey::DeleteForward:
        deleteForward();
        break;
    case EditingKey::SelectAll:
        selectAll();
        break;
    case EditingKey::Copy:
        copySelection();
        break;
    case EditingKey::Cut:
        cutSelection();
        break;
    case EditingKey::Paste:
        pasteClipboard();
        break;
    }
    // For actions other than undo and redo, the key counts as used whenever a field is current,
    // even if the action changed nothing.
    return m_current != nullptr;
}

} // namespace egd
