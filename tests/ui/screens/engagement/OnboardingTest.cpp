// The onboarding sequences, the privacy notice and the menu rows that show them; the keyboard
// choices of alerts; the onboarding pictures in both appearances.
#include "AlertController.h"
#include "AlertPresenter.h"
#include "AppTestSupport.h"
#include "KeyValueStore.h"
#include "OnboardingController.h"
#include "OnboardingPictureProvider.h"
#include "OnboardingPresenter.h"
#include "PrivacyNotice.h"
#include "SideMenuModel.h"
#include "VideoManual.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace egd;

// Qt Test runs each private slot below as a test function; a slot ending in _data fills the table
// of rows that QTest then feeds, one run per row, to the slot of the same name without the suffix.
class OnboardingTest : public QObject {
    Q_OBJECT
private slots:
    void pageLists_data();
    void pageLists();
    void appNameInDescriptions_data();
    void appNameInDescriptions();
    void finishingAndClosing_data();
    void finishingAndClosing();
    void menuRowsShowIntroductionAndNotice();
    void reopenedNoticeCanBeClosed_data();
    void reopenedNoticeCanBeClosed();
    void videoRowAsksForTheManual();
    void alertKeyboardButtons_data();
    void alertKeyboardButtons();
    void picturesInBothAppearances_data();
    void picturesInBothAppearances();
};

// Two rows, one per page list, each giving the five image names and the five description keys in
// page order.
void OnboardingTest::pageLists_data() {
    QTest::addColumn<bool>("videoManual");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("introduction") << false
                                  << QStringList{"main_onboarding_1", "single_onboarding_2",
                                                 "single_onboarding_3", "single_onboarding_4",
                                                 "main_onboarding_4"}
                                  << QStringList{"onboardingA", "onboardingB", "onboardingC", "onboardingD",
                                                 "onboardingE"};
    QTest::newRow("video manual") << true
                                  << QStringList{"onboarding_youtube_1", "onboarding_youtube_2",
                                                 "onboarding_youtube_3", "onboarding_youtube_4",
                                                 "onboarding_youtube_5"}
                                  << QStringList{"onboardingYoutube1", "onboardingYoutube2",
                                                 "onboardingYoutube3", "onboardingYoutube4",
                                                 "onboardingYoutube5"};
}

void OnboardingTest::pageLists() {
    QFETCH(bool, videoManual);
    QFETCH(QStringList, images);
    QFETCH(QStringList, keys);

    // The chosen list goes into a controller backed by a store in a fresh temporary folder, so
    // values left in the shared store cannot affect it.
    const QList<OnboardingPage> pages = videoManual ? youtubeOnboardingPages() : mainOnboardingPages();
    QTemporaryDir folder;
    KeyValueStore store(folder.path());
    OnboardingController controller(pages, true, store);
    // Both lists hold five pages, so index i of the controller, of the list and of the row's
    // columns all name the same page.
    QCOMPARE(controller.count(), 5);
    for (int i = 0; i < controller.count(); ++i) {
        const QModelIndex index = controller.index(i);
        QCOMPARE(pages.at(i).imageName, images.at(i));
        QCOMPARE(pages.at(i).descriptionKey, keys.at(i));
        // Pages carry no title or text of their own; what the reader sees comes from
        // descriptionKey, read back through DescriptionRole.
        QVERIFY(pages.at(i).title.isEmpty() && pages.at(i).text.isEmpty());
        QCOMPARE(index.data(OnboardingController::ImageNameRole).toString(), images.at(i));
        // Every description has its English wording, with the app's name put in.
        const QString description = index.data(OnboardingController::DescriptionRole).toString();
        // A description equal to its key means no wording was found; a leftover marker means the
        // name was not put in.
        QVERIFY2(description != keys.at(i) && !description.contains(QStringLiteral("§appname")),
                 qPrintable(description));
        // Only the last page, index 4, advances with "Let's start"; pages 0 to 3 say "Next".
        QCOMPARE(index.data(OnboardingController::AdvanceTitleRole).toString(),
                 i == 4 ? QStringLiteral("Let's start") : QStringLiteral("Next"));
    }
}

