/*
 * Checks start-up, the screen stack, tabs, the menu, the manual and mode pictures. Most tests
 * drive Navigator, AppStartup, PageContainer or ManualController directly; the last two open the
 * real window. init removes the start-up flags, empties the shared history and clears the
 * calculating state before every test, so each test starts like a first start unless it sets flags
 * itself. KeyValueStore and CalculationHistory are shared across tests, so a test that swaps the
 * calculate page factory or adds history puts the factory back and clears what it added.
 */
#include "AlertPresenter.h"
#include "AppResources.h"
#include "AppStartup.h"
#include "AppTestSupport.h"
#include "AppTextCatalogue.h"
#include "AppWindow.h"
#include "CalculateController.h"
#include "CalculationHistory.h"
#include "CalculationInProgress.h"
#include "HistoryListModel.h"
#include "InputField.h"
#include "KeyValueStore.h"
#include "ManualController.h"
#include "MenuToolbarController.h"
#include "Navigator.h"
#include "OnboardingController.h"
#include "OnboardingPresenter.h"
#include "PageContainer.h"
#include "Palette.h"
#include "PictureProvider.h"
#include "ScreenStack.h"
#include "SolutionController.h"
#include "UiModule.h"

#include <QApplication>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace egd;

namespace {
// Store key read and written only by FakeCalculatePage; the test that uses it removes it first, so
// an earlier run's value cannot pass as restored.
constexpr auto unfinishedInputKey = "navigationTestUnfinishedInput";

// A calculate page that keeps its input in the store when its stack closes and notes what it
// found there when it was made.
class FakeCalculatePage : public QObject {
    Q_OBJECT
public:
    // The stored input is read in the initializer, when the factory creates the page, so restored
    // holds whatever the page before it wrote when its stack closed.
    explicit FakeCalculatePage(PageContainer* tabs)
        : QObject(tabs),
          restored(KeyValueStore::shared().stringValue(QString::fromLatin1(unfinishedInputKey))) {
        // Saving on the container's closing signal is what hands the text to the next page, so the
        // old container must emit closing before the new page is constructed.
        connect(tabs, &PageContainer::closing, this, &FakeCalculatePage::storeInput);
    }
    void storeInput() { KeyValueStore::shared().setValue(QString::fromLatin1(unfinishedInputKey), input); }
    QString input;
    QString restored;
};
} // namespace

// Start-up, the screen stack and its rebuilding, tabs, the menu button and the manual, against
// a settings and data folder of the test's own.
class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void englishTableFeedsEveryLookup_data();
    void englishTableFeedsEveryLookup();
    void init();
    void firstAndLaterStarts();
    void onboardingAndConsentFollowTheirFlags_data();
    void onboardingAndConsentFollowTheirFlags();
    void menuButtonOpensTheDrawerUnlessCalculating();
    void openCalculatorReplacesTheStack();
    void openCalculatorKeepsTheUnfinishedInput();
    void historyPickIsTheStoredInput();
    void tabTitles();
    void solutionTabFollowsTheSolution();
    void manualPicture_data();
    void manualPicture();
    void manualZoomStaysWithinLimits_data();
    void manualZoomStaysWithinLimits();
    void modePicturesAtTheScreensScale();
    void modePictureDecodedAheadIsTheSame();
    void windowShowsTheStackAndRebuildsIt();
    void wideWindowShowsBothPages();

private:
    static void resetStore();
    // The introduction and the privacy notice were seen: start-up shows the calculator only.
    static void markFirstStartDone();
};

void NavigationTest::markFirstStartDone() {
    KeyValueStore::shared().setValue(QString::fromLatin1(AppStartup::onboardingFinishedKey), true);
    KeyValueStore::shared().setValue(QString::fromLatin1(AppStartup::consentAcceptedKey), true);
}

// Only the three start-up flags and the history are reset; the unfinished-input key is left to the
// test that uses it.
void NavigationTest::resetStore() {
    for (const char* key :
         {AppStartup::firstAppStartKey, AppStartup::onboardingFinishedKey, AppStartup::consentAcceptedKey})
        KeyValueStore::shared().remove(QString::fromLatin1(key));
    CalculationHistory::shared().clearCalculations();
}

