#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace egd {

class InputField;

// Marks the fields named by an input error and shows the error's localized message.
class ErrorManager : public QObject {
    Q_OBJECT

public:
    explicit ErrorManager(QObject* parent = nullptr);

    // The process-wide instance, created on first use.
    static ErrorManager& shared();

    // Guarded: a rebuilt screen stack releases the fields of the old calculate screen.
    QList<QPointer<InputField>> allFields;

    // `message` is an error code that doubles as a text key, optionally followed by
    // "§"-separated arguments for its "%0" and "%1" placeholders.
    void showError(const QString& message, const QList<InputField*>& fields);
    void showErrorMessage(const QString& message);

    // The text that `showErrorMessage` displays for a message; empty when nothing is shown.
    static QString messageText(const QString& message);

signals:
    // Emitted with the localized text for each message that is shown as a toast.
    void messageShown(const QString& text);
};

} // namespace egd