// Each row gives a raw description and what insertAppName must return for it with the name
// "Growth".
void OnboardingTest::appNameInDescriptions_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shown");

    // The name goes in bare: the marks around it are the table's, in the language's own form.
    QTest::newRow("one") << "Welcome to §appname"
                         << "Welcome to Growth";
    // Every marker is replaced, not only the first.
    QTest::newRow("two") << "§appname, §appname!"
                         << "Growth, Growth!";
    QTest::newRow("none") << "Welcome"
                          << "Welcome";
    QTest::newRow("only") << "§appname"
                          << "Growth";
    // A marker broken by a space is left as it stands, so only the exact token is replaced.
    QTest::newRow("almost") << "§app name"
                            << "§app name";
}

void OnboardingTest::appNameInDescriptions() {
    QFETCH(QString, description);
    QFETCH(QString, shown);
    QCOMPARE(insertAppName(description, QStringLiteral("Growth")), shown);
}

// Traces of the rows: "ba" stays on page 0 when going back, then advances to 1; "aac" reaches
// index 2 and closes there; in "aaaaa" the first four steps reach index 4 and the fifth finishes.
void OnboardingTest::finishingAndClosing_data() {
    // Steps: "a" advance, "b" back, "r" the next page by arrow, "c" close.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("finished");

    QTest::newRow("all five pages") << "aaaaa" << 4 << true;
    // Seven arrow steps stop at the last index, 4, and setting the index never finishes the
    // sequence; only the advance button on the last page does.
    QTest::newRow("arrows never finish") << "rrrrrrr" << 4 << false;
    QTest::newRow("arrows then the last button") << "rrrra" << 4 << true;
    QTest::newRow("back on the first page") << "ba" << 1 << false;
    QTest::newRow("closed on page three") << "aac" << 2 << false;
    // After a close, advances no longer move the page, so the index stays 0.
    QTest::newRow("nothing after closing") << "caaaaa" << 0 << false;
    // After finishing, going back does nothing: the index stays at 4.
    QTest::newRow("nothing after finishing") << "aaaaabb" << 4 << true;
}

void OnboardingTest::finishingAndClosing() {
    QFETCH(QString, steps);
    QFETCH(int, page);
    QFETCH(bool, finished);

    QTemporaryDir folder;
    KeyValueStore store(folder.path());
    OnboardingPresenter presenter(store);
    // The store in the temporary folder is where the presenter records isOnboardingFinished,
    // checked after the steps.
    OnboardingController* controller = presenter.present(mainOnboardingPages(), nullptr, false);
    // The spy is made before any step, so it counts every closed signal the steps cause.
    QSignalSpy closed(controller, &OnboardingController::closed);
    QVERIFY(presenter.isShowing());
    for (QChar step : steps) {
        if (step == u'a')
            controller->advance();
        else if (step == u'b')
            controller->goBack();
        else if (step == u'r')
            controller->setCurrentIndex(controller->currentIndex() + 1);
        else
            controller->close();
    }
    QCOMPARE(controller->currentIndex(), page);
    QCOMPARE(store.boolValue(QStringLiteral("isOnboardingFinished")), finished);
    QCOMPARE(controller->isFinished(), finished);
    // A run is over when it finished or was closed; either way closed is sent exactly once, even
    // for "caaaaa" where advances follow the close, and the presenter stops showing.
    const bool over = finished || steps.contains(u'c');
    QCOMPARE(closed.count(), over ? 1 : 0);
    QCOMPARE(presenter.isShowing(), !over);
}

