// Calculate pressed to solution page shown: a press of the Calculate key in the running app
// (offscreen) until the frame that shows the solution page has been rendered.
#include "AppResources.h"
#include "AppTestSupport.h"
#include "AppWindow.h"
#include "CalculateController.h"
#include "KeyValueStore.h"
#include "Navigator.h"
#include "PageContainer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct RunningApp {
    egd::AppWindow app;
    QQuickWindow* window = nullptr;

    bool start() {
        egd::KeyValueStore::shared().setValue(QStringLiteral("isOnboardingFinished"), true);
        egd::KeyValueStore::shared().setValue(QStringLiteral("isDsgvoAccepted"), true);
        window = app.open();
        return window && QTest::qWaitForWindowExposed(window);
    }

    QQuickItem* item(const char* name) const {
        return egd::testing::findItem(window->contentItem(), QString::fromLatin1(name));
    }

    egd::PageContainer* tabs() { return app.navigator().screenStack()->pageContainer(); }

    // Runs the event loop until the next frame has been rendered (at most 2 s).
    bool waitForFrame() {
        bool swapped = false;
        const auto connection =
            QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
        window->requestUpdate();
        QElapsedTimer timer;
        timer.start();
        while (!swapped && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(connection);
        return swapped;
    }
};

RunningApp* app = nullptr;

void BM_CalculateToSolutionShown(benchmark::State& state) {
    auto* screen = qobject_cast<egd::CalculateController*>(app->tabs()->calculateController());
    QQuickItem* calculateKey = app->item("calculateButton");
    if (!screen || !calculateKey) {
        state.SkipWithError("the calculate page did not load");
        return;
    }
    screen->setMode(2);
    screen->n0TextField()->setText(QStringLiteral("1000"));
    screen->arpTextField()->setText(QStringLiteral("20"));
    screen->tTextField()->setText(QStringLiteral("5"));
    screen->nTTextField()->setText(QString());
    screen->updateFields();

    // The press itself (calculation, history write, hand-over) apart from the frame that follows.
    double pressMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app->tabs()->select(0);
        app->waitForFrame();
        const QPoint centre =
            calculateKey->mapToScene(QPointF(calculateKey->width() / 2, calculateKey->height() / 2))
                .toPoint();
        state.ResumeTiming();

        QElapsedTimer press;
        press.start();
        QTest::mouseClick(app->window, Qt::LeftButton, Qt::NoModifier, centre);
        pressMs += press.nsecsElapsed() / 1e6;
        if (app->tabs()->selectedIndex() != 1 || !app->waitForFrame()) {
            state.SkipWithError("the solution page was not shown");
            return;
        }
    }
    state.counters["press_ms"] = benchmark::Counter(pressMs / double(state.iterations()));
}
BENCHMARK(BM_CalculateToSolutionShown)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    // Settings and data of this run only; the QML disk cache stays the user's, as for the app.
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("egd"));
    QApplication::setApplicationName(QStringLiteral("egd-bench"));
    egd::AppResources::install(qtApp);

    RunningApp running;
    if (!running.start())
        return 1;
    app = &running;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app = nullptr;
    return 0;
}
