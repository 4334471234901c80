// Calculations share nothing: many run at once on several threads and each gives exactly what
// it gives alone.
#include "SolveTexts.h"
#include "output/LatexWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace egd {
namespace {

// Requests of every mode and missing field, with fractions, constants, decimals to expand,
// input errors and a translated catalogue, so that every kind of step and state is exercised.
std::vector<CalculationRequest> mixedRequests() {
    // Fourteen field sets: each position left empty, fractions, the constants π and e, a negative
    // denominator, and three kinds of input error. With three modes and with or without a
    // catalogue, they make 84 requests.
    const std::array<std::array<std::string, 4>, 14> texts = {{
        {"", "100", "200", "5"},
        {"2", "", "800", "3"},
        {"1/2", "3", "", "3"},
        {"2", "100", "200", ""},
        {"1/20", "", "441", "2"},
        {"0.05", "100", "", "2"},
        {"5", "100", "200", ""},
        {"2π", "1", "", "2"},
        {"1.5/2", "3/e", "", "4"},
        {"6/-4", "100", "", "3"},
        {"", "1", "-8", "3"},
        {"", "", "800", "3"},    // too few fields
        {"2", "1/2/3", "", "3"}, // two slashes
        {"xy", "100", "", "3"},  // two variables
    }};
    // Every key comes back prefixed with "de:", so each title differs from the untranslated run.
    // One shared catalogue is reused by all translated requests.
    const auto german = std::make_shared<const TextCatalogue>(
        [](const std::string& key, const std::string&) { return "de:" + key; });
    std::vector<CalculationRequest> requests;
    // The translated request follows its plain twin, so both variants sit side by side in the
    // list.
    for (const GrowthMode mode : {GrowthMode::factor, GrowthMode::rate, GrowthMode::percentage})
        for (const auto& fields : texts) {
            requests.push_back(test::requestFor(mode, fields));
            CalculationRequest translated = test::requestFor(mode, fields);
            translated.texts = german;
            requests.push_back(std::move(translated));
        }
    return requests;
}

// Compares the bytes of the two doubles. 0.0 and -0.0 therefore count as different, and two
// identical NaNs count as the same, unlike with ==.
bool sameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Everything a caller sees of an outcome, compared exactly (doubles bit for bit).
testing::AssertionResult sameOutcome(const CalculationOutcome& a, const CalculationOutcome& b) {
    // The checks run in order: errors, step list, first step, cleaned summary, solved value,
    // charts. The first difference found is the one reported.
    if (a.errorCode != b.errorCode || a.errorIds != b.errorIds)
        return testing::AssertionFailure()
               << "errors differ: " << a.errorCode.value_or("-") << " / " << b.errorCode.value_or("-");
    if (a.solutionSteps != b.solutionSteps)
        return testing::AssertionFailure() << "steps differ";
    if (a.latexString != b.latexString)
        return testing::AssertionFailure() << "first step differs";
    if (a.latexString && LatexWriter::cleanLatex(*a.latexString) != LatexWriter::cleanLatex(*b.latexString))
        return testing::AssertionFailure() << "summary differs";
    // The solved value needs the same presence, the same symbol and the same bits.
    if (a.solved.has_value() != b.solved.has_value() ||
        (a.solved && (a.solved->symbol != b.solved->symbol || !sameDouble(a.solved->value, b.solved->value))))
        return testing::AssertionFailure() << "result differs";
    if (a.chartSteps.has_value() != b.chartSteps.has_value())
        return testing::AssertionFailure() << "chart presence differs";
    if (!a.chartSteps)
        return testing::AssertionSuccess();
    if (a.chartSteps->size() != b.chartSteps->size())
        return testing::AssertionFailure() << "chart count differs";
    for (std::size_t i = 0; i < a.chartSteps->size(); ++i) {
        const ChartStep& x = (*a.chartSteps)[i];
        const ChartStep& y = (*b.chartSteps)[i];
        if (x.size() != y.size())
            return testing::AssertionFailure() << "chart " << i << " data count differs";
        for (std::size_t k = 0; k < x.size(); ++k) {
            const auto& p = static_cast<const CommonSplineChartData&>(*x[k]);
            const auto& q = static_cast<const CommonSplineChartData&>(*y[k]);
            // Each chart entry must match in type, title, name, colour, frame ratio and every
            // point, bit for bit.
            bool same = p.chartDataType() == q.chartDataType() && p.chartTitle == q.chartTitle &&
                        p.dataName == q.dataName && p.chartColorHexCode == q.chartColorHexCode &&
                        sameDouble(p.frameRatio, q.frameRatio) && p.dataSet.size() == q.dataSet.size();
            for (std::size_t n = 0; same && n < p.dataSet.size(); ++n)
                same = sameDouble(p.dataSet[n][0], q.dataSet[n][0]) &&
                       sameDouble(p.dataSet[n][1], q.dataSet[n][1]);
            if (!same)
                return testing::AssertionFailure() << "chart " << i << " differs";
        }
    }
    return testing::AssertionSuccess();
}

// The expected outcomes come from solving one request after another, before any thread starts.
TEST(ConcurrentSolve, ThreadsGiveTheOutcomesOfOneAfterTheOther) {
    const std::vector<CalculationRequest> requests = mixedRequests();
    std::vector<CalculationOutcome> expected;
    for (const CalculationRequest& request : requests)
        expected.push_back(solve(request));

    constexpr int kThreads = 4;
    constexpr int kRounds = 40;
    std::vector<std::vector<CalculationOutcome>> got(kThreads);
    // Each thread waits on the latch until all four have arrived, so they start together and their
    // solves overlap.
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value, so each thread keeps its own index while the vectors are shared
        // by reference; each thread writes only got[t].
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            // Each thread walks the requests from its own offset, so different requests overlap.
            for (int round = 0; round < kRounds; ++round)
                for (std::size_t i = 0; i < requests.size(); ++i)
                    got[t].push_back(solve(requests[(i + t * 7) % requests.size()]));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(got[t].size(), requests.size() * kRounds);
        int mismatches = 0;
        // Reporting stops after five mismatches per thread, to keep a failure readable.
        for (std::size_t n = 0; n < got[t].size() && mismatches < 5; ++n) {
            // Undoes each thread's offset. With 84 requests, thread 2 at n = 0 solved request (0 +
            // 14) mod 84 = 14.
            const std::size_t i = (n % requests.size() + t * 7) % requests.size();
            const testing::AssertionResult same = sameOutcome(got[t][n], expected[i]);
            if (!same) {
                ++mismatches;
                ADD_FAILURE() << "thread " << t << ", request " << i << ": " << same.message();
            }
        }
    }
}

// One catalogue, held by shared pointer, is read from two threads at the same time. Each of the
// 400 solves must equal the single-threaded outcome.
TEST(ConcurrentSolve, OneCatalogueServesEveryThread) {
    const auto texts = std::make_shared<const TextCatalogue>([](const std::string& key, const std::string&) {
        return key == "Result" ? std::string("Ergebnis") : std::string();
    });
    CalculationRequest request = test::requestFor(GrowthMode::percentage, {"5", "100", "", "3"});
    request.texts = texts;
    const CalculationOutcome alone = solve(request);
    ASSERT_EQ(alone.solutionSteps->back().title, "Ergebnis");

    // Atomic, because both threads may increment the counter at once.
    std::atomic<int> different = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i)
                if (!sameOutcome(solve(request), alone))
                    ++different;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(different, 0);
}

} // namespace
} // namespace egd
