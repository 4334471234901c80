/*
 * Checks the exact-fraction arithmetic on Digit values: sums, products, quotients, powers and
 * cancelling to lowest terms. Each result is compared field by field against an expected
 * numerator, denominator and constant lists, and its value against the same operation done on
 * plain doubles. Small builders make Digits with constants or a variable, Expected and expectDigit
 * hold the comparison, and parameterised suites feed tables of cases through one test body each.
 * Plain tests cover absent operands, variables, division by zero, the overflow fallback and the
 * approximate flag.
 */
#include "output/FractionArithmetic.h"
#include "ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace egd;
using egd::test::CaseName;

namespace {

using Constants = std::vector<NaturalConstant>;
// Shared so that the operands in the case tables and the expected constant lists name the same
// constants.
const NaturalConstant& pi = NaturalConstant::pi();
const NaturalConstant& e = NaturalConstant::e();

// Builds z over n through makeDigit, then replaces both constant lists; with the defaults the
// Digit carries no constants at all.
Digit digit(double z, double n, Constants zc = {}, Constants nc = {}) {
    Digit d = makeDigit(z, n);
    d.zConstants = std::move(zc);
    d.nConstants = std::move(nc);
    return d;
}

// Builds z times a named variable raised to power, always over denominator 1; makeDigit supplies
// every other field.
Digit variable(double z, const std::string& name, double power) {
    Digit d = makeDigit(z, 1);
    d.zVariable = name;
    d.powerOfZVariable = power;
    return d;
}

// An expected Digit: coefficients and constants; the value is checked separately.
struct Expected {
    // z and n are compared with EXPECT_EQ, so they must be the exact doubles the arithmetic
    // yields, such as 1 + M_PI for a folded sum.
    double z;
    double n;
    Constants zc = {};
    Constants nc = {};
};

// ASSERT_TRUE ends only this helper, not the calling test, when the result is empty; value,
// variable and the approximate flag are not compared here.
void expectDigit(const std::optional<Digit>& actual, const Expected& expected) {
    ASSERT_TRUE(actual.has_value());
    EXPECT_EQ(*actual->z, expected.z);
    EXPECT_EQ(actual->n, expected.n);
    EXPECT_EQ(actual->zConstants, expected.zc);
    EXPECT_EQ(actual->nConstants, expected.nc);
}

// divideDecimal calls the same divideDigits as divide, only in FractionMode::decimal.
enum class Op { add, multiply, divide, divideDecimal };

struct OperationCase {
    const char* name;
    Op op;
    Digit a;
    Digit b;
    Expected expected;
};

class Operation : public testing::TestWithParam<OperationCase> {};

// Runs the operation once on Digits and once on their plain double values; the Digit result must
// match the expected fields, and its own value must agree with the double result.
TEST_P(Operation, GivesExactResultWithTheRightValue) {
    const OperationCase& c = GetParam();
    // The mode reaches only the division branch; add and multiply ignore it.
    const FractionMode mode = c.op == Op::divideDecimal ? FractionMode::decimal : FractionMode::exact;
    std::optional<Digit> result;
    double value = 0;
    switch (c.op) {
    case Op::add:
        result = FractionArithmetic::addDigits(c.a, c.b);
        value = *digitValue(c.a) + *digitValue(c.b);
        break;
    case Op::multiply:
        result = FractionArithmetic::multiplyDigits(c.a, c.b);
        value = *digitValue(c.a) * *digitValue(c.b);
        break;
    case Op::divide:
    case Op::divideDecimal:
        result = FractionArithmetic::divideDigits(c.a, c.b, mode);
        value = *digitValue(c.a) / *digitValue(c.b);
        break;
    }
    expectDigit(result, c.expected);
    // Needed because a failed ASSERT inside expectDigit returns from expectDigit only, so without
    // this check an empty result would be dereferenced here.
    if (result) {
        // The tolerance is relative, 1e-12 of the value; for a zero result, as in sumToZero, it is
        // zero and the values must be equal.
        EXPECT_NEAR(*digitValue(*result), value, 1e-12 * std::fabs(value));
    }
}

// sumNotReduced shows that addition leaves 1/4 + 3/4 as 4/4 without cancelling, while product
// shows 2/3 · 3/4 coming out reduced to 1/2. unlikeConstantsFolded shows pi + 1 turning into the
// plain number 1 + M_PI over 1, and zeroTakesOthersConstants shows 0 + 3/e keeping e below.
// quotientReduced gives (1/2) : (3/4) = 4/6 = 2/3, quotientNegative moves the sign up to give
// -2/3, and quotientDecimalMode gives 0.25 over 1 instead of 1/4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Operation,
    testing::Values(
        OperationCase{"halfPlusThird", Op::add, digit(1, 2), digit(1, 3), {5, 6}},
        OperationCase{"sumNotReduced", Op::add, digit(1, 4), digit(3, 4), {4, 4}},
        OperationCase{"sumToZero", Op::add, digit(2, 3), digit(-2, 3), {0, 1}},
        OperationCase{"negativeDenominatorMovesUp", Op::add, digit(1, -2), digit(0, 1), {-1, 2}},
        OperationCase{"likeConstantsKept", Op::add, digit(1, 2, {pi}), digit(1, 3, {pi}), {5, 6, {pi}}},
        OperationCase{"unlikeConstantsFolded", Op::add, digit(1, 1, {pi}), digit(1, 1), {1 + M_PI, 1}},
        OperationCase{
            "zeroTakesOthersConstants", Op::add, digit(0, 1), digit(3, 1, {}, {e}), {3, 1, {}, {e}}},
        OperationCase{"product", Op::multiply, digit(2, 3), digit(3, 4), {1, 2}},
        OperationCase{"productZero", Op::multiply, digit(0, 3, {pi}), digit(3, 4), {0, 1}},
        OperationCase{"productConstants", Op::multiply, digit(1, 2, {pi}), digit(3, 1, {e}), {3, 2, {pi, e}}},
        // 3/e times 2 is 6/e: denominator constants count even without numerator ones
        OperationCase{"productKeepsDenominatorConstant",
                      Op::multiply,
                      digit(3, 1, {}, {e}),
                      digit(2, 1),
                      {6, 1, {}, {e}}},
        OperationCase{"quotientDivisible", Op::divide, digit(6, 5), digit(3, 5), {2, 1}},
        OperationCase{"quotientReduced", Op::divide, digit(1, 2), digit(3, 4), {2, 3}},
        OperationCase{"quotientNegative", Op::divide, digit(1, 2), digit(-3, 4), {-2, 3}},
        OperationCase{"quotientDecimalMode", Op::divideDecimal, digit(1, 1), digit(4, 1), {0.25, 1}},
        OperationCase{"quotientZero", Op::divide, digit(0, 1), digit(4, 1), {0, 1}},
        // 3/e : 100 must stay over e, or a final value typed as 3/e is divided as 3
        OperationCase{"quotientKeepsDenominatorConstant",
                      Op::divide,
                      digit(3, 1, {}, {e}),
                      digit(100, 1),
                      {3, 100, {}, {e}}},
        OperationCase{"quotientConstantsCancel", Op::divide, digit(2, 1, {pi}), digit(1, 1, {pi}), {2, 1}},
        OperationCase{
            "quotientConstantMovesDown", Op::divide, digit(2, 1), digit(1, 1, {pi}), {2, 1, {}, {pi}}},
        // π·π : π keeps one π
        OperationCase{"quotientCancelsOneOccurrence",
                      Op::divide,
                      digit(1, 1, {pi, pi}),
                      digit(1, 1, {pi}),
                      {1, 1, {pi}}}),
    CaseName());

