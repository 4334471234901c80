#include "ChartImage.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace egd;

namespace {

ChartStep growthStep(double t) {
    auto data = std::make_shared<CommonSplineChartData>();
    data->dataName = "Result";
    for (int i = 0; i * 0.1 < t; ++i)
        data->dataSet.push_back({i * 0.1, std::pow(1.2, i * 0.1) * 1000});
    return {data};
}

// The chart row of a phone-wide share image at two pixels per point; the argument is t, so the
// curve has about 10·t points.
void renderChartRow(benchmark::State& state) {
    const ChartStep step = growthStep(static_cast<double>(state.range(0)));
    for (auto _ : state) {
        QImage image = renderChartImage(step, QSize(375, 375), SplineChartTheme::standard(false), 2.0);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(renderChartRow)->Arg(5)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
