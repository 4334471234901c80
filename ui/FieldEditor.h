#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace egd {

class InputField;

// Edits the focused one of a page's fields, which take no typing of their own: caret and
// selection, a key's text inserted at the caret, deletion before it, focus moves in screen
// order. Nothing is edited while a calculation runs.
class FieldEditor : public QObject {
    Q_OBJECT

public:
    // `fields` in screen order; the editor does not own them.
    explicit FieldEditor(const QList<InputField*>& fields, QObject* parent = nullptr);

    InputField* currentField() const { return m_current; }
    // Focuses a field; `caret` -1 puts the caret at the end. Fields of other pages and
    // disabled fields are refused.
    bool focusField(InputField* field, int caret = -1);
    // To the next (+1) or previous (-1) field that is enabled and shown, wrapping around.
    void moveFocus(int step);

    // The key's text replaces the selection; "-" toggles the sign wherever the caret stands.
    void insertKey(const QString& title);
    // Deletes the selection, else the character before the caret.
    void deleteBackward();

signals:
    void currentFieldChanged();
    // A field's text was changed by an edit.
    void edited();

private:
    void setCurrentField(InputField* field);
    void setTextOnFieldsWithIdentifier(const QString& identifier, const QString& text);

    QList<InputField*> m_fields;
    QPointer<InputField> m_current;
};

} // namespace egd