// An absent numerator makes every operation return nothing, and so does adding a variable term to
// a plain number or to the same variable at another power, since only like terms are summed.
TEST(FractionArithmetic, MissingOperandsAndUnlikeTermsGiveNone) {
    const Digit absent = makeDigit(std::nullopt, 1);
    EXPECT_FALSE(FractionArithmetic::addDigits(absent, digit(1, 1)));
    EXPECT_FALSE(FractionArithmetic::multiplyDigits(digit(1, 1), absent));
    EXPECT_FALSE(FractionArithmetic::divideDigits(absent, digit(1, 1), FractionMode::exact));
    EXPECT_FALSE(FractionArithmetic::powerOfDigit(absent, 2));
    EXPECT_FALSE(FractionArithmetic::addDigits(variable(2, "x", 1), digit(3, 1)));
    EXPECT_FALSE(FractionArithmetic::addDigits(variable(2, "x", 1), variable(3, "x", 2)));
}

// Products join variables: equal names add their powers (x² · x gives x³ with coefficient 6), and
// different names are joined into one name with power 1. A sum of like terms keeps the variable
// and adds the coefficients.
TEST(FractionArithmetic, VariablesOfProducts) {
    auto product = FractionArithmetic::multiplyDigits(variable(2, "x", 1), digit(3, 1));
    EXPECT_EQ(product->zVariable, "x");
    EXPECT_EQ(product->powerOfZVariable, 1);
    product = FractionArithmetic::multiplyDigits(variable(2, "x", 2), variable(3, "x", 1));
    EXPECT_EQ(product->zVariable, "x");
    EXPECT_EQ(product->powerOfZVariable, 3);
    EXPECT_EQ(*product->z, 6);
    product = FractionArithmetic::multiplyDigits(variable(2, "x", 2), variable(3, "y", 1));
    EXPECT_EQ(product->zVariable, "xy");
    EXPECT_EQ(product->powerOfZVariable, 1);
    auto sum = FractionArithmetic::addDigits(variable(2, "x", 1), variable(3, "x", 1));
    EXPECT_EQ(sum->zVariable, "x");
    EXPECT_EQ(*sum->z, 5);
}

