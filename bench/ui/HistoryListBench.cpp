// The history screen over 10,000 records, offscreen: opening it, and scrolling page by page to
// rows never shown before (each needs its summary typeset) and back to rows shown a moment ago
// (their layouts come from the typesetter's cache). Target: a page in well under a frame's
// budget of 16 ms, whatever the length of the history.
#include "AppResources.h"
#include "CalculationHistory.h"
#include "HistoryListModel.h"
#include "KeyValueStore.h"
#include "UiModule.h"

#include <QApplication>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int recordCount = 10'000;

// One engine for the whole run: the app's singletons belong to the first engine that uses them.
QQmlEngine* engine = nullptr;

// Records with different summaries, so no two rows share a cached layout.
egd::Calculation record(int number) {
    egd::Calculation calculation;
    calculation._latexString = QStringLiteral("N\\left(t\\right) = %1 \\cdot \\frac{%2}{100}^{%3}")
                                   .arg(number)
                                   .arg(100 + number % 97)
                                   .arg(number % 13 + 1);
    calculation.inputParameters = {{QStringLiteral("n0TextField"), QString::number(number)}};
    return calculation;
}

struct HistoryScreen {
    QTemporaryDir folder;
    std::unique_ptr<egd::KeyValueStore> store;
    std::unique_ptr<egd::CalculationHistory> calculationHistory;
    std::unique_ptr<egd::HistoryListModel> controller;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* screen = nullptr;
    QQuickItem* list = nullptr;
    // ListView.forceLayout() has no public C++ declaration: looked up once, and a list without it
    // fails the benchmark rather than measuring a list that never lays out.
    QMetaMethod forceLayout;

    HistoryScreen() {
        store = std::make_unique<egd::KeyValueStore>(folder.path());
        QVariantList stored;
        for (int number = 0; number < recordCount; ++number)
            stored.append(record(number).dictionaryRepresentation());
        store->setValue(QStringLiteral("Calculations"), stored);
        calculationHistory = std::make_unique<egd::CalculationHistory>(*store);
        egd::HistoryListModel::Collaborators with;
        with.calculationHistory = calculationHistory.get();
        with.logEvent = [](const QString&, const QVariantMap&) {};
        with.openCalculator = [] {};
        controller = std::make_unique<egd::HistoryListModel>(with);
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
    }

    bool open() {
        QQmlComponent component(engine, egd::uiQmlUrl(QStringLiteral("HistoryScreen.qml")));
        screen = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue(controller.get())}}));
        if (!screen)
            return false;
        screen->setParentItem(window->contentItem());
        screen->setSize(QSizeF(390, 788));
        list = screen->findChild<QQuickItem*>(QStringLiteral("historyList"));
        if (!list)
            return false;
        forceLayout = list->metaObject()->method(list->metaObject()->indexOfMethod("forceLayout()"));
        if (!forceLayout.isValid() || !forceLayout.invoke(list))
            return false;
        return list->property("count").toInt() == recordCount;
    }
    void close() {
        delete screen;
        screen = nullptr;
        list = nullptr;
    }
    void scrollTo(qreal y) {
        list->setProperty("contentY", y);
        // Delegates are made when the list polishes.
        forceLayout.invoke(list);
    }
};

void BM_OpenHistory(benchmark::State& state) {
    HistoryScreen history;
    for (auto _ : state) {
        if (!history.open()) {
            state.SkipWithError("the history screen did not load");
            return;
        }
        history.close();
    }
}
BENCHMARK(BM_OpenHistory)->Unit(benchmark::kMillisecond);

// Every page shows rows never shown before.
void BM_ScrollNewPage(benchmark::State& state) {
    HistoryScreen history;
    if (!history.open()) {
        state.SkipWithError("the history screen did not load");
        return;
    }
    qreal y = 0;
    const qreal page = history.list->height();
    for (auto _ : state) {
        y += page;
        if (y > 64.0 * (recordCount - 20))
            y = 0;
        history.scrollTo(y);
    }
}
BENCHMARK(BM_ScrollNewPage)->Unit(benchmark::kMillisecond);

// Back and forth between two pages: the summaries are typeset already.
void BM_ScrollCachedPage(benchmark::State& state) {
    HistoryScreen history;
    if (!history.open()) {
        state.SkipWithError("the history screen did not load");
        return;
    }
    const qreal page = history.list->height();
    bool down = false;
    for (auto _ : state) {
        down = !down;
        history.scrollTo(down ? 40 * page : 41 * page);
    }
}
BENCHMARK(BM_ScrollCachedPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    egd::AppResources::installFonts();
    QQmlEngine sharedEngine;
    egd::registerUiTypes(sharedEngine);
    engine = &sharedEngine;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
