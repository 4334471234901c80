#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace egd {

enum class AlertStyle { alert, actionSheet };
enum class AlertActionStyle { normal, cancel, destructive };

struct AlertAction {
    QString title;
    AlertActionStyle style = AlertActionStyle::normal;
    std::function<void()> handler; // may be empty: the button only closes the alert
};

// One alert on screen: texts and buttons for QML to show, and the handlers that run when a
// button is chosen. An alert is answered at most once.
class AlertController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool actionSheet READ isActionSheet CONSTANT)
    // [{title, style: "default" | "cancel" | "destructive"}], in button order.
    Q_PROPERTY(QVariantList actions READ actionList CONSTANT)
    Q_PROPERTY(bool answered READ isAnswered NOTIFY dismissed)

public:
    AlertController(const QString& title, const QString& message, QList<AlertAction> actions,
                    AlertStyle style, QObject* presenter, QObject* parent = nullptr);

    QString title() const { return title_; }
    QString message() const { return message_; }
    bool isActionSheet() const { return style_ == AlertStyle::actionSheet; }
    QVariantList actionList() const;
    const QList<AlertAction>& actions() const { return actions_; }
    // The screen it was presented on; null once that screen is gone.
    QObject* presenter() const { return presenter_; }
    bool isAnswered() const { return answered_; }

    // The button at `index` was chosen: the alert closes, then its handler runs.
    Q_INVOKABLE void choose(int index);
    // Closed without a button (Escape, back): counts as the cancel button when there is one.
    Q_INVOKABLE void dismiss();

signals:
    void dismissed();

private:
    QString title_;
    QString message_;
    QList<AlertAction> actions_;
    AlertStyle style_;
    QPointer<QObject> presenter_;
    bool answered_ = false;
};

} // namespace egd
