/*
 * Holds one stack's toolbar state and the screen that may cover its tabs; the setters emit
 * toolbarChanged or contentChanged for QML.
 */
#include "ScreenStack.h"

#include "PageContainer.h"

namespace egd {

// The container gets this stack as its toolbar and its parent, so the container and its pages go
// with the stack.
ScreenStack::ScreenStack(QObject* parent) : QObject(parent), m_pageContainer(new PageContainer(this, this)) {}

void ScreenStack::setTitle(const QString& title) {
    if (m_title == title)
        return;
    m_title = title;
    emit toolbarChanged();
}

void ScreenStack::setDetail(const QString& detail) {
    if (m_detail == detail)
        return;
    m_detail = detail;
    emit toolbarChanged();
}

void ScreenStack::setTrailingButton(const QString& title, const QString& identifier) {
    m_trailingButtonTitle = title;
    // An empty title also clears the identifier; the signal fires even when nothing changed.
    m_trailingButtonIdentifier = title.isEmpty() ? QString() : identifier;
    emit toolbarChanged();
}

void ScreenStack::setTrailingItems(const QVariantList& items) {
    m_trailingItems = items;
    emit toolbarChanged();
}

void ScreenStack::setContent(QObject* screen, const QString& screenFile) {
    // Setting the screen already shown returns early, so it is neither re-parented nor deleted.
    if (m_content == screen)
        return;
    QObject* previous = m_content;
    m_content = screen;
    m_contentScreen = screenFile;
    if (screen)
        screen->setParent(this);
    emit contentChanged();
    // The QML of the old screen may still be bound to it until the next event loop turn.
    if (previous)
        previous->deleteLater();
}

} // namespace egd
