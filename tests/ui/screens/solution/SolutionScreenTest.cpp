// The solution screen's QML over real calculations: every row is as high as its content needs,
// the chart row is square, and the share button leads through the alert to the save dialog.
// With EGD_SCREENSHOT_DIR set, each case also leaves a screenshot there.
#include "AppResources.h"
#include "AppTestSupport.h"
#include "AppearanceSettings.h"
#include "OverlayController.h"
#include "Palette.h"
#include "SolutionController.h"
#include "SolutionListModel.h"
#include "UiModule.h"
#include "solver/Solve.h"

#include <QAccessible>
#include <QApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace egd;

namespace {

// Builds a request from four strings in the order a or r or p, N0, N(t), t; an empty string
// becomes nullopt, which marks the unknown. For example {"1.2", "1000", "", "5"} with mode 0 asks
// for N(t). The row tags pair mode 0 with factor, 1 with rate and 2 with percentage. The list must
// hold at least four entries.
CalculationOutcome solved(const QStringList& fields, int mode) {
    const auto text = [&](int i) {
        return fields[i].isEmpty() ? std::nullopt : std::optional<std::string>(fields[i].toStdString());
    };
    CalculationRequest request;
    request.mode = static_cast<GrowthMode>(mode);
    // The field ids follow the same order as the strings, so index i pairs each text with its
    // input field.
    const char* const ids[4] = {"arpTextField", "n0TextField", "nTTextField", "tTextField"};
    for (int i = 0; i < 4; ++i)
        request.fields[i] = {text(i), ids[i]};
    return solve(request);
}

// Visible items of that name under `root`; delegates are found by their visual parents, as the
// view does not make them QObject children.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        // An invisible item is skipped together with its whole subtree, so rows scrolled out and
        // hidden are not collected.
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found << child;
        // The search goes on below a match, so items of the same name nested inside it are
        // collected as well.
        collect(child, name, found);
    }
}

QList<QQuickItem*> rowsOfKind(QQuickItem* list, const char* objectName) {
    QList<QQuickItem*> rows;
    collect(list, QLatin1String(objectName), rows);
    return rows;
}

} // namespace

// The engine lives across all cases, while the controller and the view are rebuilt for each case
// in init() and torn down in cleanup().
class SolutionScreenTest : public QObject {
    Q_OBJECT

    // The palette singletons may serve one engine only, so every case shares this one.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<SolutionController> m_controller;
    std::unique_ptr<QQuickView> m_view;
    // Holds the appearance choice found at start-up, which cleanupTestCase() restores after the
    // cases forced Dark.
    int m_startChoice = AppearanceSettings::System;

    // findChild walks QObject children of the root, unlike collect(), which walks visual children;
    // list delegates therefore need rowsOfKind() instead.
    QQuickItem* item(const char* name) const {
        return m_view->rootObject()->findChild<QQuickItem*>(QLatin1String(name));
    }

private slots:
    // The style variable and the Dark choice are set before the controls style is installed and
    // the engine is created, so both see them from the start.
    void initTestCase() {
        // The controls take the app's style and the start-up's colours, as in the app.
        qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
        m_startChoice = AppearanceSettings::shared().choice();
        AppearanceSettings::shared().setChoice(AppearanceSettings::Dark);
        AppResources::installControlsStyle();
        m_engine = std::make_unique<QQmlEngine>();
        registerUiTypes(*m_engine);
    }

    void cleanupTestCase() {
        // The engine is released before the saved choice is restored.
        m_engine.reset();
        AppearanceSettings::shared().setChoice(m_startChoice);
    }

