// The main of the benchmarks that need only an application object: built once with
// QCoreApplication, and once (EGD_BENCH_GUI) with QApplication, as the chart draws through the
// widget layer, on the offscreen platform unless QT_QPA_PLATFORM names another.
#include <benchmark/benchmark.h>

#ifdef EGD_BENCH_GUI
#include <QApplication>
using BenchmarkApplication = QApplication;
#else
#include <QCoreApplication>
using BenchmarkApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
#ifdef EGD_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    BenchmarkApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
