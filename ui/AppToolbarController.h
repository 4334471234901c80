#pragma once
#include "AppPageTabBarController.h"

#include <QObject>
#include <QString>

namespace egd {

// The toolbar container of a screen stack: the toolbar (menu button, title, one trailing
// button set by the page shown) around the tab container.
class AppToolbarController : public QObject {
    Q_OBJECT
    Q_PROPERTY(egd::AppPageTabBarController* pageTabBarController READ pageTabBarController CONSTANT)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY toolbarChanged)
    Q_PROPERTY(QString detail READ detail WRITE setDetail NOTIFY toolbarChanged)
    Q_PROPERTY(QString trailingButtonTitle READ trailingButtonTitle NOTIFY toolbarChanged)
    Q_PROPERTY(QString trailingButtonIdentifier READ trailingButtonIdentifier NOTIFY toolbarChanged)

public:
    explicit AppToolbarController(QObject* parent = nullptr);

    // Created with the container, and with it the calculate and solution pages.
    AppPageTabBarController* pageTabBarController() const { return pageTabBarController_; }

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QString detail() const { return detail_; }
    void setDetail(const QString& detail);

    // The single trailing toolbar button; an empty title removes it. The identifier becomes the
    // button's accessible name.
    Q_INVOKABLE void setTrailingButton(const QString& title, const QString& identifier);
    QString trailingButtonTitle() const { return trailingButtonTitle_; }
    QString trailingButtonIdentifier() const { return trailingButtonIdentifier_; }

signals:
    void toolbarChanged();
    // The trailing button was pressed; the page that set it reacts.
    void trailingButtonTriggered();
    // The toolbar's menu button was pressed.
    void menuButtonTriggered();

private:
    AppPageTabBarController* pageTabBarController_;
    QString title_;
    QString detail_;
    QString trailingButtonTitle_;
    QString trailingButtonIdentifier_;
};

} // namespace egd