void OnboardingTest::menuRowsShowIntroductionAndNotice() {
    QStringList events;
    SideMenuModel::Collaborators with;
    // The collaborator records each logged event's name, so the rows' analytics can be compared at
    // the end.
    with.logEvent = [&](const QString& name, const QVariantMap&) { events.append(name); };
    SideMenuModel menu(with);
    // With the flag removed, the notice comes up in its not-yet-accepted form: one button and no
    // Escape choice.
    KeyValueStore::shared().remove(QStringLiteral("isDsgvoAccepted"));

    QSignalSpy pages(&OnboardingPresenter::shared(), &OnboardingPresenter::onboardingPresented);
    menu.selectRow(SideMenuModel::mainSection, 2);
    // The introduction is presented at once, within selectRow, unlike the notice below.
    QCOMPARE(pages.count(), 1);
    auto* introduction = pages.first().first().value<OnboardingController*>();
    QVERIFY(introduction->isAnimated());
    QCOMPARE(introduction->count(), 5);
    QCOMPARE(introduction->data(introduction->index(0), OnboardingController::ImageNameRole).toString(),
             QStringLiteral("main_onboarding_1"));
    // The controller is handed back to the shared presenter, which is used again by later cases.
    OnboardingPresenter::shared().release(introduction);

    egd::testing::expectAlerts();
    QSignalSpy alerts(&AlertPresenter::shared(), &AlertPresenter::alertPresented);
    menu.selectRow(SideMenuModel::mainSection, 3);
    // The notice is posted to the event loop; wait() spins the loop for up to 2000 ms until it
    // arrives.
    QCOMPARE(alerts.count(), 0); // put up on the next turn
    QVERIFY(alerts.wait(2000));
    auto* notice = alerts.first().first().value<AlertController*>();
    QCOMPARE(notice->title(), QStringLiteral("Privacy"));
    // It says what the log holds, what clearing the history does to it, and where to switch
    // it off; a setting's stored name means nothing to the reader.
    for (const char* words : {"inputs and solution steps", "\u201cClear History\u201d", "side menu"})
        QVERIFY2(notice->message().contains(QString::fromUtf8(words)), words);
    QVERIFY(!notice->message().contains(QStringLiteral("analyticsEnabled")));
    QCOMPARE(notice->actions().size(), 1);
    // A cancel index of -1 leaves Escape with no button, so the single button, the default, is the
    // only answer.
    QCOMPARE(notice->cancelIndex(), -1); // no way to refuse
    notice->choose(notice->defaultIndex());
    QVERIFY(KeyValueStore::shared().boolValue(QStringLiteral("isDsgvoAccepted")));

    // One event per tapped row, in the order tapped.
    QCOMPARE(events, (QStringList{"tapped_onboarding", "tapped_privacy_policy"}));
}

// The notice asks for an answer until accepted; read again from the menu it can be closed
// (Escape chooses Close), and closing it changes nothing.
void OnboardingTest::reopenedNoticeCanBeClosed_data() {
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("buttons");
    QTest::newRow("not yet accepted") << false << 1;
    QTest::newRow("read again") << true << 2;
}

// The stored flag is set from the row first, since it decides how many buttons the notice has.
void OnboardingTest::reopenedNoticeCanBeClosed() {
    QFETCH(bool, accepted);
    QFETCH(int, buttons);
    KeyValueStore::shared().setValue(QStringLiteral("isDsgvoAccepted"), accepted);
    egd::testing::expectAlerts();
    QSignalSpy alerts(&AlertPresenter::shared(), &AlertPresenter::alertPresented);
    QObject presenter;
    showPrivacyNotice(&presenter);
    QVERIFY(alerts.wait(2000));
    auto* notice = alerts.first().first().value<AlertController*>();
    QCOMPARE(notice->actions().size(), buttons);
    // Read again, Close sits at index 1 and Escape chooses it; choosing it leaves the stored
    // acceptance untouched.
    if (accepted) {
        QCOMPARE(notice->cancelIndex(), 1);
        notice->choose(notice->cancelIndex());
    } else {
        QCOMPARE(notice->cancelIndex(), -1);
        // Not yet accepted, the only button is index 0, and choosing it stores the acceptance.
        notice->choose(0);
    }
    QVERIFY(KeyValueStore::shared().boolValue(QStringLiteral("isDsgvoAccepted")));
}