// Done once for the whole run. The English lookups below depend on the installed translations, and
// the last check confirms the installed font family is registered with the font database.
void NavigationTest::initTestCase() {
    QVERIFY(AppResources::installTranslations(*QCoreApplication::instance()));
    QVERIFY(AppResources::installFonts());
    QVERIFY(QFontDatabase::hasFamily(AppResources::fontFamily()));
}

// Each row pairs a text, fetched through one of several lookup paths, with the English it must
// produce: the core catalogue, qtTrId, and properties of the manual and menu controllers.
void NavigationTest::englishTableFeedsEveryLookup_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    // The core's catalogue, an error code, a screen's own key and the app name.
    QTest::newRow("core catalogue") << QString::fromStdString(AppTextCatalogue::current()->chosenFormula())
                                    << "Chosen formula";
    QTest::newRow("core lookup") << QString::fromStdString(
                                        AppTextCatalogue::current()->localized("Your Input", ""))
                                 << "Your input";
    QTest::newRow("error code") << qtTrId("notEnoughInputValues")
                                << "Please fill in three of the four fields.";
    QTest::newRow("manual heading") << ManualController().heading() << "How to use";
    // The comparison is exact, so the two spaces on each side are part of the expected title.
    QTest::newRow("menu title") << MenuToolbarController().title() << "  Growth & Decay  ";
    // A key absent from the table comes back unchanged as the shown text.
    QTest::newRow("missing key shows the key")
        << QString::fromStdString(AppTextCatalogue::current()->localized("noSuchKey", "")) << "noSuchKey";
}

void NavigationTest::englishTableFeedsEveryLookup() {
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QCOMPARE(shown, expected);
}

// Runs before every test function and every data row, so a test that leaves the calculating state
// on cannot affect the next one.
void NavigationTest::init() {
    resetStore();
    setCalculating(false);
}

// The first prepareLaunch writes firstAppStartKey and seeds the history with the example
// calculation; later starts keep the key and add no second example.
void NavigationTest::firstAndLaterStarts() {
    auto& history = CalculationHistory::shared();
    const QString exampleSummary = CalculationHistory::exampleCalculation()._latexString;

    Navigator firstNavigator;
    AppStartup first(firstNavigator);
    first.prepareLaunch();
    const QVariant firstStart =
        KeyValueStore::shared().value(QString::fromLatin1(AppStartup::firstAppStartKey));
    QVERIFY(firstStart.isValid());
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.calculations().first()._latexString, exampleSummary);

    QTest::qWait(5); // a later start must not look like the first one
    Navigator secondNavigator;
    AppStartup second(secondNavigator);
    second.prepareLaunch();
    // Equal to the first value, so the second start left the key as the first start wrote it.
    QCOMPARE(KeyValueStore::shared().value(QString::fromLatin1(AppStartup::firstAppStartKey)), firstStart);
    QCOMPARE(history.count(), 1);

    // An example the user deleted comes back at the next start.
    history.deleteCalculation(0);
    Navigator thirdNavigator;
    AppStartup third(thirdNavigator);
    third.prepareLaunch();
    // The count goes from 1 to 0 after the deletion and back to 1 after the third start: the
    // example is re-added once, not duplicated.
    QCOMPARE(history.count(), 1);
}

// An invalid QVariant means the key is not written at all. consentOverOnboarding is true only when
// both are shown and the notice sits over the pages. The last row shows that the text "yes" does
// not count as finished, so onboarding is still shown.
void NavigationTest::onboardingAndConsentFollowTheirFlags_data() {
    QTest::addColumn<QVariant>("onboardingFinished");
    QTest::addColumn<QVariant>("consentAccepted");
    QTest::addColumn<bool>("onboarding");
    QTest::addColumn<bool>("consent");
    QTest::addColumn<bool>("consentOverOnboarding");
    QTest::newRow("first start") << QVariant() << QVariant() << true << true << true;
    QTest::newRow("onboarding done, no consent") << QVariant(true) << QVariant() << false << true << false;
    QTest::newRow("both done") << QVariant(true) << QVariant(true) << false << false << false;
    QTest::newRow("consent only") << QVariant(false) << QVariant(true) << true << false << false;
    QTest::newRow("flag stored as text reads false")
        << QVariant(QStringLiteral("yes")) << QVariant(true) << true << false << false;
}

