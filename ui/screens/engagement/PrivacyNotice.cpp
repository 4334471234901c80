#include "PrivacyNotice.h"

#include "AlertPresenter.h"
#include "KeyValueStore.h"
#include "UiText.h"

#include <QPointer>

namespace egd {

namespace {
constexpr const char* consentAcceptedKey = "isDsgvoAccepted";
}

void showPrivacyNotice(QObject* presenter) {
    showPrivacyNotice(presenter, KeyValueStore::shared(), AlertPresenter::shared());
}

void showPrivacyNotice(QObject* presenter, KeyValueStore& store, AlertPresenter& alerts) {
    // Queued even from the UI thread: at start-up the notice must come after (and so over) the
    // onboarding sheet that is being put up in the same turn.
    QMetaObject::invokeMethod(
        &alerts,
        [presenter = QPointer<QObject>(presenter), &store, &alerts] {
            QList<AlertAction> actions{
                {localizedText(QStringLiteral("dsgvoAccept"), QStringLiteral("Accept")),
                 AlertActionStyle::normal,
                 [&store] { store.setValue(QString::fromLatin1(consentAcceptedKey), true); }}};
            // Read again from the menu once accepted: it can be closed without answering.
            if (store.boolValue(QString::fromLatin1(consentAcceptedKey)))
                actions.append({localizedText(QStringLiteral("Close"), QStringLiteral("Close")),
                                AlertActionStyle::cancel,
                                {}});
            presentAlert(localizedText(QStringLiteral("dsgvoTitlePro"), QStringLiteral("Privacy Policy")),
                         localizedText(QStringLiteral("dsgvoTextPro"), QStringLiteral("dsgvoTextPro")),
                         actions, AlertStyle::alert, presenter.data(), alerts);
        },
        Qt::QueuedConnection);
}

} // namespace egd
