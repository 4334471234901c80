// The share image of a 16-step solution with its chart, drawn at twice the screen's pixels, the
// way the solution screen shares it. Target: at most 300 ms per image.
#include "ShareImageRenderer.h"
#include "solver/Solve.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

struct Solution {
    std::vector<egd::SolutionStep> steps;
    std::vector<egd::ChartStep> charts;
};

// Solving for the percentage from fractions writes the longest step list of the calculator;
// it is cut or repeated to exactly 16 steps.
Solution sixteenSteps() {
    const egd::CalculationOutcome outcome =
        egd::solve(egd::CalculationRequest{egd::GrowthMode::percentage,
                                           {{{std::nullopt, "arpTextField"},
                                             {"3/4", "n0TextField"},
                                             {"27/8", "nTTextField"},
                                             {"5/2", "tTextField"}}},
                                           nullptr});
    Solution solution;
    const auto& steps = outcome.solutionSteps.value_or(std::vector<egd::SolutionStep>{});
    for (std::size_t i = 0; !steps.empty() && solution.steps.size() < 16; ++i)
        solution.steps.push_back(steps[i % steps.size()]);
    solution.charts = outcome.chartSteps.value_or(std::vector<egd::ChartStep>{});
    return solution;
}

void BM_ShareImage(benchmark::State& state) {
    const Solution solution = sixteenSteps();
    if (solution.steps.size() != 16 || solution.charts.empty()) {
        state.SkipWithError("the calculation gave no steps or no chart");
        return;
    }
    const egd::ShareImageRenderer renderer(egd::ShareImageStyle::standard(false), 390, 2.0);
    for (auto _ : state) {
        QImage image = renderer.render(solution.steps, solution.charts);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_ShareImage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A solution whose formulas were never typeset: each pass writes new texts, so nothing comes
// from the layout cache (the command line's case; the app has typeset them for the screen).
void BM_ShareImageUncached(benchmark::State& state) {
    const Solution solution = sixteenSteps();
    if (solution.steps.size() != 16 || solution.charts.empty()) {
        state.SkipWithError("the calculation gave no steps or no chart");
        return;
    }
    const egd::ShareImageRenderer renderer(egd::ShareImageStyle::standard(false), 390, 2.0);
    long pass = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<egd::SolutionStep> steps = solution.steps;
        for (egd::SolutionStep& step : steps)
            step.latexString += "\\quad " + std::to_string(++pass);
        state.ResumeTiming();
        QImage image = renderer.render(steps, solution.charts);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_ShareImageUncached)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