// Division by zero is not refused: in exact mode 5/1 : 0/1 gives denominator 0, whose value is
// infinite, and in decimal mode the numerator itself becomes infinite.
TEST(FractionArithmetic, DivisionByZeroFollowsTheArithmetic) {
    auto quotient = FractionArithmetic::divideDigits(digit(5, 1), digit(0, 1), FractionMode::exact);
    ASSERT_TRUE(quotient);
    EXPECT_EQ(quotient->n, 0);
    EXPECT_TRUE(std::isinf(*digitValue(*quotient)));
    quotient = FractionArithmetic::divideDigits(digit(5, 1), digit(0, 1), FractionMode::decimal);
    EXPECT_TRUE(std::isinf(*quotient->z));
}

// divisor is the factor both sides were divided by, and latex is the expected rendered step; an
// empty latex turns that comparison off.
struct CancelCase {
    const char* name;
    Digit d;
    std::optional<Expected> expected; // absent: already in lowest terms
    std::int64_t divisor = 0;
    const char* latex = "";
};

class CancelDown : public testing::TestWithParam<CancelCase> {};

// A nullopt expectation means cancelDown must return nothing; otherwise the reduced Digit, the
// divisor and, when given, the LaTeX step are checked.
TEST_P(CancelDown, ReducesToLowestTerms) {
    const CancelCase& c = GetParam();
    auto result = FractionArithmetic::cancelDown(c.d);
    if (!c.expected) {
        EXPECT_FALSE(result.has_value());
        return;
    }
    ASSERT_TRUE(result.has_value());
    expectDigit(result->digit, *c.expected);
    EXPECT_EQ(result->divisor, c.divisor);
    if (*c.latex) {
        EXPECT_EQ(result->latex, c.latex);
    }
}

// Used by the infinite cases, where cancelDown must return nothing instead of searching for a
// divisor.
constexpr double kInf = std::numeric_limits<double>::infinity();

