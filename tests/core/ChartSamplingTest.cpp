/*
 * Tests GrowthCurveSampling::sample(a, n0, t), which gives either no chart or points {x, n0·a^x}
 * that start at (0, n0) and stop below t. The cases show a step of 0.1 while t is at most 1000 (t
 * = 5 gives 50 points ending at 4.9). Past that, the points are capped at kMaxPoints and the step
 * widens to t/10000, so t = 2000 gives a step of 0.2 and a last x of 1999.8. A t that is not
 * finite, or a value overflowing to +infinity before the end, removes the chart. Underflow to 0
 * and -infinity stay in the curve.
 */
#include "chart/GrowthCurveSampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace egd {
namespace {

// Values of t that are not finite; each must give no chart.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct SamplingCase {
    const char* name;
    // The curve parameters handed to sample.
    double a, n0, t;
    bool hasChart;
    std::size_t count; // points, when there is a chart
    double lastX;      // x of the last point, when there is one
};

class ChartSampling : public ::testing::TestWithParam<SamplingCase> {};

// Checks every chart that is present: the count, the bound of kMaxPoints, a first point of (0,
// n0), a last x below t, and strictly increasing x.
TEST_P(ChartSampling, CountAndExtent) {
    const auto& c = GetParam();
    const auto points = GrowthCurveSampling::sample(c.a, c.n0, c.t);
    ASSERT_EQ(points.has_value(), c.hasChart);
    if (!points)
        return;
    EXPECT_EQ(points->size(), c.count);
    EXPECT_LE(points->size(), std::size_t(GrowthCurveSampling::kMaxPoints));
    if (points->empty())
        return;
    EXPECT_EQ(points->front()[0], 0.0);
    EXPECT_EQ(points->front()[1], c.n0);
    EXPECT_DOUBLE_EQ(points->back()[0], c.lastX);
    EXPECT_LT(points->back()[0], c.t);
    for (std::size_t i = 1; i < points->size(); ++i)
        ASSERT_LT((*points)[i - 1][0], (*points)[i][0]) << "x must increase at " << i;
}

// A t of zero or below still gives a chart, but with no points. t = 0.05 keeps only x = 0. Base 10
// up to 308.2 stays finite, while 10^400 would overflow.
INSTANTIATE_TEST_SUITE_P(
    Curves, ChartSampling,
    ::testing::Values(SamplingCase{"Growth5", 1.2, 1000, 5, true, 50, 4.9},
                      SamplingCase{"ShortTime", 1.2, 7, 0.05, true, 1, 0.0},
                      SamplingCase{"ZeroTime", 2, 1, 0, true, 0, 0},
                      SamplingCase{"NegativeTime", 2, 1, -3, true, 0, 0},
                      SamplingCase{"OverflowRemovesChart", 10, 1, 400, false, 0, 0},
                      SamplingCase{"EndsBeforeOverflow", 10, 1, 308.25, true, 3083, 308.2},
                      SamplingCase{"DecayKeepsUnderflow", 0.5, 1, 1000, true, 10000, 999.9},
                      SamplingCase{"NegativeInfinityStays", 10, -1, 309, true, 3090, 308.9},
                      // Bounded sampling: a t that is not finite has no chart, a long t a wider step.
                      SamplingCase{"InfiniteTime", 1, 5, kInf, false, 0, 0},
                      SamplingCase{"NegativeInfiniteTime", 0.5, 5, -kInf, false, 0, 0},
                      SamplingCase{"NaNTime", 1, 5, kNaN, false, 0, 0},
                      SamplingCase{"LongTimeWidensStep", 1, 5, 2000, true, 10000, 1999.8},
                      SamplingCase{"HugeTime", 0.9, 5, 1e300, true, 10000, 9999e296},
                      SamplingCase{"JustPastFixedStep", 1, 5, 1000.5, true, 10000, 9999 * 0.10005}),
    [](const auto& info) { return std::string(info.param.name); });

// x is exact at whole multiples, so point 10 is 1.0 and its value is 1000·1.2.
TEST(ChartSamplingPoints, ValuesAtExactMultiples) {
    const auto points = GrowthCurveSampling::sample(1.2, 1000, 5);
    ASSERT_TRUE(points);
    EXPECT_EQ((*points)[10][0], 1.0);
    EXPECT_DOUBLE_EQ((*points)[10][1], 1200.0);
    // x is i · 0.1, not a running sum of 0.1.
    EXPECT_EQ((*points)[3][0], 3 * 0.1);
    EXPECT_EQ((*points)[49][0], 49 * 0.1);
    EXPECT_DOUBLE_EQ((*points)[49][1], 1000 * std::pow(1.2, 4.9));
}

// With a negative factor the cases use only whole-number x: t = 3 gives x = 0, 1, 2 with values 1,
// -2, 4, as successive products of -2.
TEST(ChartSamplingPoints, NegativeFactorKeepsWholeNumberTimes) {
    const auto points = GrowthCurveSampling::sample(-2, 1, 3);
    ASSERT_TRUE(points);
    ASSERT_EQ(points->size(), 3u);
    const double expected[3][2] = {{0, 1}, {1, -2}, {2, 4}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*points)[i][0], expected[i][0]);
        EXPECT_EQ((*points)[i][1], expected[i][1]);
    }
}

// 0.5^1999.8 underflows to 0, and -1·10^308.9 becomes -infinity. Both stay as the last point.
TEST(ChartSamplingPoints, UnderflowAndNegativeInfinityStayInTheCurve) {
    auto decay = GrowthCurveSampling::sample(0.5, 1, 2000);
    ASSERT_TRUE(decay);
    EXPECT_EQ(decay->back()[1], 0.0);
    auto negative = GrowthCurveSampling::sample(10, -1, 309);
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->back()[1], -kInf);
}

} // namespace
} // namespace egd
