/*
 * Holds the two page controllers of one stack, the selected tab, and each tab's title and enabled
 * state. The calculate page is built by a factory set for the whole process. A container made
 * before setCalculatePageFactory therefore has no calculate page, and page(0) returns null.
 */
#include "PageContainer.h"

#include "Palette.h"
#include "ScreenStack.h"
#include "SolutionController.h"

namespace egd {

namespace {
// A function-local static, so the factory is shared by all containers and built on first use.
PageContainer::CalculatePageFactory& factorySlot() {
    static PageContainer::CalculatePageFactory factory;
    return factory;
}
} // namespace

void PageContainer::setCalculatePageFactory(CalculatePageFactory factory) {
    factorySlot() = std::move(factory);
}

PageContainer::CalculatePageFactory PageContainer::calculatePageFactory() {
    return factorySlot();
}

// The titles start as two empty strings, one per page, so setTabTitleAt can index them.
PageContainer::PageContainer(ScreenStack* toolbar, QObject* parent)
    : QObject(parent), m_tabTitles(pageCount) {
    // The solution page exists first so that the calculate page can hand it a restored state.
    m_solutionController = new SolutionController(this, this);
    m_solutionController->refreshTabTitle();
    if (const auto& factory = factorySlot()) {
        m_calculateController = factory(this, toolbar);
        if (m_calculateController && !m_calculateController->parent())
            m_calculateController->setParent(this);
    }
}

QObject* PageContainer::page(int index) const {
    switch (index) {
    case 0:
        return m_calculateController;
    case 1:
        return m_solutionController;
    default:
        return nullptr;
    }
}

int PageContainer::indexOf(const QObject* screen) const {
    if (!screen)
        return -1;
    for (int i = 0; i < pageCount; ++i) {
        if (page(i) == screen)
            return i;
    }
    return -1;
}

void PageContainer::select(int index) {
    // Selecting the tab already shown emits nothing.
    if (index < 0 || index >= pageCount || index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void PageContainer::setTabTitle(const QObject* screen, const QString& title, bool enabled) {
    setTabTitleAt(indexOf(screen), title, enabled);
}

void PageContainer::setTabTitleAt(int index, const QString& title, bool enabled) {
    if (index < 0 || index >= pageCount)
        return;
    m_tabTitles[index] = title;
    m_enabled[index] = enabled;
    emit tabsChanged();
}

// QML reads the bool array as a list: [true, false] when only the solution tab is disabled.
QVariantList PageContainer::tabEnabled() const {
    QVariantList list;
    for (bool enabled : m_enabled)
        list.append(enabled);
    return list;
}

void PageContainer::close() {
    // Slots in the same thread run before close returns, so the pages have stored their state
    // before Navigator builds the next stack.
    emit closing();
}

QColor PageContainer::tabTitleColor(int index) const {
    // An index outside the pages gets the disabled colour.
    const bool enabled = index >= 0 && index < pageCount && m_enabled[index];
    // Readable on the tab orange in both states: 4.5:1 enabled, 3:1 disabled.
    return enabled ? Palette::shared().onBrandText() : Palette::shared().onBrandTextDisabled();
}

} // namespace egd
