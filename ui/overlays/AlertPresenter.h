#pragma once
#include "AlertController.h"

#include <QObject>
#include <QString>

#include <optional>

namespace egd {

// Hands alerts to the window, which shows each one as a modal dialog (AlertHost.qml).
class AlertPresenter : public QObject {
    Q_OBJECT
public:
    static AlertPresenter& shared();
    using QObject::QObject;

    // Takes ownership; the alert deletes itself once answered.
    void present(AlertController* alert);

signals:
    void alertPresented(egd::AlertController* alert);
};

// Shows an alert with the given texts and buttons on `presenter`. Without actions it gets one
// "OK" button that only closes it.
AlertController* presentAlert(const std::optional<QString>& title, const std::optional<QString>& message,
                              QList<AlertAction> actions, AlertStyle style, QObject* presenter,
                              AlertPresenter& alerts = AlertPresenter::shared());

} // namespace egd
