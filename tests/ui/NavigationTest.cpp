/*
 * Checks that openCalculator() replaces the delegate's toolbar controller with a new one and that
 * the old one is then destroyed. The QPointer turns null on deletion, and QTRY_VERIFY gives
 * deferred deletion time to run.
 */
#include "AppDelegate.h"
#include "AppPageTabBarController.h"
#include "AppToolbarController.h"
#include "SolutionViewController.h"

#include <QTest>

class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void openCalculatorBuildsANewStack();
};

void NavigationTest::openCalculatorBuildsANewStack()
{
    egd::AppDelegate delegate(QDir::tempPath());
    QPointer<egd::AppToolbarController> first = delegate.appToolbarController();
    delegate.openCalculator();
    QVERIFY(delegate.appToolbarController() != first);
    QTRY_VERIFY(first.isNull());
}

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
