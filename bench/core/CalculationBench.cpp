// Targets on the 2-core build machine: a calculation including its chart (t <= 10) at most
// 20 µs median; a batch line at most 20 µs (50,000 problems per second).
#include "JsonReader.h"
#include "SolveOutput.h"
#include "solver/Solve.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

struct Problem {
    const char* name;
    int mode;
    std::array<const char*, 4> texts; // growth, N0, N(t), t
};

// Each mode with each missing quantity, t at most 10.
constexpr Problem kProblems[12] = {
    {"a/a", 0, {"", "100", "200", "5"}},    {"a/N0", 0, {"2", "", "800", "3"}},
    {"a/Nt", 0, {"3/2", "100", "", "10"}},  {"a/t", 0, {"2", "100", "800", ""}},
    {"r/r", 1, {"", "100", "200", "5"}},    {"r/N0", 1, {"1/20", "", "441", "2"}},
    {"r/Nt", 1, {"0.05", "100", "", "10"}}, {"r/t", 1, {"0.05", "100", "200", ""}},
    {"p/p", 2, {"", "100", "200", "5"}},    {"p/N0", 2, {"5", "", "441", "2"}},
    {"p/Nt", 2, {"5", "100", "", "10"}},    {"p/t", 2, {"5", "100", "200", ""}},
};

egd::CalculationOutcome calculate(const Problem& p) {
    constexpr std::array<const char*, 4> kFieldIds = {"arpTextField", "n0TextField", "nTTextField",
                                                      "tTextField"};
    egd::CalculationRequest request;
    request.mode = static_cast<egd::GrowthMode>(p.mode);
    for (std::size_t i = 0; i < kFieldIds.size(); ++i)
        request.fields[i] = {p.texts[i], kFieldIds[i]};
    return egd::solve(request);
}

void BM_Solve(benchmark::State& state) {
    const Problem& problem = kProblems[state.range(0)];
    state.SetLabel(problem.name);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate(problem));
}
BENCHMARK(BM_Solve)->DenseRange(0, 11)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(
    benchmark::kMicrosecond);

// The in-process work of one batch line, cycling through the twelve problems.
void BM_BatchLine(benchmark::State& state) {
    std::array<std::string, 12> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& p = kProblems[i];
        lines[i] = "{\"mode\":" + std::to_string(p.mode) + ",\"growth\":\"" + p.texts[0] + "\",\"n0\":\"" +
                   p.texts[1] + "\",\"nt\":\"" + p.texts[2] + "\",\"t\":\"" + p.texts[3] + "\"}";
    }
    std::string out;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto parsed = egd::cli::json::Reader::parse(lines[i]);
        const Problem& p = kProblems[i];
        out.clear();
        egd::cli::appendJson(out, calculate(p));
        benchmark::DoNotOptimize(parsed);
        benchmark::DoNotOptimize(out.data());
        i = (i + 1) % lines.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BatchLine)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