    void init() {
        m_controller = std::make_unique<SolutionController>();
        m_view = std::make_unique<QQuickView>(m_engine.get(), nullptr);
        // Initial properties must be given before setSource(), so the root object is created with
        // the controller already set.
        m_view->setInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue(m_controller.get())}});
        // The root follows the view's size; the 1400 px height lets many rows be laid out at each
        // scroll position.
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(390, 1400);
        m_view->setSource(uiQmlUrl(QStringLiteral("SolutionScreen.qml")));
        // On failure the message shows the first QML error, if there is one.
        QVERIFY2(m_view->status() == QQuickView::Ready,
                 qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup() {
        // The view goes first, since its QML holds a pointer to the controller.
        m_view.reset();
        m_controller.reset();
    }

    void rowsFitTheirContent_data() {
        QTest::addColumn<QStringList>("fields"); // a or r or p, N0, N(t), t
        QTest::addColumn<int>("mode");
        // Modes 0, 1 and 2 stand for factor, rate and percentage, as the row names say.
        QTest::newRow("factor, N(t) missing") << QStringList{"1.2", "1000", "", "5"} << 0;
        QTest::newRow("rate, t missing") << QStringList{"0.05", "200", "400", ""} << 1;
        QTest::newRow("percentage from fractions") << QStringList{"", "3/4", "27/8", "5/2"} << 2;
        QTest::newRow("factor, N0 missing with π") << QStringList{"1/2", "", "2π", "3"} << 0;
        QTest::newRow("percentage, p missing") << QStringList{"", "200", "100", "10"} << 2;
    }

    void rowsFitTheirContent() {
        QFETCH(QStringList, fields);
        QFETCH(int, mode);
        const CalculationOutcome outcome = solved(fields, mode);
        QVERIFY(outcome.succeeded());
        m_controller->setSolutionSteps(*outcome.solutionSteps);
        // A solution without chart data gets an empty chart.
        m_controller->setChartSteps(outcome.chartSteps.value_or(std::vector<ChartStep>{}));
        m_controller->setManualImageName(QStringLiteral("egd_info"));

        QQuickItem* list = item("solutionList");
        QVERIFY(list);
        // Waits until the list's delegate count matches the model's row count.
        QTRY_COMPARE(list->property("count").toInt(), m_controller->tableModel()->rowCount());
        // Every step is laid out when the list is tall enough to hold them; scroll through it.
        const int steps = int(outcome.solutionSteps->size());
        int seen = 0;
        int wideFormulas = 0;
        // Scrolls 300 px at a time and checks every laid-out row at each position, stopping once
        // atYEnd is reached. A row visible at two positions is counted twice, which is why the
        // check below is seen >= steps rather than equality.
        for (qreal y = 0;; y += 300) {
            list->setProperty("contentY", y);
            // Lets the list create and lay out the delegates for the new contentY before they are
            // searched.
            QCoreApplication::processEvents();
            for (QQuickItem* formula : rowsOfKind(list, "formulaScroller")) {
                QQuickItem* row = formula->parentItem();
                QQuickItem* math = formula->findChild<QQuickItem*>(QStringLiteral("mathLabel"));
                QVERIFY(math);
                // The formula's top offset plus the math label's natural height must fit in the
                // row; a failure prints the LaTeX source.
                QVERIFY2(formula->y() + math->implicitHeight() <= row->height(),
                         qPrintable(math->property("latex").toString()));
                QVERIFY(row->height() >= row->property("estimatedHeight").toReal());
                // A formula wider than the row scrolls sideways instead of being cut.
                const bool wide = math->implicitWidth() > formula->width();
                // Sideways scrolling is enabled exactly when the formula is wider than its
                // scroller, and never for one that fits.
                QCOMPARE(formula->property("interactive").toBool(), wide);
                QVERIFY(formula->property("contentWidth").toReal() >= math->implicitWidth());
                // Beside a Copy button the formula ends left of it instead of running under it.
                const auto* copy = row->findChild<QQuickItem*>(QStringLiteral("copyStepButton"));
                // Applies only to rows without a title that show a visible Copy button.
                if (copy && copy->isVisible() && row->property("title").toString().isEmpty())
                    QVERIFY2(formula->x() + formula->width() <= copy->x(),
                             qPrintable(math->property("latex").toString()));
                wideFormulas += wide ? 1 : 0;
                ++seen;
            }
            if (list->property("atYEnd").toBool())
                break;
        }
        QVERIFY(seen >= steps);
        // At 390 px wide, the percentage rows are expected to produce at least one formula too
        // wide to fit.
        if (QByteArray(QTest::currentDataTag()).startsWith("percentage"))
            QVERIFY(wideFormulas > 0);
        // Charts are collected at the final scroll position, the end of the list.
        QList<QQuickItem*> charts = rowsOfKind(list, "chartRow");
        QCOMPARE(charts.size(), 1);
        // A height equal to the list's width makes the chart row square.
        QCOMPARE(charts.first()->height(), list->width());

        // The data tag names the file with spaces turned into underscores, e.g. "rate, t missing"
        // becomes solution-rate,_t_missing.png.
        if (const QByteArray folder = qgetenv("EGD_SCREENSHOT_DIR"); !folder.isEmpty()) {
            list->setProperty("contentY", 0);
            // Gives the list time to repaint after the jump back to the top before the grab.
            QTest::qWait(50);
            m_view->grabWindow().save(
                QString::fromLocal8Bit(folder) + QStringLiteral("/solution-") +
                QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')) +
                QStringLiteral(".png"));
        }
    }

    // A new solution shows its top, the row of actions included, also when that row wraps onto
    // more lines once the page is narrower.
    void solutionOpensAtItsTop_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("390 px") << 390;
        QTest::newRow("one wrap") << 300;
        QTest::newRow("two wraps") << 200;
    }

    void solutionOpensAtItsTop() {
        QFETCH(int, width);
        // Starts 600 px wide, so the action row is first laid out unwrapped, then narrows to the
        // row's width.
        m_view->resize(600, 700);
        m_controller->setSolutionSteps(*solved({"", "200", "100", "10"}, 2).solutionSteps);
        QQuickItem* list = item("solutionList");
        QQuickItem* copyAll = item("copyAllStepsButton");
        QVERIFY(list && copyAll);
        QTRY_VERIFY(copyAll->isVisible());
        // A new solution must first open at its top.
        QTRY_VERIFY(list->property("atYBeginning").toBool());

        m_view->resize(width, 700);
        // Waits until the root object has taken the new width before checking the scroll position.
        QTRY_COMPARE(m_view->rootObject()->width(), qreal(width));
        QTRY_VERIFY(list->property("atYBeginning").toBool());
        // The Copy All button's top-left in list coordinates; a negative y would mean the top of
        // the action row is scrolled out of view.
        const QPointF top = copyAll->mapToItem(list, QPointF(0, 0));
        QVERIFY2(top.y() >= 0, qPrintable(QString::number(top.y())));
    }

    // A screen reader finds each step as a list item that names its number, title and spoken
    // formula, and each formula as text with its spoken form; Tab moves from step to step.
    void stepsAreSpokenToAssistiveTechnology() {
        // Factor 1.2, N0 = 1000 and t = 5 with N(t) missing, which yields a step containing
        // 1.2^{5}.
        const CalculationOutcome outcome = solved({"1.2", "1000", "", "5"}, 0);
        QVERIFY(outcome.succeeded());
        m_controller->setSolutionSteps(*outcome.solutionSteps);
        QQuickItem* list = item("solutionList");
        QTRY_VERIFY(!rowsOfKind(list, "formulaScroller").isEmpty());
        int spokenRows = 0;
        for (QQuickItem* formula : rowsOfKind(list, "formulaScroller")) {
            QQuickItem* row = formula->parentItem();
            QQuickItem* math = formula->findChild<QQuickItem*>(QStringLiteral("mathLabel"));
            QAccessibleInterface* rowInterface = QAccessible::queryAccessibleInterface(row);
            QAccessibleInterface* mathInterface = QAccessible::queryAccessibleInterface(math);
            QVERIFY(rowInterface && mathInterface);
            QCOMPARE(rowInterface->role(), QAccessible::ListItem);
            QCOMPARE(mathInterface->role(), QAccessible::StaticText);
            const QString spoken = math->property("spokenText").toString();
            QVERIFY(!spoken.isEmpty());
            QCOMPARE(mathInterface->text(QAccessible::Name), spoken);
            const QString name = rowInterface->text(QAccessible::Name);
            // The row's name must begin with "<stepNumber>. " and end with the formula's spoken
            // text, e.g. "2. … 1.2 to the power of 5".
            QVERIFY2(name.startsWith(row->property("stepNumber").toString() + QStringLiteral(". ")),
                     qPrintable(name));
            QVERIFY2(name.endsWith(spoken), qPrintable(name));
            if (math->property("latex").toString().contains(QStringLiteral("1.2^{5}"))) {
                QVERIFY2(spoken.contains(QStringLiteral("1.2 to the power of 5")), qPrintable(spoken));
                ++spokenRows;
            }
        }
        // At least one row must have shown the power spoken in words.
        QVERIFY(spokenRows > 0);

        QList<QQuickItem*> rows;
        for (QQuickItem* formula : rowsOfKind(list, "formulaScroller"))
            rows << formula->parentItem();
        // Needs at least two rows. Items that are not rows, such as buttons, are skipped along the
        // focus chain, but the first row reached after the first must be the second row.
        rows.first()->forceActiveFocus();
        QVERIFY(rows.first()->hasActiveFocus());
        QQuickItem* next = rows.first()->nextItemInFocusChain();
        while (next && next != rows.at(1) && !rows.contains(next))
            next = next->nextItemInFocusChain();
        QCOMPARE(next, rows.at(1));
    }

    // The controls draw their text in the appearance of the moment, also after a change while
    // running (the start-up's colours are set for the whole process).
    void buttonsFollowAnAppearanceChange() {
        m_controller->setSolutionSteps(*solved({"2", "100", "", "3"}, 0).solutionSteps);
        QQuickItem* copyAll = item("copyAllStepsButton");
        QVERIFY(copyAll);
        // Dark, Light, then Dark again, so both a change away from the start-up colours and a
        // change back to them are checked.
        for (const int choice :
             {AppearanceSettings::Dark, AppearanceSettings::Light, AppearanceSettings::Dark}) {
            AppearanceSettings::shared().setChoice(choice);
            // The button's text color must follow the palette's label color after each change.
            QTRY_COMPARE(
                copyAll->property("contentItem").value<QQuickItem*>()->property("color").value<QColor>(),
                Palette::shared().label());
        }
    }

    void buttonsAndShare() {
        QQuickItem* share = item("shareButton");
        QQuickItem* manual = item("manualButton");
        QVERIFY(share && manual);
        // Before any solution, both buttons are hidden.
        QVERIFY(!share->isVisible());
        QVERIFY(!manual->isVisible());

        m_controller->setSolutionSteps(*solved({"2", "100", "", "3"}, 0).solutionSteps);
        QVERIFY(share->isVisible());
        // The manual button appears only once an image name is set, not with the steps alone.
        QVERIFY(!manual->isVisible());
        m_controller->setManualImageName(QStringLiteral("egd_info"));
        QVERIFY(manual->isVisible());

        // Waits until the button column is tall enough to hold both buttons, i.e. laid out, before
        // the click.
        QTRY_VERIFY(share->parentItem()->height() >= share->height() + manual->height()); // laid out

        QObject* alert =
            m_view->rootObject()->findChild<QObject*>(QStringLiteral("sharingImageQualityAlert"));
        QObject* save = m_view->rootObject()->findChild<QObject*>(QStringLiteral("shareSaveDialog"));
        QVERIFY(alert && save);
        const QPointF centre = share->mapToScene(QPointF(share->width() / 2, share->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTRY_VERIFY(alert->property("opened").toBool());
        QTRY_VERIFY(!m_controller->shareImage().isNull());
        QTRY_VERIFY(!OverlayController::shared().loadingOverlayVisible());
        // The image waits for the alert.
        QVERIFY(!save->property("visible").toBool());
        // Clicks the button found in the alert's footer, the click that answers the alert in place
        // of Enter in the end-to-end test.
        QVERIFY(egd::testing::click(
            m_view.get(), egd::testing::findButton(alert->property("footer").value<QQuickItem*>())));
        QTRY_VERIFY(save->property("visible").toBool());
        save->setProperty("visible", false);

        // Clearing the solution hides both buttons again and empties the list.
        m_controller->clearSolution();
        QVERIFY(!share->isVisible());
        QVERIFY(!manual->isVisible());
        QTRY_COMPARE(item("solutionList")->property("count").toInt(), 0);
    }
};

int main(int argc, char* argv[]) {
    return egd::testing::runScreenTest<SolutionScreenTest>(argc, argv);
}

#include "SolutionScreenTest.moc"
