// Video row shown to first tile ready: a video row with one link, consent given, against a local
// page standing in for the video service (offscreen, software drawing), from the row's creation
// in a shown window until its first tile has hidden its cover. The first run also starts the web engine
// (cold); the others find it running (warm). Counters: cold_ms and warm_median_ms.
#include "AppTestSupport.h"
#include "KeyValueStore.h"
#include "LocalHttpServer.h"
#include "UiModule.h"
#include "VideoConsentAlert.h"
#include "VideoRowController.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QByteArray embedPage =
    R"(<!DOCTYPE html><html><head><meta charset="utf-8"><link rel="icon" href="data:,">
</head><body><script>
window.addEventListener('message', function (event) {
  if (JSON.parse(event.data).event === 'listening')
    event.source.postMessage(JSON.stringify({event: 'onReady'}), '*');
});
</script></body></html>)";

QQmlEngine* engine = nullptr;
LocalHttpServer* server = nullptr;

bool anyCoverHidden(QQuickItem* root) {
    if (root->objectName() == QLatin1String("videoCover") && !root->isVisible())
        return true;
    const QList<QQuickItem*> children = root->childItems();
    return std::any_of(children.begin(), children.end(), anyCoverHidden);
}

// Milliseconds from the row's creation in a shown window to its first ready tile; negative when
// none got ready.
double rowToFirstReadyTile() {
    const QString origin = server->url(QString()).toString();
    egd::VideoRowController controller;
    QQuickView view(engine, nullptr);
    view.setInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(&controller)},
                               {QStringLiteral("videoUrls"), QStringList{origin + "/watch?v=abcdefghijk"}}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 390);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return -1;
    QElapsedTimer timer;
    timer.start();
    view.setSource(egd::uiQmlUrl(QStringLiteral("VideoRow.qml")));
    if (!QTest::qWaitFor([&] { return view.rootObject() && anyCoverHidden(view.rootObject()); }, 60000))
        return -1;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void BM_VideoRowToFirstReadyTile(benchmark::State& state) {
    std::vector<double> warm;
    double cold = -1;
    for (auto _ : state) {
        const double ms = rowToFirstReadyTile();
        if (ms < 0) {
            state.SkipWithError("no tile got ready within a minute");
            return;
        }
        if (cold < 0)
            cold = ms;
        else
            warm.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::sort(warm.begin(), warm.end());
    state.counters["cold_ms"] = cold;
    state.counters["warm_median_ms"] = warm.empty() ? 0 : warm[warm.size() / 2];
}
BENCHMARK(BM_VideoRowToFirstReadyTile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    egd::testing::useAppFolders(home);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt WebEngine headless, as root, without a GPU; no host but 127.0.0.1 resolves.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--no-sandbox --disable-gpu --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    egd::AppResources::installControlsStyle();

    LocalHttpServer localService;
    if (!localService.start())
        return 1;
    localService.route("/embed/abcdefghijk?enablejsapi=1&iv_load_policy=1&origin=http%3A%2F%2Fegd.invalid",
                       LocalHttpServer::Response{200, embedPage, 0, true, "text/html"});
    server = &localService;
    egd::KeyValueStore::shared().setValue(QString::fromLatin1(egd::youtubeConsentKey), true);
    egd::KeyValueStore::shared().setValue(QString::fromLatin1(egd::VideoRowController::serviceHostKey),
                                          localService.url(QString()).toString());
    QQmlEngine qmlEngine;
    egd::registerUiTypes(qmlEngine);
    engine = &qmlEngine;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine = nullptr;
    return 0;
}
