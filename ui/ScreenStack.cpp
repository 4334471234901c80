/*
 * Holds the toolbar state (title, detail, trailing button and items) and the screen currently
 * shown, and signals changes through toolbarChanged and contentChanged. The title and detail
 * setters ignore unchanged values, while the trailing setters always signal. setContent takes
 * ownership of the new screen and defers deleting the old one.
 */
#include "ScreenStack.h"

#include "PageContainer.h"

namespace egd {

ScreenStack::ScreenStack(QObject* parent)
    : QObject(parent), pageContainer_(new PageContainer(this))
{
}

void ScreenStack::setTitle(const QString& title)
{
    if (title_ == title)
        return;
    title_ = title;
    emit toolbarChanged();
}

void ScreenStack::setDetail(const QString& detail)
{
    if (detail_ == detail)
        return;
    detail_ = detail;
    emit toolbarChanged();
}

void ScreenStack::setTrailingButton(const QString& title, const QString& identifier)
{
    trailingButtonTitle_ = title;
    // An empty title also clears the identifier, so no identifier is kept without a button title.
    trailingButtonIdentifier_ = title.isEmpty() ? QString() : identifier;
    emit toolbarChanged();
}

void ScreenStack::setTrailingItems(const QVariantList& items)
{
    trailingItems_ = items;
    emit toolbarChanged();
}

void ScreenStack::setContent(QObject* screen)
{
    if (content_ == screen)
        return;
    QObject* previous = content_;
    content_ = screen;
    if (screen)
        screen->setParent(this);
    emit contentChanged();
    // The QML of the old screen may still be bound to it until the next event loop turn.
    if (previous)
        previous->deleteLater();
}

} // namespace egd
