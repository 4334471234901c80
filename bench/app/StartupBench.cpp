// Cold start to the first frame: egd-app started as a new process (offscreen) over a history
// of 1,000 calculations, until it reports its first rendered frame. Beside it, in the same run
// and interleaved with it, three yardsticks started the same way: the empty Qt Quick
// application (a QML engine showing a bare `Window`), the barest scene-graph window made in C++
// without a QML engine, and the smallest window of Qt Quick Controls in the Material style.
// Counters: the medians, and egd-app's ratio to each of the first two.
#include "HistoryFolder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

constexpr int historySize = 1000;

// Milliseconds from the start of the process to its "first-frame" line; negative on failure.
double timeToFirstFrame(const QString& program, const QStringList& arguments,
                        const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    double elapsed = -1;
    while (process.waitForReadyRead(10000)) {
        if (process.readAllStandardOutput().contains("first-frame")) {
            elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            break;
        }
    }
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(2000);
    }
    return elapsed;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Program {
    const char* counter;
    QString path;
    QStringList arguments;
    std::vector<double> times;
};

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const QString binDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    std::vector<Program> programs{
        {"app_median_ms",
         binDir + QStringLiteral("egd-app"),
         {QStringLiteral("--exit-after-first-frame")},
         {}},
        {"qml_window_median_ms", binDir + QStringLiteral("bench_app_qml_window"), {}, {}},
        {"scenegraph_window_median_ms", binDir + QStringLiteral("bench_app_bare_window"), {}, {}},
        {"material_median_ms", binDir + QStringLiteral("bench_app_material_window"), {}, {}},
    };
    for (const Program& program : programs) {
        if (!QFile::exists(program.path)) {
            state.SkipWithError("egd-app or a yardstick window not built");
            return;
        }
    }
    QTemporaryDir home;
    const QString configHome = home.path() + QStringLiteral("/config");
    if (!home.isValid() || !egd::bench::writeHistory(configHome, historySize)) {
        state.SkipWithError("could not write the history");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));

    // One start of each first, so that none pays for a cold disk cache alone.
    for (const Program& program : programs)
        timeToFirstFrame(program.path, program.arguments, env);

    for (auto _ : state) {
        for (Program& program : programs) {
            const double ms = timeToFirstFrame(program.path, program.arguments, env);
            if (ms < 0) {
                state.SkipWithError("a process did not report its first frame");
                return;
            }
            program.times.push_back(ms);
        }
        state.SetIterationTime(programs.front().times.back() / 1000.0);
    }
    std::vector<double> medians;
    for (const Program& program : programs) {
        medians.push_back(median(program.times));
        state.counters[program.counter] = medians.back();
    }
    state.counters["ratio_to_qml_window"] = medians[1] > 0 ? medians[0] / medians[1] : 0;
    state.counters["ratio_to_scenegraph_window"] = medians[2] > 0 ? medians[0] / medians[2] : 0;
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

} // namespace