void NavigationTest::onboardingAndConsentFollowTheirFlags() {
    QFETCH(QVariant, onboardingFinished);
    QFETCH(QVariant, consentAccepted);
    QFETCH(bool, onboarding);
    QFETCH(bool, consent);
    QFETCH(bool, consentOverOnboarding);
    // Only valid values are written, so an empty QVariant leaves the key absent, as init left it.
    if (onboardingFinished.isValid())
        KeyValueStore::shared().setValue(QString::fromLatin1(AppStartup::onboardingFinishedKey),
                                         onboardingFinished);
    if (consentAccepted.isValid())
        KeyValueStore::shared().setValue(QString::fromLatin1(AppStartup::consentAcceptedKey),
                                         consentAccepted);

    Navigator navigator;
    AppStartup startup(navigator);
    OnboardingPresenter pages(KeyValueStore::shared());
    AlertPresenter alerts; // not the app's: no window answers these
    QSignalSpy onboardingSpy(&pages, &OnboardingPresenter::onboardingPresented);
    QSignalSpy consentSpy(&alerts, &AlertPresenter::alertPresented);
    startup.checkOnboardingAndConsent(pages, alerts);
    // Counted right after the call, so onboarding is presented synchronously, unlike the notice
    // below.
    QCOMPARE(onboardingSpy.count(), onboarding ? 1 : 0);
    // The notice comes on the next turn of the event loop, over the pages.
    QTRY_VERIFY(startup.isSettled());
    QCOMPARE(consentSpy.count(), consent ? 1 : 0);
    if (onboarding)
        QVERIFY(!onboardingSpy.first().first().value<OnboardingController*>()->isAnimated());
    if (consent) {
        auto* notice = consentSpy.first().first().value<AlertController*>();
        // The notice offers exactly one action.
        QCOMPARE(notice->actions().size(), 1);
        QObject* onPages =
            onboarding ? onboardingSpy.first().first().value<OnboardingController*>() : nullptr;
        // The trailing && onPages keeps a null presenter from matching the null onPages in rows
        // without onboarding; e.g. the "onboarding done, no consent" row expects false here.
        QCOMPARE(notice->presenter() == onPages && onPages, consentOverOnboarding);
    }
}

// While calculating, openMenu leaves the drawer closed. init clears this state only before the
// next test, so the test turns it off itself before the second check.
void NavigationTest::menuButtonOpensTheDrawerUnlessCalculating() {
    Navigator navigator;
    setCalculating(true);
    navigator.openMenu();
    QVERIFY(!navigator.drawerOpen());
    setCalculating(false);
    navigator.openMenu();
    QVERIFY(navigator.drawerOpen());
}

void NavigationTest::openCalculatorReplacesTheStack() {
    Navigator navigator;
    AppStartup startup(navigator);
    startup.prepareLaunch();
    // QPointers turn null when their objects are deleted, which makes the release of the old stack
    // and its solution page observable.
    QPointer<ScreenStack> first = navigator.screenStack();
    QPointer<SolutionController> firstSolution = first->pageContainer()->solutionController();
    // The second tab and an open drawer are set up so the checks can show that openCalculator
    // resets both.
    first->pageContainer()->select(1);
    navigator.setDrawerOpen(true);
    QSignalSpy replaced(&navigator, &Navigator::screenStackChanged);

    navigator.openCalculator();

    ScreenStack* second = navigator.screenStack();
    QCOMPARE(replaced.count(), 1);
    QVERIFY(second != first);
    QCOMPARE(second->pageContainer()->selectedIndex(), 0);
    QVERIFY(second->pageContainer()->solutionController() != firstSolution);
    QVERIFY(!navigator.drawerOpen());
    // The old stack and its pages are released once the event loop has moved on.
    QTRY_VERIFY(first.isNull());
    // Checked without a further wait: the pages go away together with their stack.
    QVERIFY(firstSolution.isNull());
}

