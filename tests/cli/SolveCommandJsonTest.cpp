// The JSON pieces of `egd solve`: what is written is always valid JSON, and a batch line of any
// shape is read or refused without harm.
#include "JsonReader.h"
#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace egd::cli {
namespace {

// One string case: text is the raw byte input to appendString, json is the exact quoted output
// expected, and name becomes the test's suffix through the name generator below.
struct WriteCase {
    const char* name;
    std::string text;
    std::string json;
};

class JsonStringWriting : public ::testing::TestWithParam<WriteCase> {};

TEST_P(JsonStringWriting, EscapesAndRepairs) {
    std::string out;
    json::appendString(out, GetParam().text);
    EXPECT_EQ(out, GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, JsonStringWriting,
    ::testing::Values(WriteCase{"Plain", "N(t) = 2", "\"N(t) = 2\""},
                      WriteCase{"QuoteAndBackslash", "a\"\\cdot", "\"a\\\"\\\\cdot\""},
                      WriteCase{"ControlCharacters", std::string("\n\t\x01\0", 4),
                                "\"\\n\\t\\u0001\\u0000\""},
                      WriteCase{"Utf8Kept", "π · €", "\"π · €\""},
                      WriteCase{"StrayByte", "1\xff", "\"1\\ufffd\""},
                      WriteCase{"CutSequence", "\xcf", "\"\\ufffd\""},
                      WriteCase{"Overlong", "\xc0\xaf", "\"\\ufffd\\ufffd\""},
                      WriteCase{"Surrogate", "\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
                      WriteCase{"BeyondUnicode", "\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Finite values use the shortest digits that read back to the same double, so 0.1 stays "0.1" and
// 100 gets no ".0". NaN and the infinities have no JSON literal and are written as quoted names.
TEST(JsonNumberWriting, ShortestDigitsAndNamedSpecialValues) {
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},
        {1.148698354997035, "1.148698354997035"},
        {100, "100"},
        {-0.5, "-0.5"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<double>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
    };
    for (const auto& [x, expected] : cases) {
        std::string out;
        json::appendNumber(out, x);
        EXPECT_EQ(out, expected);
    }
}

struct ReadCase {
    const char* name;
    std::string line;
    bool ok;
};

class JsonLineReading : public ::testing::TestWithParam<ReadCase> {};

// A refusal must come with a non-empty error text. The error streamed after the first check is
// only built when that check fails.
TEST_P(JsonLineReading, AcceptsJsonOnly) {
    const auto result = json::Reader::parse(GetParam().line);
    EXPECT_EQ(result.value.has_value(), GetParam().ok) << result.error;
    if (!result.value) {
        EXPECT_FALSE(result.error.empty());
    }
}

// DeepNesting and DeepObjects are also unterminated, so any correct reader refuses them. These
// cases check that 100000 brackets or 50000 nested objects still come back as an error result.
INSTANTIATE_TEST_SUITE_P(
    Lines, JsonLineReading,
    ::testing::Values(ReadCase{"Problem", R"({"mode":"rate","growth":"1/20","n0":"100","t":"3"})", true},
                      ReadCase{"NumbersAndNull", R"( {"mode": 1, "growth": 2.5e-1, "nt": null} )", true},
                      ReadCase{"Nested", R"({"x":[1,{"y":[true,false]}],"mode":0})", true},
                      ReadCase{"Empty", "", false}, ReadCase{"TrailingText", R"({"mode":0} x)", false},
                      ReadCase{"TrailingComma", R"({"mode":0,})", false},
                      ReadCase{"Unterminated", R"({"mode":"fac)", false},
                      ReadCase{"RawControlCharacter", "{\"t\":\"1\x01\"}", false},
                      ReadCase{"BadEscape", R"({"t":"\q"})", false},
                      ReadCase{"ShortUnicodeEscape", R"({"t":"\u12"})", false},
                      ReadCase{"LeadingZero", R"({"t":01})", false}, ReadCase{"BareWord", "factor", false},
                      ReadCase{"DeepNesting", std::string(100000, '['), false},
                      ReadCase{"DeepObjects",
                               [] {
                                   std::string s;
                                   for (int i = 0; i < 50000; ++i)
                                       s += "{\"a\":";
                                   return s;
                               }(),
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    const char* number;
    const char* plain; // nullptr: too long to write out
};

class JsonNumberAsDecimal : public ::testing::TestWithParam<NumberCase> {};

// With a limit of 40, "1e39" writes out as 40 digits and is accepted, while "1e40" needs 41 and
// yields no value.
TEST_P(JsonNumberAsDecimal, WritesTheExactDecimalWithoutExponent) {
    const auto plain = json::plainDecimal(GetParam().number, 40);
    if (!GetParam().plain) {
        // The streamed message is built only when the expectation fails, that is when plain does
        // hold a value, so the dereference is reached only then.
        EXPECT_FALSE(plain.has_value()) << *plain;
        return;
    }
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, GetParam().plain);
}

// Without an exponent the text is kept as written, trailing zero included ("0.50"). Once an
// exponent is applied, trailing fraction zeros go ("1.500e1" gives "15") and "0e7" collapses to
// "0".
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonNumberAsDecimal,
    ::testing::Values(NumberCase{"Plain", "100", "100"}, NumberCase{"PlainKeepsItsDigits", "0.50", "0.50"},
                      NumberCase{"UpperExponent", "1.5E3", "1500"},
                      NumberCase{"NegativeExponent", "2e-5", "0.00002"},
                      NumberCase{"PlusExponent", "7e+2", "700"}, NumberCase{"ZeroExponent", "3.25e0", "3.25"},
                      NumberCase{"PointMovesInside", "-0.25e1", "-2.5"},
                      NumberCase{"FractionDigitsKept", "1.23456789012345678901e5", "123456.789012345678901"},
                      NumberCase{"JustBelowOne", "5e-1", "0.5"}, NumberCase{"Zero", "0e7", "0"},
                      NumberCase{"TrailingZerosDropped", "1.500e1", "15"},
                      NumberCase{"LongestAllowed", "1e39", "1000000000000000000000000000000000000000"},
                      NumberCase{"TooLong", "1e40", nullptr}, NumberCase{"TooSmallToWrite", "1e-40", nullptr},
                      NumberCase{"HugeExponent", "1e99999999999999999999999", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonLineReading, DecodesEscapesAndKeepsLastRepeatedKey) {
    const auto result =
        json::Reader::parse(R"({"t":"\u03c0\ud83d\ude00\ud800x\"","t2":"\/","mode":0,"mode":"rate"})");
    ASSERT_TRUE(result.value);
    EXPECT_EQ(result.value->find("t")->text, "π😀\xef\xbf\xbdx\"");
    EXPECT_EQ(result.value->find("t2")->text, "/");
    // "mode" appears twice, and find returns the later string value rather than the earlier number
    // 0.
    EXPECT_EQ(result.value->find("mode")->text, "rate");
    EXPECT_EQ(result.value->find("missing"), nullptr);
}

} // namespace
} // namespace egd::cli
