/*
 * Gives alerts an owner and hands them to the window through alertPresented; presentAlert fills in
 * an OK button and empty texts where none are given.
 */
#include "AlertPresenter.h"

#include "UiText.h"

namespace egd {

AlertPresenter& AlertPresenter::shared() {
    static AlertPresenter presenter;
    return presenter;
}

void AlertPresenter::present(AlertController* alert) {
    alert->setParent(this);
    emit alertPresented(alert);
}

AlertController* presentAlert(const std::optional<QString>& title, const std::optional<QString>& message,
                              QList<AlertAction> actions, AlertStyle style, QObject* presenter,
                              AlertPresenter& alerts) {
    if (actions.isEmpty())
        actions.append(
            {localizedText(QStringLiteral("OK"), QStringLiteral("OK")), AlertActionStyle::normal, {}});
    // `presenter` is kept by the alert as a weak reference, not as its parent; the owner is set by
    // present.
    auto* alert = new AlertController(title.value_or(QString()), message.value_or(QString()),
                                      std::move(actions), style, presenter);
    alerts.present(alert);
    return alert;
}

} // namespace egd
