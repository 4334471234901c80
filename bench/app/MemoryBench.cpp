// Memory of egd-app as a user finds it: the resident (RSS) and proportional (PSS) size of its
// process tree, read from /proc, at two moments: 3 s after its first frame, and after a
// calculation with its solution page and chart followed by the history screen over 100 records
// (`--walk-through`). Each start is a new process with settings of its own. Under a real X server
// when Xvfb is installed (started here on a free display), else offscreen; the label says which.
// Beside the memory: the time to the first frame on that display, and which scene graph the app
// chose. PSS shares a library's pages among the processes mapping it, so it drops while other
// Qt programs run; RSS does not.
#include "HistoryFolder.h"
#include "VirtualDisplay.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int historySize = 100;
constexpr int settleMs = 3000;

struct Memory {
    double rssMb = 0;
    double pssMb = 0;
};

// The process and its children, from smaps_rollup (kB).
Memory treeMemory(qint64 pid) {
    QList<qint64> pids{pid};
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (children.open(QIODevice::ReadOnly)) {
        for (const QByteArray& child : children.readAll().split(' ')) {
            if (!child.trimmed().isEmpty())
                pids.append(child.trimmed().toLongLong());
        }
    }
    Memory memory;
    for (qint64 each : pids) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(each));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : rollup.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 2)
                continue;
            if (fields[0] == "Rss:")
                memory.rssMb += fields[1].toDouble() / 1024;
            else if (fields[0] == "Pss:")
                memory.pssMb += fields[1].toDouble() / 1024;
        }
    }
    return memory;
}

struct Run {
    double firstFrameMs = -1;
    Memory memory;
    QString backend;
};

// Starts egd-app with `argument`, waits for `line` on its standard output (then `settle` ms),
// reads the memory of its process tree and ends it.
Run runApp(const QString& program, const QString& argument, const QByteArray& line, int settle,
           const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {argument});
    Run run;
    QByteArray output;
    while (process.waitForReadyRead(20000)) {
        output += process.readAllStandardOutput();
        if (run.firstFrameMs < 0 && output.contains("first-frame"))
            run.firstFrameMs = double(timer.nsecsElapsed()) / 1e6;
        if (output.contains(line))
            break;
    }
    if (output.contains(line)) {
        QThread::msleep(settle);
        run.memory = treeMemory(process.processId());
    } else {
        run.firstFrameMs = -1;
    }
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
    }
    const QByteArray log = process.readAllStandardError();
    const qsizetype at = log.indexOf("egd.app.scenegraph: ");
    if (at >= 0)
        run.backend = QString::fromUtf8(log.mid(at + 20, log.indexOf('\n', at) - at - 20));
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.empty() ? 0 : values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void BM_AppMemory(benchmark::State& state) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/egd-app");
    if (!QFile::exists(program)) {
        state.SkipWithError("egd-app not built");
        return;
    }
    QTemporaryDir home;
    const QString configHome = home.path() + QStringLiteral("/config");
    if (!home.isValid() || !egd::bench::writeHistory(configHome, historySize)) {
        state.SkipWithError("could not write the history");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    VirtualDisplay display;
    if (display.start()) {
        env.insert(QStringLiteral("DISPLAY"), display.name());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());

    // One start first, so that none pays for a cold disk cache alone.
    runApp(program, QStringLiteral("--report-first-frame"), "first-frame", 0, env);
    std::vector<double> firstFrame, rssFirst, pssFirst, rssSolution, pssSolution;
    QString backend;
    for (auto _ : state) {
        const Run first =
            runApp(program, QStringLiteral("--report-first-frame"), "first-frame", settleMs, env);
        const Run walk = runApp(program, QStringLiteral("--walk-through"), "walk-through-done", 500, env);
        if (first.firstFrameMs < 0 || walk.firstFrameMs < 0) {
            state.SkipWithError("egd-app did not report its first frame or the walk-through");
            return;
        }
        firstFrame.push_back(first.firstFrameMs);
        rssFirst.push_back(first.memory.rssMb);
        pssFirst.push_back(first.memory.pssMb);
        rssSolution.push_back(walk.memory.rssMb);
        pssSolution.push_back(walk.memory.pssMb);
        backend = first.backend;
        state.SetIterationTime(first.firstFrameMs / 1000.0);
    }
    state.counters["first_frame_ms"] = median(firstFrame);
    state.counters["rss_first_content_mb"] = median(rssFirst);
    state.counters["pss_first_content_mb"] = median(pssFirst);
    state.counters["rss_solution_history_mb"] = median(rssSolution);
    state.counters["pss_solution_history_mb"] = median(pssSolution);
    state.SetLabel(QStringLiteral("%1; %2")
                       .arg(display.name().isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("Xvfb"),
                            backend.isEmpty() ? QStringLiteral("scene graph not reported") : backend)
                       .toStdString());
}
BENCHMARK(BM_AppMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