void NavigationTest::openCalculatorKeepsTheUnfinishedInput() {
    // The real factory is saved here and restored at the end, because the factory is shared by
    // every later test.
    const auto realFactory = PageContainer::calculatePageFactory();
    PageContainer::setCalculatePageFactory(
        [](PageContainer* tabs, ScreenStack*) { return new FakeCalculatePage(tabs); });
    KeyValueStore::shared().remove(QString::fromLatin1(unfinishedInputKey));
    {
        Navigator navigator;
        auto* oldPage =
            qobject_cast<FakeCalculatePage*>(navigator.screenStack()->pageContainer()->calculateController());
        QVERIFY(oldPage);
        // During openCalculator, the old container's closing signal makes this page store "12",
        // and the new page's constructor reads it back into restored.
        oldPage->input = QStringLiteral("12");

        navigator.openCalculator();

        auto* newPage =
            qobject_cast<FakeCalculatePage*>(navigator.screenStack()->pageContainer()->calculateController());
        QVERIFY(newPage && newPage != oldPage);
        QCOMPARE(newPage->restored, QStringLiteral("12"));
    }
    PageContainer::setCalculatePageFactory(realFactory);
}

// Picking a history row replaces the calculator; the page that closes stores its unfinished
// input on the way out, and the picked calculation must still be what is stored afterwards.
void NavigationTest::historyPickIsTheStoredInput() {
    CalculationHistory& history = CalculationHistory::shared();
    // The current calculation starts empty, so the later checks can only pass through the history
    // pick.
    history.setCurrentCalculation(std::nullopt);
    Calculation picked;
    picked._latexString = QStringLiteral("N_0 = 40");
    picked.inputParameters = {{"arpTextField", "2"}, {"nTTextField", "640"}, {"tTextField", "4"}};
    picked.setupParameter = {{"inputCalculationSelection", 0}, {"appKey", "EGD"}};
    history.addCalculation(picked, true);

    // The app's own calculate page, as the window makes it.
    const auto previousFactory = PageContainer::calculatePageFactory();
    PageContainer::setCalculatePageFactory(
        [](PageContainer* tabs, ScreenStack* toolbar) { return new CalculateController(tabs, toolbar); });
    Navigator navigator;
    auto* oldPage =
        qobject_cast<CalculateController*>(navigator.screenStack()->pageContainer()->calculateController());
    QVERIFY(oldPage);
    // The "77" is the unfinished input the closing page stores. The checks below show the pick
    // wins: picked has no N0 entry, so the new N0 field is empty while nT shows "640".
    oldPage->n0TextField()->setText(QStringLiteral("77"));
    navigator.showHistory();
    auto* rows = qobject_cast<HistoryListModel*>(navigator.screenStack()->content());
    QVERIFY(rows);

    // Selecting a history row is what replaces the calculator with a new page.
    QVERIFY(rows->selectRow(0));

    auto* newPage =
        qobject_cast<CalculateController*>(navigator.screenStack()->pageContainer()->calculateController());
    QVERIFY(newPage && newPage != oldPage);
    QCOMPARE(newPage->n0TextField()->text(), QString());
    QCOMPARE(newPage->nTTextField()->text(), QStringLiteral("640"));
    QVERIFY(history.currentCalculation());
    QCOMPARE(history.currentCalculation()->inputParameters, picked.inputParameters);
    // What the next start reads (after a crash, say).
    CalculationHistory reread(KeyValueStore::shared());
    QVERIFY(reread.currentCalculation());
    QCOMPARE(reread.currentCalculation()->inputParameters, picked.inputParameters);
    // The history and the factory are shared, so both are put back for later tests.
    history.clearCalculations();
    PageContainer::setCalculatePageFactory(previousFactory);
}

void NavigationTest::tabTitles() {
    Navigator navigator;
    PageContainer* tabs = navigator.screenStack()->pageContainer();
    QSignalSpy changed(tabs, &PageContainer::tabsChanged);

    // Index 1 is the solution page's tab; setTabTitle finds the tab through the page object passed
    // in.
    tabs->setTabTitle(tabs->solutionController(), QStringLiteral("Solved"), true);
    QCOMPARE(tabs->tabTitles().at(1), QStringLiteral("Solved"));
    QCOMPARE(tabs->tabEnabled().at(1).toBool(), true);
    // An enabled tab uses onBrandText and a disabled one onBrandTextDisabled.
    QCOMPARE(tabs->tabTitleColor(1), Palette::shared().onBrandText());

    tabs->setTabTitle(tabs->solutionController(), QStringLiteral("Solved"), false);
    QCOMPARE(tabs->tabTitleColor(1), Palette::shared().onBrandTextDisabled());

    // A screen that is no page of this stack changes nothing.
    QObject stranger;
    const int before = changed.count();
    tabs->setTabTitle(&stranger, QStringLiteral("x"), true);
    tabs->setTabTitle(nullptr, QStringLiteral("x"), true);
    QCOMPARE(changed.count(), before);
    QCOMPARE(tabs->tabTitles().at(1), QStringLiteral("Solved"));

    // Indexes 5 and -1 are outside the tabs and are ignored, so the selection stays at 0.
    tabs->select(5);
    tabs->select(-1);
    QCOMPARE(tabs->selectedIndex(), 0);
}

