#pragma once
#include "MenuToolbarController.h"
#include "ScreenStack.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace egd {

// The app's navigation, made once at start and handed to what navigates: the drawer with the
// side menu and, as the main area, one screen stack (toolbar around the calculate and solution
// pages) that openCalculator replaces with a fresh one.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(egd::ScreenStack* screenStack READ screenStack NOTIFY screenStackChanged)
    Q_PROPERTY(egd::MenuToolbarController* menuToolbarController READ menuToolbarController CONSTANT)
    Q_PROPERTY(bool drawerOpen READ drawerOpen WRITE setDrawerOpen NOTIFY drawerOpenChanged)
    // True once the menu is likely to be opened soon (the pointer is over the menu button) or
    // was opened: the drawer is built from then on.
    Q_PROPERTY(bool menuPrepared READ menuPrepared NOTIFY menuPreparedChanged)

public:
    explicit Navigator(QObject* parent = nullptr);

    // Created on first use; replaced by openCalculator.
    ScreenStack* screenStack();
    MenuToolbarController* menuToolbarController() const { return m_menuToolbarController; }

    bool drawerOpen() const { return m_drawerOpen; }
    void setDrawerOpen(bool open);

    bool menuPrepared() const { return m_menuPrepared; }
    // The menu will likely be opened: its drawer can be built ahead.
    Q_INVOKABLE void prepareMenu();
    // Opens the drawer, unless a calculation runs.
    Q_INVOKABLE void openMenu();
    // A new screen stack replaces the drawer's main area; the drawer then closes.
    Q_INVOKABLE void openCalculator();
    // The history screen in place of the current stack's pages; the drawer then closes.
    Q_INVOKABLE void showHistory();
    // The licences screen in the same place; the drawer then closes.
    Q_INVOKABLE void showLicences();

    // The keyboard's ways around the app. Back: from the history or the result to the input;
    // false when already there.
    Q_INVOKABLE bool goBack();
    // The calculator with empty fields (Clear), from wherever the user is.
    Q_INVOKABLE void newCalculation();
    // Shares (saves) the image of the solution on screen; false without one.
    Q_INVOKABLE bool shareSolution();

signals:
    void screenStackChanged();
    void drawerOpenChanged();
    void menuPreparedChanged();

private:
    QPointer<ScreenStack> m_screenStack;
    MenuToolbarController* m_menuToolbarController;
    bool m_drawerOpen = false;
    bool m_menuPrepared = false;
};

} // namespace egd
