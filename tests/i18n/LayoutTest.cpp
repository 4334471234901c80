// Every screen in every language at phone width (390) and at the narrowest width (320): no text
// may be cut without eliding on purpose, or run out of the item that holds it. With
// EGD_SCREENSHOT_DIR set, each screen is also saved there as <language>-<width>-<screen>.png.
// With EGD_TEST_SHARD=k/n only every n-th row from the k-th runs, so that CTest can run the rows
// as n tests side by side.
#include "AlertController.h"
#include "AppResources.h"
#include "AppStartup.h"
#include "AppTestSupport.h"
#include "CalculateController.h"
#include "KeyValueStore.h"
#include "Navigator.h"
#include "OnboardingController.h"
#include "OnboardingPresenter.h"
#include "OverlayController.h"
#include "PageContainer.h"
#include "PrivacyNotice.h"
#include "RatingPrompt.h"
#include "ScreenStack.h"
#include "UiModule.h"
#include "VideoRowController.h"
#include "text/LanguageCodes.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace egd;

namespace {

constexpr qreal kTolerance = 1.5;

// Whether data row `row` belongs to this run's shard (all of them without EGD_TEST_SHARD).
bool inShard(int row) {
    const QStringList shard = qEnvironmentVariable("EGD_TEST_SHARD").split(QLatin1Char('/'));
    bool indexRead = false;
    bool countRead = false;
    const int index = shard.value(0).toInt(&indexRead);
    const int count = shard.value(1).toInt(&countRead);
    if (shard.size() != 2 || !indexRead || !countRead || count < 1)
        return true;
    return row % count == index;
}

QString describe(const QQuickItem* text) {
    const QString name = text->objectName().isEmpty() ? QString::fromLatin1(text->metaObject()->className())
                                                      : text->objectName();
    return name + QStringLiteral(" \"") + text->property("text").toString().left(60) + '"';
}

bool shown(const QQuickItem* item) {
    for (const QQuickItem* it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0.01)
            return false;
    }
    return true;
}

// The rectangle the text's glyphs cover, in its own coordinates.
QRectF paintedRect(const QQuickItem* text) {
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const qreal padLeft = text->property("leftPadding").toReal();
    const qreal padTop = text->property("topPadding").toReal();
    const qreal innerWidth = text->width() - padLeft - text->property("rightPadding").toReal();
    const qreal innerHeight = text->height() - padTop - text->property("bottomPadding").toReal();
    qreal x = padLeft;
    if (horizontal & Qt::AlignRight)
        x += innerWidth - width;
    else if (horizontal & Qt::AlignHCenter)
        x += (innerWidth - width) / 2;
    qreal y = padTop;
    if (vertical & Qt::AlignBottom)
        y += innerHeight - height;
    else if (vertical & Qt::AlignVCenter)
        y += (innerHeight - height) / 2;
    return {x, y, width, height};
}