void OnboardingTest::videoRowAsksForTheManual() {
    QSignalSpy pages(&OnboardingPresenter::shared(), &OnboardingPresenter::onboardingPresented);
    // Showing the manual presents the YouTube page list at once, so the spy already holds it.
    VideoManual::shared().show();
    QCOMPARE(pages.count(), 1);
    auto* manual = pages.first().first().value<OnboardingController*>();
    QVERIFY(manual->isAnimated());
    QCOMPARE(manual->data(manual->index(0), OnboardingController::ImageNameRole).toString(),
             QStringLiteral("onboarding_youtube_1"));
    OnboardingPresenter::shared().release(manual);
}

// From the rows: Enter takes the first button not styled cancel, or 0 when all are cancel
// ({cancel, destructive} gives 1); Escape takes the cancel button, or -1 when there is none
// ({normal, normal}).
void OnboardingTest::alertKeyboardButtons_data() {
    QTest::addColumn<QList<int>>("styles"); // AlertActionStyle of each button
    QTest::addColumn<int>("enter");
    QTest::addColumn<int>("escape");

    const int normal = int(AlertActionStyle::normal);
    const int cancel = int(AlertActionStyle::cancel);
    const int destructive = int(AlertActionStyle::destructive);
    QTest::newRow("single OK") << QList<int>{normal} << 0 << -1;
    QTest::newRow("cancel first") << QList<int>{cancel, destructive} << 1 << 0;
    QTest::newRow("cancel last") << QList<int>{normal, normal, cancel} << 0 << 2;
    QTest::newRow("only cancel") << QList<int>{cancel} << 0 << 0;
    QTest::newRow("accept and decline") << QList<int>{normal, normal} << 0 << -1;
}

void OnboardingTest::alertKeyboardButtons() {
    QFETCH(QList<int>, styles);
    QFETCH(int, enter);
    QFETCH(int, escape);

    QList<AlertAction> actions;
    for (int style : styles)
        actions.append({QStringLiteral("b%1").arg(actions.size()), AlertActionStyle(style), {}});
    // The controller is built directly, with no presenter, since only its computed indices are
    // checked.
    AlertController alert(QStringLiteral("t"), QString(), actions, AlertStyle::alert, nullptr);
    QCOMPARE(alert.defaultIndex(), enter);
    QCOMPARE(alert.cancelIndex(), escape);
}

void OnboardingTest::picturesInBothAppearances_data() {
    QTest::addColumn<QString>("name");
    // One row per image name across both lists, ten rows, each named after its picture.
    for (const QList<OnboardingPage>& pages : {mainOnboardingPages(), youtubeOnboardingPages()}) {
        for (const OnboardingPage& page : pages)
            QTest::newRow(qPrintable(page.imageName)) << page.imageName;
    }
}

void OnboardingTest::picturesInBothAppearances() {
    QFETCH(QString, name);

    OnboardingPictureProvider light(Appearance::light);
    OnboardingPictureProvider dark(Appearance::dark);
    QSize natural;
    // Asked with no size, the provider reports the picture's natural size, 320 by 240.
    const QImage plain = light.requestImage(name, &natural, QSize());
    QCOMPARE(natural, QSize(320, 240));
    // Drawn at the size asked for: sharp on a dense screen.
    QSize size;
    const QImage large = light.requestImage(name, &size, QSize(960, 720));
    QCOMPARE(large.size(), QSize(960, 720));
    const QImage night = dark.requestImage(name, &size, QSize(320, 240));
    QVERIFY(!plain.isNull() && !night.isNull());
    // The page behind the drawing follows the appearance: light by day, dark by night.
    const QColor dayPage = plain.pixelColor(160, 12);
    const QColor nightPage = night.pixelColor(160, 12);
    QVERIFY2(dayPage.lightness() > 200 && nightPage.lightness() < 80,
             qPrintable(dayPage.name() + QLatin1Char(' ') + nightPage.name()));
    // Only plain names: nothing outside the picture folder is read.
    QVERIFY(OnboardingPictureProvider::svgText(QStringLiteral("../") + name, Appearance::light).isEmpty());
}

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<OnboardingTest>(argc, argv, "egd-test", "onboarding");
}

#include "OnboardingTest.moc"
