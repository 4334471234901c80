#pragma once
#include <QList>
#include <QObject>
#include <QString>

namespace egd {

class InputField;

// Marks the fields named by an input error and shows the error's localized message.
class FieldErrorMarker : public QObject {
    Q_OBJECT

public:
    explicit FieldErrorMarker(QObject* parent = nullptr);

    // `message` is an error code that doubles as a text key, optionally followed by
    // "§"-separated arguments for its "%0" and "%1" placeholders. Logs the error, marks
    // `fields` (as missing for "notEnoughInputValues", as wrong otherwise) and shows the text.
    void showError(const QString& message, const QList<InputField*>& fields);
    void showErrorMessage(const QString& message);
    // Takes the marks off `fields`.
    static void clearMarks(const QList<InputField*>& fields);

    // The text that `showErrorMessage` displays for a message; empty when nothing is shown.
    static QString messageText(const QString& message);

signals:
    // Emitted with the localized text for each message that is shown as a toast.
    void messageShown(const QString& text);
};

} // namespace egd
