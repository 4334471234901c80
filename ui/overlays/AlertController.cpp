/*
 * Turns an alert's actions into what QML shows and settles the alert once. choose and dismiss both
 * mark it answered, emit dismissed and schedule its deletion.
 */
#include "AlertController.h"

#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace egd {

namespace {
// The normal style and any unlisted value map to "default".
QString styleName(AlertActionStyle style) {
    switch (style) {
    case AlertActionStyle::cancel:
        return QStringLiteral("cancel");
    case AlertActionStyle::destructive:
        return QStringLiteral("destructive");
    case AlertActionStyle::normal:
        break;
    }
    return QStringLiteral("default");
}
} // namespace

AlertController::AlertController(const QString& title, const QString& message, QList<AlertAction> actions,
                                 AlertStyle style, QObject* presenter, QObject* parent)
    : QObject(parent), m_title(title), m_message(message), m_actions(std::move(actions)), m_style(style),
      m_presenter(presenter) {}

QVariantList AlertController::actionList() const {
    QVariantList list;
    for (const AlertAction& action : m_actions)
        list.append(QVariantMap{{QStringLiteral("title"), action.title},
                                {QStringLiteral("style"), styleName(action.style)}});
    return list;
}

int AlertController::defaultIndex() const {
    // Example: [Cancel (cancel), Delete (deliberate)] gives 0, the cancel button. [Cancel, OK]
    // gives 1, only cancel buttons give 0, and no actions give -1.
    const bool weighty = std::any_of(m_actions.cbegin(), m_actions.cend(),
                                     [](const AlertAction& action) { return action.deliberate; });
    if (weighty)
        return cancelIndex();
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions.at(i).style != AlertActionStyle::cancel)
            return i;
    }
    return m_actions.isEmpty() ? -1 : 0;
}

int AlertController::cancelIndex() const {
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions.at(i).style == AlertActionStyle::cancel)
            return i;
    }
    return -1;
}

void AlertController::choose(int index) {
    if (m_answered || index < 0 || index >= m_actions.size())
        return;
    // Set first, so a choose or dismiss reached from a dismissed listener or from the handler does
    // nothing.
    m_answered = true;
    const std::function<void()> handler = m_actions.at(index).handler;
    emit dismissed();
    if (handler)
        handler();
    deleteLater();
}

void AlertController::dismiss() {
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions.at(i).style == AlertActionStyle::cancel) {
            choose(i);
            return;
        }
    }
    // Without a cancel button the alert closes with no handler; std::exchange makes a second
    // dismiss a no-op.
    if (std::exchange(m_answered, true))
        return;
    emit dismissed();
    deleteLater();
}

} // namespace egd
