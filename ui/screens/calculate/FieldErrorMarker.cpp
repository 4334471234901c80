/*
 * Reports input errors: showError logs an analytics event and a console line, gives each listed
 * field a Missing or Wrong state, then shows the message. A message is split on the section sign
 * into a text key and up to two arguments, and the key is looked up through localizedText. The
 * resulting text is emitted with messageShown and then shown as a toast.
 */
#include "FieldErrorMarker.h"

#include "Analytics.h"
#include "AnalyticsEvents.h"
#include "InputField.h"
#include "OverlayController.h"
#include "UiText.h"

#include <QDebug>
#include <QVariantMap>

namespace egd {

namespace {
const QString notEnoughInputValues = QStringLiteral("notEnoughInputValues");
const QChar sectionSign(0x00A7);
} // namespace

FieldErrorMarker::FieldErrorMarker(QObject* parent) : QObject(parent) {}

void FieldErrorMarker::clearMarks(const QList<InputField*>& fields) {
    for (InputField* field : fields) {
        if (field)
            field->setFieldState(InputField::Normal);
    }
}

void FieldErrorMarker::showError(const QString& message, const QList<InputField*>& fields) {
    logEvent(QString::fromLatin1(AnalyticsEvent::gotError),
             {{QString::fromLatin1(AnalyticsParameter::errorCase), message}});

    InputField::FieldState state = InputField::Wrong;
    if (message == notEnoughInputValues) {
        qInfo().noquote() << "INPUT: NOT ENOUGH INPUT VALUES";
        state = InputField::Missing;
    } else {
        qInfo().noquote() << "INPUT ERROR: " + message;
    }
    for (InputField* field : fields) {
        if (field)
            field->setFieldState(state);
    }
    showErrorMessage(message);
}

QString FieldErrorMarker::messageText(const QString& message) {
    // Empty parts are skipped, so "code§§5" splits into "code" and "5"; an empty message yields no
    // pieces, so nothing is shown.
    const QStringList pieces = message.split(sectionSign, Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return {};
    QString text = localizedText(pieces.at(0), pieces.at(0));
    // "code§5" fills %0 with 5 and "code§a§b" fills %0 and %1; any other count of pieces leaves
    // the placeholders untouched.
    if (pieces.size() == 2) {
        text.replace(QStringLiteral("%0"), pieces.at(1));
    } else if (pieces.size() == 3) {
        text.replace(QStringLiteral("%0"), pieces.at(1));
        text.replace(QStringLiteral("%1"), pieces.at(2));
    }
    return text;
}

void FieldErrorMarker::showErrorMessage(const QString& message) {
    const QString text = messageText(message);
    if (text.isEmpty())
        return;
    emit messageShown(text);
    OverlayController::shared().showToast(text);
}

} // namespace egd
