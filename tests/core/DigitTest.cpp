/*
 * Tests the Digit fraction: digitValue of makeDigit(first, second) with NaturalConstant lists
 * attached, the exact bits of the pi and e constants, and copies that share nothing. Values are
 * compared exactly wherever one rounding path is expected, for example 1/2 with pi gives
 * 1.5707963267948966. The one case where the constants appear on both sides uses an approximate
 * comparison.
 */
#include "number/Digit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

using namespace egd;

// The exact bit patterns are pinned, so any change in how the constants are produced shows up as a
// failure.
TEST(Digit, ConstantsHaveExactBitPatterns) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(NaturalConstant::pi().value), 0x400921FB54442D18u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(NaturalConstant::e().value), 0x4005BF0A8B145769u);
    EXPECT_FALSE(NaturalConstant::pi() == NaturalConstant::e());
}

// With pi in both constant lists, 3/4 comes out only to within rounding, hence EXPECT_DOUBLE_EQ
// for that case.
TEST(Digit, ValueAppliesConstantsInOrder) {
    Digit halfPi = makeDigit(1, 2);
    halfPi.zConstants = {NaturalConstant::pi()};
    EXPECT_EQ(*digitValue(halfPi), 1.5707963267948966);

    Digit twoE = makeDigit(2, 1);
    twoE.zConstants = {NaturalConstant::e()};
    EXPECT_EQ(*digitValue(twoE), 5.43656365691809);

    Digit cancelled = makeDigit(3, 4);
    cancelled.zConstants = {NaturalConstant::pi()};
    cancelled.nConstants = {NaturalConstant::pi()};
    EXPECT_DOUBLE_EQ(*digitValue(cancelled), 0.75);
}

// With no first argument there is no value, even when constants are attached.
TEST(Digit, AbsentNumeratorHasNoValue) {
    Digit d = makeDigit(std::nullopt, 5);
    d.zConstants = {NaturalConstant::pi()};
    EXPECT_FALSE(digitValue(d).has_value());
}

// Changing the copy's fields and clearing its constant list must leave the source as it was.
TEST(Digit, CopyIsIndependent) {
    Digit source = makeDigit(2, 3);
    source.zConstants = {NaturalConstant::e()};
    Digit copy = source;
    copy.z = 7;
    copy.zConstants.clear();
    EXPECT_EQ(*source.z, 2);
    EXPECT_EQ(source.zConstants.size(), 1u);
}
