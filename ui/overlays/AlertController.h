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
    // The button destroys data or gives consent: it is only chosen on purpose (a click, or Tab
    // to it first), never by Enter alone.
    bool deliberate = false;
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
    // The button that Enter chooses: the first that is neither the cancel button nor deliberate
    // (else the first); with a deliberate button on the alert only the cancel button, or none
    // (-1) when there is no cancel button.
    Q_PROPERTY(int defaultIndex READ defaultIndex CONSTANT)
    // The button that Escape chooses, or -1 when there is none and Escape does nothing.
    Q_PROPERTY(int cancelIndex READ cancelIndex CONSTANT)

public:
    AlertController(const QString& title, const QString& message, QList<AlertAction> actions,
                    AlertStyle style, QObject* presenter, QObject* parent = nullptr);

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    bool isActionSheet() const { return m_style == AlertStyle::actionSheet; }
    QVariantList actionList() const;
    const QList<AlertAction>& actions() const { return m_actions; }
    // The screen it was presented on; null once that screen is gone.
    QObject* presenter() const { return m_presenter; }
    bool isAnswered() const { return m_answered; }
    int defaultIndex() const;
    int cancelIndex() const;

    // The button at `index` was chosen: the alert closes, then its handler runs.
    Q_INVOKABLE void choose(int index);
    // Closed without a button (Escape, back): counts as the cancel button when there is one.
    Q_INVOKABLE void dismiss();

signals:
    void dismissed();

private:
    QString m_title;
    QString m_message;
    QList<AlertAction> m_actions;
    AlertStyle m_style;
    QPointer<QObject> m_presenter;
    bool m_answered = false;
};

} // namespace egd