// sixTwelfths divides both sides by 6 to give 1/2, and negativeDenominator divides 6/-4 by -2, so
// the sign moves up to give -3/2. zeroNumerator reduces 0/5 to 0/1 with divisor 5, and
// commonConstant cancels pi from both sides with divisor 1. Fractions already in lowest terms,
// whole numbers, coefficients below 1 and infinite or 1e19-sized values all give nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CancelDown,
    testing::Values(CancelCase{"sixTwelfths", digit(6, 12), Expected{1, 2}, 6,
                               "\\frac{6 : 6}{12 : 6} =  \\frac{1}{2}"},
                    CancelCase{"negativeDenominator", digit(6, -4), Expected{-3, 2}, -2,
                               "\\frac{6 : (-2)}{(-4) : (-2)} =  \\left(-\\frac{3}{2}\\right)"},
                    CancelCase{"lowestTerms", digit(5, 7), std::nullopt},
                    CancelCase{"zeroNumerator", digit(0, 5), Expected{0, 1}, 5},
                    CancelCase{"commonConstant", digit(2, 1, {pi}, {pi}), Expected{2, 1}, 1,
                               "\\frac{2\\pi : \\pi}{\\pi : \\pi} =  2"},
                    CancelCase{"wholeNumber", digit(4, 1), std::nullopt},
                    // both coefficients below 1: no common divisor, and never a division by zero
                    CancelCase{"bothBelowOne", digit(0.3, 0.5), std::nullopt},
                    CancelCase{"infiniteNumerator", digit(kInf, 2), std::nullopt},
                    CancelCase{"hugeNumerator", digit(1e19, 2), std::nullopt},
                    CancelCase{"infiniteDenominator", digit(4, kInf), std::nullopt}),
    CaseName());

struct PowerCase {
    const char* name;
    Digit d;
    // p may be fractional; value is the expected double value of the whole power, constants
    // included.
    double p;
    double value;
};

class Power : public testing::TestWithParam<PowerCase> {};

// Only the value is compared, with a relative 1e-12 tolerance, and numerator and denominator must
// both stay finite; the overflowing and underflowing cases depend on this.
TEST_P(Power, RaisesTheWholeValue) {
    const PowerCase& c = GetParam();
    auto power = FractionArithmetic::powerOfDigit(c.d, c.p);
    ASSERT_TRUE(power.has_value());
    EXPECT_TRUE(std::isfinite(*power->z));
    EXPECT_TRUE(std::isfinite(power->n));
    EXPECT_NEAR(*digitValue(*power), c.value, 1e-12 * std::fabs(c.value));
}

// (21/20)^3 = 9261/8000 = 1.157625. overflowingFraction needs the result carried as a value near
// 1.05^300, because 21^300 and 20^300 are each past the largest double. underflowingFraction needs
// (1e-200)^2 and (3e-200)^2, both below the smallest double, not to collapse to 0/0. (1/4)^0.5 =
// 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Power,
    testing::Values(PowerCase{"whole", digit(2, 1), 3, 8}, PowerCase{"fraction", digit(21, 20), 3, 1.157625},
                    // (2π)^2, not 2^2·π
                    PowerCase{"constantRaisedToo", digit(2, 1, {pi}), 2, 4 * M_PI* M_PI},
                    PowerCase{"constantInDenominator", digit(3, 1, {}, {e}), 2, 9 / (M_E * M_E)},
                    // 21^300 and 20^300 overflow while 1.05^300 does not
                    PowerCase{"overflowingFraction", digit(21, 20), 300, std::pow(1.05, 300)},
                    PowerCase{"underflowingFraction", digit(1e-200, 3e-200), 2, 1.0 / 9},
                    PowerCase{"rootOfFraction", digit(1, 4), 0.5, 0.5}),
    CaseName());

// A small whole power of a fraction stays exact: (21/20)^2 keeps 441/400 rather than 1.1025 over
// 1.
TEST(FractionArithmetic, PowerKeepsExactFractions) {
    auto power = FractionArithmetic::powerOfDigit(digit(21, 20), 2);
    EXPECT_EQ(*power->z, 441);
    EXPECT_EQ(power->n, 400);
}

