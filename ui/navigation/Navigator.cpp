/*
 * Drives navigation between one replaceable screen stack, the drawer and the menu. A fresh stack
 * is the route back to the calculator from any screen, and openCalculator, showHistory and
 * showLicences each close the drawer. The keyboard commands check what the current stack shows
 * before acting.
 */
#include "Navigator.h"

#include "Analytics.h"
#include "AnalyticsEvents.h"
#include "CalculateController.h"
#include "CalculationInProgress.h"
#include "HistoryListModel.h"
#include "LicenceListModel.h"
#include "PageContainer.h"
#include "SolutionController.h"

namespace egd {

Navigator::Navigator(QObject* parent)
    : QObject(parent), m_menuToolbarController(new MenuToolbarController(this)) {}

// A stack deleted elsewhere reads as null through the QPointer and is rebuilt here.
ScreenStack* Navigator::screenStack() {
    if (!m_screenStack)
        m_screenStack = new ScreenStack(this);
    return m_screenStack;
}

void Navigator::setDrawerOpen(bool open) {
    if (m_drawerOpen == open)
        return;
    m_drawerOpen = open;
    emit drawerOpenChanged();
}

void Navigator::prepareMenu() {
    if (m_menuPrepared)
        return;
    m_menuPrepared = true;
    emit menuPreparedChanged();
}

void Navigator::openMenu() {
    // The tap is logged even when a running calculation refuses it.
    logEvent(QString::fromLatin1(AnalyticsEvent::tappedMenuButton));
    if (isCalculating())
        return;
    setDrawerOpen(true);
}

void Navigator::openCalculator() {
    ScreenStack* previous = m_screenStack;
    // The old pages leave the screen now, not when their QML is torn down after the new page
    // has loaded: the unfinished input must be stored before the new page restores it.
    if (previous)
        previous->pageContainer()->close();
    m_screenStack = new ScreenStack(this);
    emit screenStackChanged();
    // The QML of the old stack may still be bound to it until the next event loop turn.
    if (previous)
        previous->deleteLater();
    setDrawerOpen(false);
}

void Navigator::showHistory() {
    ScreenStack* stack = screenStack();
    HistoryListModel::Collaborators with;
    with.openCalculator = [this] { openCalculator(); };
    auto* history = new HistoryListModel(with);
    history->setToolbarController(stack);
    stack->setContent(history, QStringLiteral("HistoryScreen.qml"));
    setDrawerOpen(false);
}

void Navigator::showLicences() {
    ScreenStack* stack = screenStack();
    auto* licences = new LicenceListModel();
    licences->setToolbarController(stack);
    stack->setContent(licences, QStringLiteral("LicencesScreen.qml"));
    setDrawerOpen(false);
}

bool Navigator::goBack() {
    ScreenStack* stack = screenStack();
    // A history or licences screen goes back through a fresh stack, which starts on the calculate
    // tab.
    if (stack->content()) {
        openCalculator();
        return true;
    }
    PageContainer* tabs = stack->pageContainer();
    if (tabs->selectedIndex() == PageContainer::CalculatePage)
        return false;
    tabs->select(PageContainer::CalculatePage);
    return true;
}

void Navigator::newCalculation() {
    if (isCalculating())
        return;
    // screenStack() is read again below because openCalculator has just replaced the stack.
    if (screenStack()->content())
        openCalculator();
    // The page controller comes from the factory as a plain QObject; when it is not a
    // CalculateController, or there is none, nothing is cleared.
    if (auto* page =
            qobject_cast<CalculateController*>(screenStack()->pageContainer()->calculateController()))
        page->clear();
}

bool Navigator::shareSolution() {
    ScreenStack* stack = screenStack();
    SolutionController* solution = stack->pageContainer()->solutionController();
    // Refused while a history or licences screen covers the tabs, when there is no solution, or
    // while a share is already in progress.
    if (stack->content() || !solution->hasSolution() || solution->isSharing())
        return false;
    solution->shareSolution();
    return true;
}

} // namespace egd
