/*
 * Holds the two pages of a screen stack, calculate at index 0 and solution at index 1, along with
 * their tab titles, enabled flags and the selected index. The solution controller is created
 * first; the calculate controller comes from a process-wide factory and stays null if none is set.
 * Titles and flags are indexed by page position, and setTabTitle finds that position from the
 * screen object.
 */
#include "PageContainer.h"

#include "ScreenStack.h"
#include "SolutionController.h"
#include "Palette.h"

namespace egd {

namespace {
PageContainer::CalculatePageFactory& factorySlot()
{
    // A function-local static, so one factory serves every container made after it is set.
    static PageContainer::CalculatePageFactory factory;
    return factory;
}
} // namespace

void PageContainer::setCalculatePageFactory(CalculatePageFactory factory)
{
    factorySlot() = std::move(factory);
}

PageContainer::CalculatePageFactory PageContainer::calculatePageFactory()
{
    return factorySlot();
}

PageContainer::PageContainer(QObject* parent)
    : QObject(parent), tabTitles_(pageCount)
{
    // The solution page exists first so that the calculate page can hand it a restored state.
    solutionController_ = new SolutionController(this, this);
    solutionController_->refreshTabTitle();
    if (const auto& factory = factorySlot()) {
        calculateController_ = factory(this);
        // A page the factory left without a parent is parented here, so it is deleted together
        // with the container.
        if (calculateController_ && !calculateController_->parent())
            calculateController_->setParent(this);
    }
}

ScreenStack* PageContainer::toolbarController() const
{
    // Null when the parent is not a ScreenStack.
    return qobject_cast<ScreenStack*>(parent());
}

QObject* PageContainer::page(int index) const
{
    switch (index) {
    // Null when no factory was set.
    case 0: return calculateController_;
    case 1: return solutionController_;
    default: return nullptr;
    }
}

int PageContainer::indexOf(const QObject* screen) const
{
    if (!screen)
        return -1;
    for (int i = 0; i < pageCount; ++i) {
        if (page(i) == screen)
            return i;
    }
    return -1;
}

void PageContainer::select(int index)
{
    // The same index again emits nothing.
    if (index < 0 || index >= pageCount || index == selectedIndex_)
        return;
    selectedIndex_ = index;
    emit selectedIndexChanged();
}

void PageContainer::setTabTitle(const QObject* screen, const QString& title, bool enabled)
{
    const int index = indexOf(screen);
    if (index < 0)
        return;
    tabTitles_[index] = title;
    enabled_[index] = enabled;
    emit tabsChanged();
}

QVariantList PageContainer::tabEnabled() const
{
    QVariantList list;
    for (bool enabled : enabled_)
        list.append(enabled);
    return list;
}

QColor PageContainer::tabTitleColor(int index) const
{
    // Out-of-range indexes take the disabled colour.
    const bool enabled = index >= 0 && index < pageCount && enabled_[index];
    return enabled ? Palette::shared().darkText() : Palette::shared().secondaryGray();
}

} // namespace egd