void NavigationTest::solutionTabFollowsTheSolution() {
    // A ScreenStack built without a Navigator already has its page container and solution page.
    ScreenStack stack;
    PageContainer* tabs = stack.pageContainer();
    SolutionController* solution = tabs->solutionController();
    // The solution tab starts disabled but still has a title.
    QCOMPARE(tabs->tabEnabled().at(1).toBool(), false);
    QVERIFY(!tabs->tabTitles().at(1).isEmpty());

    // Each pair becomes one map in solutionStepList, with the second element under "latexString";
    // two pairs give two entries and enable the tab.
    solution->setSolutionSteps({{"Your Input", "N_0=2"}, {"Result", "N(t)=4"}});
    QCOMPARE(tabs->tabEnabled().at(1).toBool(), true);
    QCOMPARE(solution->solutionStepList().size(), 2);
    QCOMPARE(solution->solutionStepList().at(1).toMap().value(QStringLiteral("latexString")).toString(),
             QStringLiteral("N(t)=4"));

    // clearSolution empties the steps, sets the chart step count to zero and disables the tab
    // again.
    solution->clearSolution();
    QCOMPARE(tabs->tabEnabled().at(1).toBool(), false);
    QVERIFY(solution->solutionStepList().isEmpty());
    QCOMPARE(solution->chartStepCount(), 0);
}

// Only plain names of existing pictures give a source; an unknown name, the empty name and a path
// leading out of the image folder give none.
void NavigationTest::manualPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    QTest::newRow("manual") << "egd_info" << true;
    QTest::newRow("mode a") << "egd_ui_a" << true;
    QTest::newRow("unknown") << "nothing_here" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("outside the image folder") << "../qml/Main" << false;
}

void NavigationTest::manualPicture() {
    QFETCH(QString, name);
    QFETCH(bool, shown);
    ManualController manual;
    manual.setImageName(name);
    QCOMPARE(!manual.imageSource().isEmpty(), shown);
    QCOMPARE(manual.closeButtonIdentifier(), QStringLiteral("closeManualButton"));
    // Each close emits closeRequested once.
    QSignalSpy closing(&manual, &ManualController::closeRequested);
    manual.close();
    QCOMPARE(closing.count(), 1);
}

void NavigationTest::modePicturesAtTheScreensScale() {
    // Decoding at scale 2 doubles the pixel size and keeps the device-independent size: a 300x600
    // picture at 1.0 becomes 600x1200 pixels at 2.0 but still measures 300x600.
    const QImage normal = PictureProvider::decode(QStringLiteral("egd_ui_b"), 1.0);
    const QImage dense = PictureProvider::decode(QStringLiteral("egd_ui_b"), 2.0);
    QVERIFY(!normal.isNull());
    QCOMPARE(dense.size(), normal.size() * 2);
    QCOMPARE(dense.deviceIndependentSize(), QSizeF(normal.size()));
    // Plain names only: nothing outside the picture folder, no other file type.
    for (const char* name : {"../fonts/Lato-Regular", "images/egd_ui_b", "egd_ui_b.png", "EGD_UI_B", ""}) {
        QVERIFY2(PictureProvider::decode(QString::fromLatin1(name), 1.0).isNull(), name);
        // decodeAhead refuses exactly the names that decode refuses.
        QVERIFY(!PictureProvider::decodeAhead(QString::fromLatin1(name)));
    }
}

void NavigationTest::modePictureDecodedAheadIsTheSame() {
    PictureProvider provider;
    // The picture is decoded ahead, then requested through the provider; it must equal a direct
    // decode at the same device pixel ratio, and the size out-parameter must report its size.
    QVERIFY(PictureProvider::decodeAhead(QStringLiteral("egd_ui_c")));
    QSize size;
    const QImage ahead = provider.requestImage(QStringLiteral("egd_ui_c"), &size, QSize());
    const QImage direct = PictureProvider::decode(QStringLiteral("egd_ui_c"), ahead.devicePixelRatio());
    QVERIFY(!ahead.isNull());
    QCOMPARE(size, ahead.size());
    QCOMPARE(ahead, direct);
    // A null size pointer is accepted, and a name reaching outside the folder still gives a null
    // image.
    QVERIFY(provider.requestImage(QStringLiteral("../egd_ui_c"), nullptr, QSize()).isNull());
}

