#pragma once
#include "PageContainer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace egd {

// The toolbar container of a screen stack: the toolbar (menu button, title, one trailing
// button set by the page shown) around the tab container.
class ScreenStack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(egd::PageContainer* pageContainer READ pageContainer CONSTANT)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY toolbarChanged)
    Q_PROPERTY(QString detail READ detail WRITE setDetail NOTIFY toolbarChanged)
    Q_PROPERTY(QString trailingButtonTitle READ trailingButtonTitle NOTIFY toolbarChanged)
    Q_PROPERTY(QString trailingButtonIdentifier READ trailingButtonIdentifier NOTIFY toolbarChanged)
    Q_PROPERTY(QVariantList trailingItems READ trailingItems NOTIFY toolbarChanged)
    Q_PROPERTY(QObject* content READ content NOTIFY contentChanged)
    // The QML file (beside the others) that shows the content.
    Q_PROPERTY(QString contentScreen READ contentScreen NOTIFY contentChanged)

public:
    explicit ScreenStack(QObject* parent = nullptr);

    // Created with the container, and with it the calculate and solution pages.
    PageContainer* pageContainer() const { return m_pageContainer; }

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString detail() const { return m_detail; }
    void setDetail(const QString& detail);

    // The single trailing toolbar button; an empty title removes it. The identifier becomes the
    // button's accessible name.
    Q_INVOKABLE void setTrailingButton(const QString& title, const QString& identifier);
    QString trailingButtonTitle() const { return m_trailingButtonTitle; }
    QString trailingButtonIdentifier() const { return m_trailingButtonIdentifier; }

    // Icon buttons after the trailing button: [{identifier, icon (a picture name), tint (colour)}].
    void setTrailingItems(const QVariantList& items);
    QVariantList trailingItems() const { return m_trailingItems; }

    // A screen shown in place of the tab container (the history, the licences) by the QML file
    // `screenFile`; null shows the tabs. The container takes ownership and releases the screen it
    // replaces.
    void setContent(QObject* screen, const QString& screenFile);
    QObject* content() const { return m_content; }
    QString contentScreen() const { return m_content ? m_contentScreen : QString(); }

signals:
    void toolbarChanged();
    // The trailing button was pressed; the page that set it reacts.
    void trailingButtonTriggered();
    // One of the trailing icon buttons was pressed.
    void trailingItemTriggered(const QString& identifier);
    void contentChanged();
    // The toolbar's menu button was pressed.
    void menuButtonTriggered();

private:
    PageContainer* m_pageContainer;
    QString m_title;
    QString m_detail;
    QString m_trailingButtonTitle;
    QString m_trailingButtonIdentifier;
    QVariantList m_trailingItems;
    QPointer<QObject> m_content;
    QString m_contentScreen;
};

} // namespace egd
