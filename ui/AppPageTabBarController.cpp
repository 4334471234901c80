/*
 * Holds the two pages of a tab container, with the calculate page at index 0 and the solution page
 * at index 1, together with each tab's title, enabled flag and the selected index. The calculate
 * page comes from a process-wide factory that has to be set before a container is constructed.
 * Without a factory, no calculate page is created.
 */
#include "AppPageTabBarController.h"

#include "AppToolbarController.h"
#include "SolutionViewController.h"
#include "TarnColor.h"

namespace egd {

namespace {
// A function-local static is created on its first call, so setting the factory does not depend on
// the order in which statics of different files are initialised.
AppPageTabBarController::CalculatePageFactory& factorySlot()
{
    static AppPageTabBarController::CalculatePageFactory factory;
    return factory;
}
} // namespace

void AppPageTabBarController::setCalculatePageFactory(CalculatePageFactory factory)
{
    factorySlot() = std::move(factory);
}

AppPageTabBarController::CalculatePageFactory AppPageTabBarController::calculatePageFactory()
{
    return factorySlot();
}

AppPageTabBarController::AppPageTabBarController(QObject* parent)
    : QObject(parent), tabTitles_(pageCount)
{
    // The solution page exists first so that the calculate page can hand it a restored state.
    solutionViewController_ = new SolutionViewController(this, this);
    solutionViewController_->refreshTabTitle();
    // The factory runs after the solution page exists, so it can already find that page through
    // this container.
    if (const auto& factory = factorySlot()) {
        calculateViewController_ = factory(this);
        // A page the factory returned without a parent is adopted and deleted with the container.
        // A page that already has a parent keeps that owner.
        if (calculateViewController_ && !calculateViewController_->parent())
            calculateViewController_->setParent(this);
    }
}

AppToolbarController* AppPageTabBarController::toolbarController() const
{
    return qobject_cast<AppToolbarController*>(parent());
}

QObject* AppPageTabBarController::page(int index) const
{
    switch (index) {
    case 0: return calculateViewController_;
    case 1: return solutionViewController_;
    default: return nullptr;
    }
}

int AppPageTabBarController::indexOf(const QObject* screen) const
{
    if (!screen)
        return -1;
    for (int i = 0; i < pageCount; ++i) {
        if (page(i) == screen)
            return i;
    }
    return -1;
}

void AppPageTabBarController::select(int index)
{
    // Out-of-range indices and re-selecting the current tab are ignored, so selectedIndexChanged
    // fires only on a real change.
    if (index < 0 || index >= pageCount || index == selectedIndex_)
        return;
    selectedIndex_ = index;
    emit selectedIndexChanged();
}

void AppPageTabBarController::setTabTitle(const QObject* screen, const QString& title, bool enabled)
{
    const int index = indexOf(screen);
    // Screens that are neither of the two pages leave the titles unchanged and emit nothing.
    if (index < 0)
        return;
    tabTitles_[index] = title;
    enabled_[index] = enabled;
    emit tabsChanged();
}

QVariantList AppPageTabBarController::tabEnabled() const
{
    QVariantList list;
    for (bool enabled : enabled_)
        list.append(enabled);
    return list;
}

QColor AppPageTabBarController::tabTitleColor(int index) const
{
    // An index outside 0..pageCount-1 counts as disabled and gets the grey colour.
    const bool enabled = index >= 0 && index < pageCount && enabled_[index];
    return enabled ? TarnColor::shared().darkText() : TarnColor::shared().secondaryGray();
}

} // namespace egd