// Texts under `root` that are cut or run out of their parent.
void collectProblems(QQuickItem* root, QStringList& problems) {
    if (!root || !root->isVisible())
        return;
    if (root->inherits("QQuickText") && shown(root) && !root->property("text").toString().isEmpty()) {
        const int elide = root->property("elide").toInt();
        const bool truncated = root->property("truncated").toBool();
        const int wrap = root->property("wrapMode").toInt();
        const int fit = root->property("fontSizeMode").toInt();
        const QRectF glyphs = paintedRect(root);
        if (truncated && elide == 0)
            problems << describe(root) + QStringLiteral(": cut off without an ellipsis");
        else if (elide == 0 && fit == 0 && wrap == 0 && glyphs.width() > root->width() + kTolerance &&
                 root->clip())
            problems << describe(root) + QStringLiteral(": wider than its clipped box");
        // Beyond the parent, which is what lays it out (a control, a row, a list cell).
        QQuickItem* parent = root->parentItem();
        if (parent && parent->width() > 0 && parent->height() > 0 && !(elide != 0 && truncated)) {
            const QRectF inParent = root->mapRectToItem(parent, glyphs);
            const QRectF bounds(-kTolerance, -kTolerance, parent->width() + 2 * kTolerance,
                                parent->height() + 2 * kTolerance);
            if (!bounds.contains(inParent))
                problems << describe(root) + QStringLiteral(": runs out of its parent (%1,%2 %3x%4 in %5x%6)")
                                                 .arg(inParent.x())
                                                 .arg(inParent.y())
                                                 .arg(inParent.width())
                                                 .arg(inParent.height())
                                                 .arg(parent->width())
                                                 .arg(parent->height());
        }
    }
    for (QQuickItem* child : root->childItems())
        collectProblems(child, problems);
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<AppStartup> m_startup;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QString m_tag;

    QQuickItem* item(const QString& name) const {
        return testing::findItem(m_window->contentItem(), name, true);
    }
    // A popup (alert, dialog) is an object of the window, not an item of its tree.
    QObject* popup(const QString& name) const {
        QObject* found = m_window->findChild<QObject*>(name);
        return found ? found : m_window->contentItem()->findChild<QObject*>(name);
    }

    // The window's items and its popups (drawer, dialogs, alerts, the manual).
    QStringList problems() const {
        QStringList found;
        collectProblems(m_window->contentItem(), found);
        return found;
    }

    void check(const QString& screen) {
        QTest::qWait(450); // transitions and the chart's delayed display
        const QString folder = qEnvironmentVariable("EGD_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            m_window->grabWindow().save(QDir(folder).filePath(m_tag + '-' + screen + QStringLiteral(".png")));
        }
        const QStringList found = problems();
        if (!found.isEmpty())
            QFAIL(qPrintable(screen + QStringLiteral(": ") + found.join(QStringLiteral("\n  "))));
    }

    CalculateController* calculator() const {
        return qobject_cast<CalculateController*>(
            m_navigator->screenStack()->pageContainer()->calculateController());
    }

    // Checks each page of an onboarding sequence on its sheet, then closes it unfinished.
    void checkPages(OnboardingController* sequence, const QString& screen) {
        QVERIFY(sequence);
        QTRY_VERIFY(popup(QStringLiteral("onboardingSheet")));
        for (int page = 0; page < sequence->count(); ++page) {
            sequence->setCurrentIndex(page);
            check(screen + QString::number(page + 1));
        }
        sequence->close();
        QTRY_VERIFY(!popup(QStringLiteral("onboardingSheet")));
    }

    // Checks the alert on screen, then dismisses it.
    void checkAlert(const QString& screen) {
        QTRY_VERIFY(popup(QStringLiteral("alertDialog")));
        check(screen);
        auto* alert =
            qvariant_cast<AlertController*>(popup(QStringLiteral("alertDialog"))->property("alert"));
        QVERIFY(alert);
        alert->dismiss();
        QTRY_VERIFY(!popup(QStringLiteral("alertDialog")));
    }

    void type(InputField* field, const QString& keys) {
        calculator()->focusField(field);
        for (const QChar key : keys)
            calculator()->insertKey(QString(key));
    }

private slots:
    void initTestCase() {
        KeyValueStore::shared().setValue(QStringLiteral("isOnboardingFinished"), true);
        KeyValueStore::shared().setValue(QStringLiteral("isDsgvoAccepted"), true);
        // The rating prompt comes when the walk asks for it, not after a few starts of the app.
        KeyValueStore::shared().setValue(QString::fromLatin1(RatingPrompt::counterKey), 1000000);
    }

    // The check itself, on texts whose fault is known.
    void checkFindsCutAndOverflowingTexts() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Item {
                width: 300; height: 200
                Item { width: 60; height: 20
                    Text { objectName: "overflows"; text: "Wachstumsgeschwindigkeit" } }
                Item { y: 30; width: 60; height: 20
                    Text { objectName: "elided"; width: 60; elide: Text.ElideRight; text: "Wachstumsgeschwindigkeit" } }
                Item { y: 60; width: 60; height: 40; clip: true
                    Text { objectName: "clipped"; width: 60; text: "Wachstum und Zerfall" } }
                Item { y: 110; width: 60; height: 60
                    Text { objectName: "wrapped"; width: 60; wrapMode: Text.Wrap; text: "Wachstum und" } }
                Item { y: 180; width: 60; height: 12
                    Text { objectName: "tooTall"; font.pixelSize: 20; text: "हिन्दी" } }
            })",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window; // laid out and polished as on screen
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList found;
        collectProblems(qobject_cast<QQuickItem*>(root.get()), found);
        const QString all = found.join('\n');
        QVERIFY2(all.contains(QLatin1String("overflows")), qPrintable(all));
        QVERIFY2(all.contains(QLatin1String("clipped")), qPrintable(all));
        QVERIFY2(all.contains(QLatin1String("tooTall")), qPrintable(all));
        QVERIFY2(!all.contains(QLatin1String("elided")), qPrintable(all));
        QVERIFY2(!all.contains(QLatin1String("wrapped")), qPrintable(all));
    }

    void everyScreen_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        int row = 0;
        for (const auto code : LanguageCodes::supported())
            for (const int width : {390, 320}) {
                if (!inShard(row++))
                    continue;
                const QString language = QString::fromLatin1(code.data(), qsizetype(code.size()));
                QTest::addRow("%s-%d", code.data(), width) << language << width;
            }
    }

    void everyScreen() {
        QFETCH(QString, language);
        QFETCH(int, width);
        m_tag = language + '-' + QString::number(width);
        QVERIFY(AppResources::installTranslations(*qApp, language));

        m_navigator = std::make_unique<Navigator>();
        m_startup = std::make_unique<AppStartup>(*m_navigator);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        registerUiTypes(*m_engine);
        QVERIFY(m_startup->start(*m_engine));
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().value(0));
        QVERIFY(m_window);
        m_window->resize(width, width == 320 ? 640 : 844);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY(item(QStringLiteral("calculateScreen")));

        // Calculate page, each growth mode, and an input error.
        for (int mode = 2; mode >= 0; --mode) {
            calculator()->setMode(mode);
            check(QStringLiteral("calculate-mode%1").arg(mode));
        }
        calculator()->calculate();
        check(QStringLiteral("calculate-error"));

        // Solution page.
        type(calculator()->n0TextField(), QStringLiteral("100"));
        type(calculator()->nTTextField(), QStringLiteral("250"));
        type(calculator()->tTextField(), QStringLiteral("3.5"));
        calculator()->calculate();
        QTRY_VERIFY(item(QStringLiteral("solutionPage")));
        check(QStringLiteral("solution"));

        // The video consent, as the cover of a video row asks for it.
        {
            VideoRowController videos;
            testing::expectAlerts();
            videos.requestUnlock();
            checkAlert(QStringLiteral("video-consent"));
        }

        // The manual over the page, and a toast.
        calculator()->showManual();
        QTRY_VERIFY(item(QStringLiteral("manualHeading")));
        check(QStringLiteral("manual"));
        QMetaObject::invokeMethod(item(QStringLiteral("closeManualButton")), "clicked");
        QTRY_VERIFY(!item(QStringLiteral("manualHeading")));
        OverlayController::shared().showToast(qtTrId("shareImageSaved"));
        QTRY_VERIFY(item(QStringLiteral("toastLabel")));
        check(QStringLiteral("toast"));

        // History, and its clear-all alert.
        m_navigator->showHistory();
        QTRY_VERIFY(item(QStringLiteral("historyScreen")));
        check(QStringLiteral("history"));
        testing::expectAlerts();
        QObject* history =
            qvariant_cast<QObject*>(item(QStringLiteral("historyScreen"))->property("controller"));
        QVERIFY(history);
        QMetaObject::invokeMethod(history, "confirmClearAll");
        checkAlert(QStringLiteral("alert"));

        // The licences, with the app's licence text open.
        m_navigator->showLicences();
        QTRY_VERIFY(item(QStringLiteral("licencesScreen")));
        QMetaObject::invokeMethod(item(QStringLiteral("licencesAppLicenceButton")), "clicked");
        QTRY_VERIFY(item(QStringLiteral("licencesAppLicenceText")));
        check(QStringLiteral("licences"));

        // Every page of the introduction and of the video manual, and the privacy notice.
        checkPages(OnboardingPresenter::shared().showMainPages(false), QStringLiteral("onboarding"));
        checkPages(OnboardingPresenter::shared().showVideoManual(), QStringLiteral("video-manual"));
        testing::expectAlerts();
        showPrivacyNotice(m_window);
        checkAlert(QStringLiteral("privacy"));

        // The rating card. The prompt comes once per process: it is brought up in the first
        // language and stays due, and each later window's host shows its card again.
        RatingPrompt& rating = RatingPrompt::shared();
        if (!rating.isShownInSession()) {
            KeyValueStore::shared().setValue(QString::fromLatin1(RatingPrompt::counterKey), 1);
            rating.countDownAndPresent(calculator());
        }
        QTRY_VERIFY(rating.isVisible());
        if (!popup(QStringLiteral("ratingPrompt")))
            QMetaObject::invokeMethod(item(QStringLiteral("engagementHost")), "showRating");
        QTRY_VERIFY(popup(QStringLiteral("ratingPrompt")));
        check(QStringLiteral("rating"));
        QObject* card = popup(QStringLiteral("ratingPrompt"));
        QMetaObject::invokeMethod(card, "close");
        QTRY_VERIFY(!popup(QStringLiteral("ratingPrompt")));

        // Side menu, and the language setting.
        m_navigator->setDrawerOpen(true);
        QTRY_VERIFY(item(QStringLiteral("menuLanguageRow")));
        check(QStringLiteral("menu"));
        QMetaObject::invokeMethod(item(QStringLiteral("menuLanguageRow")), "clicked");
        QTRY_VERIFY(popup(QStringLiteral("languageDialog")));
        check(QStringLiteral("language"));
    }

    void cleanup() {
        m_engine.reset();
        m_startup.reset();
        m_navigator.reset();
        m_window = nullptr;
    }

    void cleanupTestCase() { AppResources::installTranslations(*qApp, QStringLiteral("en")); }
};

int main(int argc, char* argv[]) {
    return testing::runScreenTest<LayoutTest>(argc, argv, "egd-test", "i18n-layout");
}

#include "LayoutTest.moc"