// When a numerator or denominator would overflow, the operations fall back to the plain value
// instead of failing.
TEST(FractionArithmetic, OverflowingProductsAndQuotientsFallBackToTheValue) {
    // 1e200 · 1e200 is 1e400, past the largest double, so the product is the value 1e100 over 1;
    // the tolerance 1e88 is relative 1e-12.
    auto product = FractionArithmetic::multiplyDigits(digit(1e200, 1e150), digit(1e200, 1e150));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->n, 1);
    EXPECT_NEAR(*product->z, 1e100, 1e88);

    auto quotient =
        FractionArithmetic::divideDigits(digit(1e300, 1e300), digit(1, 1e10), FractionMode::exact);
    ASSERT_TRUE(quotient);
    EXPECT_NEAR(*digitValue(*quotient), 1e10, 1e-2);

    // The common denominator 1e200 · 3e200 would overflow, so only the value 1/1e200 + 1/3e200 =
    // 4/3e200 is checked.
    auto sum = FractionArithmetic::addDigits(digit(1, 1e200), digit(1, 3e200));
    ASSERT_TRUE(sum);
    EXPECT_NEAR(*digitValue(*sum), 4.0 / 3e200, 1e-212);
}

} // namespace

namespace {

// Whether a result still holds exact whole numbers or a value that arithmetic rounded: only the
// latter may be written with rounded digits.
struct ExactnessCase {
    const char* name;
    std::optional<Digit> result;
    bool approximate;
};

class Exactness : public testing::TestWithParam<ExactnessCase> {};

// Each result is computed while the case table is built, before any test runs; the test only reads
// its approximate flag.
TEST_P(Exactness, MarksRoundedValuesApproximate) {
    const ExactnessCase& c = GetParam();
    ASSERT_TRUE(c.result.has_value());
    EXPECT_EQ(c.result->approximate, c.approximate);
}

// 7^15 = 4747561509943 and 3^15 = 14348907 lie within 2^53, the range where a double holds every
// whole number, while 7^40 does not. A fractional power, a power with pi and a decimal quotient
// are rounded. 150 · 4747561509943/14348907 stays exact, but 2^40 · 2^20 gives a numerator 2^60,
// beyond 2^53. Any operand built by approximateDigit makes the sum or product approximate.
INSTANTIATE_TEST_SUITE_P(
    Cases, Exactness,
    testing::Values(
        ExactnessCase{"WholePowerOfFraction", FractionArithmetic::powerOfDigit(digit(7, 3), 15), false},
        ExactnessCase{"PowerBeyondExactWholes", FractionArithmetic::powerOfDigit(digit(7, 3), 40), true},
        ExactnessCase{"FractionalPower", FractionArithmetic::powerOfDigit(digit(16, 1), 0.5), true},
        ExactnessCase{"PowerOfPi", FractionArithmetic::powerOfDigit(digit(2, 1, {pi}), 2), true},
        ExactnessCase{"ExactProduct",
                      FractionArithmetic::multiplyDigits(digit(150, 1), digit(4747561509943, 14348907)),
                      false},
        ExactnessCase{"ProductWithApproximate",
                      FractionArithmetic::multiplyDigits(digit(2, 1), approximateDigit(523686540179147)),
                      true},
        ExactnessCase{"ProductBeyondExactWholes",
                      FractionArithmetic::multiplyDigits(digit(0x1p40, 3), digit(0x1p20, 7)), true},
        ExactnessCase{"ExactQuotient",
                      FractionArithmetic::divideDigits(digit(1, 2), digit(3, 4), FractionMode::exact), false},
        ExactnessCase{"DecimalQuotient",
                      FractionArithmetic::divideDigits(digit(1, 1), digit(3, 1), FractionMode::decimal),
                      true},
        ExactnessCase{"SumWithApproximate",
                      FractionArithmetic::addDigits(digit(1, 1), approximateDigit(0.05)), true},
        ExactnessCase{"ExactSum", FractionArithmetic::addDigits(digit(1, 1), digit(1, 20)), false}),
    CaseName());

} // namespace