// Each factor multiplies the scale, which starts at 1: 1.5 × 1.5 = 2.25; 3 × 3 = 9 is capped at
// the maximum; 0.5 drops below the minimum and stops there; 2 × 0.5 = 1; zero, negative, NaN and
// infinite factors are skipped, leaving 2.
void NavigationTest::manualZoomStaysWithinLimits_data() {
    QTest::addColumn<QList<qreal>>("factors");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("pinch out") << QList<qreal>{1.5, 1.5} << 2.25;
    QTest::newRow("beyond the maximum") << QList<qreal>{3.0, 3.0} << ManualController::maximumZoomScale;
    QTest::newRow("below the minimum") << QList<qreal>{0.5} << ManualController::minimumZoomScale;
    QTest::newRow("out and back") << QList<qreal>{2.0, 0.5} << 1.0;
    QTest::newRow("zero and negative ignored") << QList<qreal>{2.0, 0.0, -3.0} << 2.0;
    QTest::newRow("not a number ignored") << QList<qreal>{2.0, qQNaN(), qInf()} << 2.0;
}

void NavigationTest::manualZoomStaysWithinLimits() {
    QFETCH(QList<qreal>, factors);
    QFETCH(qreal, scale);
    ManualController manual;
    for (qreal factor : factors)
        manual.zoomBy(factor);
    QCOMPARE(manual.zoomScale(), scale);
}

namespace {
// Returns the item the "mainArea" loader holds in the first root window, or null when there is no
// window or no such loader.
QQuickItem* mainAreaItem(QQmlApplicationEngine& engine) {
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return nullptr;
    auto* loader = window->findChild<QQuickItem*>(QStringLiteral("mainArea"));
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}
} // namespace

void NavigationTest::windowShowsTheStackAndRebuildsIt() {
    // Both flags are set first, so no onboarding pages or notice cover the window.
    markFirstStartDone();
    AppWindow appWindow;
    auto* window = appWindow.open();
    QVERIFY(window);
    // The window works with the navigator it was handed, not with one it finds.
    QCOMPARE(window->property("navigator").value<QObject*>(), &appWindow.navigator());
    // Phone-like, but never taller than the screen.
    QCOMPARE(window->width(), 390);
    QVERIFY(window->height() <= window->screen()->availableGeometry().height());
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Replacing the stack makes the loader drop its old item; the new item's controller property
    // must be the navigator's current stack.
    QPointer<QQuickItem> firstStack = mainAreaItem(appWindow.engine());
    QVERIFY(firstStack);
    appWindow.navigator().openCalculator();
    QTRY_VERIFY(firstStack.isNull());
    QQuickItem* secondStack = mainAreaItem(appWindow.engine());
    QVERIFY(secondStack);
    QCOMPARE(secondStack->property("controller").value<QObject*>(), appWindow.navigator().screenStack());
}

// At the default 390 width only the calculate page is visible. At 1000 both are visible, with the
// solution page to the right of the calculate page. At 899 the solution page is hidden again, so
// the switch lies between 899 and 1000 wide.
void NavigationTest::wideWindowShowsBothPages() {
    markFirstStartDone();
    AppWindow appWindow;
    auto* window = appWindow.open();
    QVERIFY(window);
    auto* solution = window->findChild<QQuickItem*>(QStringLiteral("solutionPage"));
    auto* calculate = window->findChild<QQuickItem*>(QStringLiteral("calculatePage"));
    QVERIFY(solution && calculate);

    QVERIFY(calculate->isVisible());
    QVERIFY(!solution->isVisible());
    window->resize(1000, 700);
    QTRY_VERIFY(solution->isVisible());
    QVERIFY(calculate->isVisible());
    QVERIFY(solution->x() >= calculate->width());
    window->resize(899, 700);
    QTRY_VERIFY(!solution->isVisible());
}

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<NavigationTest>(argc, argv, "egd-tests", "navigation",
                                                       egd::testing::Resources::ControlsStyle);
}

#include "NavigationTest.moc"
