/*
 * Turns AlertController's buttons into plain maps for QML and settles the alert once. choose and
 * dismiss share answered_, so after the first answer both do nothing. Each emits dismissed and
 * then schedules the object's deletion; choose runs the button's handler in between, and dismiss
 * hands over to choose when a cancel button exists.
 */
#include "AlertController.h"

#include <QVariantMap>

#include <utility>

namespace egd {

namespace {
// normal falls out of the switch to "default". That final return also covers any value outside the
// enum.
QString styleName(AlertActionStyle style)
{
    switch (style) {
    case AlertActionStyle::cancel: return QStringLiteral("cancel");
    case AlertActionStyle::destructive: return QStringLiteral("destructive");
    case AlertActionStyle::normal: break;
    }
    return QStringLiteral("default");
}
} // namespace

AlertController::AlertController(const QString& title, const QString& message, QList<AlertAction> actions,
                                 AlertStyle style, QObject* presenter, QObject* parent)
    : QObject(parent), title_(title), message_(message), actions_(std::move(actions)), style_(style),
      presenter_(presenter)
{
}

QVariantList AlertController::actionList() const
{
    QVariantList list;
    for (const AlertAction& action : actions_)
        list.append(QVariantMap{{QStringLiteral("title"), action.title}, {QStringLiteral("style"), styleName(action.style)}});
    return list;
}

void AlertController::choose(int index)
{
    // An index out of range, or any answer after the first, is ignored.
    if (answered_ || index < 0 || index >= actions_.size())
        return;
    answered_ = true;
    const std::function<void()> handler = actions_.at(index).handler;
    // dismissed goes out before the handler runs, so the alert closes first.
    emit dismissed();
    if (handler)
        handler();
    // deleteLater waits for the event loop, so the object is still alive for the rest of this call
    // and for the handler.
    deleteLater();
}

void AlertController::dismiss()
{
    // The first cancel button is chosen through choose, which also runs its handler.
    for (int i = 0; i < actions_.size(); ++i) {
        if (actions_.at(i).style == AlertActionStyle::cancel) {
            choose(i);
            return;
        }
    }
    // exchange sets answered_ and returns its old value, so a repeated dismiss, or one after
    // choose, ends here.
    if (std::exchange(answered_, true))
        return;
    emit dismissed();
    deleteLater();
}

} // namespace egd
