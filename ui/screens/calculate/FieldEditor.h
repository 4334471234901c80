#pragma once
#include "CaretMotion.h"
#include "FieldEditHistory.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace egd {

class InputField;
struct EditingKey;

// Edits the focused one of a page's fields, which take no typing of their own: caret and
// selection, a key's text inserted at the caret, deletion around it, the clipboard, undo and
// redo, focus moves in screen order. Nothing is edited while a calculation runs.
class FieldEditor : public QObject {
    Q_OBJECT

public:
    // `fields` in screen order; the editor does not own them.
    explicit FieldEditor(const QList<InputField*>& fields, QObject* parent = nullptr);

    InputField* currentField() const { return m_current; }
    // Focuses a field; `caret` -1 puts the caret at the end. Fields of other pages and
    // disabled fields are refused.
    bool focusField(InputField* field, int caret = -1);
    // To the next (+1) or previous (-1) field that is enabled and shown. Without `wrap` it stops
    // at the last (first) field and answers false, so that the focus can leave the fields.
    bool moveFocus(int step, bool wrap = true);
    // Focuses the first empty field that can be edited, else the first that can.
    void focusFirstEmptyField();

    // The key's text replaces the selection; "-" toggles the sign wherever the caret stands.
    void insertKey(const QString& title);
    // Deletes the selection, else the character before the caret.
    void deleteBackward();
    // Deletes the selection, else the character after the caret.
    void deleteForward();
    // Moves the caret; with `extend` the anchor stays and the selection grows or shrinks.
    // Without it a selection collapses to its start or end for a character move.
    void moveCaret(CaretMotion::Motion motion, bool extend);
    void selectAll();

    QString selectedText() const;
    // The selection onto the clipboard (false when nothing is selected); cut also deletes it.
    bool copySelection();
    bool cutSelection();
    // Types `text` at the caret as the keypad would, as one edit; answers the characters left out.
    QString paste(const QString& text);
    // Pastes the clipboard's text; characters left out are named in a toast.
    void pasteClipboard();

    bool undo();
    bool redo();
    // Does what a desktop editing key does; answers whether the key was used (undo and redo:
    // whether there was an edit to take back or do again).
    bool apply(const EditingKey& editingKey);
    // Forgets the undo list (a cleared page or a restored input starts afresh).
    void clearEditHistory() { m_history.clear(); }

signals:
    void currentFieldChanged();
    // A field's text was changed by an edit.
    void edited();

private:
    void setCurrentField(InputField* field);
    void setTextOnFieldsWithIdentifier(const QString& identifier, const QString& text);
    bool canEdit() const;
    void replaceRange(int start, int end, bool typing);
    void restore(InputField* field, const FieldEditHistory::State& state);

    QList<InputField*> m_fields;
    QPointer<InputField> m_current;
    FieldEditHistory m_history;
};

} // namespace egd
