// History store timings on a history of 10,000 records: one addCalculation, deleteCalculation
// and moveCalculation, each written to disk before it returns (targets: at most 50 ms), and
// creating the store from disk (at most 100 ms). For information: opening a store whose process
// was killed with a full journal beside the file (replayed, then folded into the file).
#include "CalculationHistory.h"
#include "KeyValueStore.h"
#include "StoreJournal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int historySize = 10'000;

egd::Calculation record(int i) {
    egd::Calculation c;
    c._latexString =
        QStringLiteral(R"(N\left(t\right) = %1 \cdot a^{5} \quad  a = 1 + \frac{20}{100})").arg(1000 + i);
    c.inputParameters = {{QStringLiteral("n0TextField"), QString::number(1000 + i)},
                         {QStringLiteral("nTTextField"), QString()},
                         {QStringLiteral("tTextField"), QStringLiteral("5")},
                         {QStringLiteral("arpTextField"), QStringLiteral("20")}};
    c.setupParameter = {{QStringLiteral("inputCalculationSelection"), qint64(2)},
                        {QStringLiteral("appKey"), QStringLiteral("EGD")}};
    return c;
}

// A store folder holding `historySize` records.
void fillHistory(const QString& folder) {
    egd::KeyValueStore store(folder);
    QVariantList stored;
    stored.reserve(historySize);
    for (int i = historySize - 1; i >= 0; --i)
        stored.append(record(i).dictionaryRepresentation());
    store.setValue(QStringLiteral("Calculations"), stored);
}

void BM_AddCalculation(benchmark::State& state) {
    QTemporaryDir dir;
    fillHistory(dir.path());
    egd::KeyValueStore store(dir.path());
    egd::CalculationHistory manager(store);
    int next = historySize;
    for (auto _ : state)
        manager.addCalculation(record(next++), true);
    state.counters["records"] = double(manager.count());
}
BENCHMARK(BM_AddCalculation)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_DeleteCalculation(benchmark::State& state) {
    QTemporaryDir dir;
    fillHistory(dir.path());
    egd::KeyValueStore store(dir.path());
    egd::CalculationHistory manager(store);
    manager.count();
    int position = 0;
    for (auto _ : state) {
        // Spread over the list; the history stays near 10,000 records over 30 iterations.
        manager.deleteCalculation(position);
        position = (position + 331) % manager.count();
    }
    state.counters["records"] = double(manager.count());
}
BENCHMARK(BM_DeleteCalculation)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_MoveCalculation(benchmark::State& state) {
    QTemporaryDir dir;
    fillHistory(dir.path());
    egd::KeyValueStore store(dir.path());
    egd::CalculationHistory manager(store);
    int from = 0;
    for (auto _ : state) {
        // A drag of one row a few places down, as the history screen does.
        manager.moveCalculation(from, from + 3);
        from = (from + 997) % (manager.count() - 3);
    }
    state.counters["records"] = double(manager.count());
}
BENCHMARK(BM_MoveCalculation)->Unit(benchmark::kMillisecond)->Iterations(30);

// Times opening the store and its history from copies of `files` (folder-relative names, copied
// from `source`) in a fresh folder each time, so nothing read before is reused.
void timeOpening(benchmark::State& state, const QString& source, const QStringList& files) {
    int loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<QTemporaryDir>();
        for (const QString& name : files)
            QFile::copy(QDir(source).filePath(name), QDir(folder->path()).filePath(name));
        state.ResumeTiming();
        auto store = std::make_unique<egd::KeyValueStore>(folder->path());
        auto manager = std::make_unique<egd::CalculationHistory>(*store);
        loaded = manager->count();
        benchmark::DoNotOptimize(loaded);
        state.PauseTiming();
        manager.reset();
        store.reset();
        folder.reset();
        state.ResumeTiming();
    }
    state.counters["records"] = loaded;
}

void BM_CreateStore(benchmark::State& state) {
    QTemporaryDir source;
    fillHistory(source.path());
    timeOpening(state, source.path(), {QString::fromLatin1(egd::KeyValueStore::defaultFileName)});
}
BENCHMARK(BM_CreateStore)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CreateStoreAfterKill(benchmark::State& state) {
    QTemporaryDir source;
    fillHistory(source.path());
    const QString name = QString::fromLatin1(egd::KeyValueStore::defaultFileName);
    const QString file = QDir(source.path()).filePath(name);
    {
        // The journal a killed process leaves when it is just short of being folded in (half the
        // file): single insertions, as addCalculation writes them.
        QFile plist(file);
        plist.open(QIODevice::ReadOnly);
        const QByteArray bytes = plist.readAll();
        QByteArray journal = egd::StoreJournal::header(egd::StoreJournal::baseHash(bytes));
        for (int i = historySize; journal.size() < bytes.size() / 2 - 2048; ++i)
            journal += egd::StoreJournal::record({egd::StoreChange::insertItem(
                QStringLiteral("Calculations"), 0, record(i).dictionaryRepresentation())});
        QFile out(file + QStringLiteral(".journal"));
        out.open(QIODevice::WriteOnly);
        out.write(journal);
    }
    timeOpening(state, source.path(), {name, name + QStringLiteral(".journal")});
}
BENCHMARK(BM_CreateStoreAfterKill)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
