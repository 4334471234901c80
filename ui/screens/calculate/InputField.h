#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

namespace egd {

// The state of one floating-label input field, kept outside the view so the calculate screen's
// rules can run (and be tested) without a window. The QML field only draws this state.
class InputField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(QString identifier READ identifier CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool hidden READ isHidden WRITE setHidden NOTIFY hiddenChanged)
    Q_PROPERTY(FieldState fieldState READ fieldState NOTIFY fieldStateChanged)
    Q_PROPERTY(bool editing READ isEditing NOTIFY selectionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition NOTIFY selectionChanged)

public:
    // What the state colour says about the field's content after the last calculation; a mark
    // goes when the text changes.
    enum FieldState { Normal, Missing, Wrong };
    Q_ENUM(FieldState)

    explicit InputField(const QString& identifier, QObject* parent = nullptr);

    QString identifier() const { return m_identifier; }

    // A null text is "no text"; for every rule of the screen it counts as empty.
    QString text() const { return m_text; }
    void setText(const QString& text);

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& placeholder);

    // A disabled field holds the quantity to be computed: drawn greyed, cannot be focused.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Stands for a field whose container is hidden; such a field is skipped by the rules.
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);

    FieldState fieldState() const { return m_fieldState; }
    void setFieldState(FieldState state);

    // A field being edited has a selection range (a caret when start == end), in UTF-16 units.
    bool isEditing() const { return m_editing; }
    int selectionEnd() const { return std::max(m_anchor, m_cursor); }
    int selectionStart() const { return std::min(m_anchor, m_cursor); }
    // The end of the selection that moves (where the caret is drawn); the other end is the anchor.
    int cursorPosition() const { return m_cursor; }
    int anchorPosition() const { return m_anchor; }
    bool hasSelection() const { return m_anchor != m_cursor; }
    // Clamps both ends into the text; the caret ends up at `end`.
    Q_INVOKABLE void select(int start, int end);
    void setCaret(int position) { select(position, position); }
    void beginEditing();
    void endEditing();

signals:
    void textChanged();
    void placeholderChanged();
    void enabledChanged();
    void hiddenChanged();
    void fieldStateChanged();
    void selectionChanged();

private:
    QString m_identifier;
    QString m_text;
    QString m_placeholder;
    bool m_enabled = true;
    bool m_hidden = false;
    FieldState m_fieldState = Normal;
    bool m_editing = false;
    int m_anchor = 0;
    int m_cursor = 0;
};

} // namespace egd
