#include "number/DigitAnalyser.h"
#include "number/InputReader.h"
#include "output/FractionArithmetic.h"
#include "output/LatexWriter.h"
#include "text/LocalizedString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace egd;

namespace {

const std::vector<std::string> kIds{"arpTextField", "n0TextField", "nTTextField", "tTextField"};
const NaturalConstant& pi = NaturalConstant::pi();
const NaturalConstant& e = NaturalConstant::e();
const std::string kTinyText = "0." + std::string(400, '0') + "1";

// Reads four field texts the way the growth calculator does, into a fresh step list.
class Reader : public testing::Test {
protected:
    void SetUp() override { LocalizedString::setTextLookup({}); }

    InputReadResult read(const std::vector<std::string>& texts,
                         const std::string& format = "%0;%1;%2;%3") {
        InputReader reader(output, operation);
        return reader.readInput(texts, {}, kIds, {format}, true, false, false, FormatMode::formula,
                                "", "", 3, false, {});
    }

    std::vector<std::string> latexOfSteps() const {
        std::vector<std::string> texts;
        for (const SolutionStep& step : output.solutionSteps)
            texts.push_back(step.title + " | " + step.latexString);
        return texts;
    }

    LatexWriter output;
    FractionArithmetic operation;
};

struct ErrorCase {
    std::vector<std::string> texts;
    const char* code;
    std::vector<std::string> ids;
};

class ReaderErrors : public Reader, public testing::WithParamInterface<ErrorCase> {};

TEST_P(ReaderErrors, NamesCodeAndFieldsAndWritesNoStep) {
    const ErrorCase& c = GetParam();
    InputReadResult result = read(c.texts);
    EXPECT_FALSE(result.inputs.has_value());
    EXPECT_FALSE(result.solutionSteps.has_value());
    ASSERT_TRUE(result.errorCode.has_value());
    EXPECT_EQ(*result.errorCode, c.code);
    EXPECT_EQ(result.errorIds.value_or(std::vector<std::string>{}), c.ids);
    EXPECT_FALSE(result.errorTags.has_value());
    EXPECT_TRUE(output.solutionSteps.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderErrors,
    testing::Values(
        ErrorCase{{"2", "", "", "5"}, "notEnoughInputValues", {"n0TextField", "nTTextField"}},
        ErrorCase{{"", "", "", ""}, "notEnoughInputValues", kIds},
        ErrorCase{{"3/", "1", "2", ""}, "fractionIncomplete", {"arpTextField"}},
        ErrorCase{{"2", "/4", "2", ""}, "fractionIncomplete", {"n0TextField"}},
        ErrorCase{{"2", "1", "/", ""}, "fractionIncomplete", {"nTTextField"}},
        // the double slash is found before any field is parsed
        ErrorCase{{"3/", "1", "1/2/3", ""}, "inputParameterError", {"nTTextField"}},
        ErrorCase{{"5/0", "1", "2", ""}, "inputZeroInDenominator", {"arpTextField"}},
        ErrorCase{{"5/-0.0", "1", "2", ""}, "inputZeroInDenominator", {"arpTextField"}},
        ErrorCase{{"2,5", "1", "2", ""}, "inputParameterError", {"arpTextField"}},
        ErrorCase{{" ", "1", "2", ""}, "inputParameterError", {"arpTextField"}},
        ErrorCase{{"()", "1", "2", ""}, "inputParameterError", {"arpTextField"}},
        ErrorCase{{"2", "-", "2", ""}, "inputParameterError", {"n0TextField"}},
        ErrorCase{{"2", "1..2", "2", ""}, "inputParameterError", {"n0TextField"}},
        ErrorCase{{"\xCF\x80" "2", "1", "2", ""}, "naturalConstantInWrongPositionOfSubstring",
                  {"arpTextField"}},
        ErrorCase{{"\xCF\x80\xCF\x80", "1", "2", ""}, "toManyNaturalConstantsInSubstring",
                  {"arpTextField"}},
        ErrorCase{{"\xCF\x80" "e", "1", "2", ""}, "toManyNaturalConstantsInSubstring",
                  {"arpTextField"}},
        ErrorCase{{"1e5", "1", "2", ""}, "naturalConstantInWrongPositionOfSubstring",
                  {"arpTextField"}},
        ErrorCase{{"xy", "1", "2", ""}, "toManyVariablesInSubstring", {"arpTextField"}},
        ErrorCase{{"x2", "1", "2", ""}, "naturalConstantInWrongPositionOfSubstring",
                  {"arpTextField"}},
        ErrorCase{{"2", "1", "3/2x1", ""}, "naturalConstantInWrongPositionOfSubstring",
                  {"nTTextField"}},
        // a number too large for a double is not silently read as infinity
        ErrorCase{{std::string(400, '9'), "1", "2", ""}, "inputParameterError", {"arpTextField"}}));

TEST_F(Reader, TagsNameTheFieldsWhenGiven) {
    InputReader reader(output, operation);
    InputReadResult result = reader.readInput({"1", "", "", "4"}, {10, 11, 12, 13}, kIds, {""},
                                              true, false, false, FormatMode::formula, "", "", 3,
                                              false, {});
    EXPECT_EQ(result.errorTags, (std::vector<int>{11, 12}));
    EXPECT_EQ(result.errorIds, (std::vector<std::string>{"11", "12"}));
}

TEST_F(Reader, MandatoryFieldsAndAllRequired) {
    InputReader reader(output, operation);
    InputReadResult result = reader.readInput({"1", "", "3", ""}, {}, kIds, {""}, false, false,
                                              false, FormatMode::formula, "", "", 1, false,
                                              {"n0TextField", "nTTextField"});
    EXPECT_EQ(result.errorIds, (std::vector<std::string>{"n0TextField"}));
    result = reader.readInput({"1", "2", "3", ""}, {}, kIds, {""}, false, false, false,
                              FormatMode::formula, "", "", 1, true, {});
    EXPECT_EQ(result.errorIds, (std::vector<std::string>{"tTextField"}));
}

struct ValueCase {
    const char* text;
    double z;
    double n;
    std::vector<NaturalConstant> zc = {};
    std::vector<NaturalConstant> nc = {};
    const char* variable = "";
};

class ReaderValues : public Reader, public testing::WithParamInterface<ValueCase> {};

TEST_P(ReaderValues, ReadsAndNormalises) {
    const ValueCase& c = GetParam();
    InputReadResult result = read({c.text, "1", "2", ""});
    ASSERT_TRUE(result.inputs.has_value()) << result.errorCode.value_or("");
    ASSERT_EQ(result.inputs->size(), 4u);
    const Digit& d = result.inputs->front();
    EXPECT_EQ(*d.z, c.z);
    EXPECT_EQ(d.n, c.n);
    EXPECT_EQ(d.zConstants, c.zc);
    EXPECT_EQ(d.nConstants, c.nc);
    EXPECT_EQ(d.zVariable, c.variable);
    EXPECT_EQ(d.powerOfZVariable, *c.variable ? 1.0 : 0.0);
    EXPECT_FALSE(result.inputs->back().z.has_value()); // the empty field stays the unknown
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderValues,
    testing::Values(ValueCase{"3/4", 3, 4}, ValueCase{"-3/4", -3, 4}, ValueCase{"3/-4", -3, 4},
                    ValueCase{"(2)/(3)", 2, 3}, ValueCase{".5", 0.5, 1}, ValueCase{"5.", 5, 1},
                    ValueCase{"+5", 5, 1}, ValueCase{"2.5", 2.5, 1},
                    ValueCase{"\xCF\x80", 1, 1, {pi}}, ValueCase{"-\xCF\x80", -1, 1, {pi}},
                    ValueCase{"2\xCF\x80", 2, 1, {pi}}, ValueCase{"2e", 2, 1, {e}},
                    ValueCase{"\xCF\x80/2", 1, 2, {pi}}, ValueCase{"3/e", 3, 1, {}, {e}},
                    ValueCase{"x", 1, 1, {}, {}, "x"}, ValueCase{"-x", -1, 1, {}, {}, "x"},
                    ValueCase{"3x", 3, 1, {}, {}, "x"},
                    ValueCase{"1.5/2", 3, 4}, ValueCase{"6/-4", -3, 2},
                    ValueCase{"\xCF\x80/\xCF\x80", 1, 1},
                    // the expansion keeps every digit: 1.2345678/2 is 12345678/20000000 reduced
                    ValueCase{"1.2345678/2", 6172839, 10000000},
                    ValueCase{"0.00001/3", 1, 300000},
                    // too small for a double is zero, like any other tiny value
                    ValueCase{kTinyText.c_str(), 0, 1}));

TEST_F(Reader, FractionMakesTheOperationsExact) {
    InputReadResult result = read({"1/20", "100", "200", ""});
    EXPECT_TRUE(result.isWithFraction);
    EXPECT_TRUE(operation.withFraction);
    result = read({"0.05", "100", "200", ""});
    EXPECT_FALSE(result.isWithFraction);
}

struct StepCase {
    const char* name;
    std::vector<std::string> texts;
    std::vector<std::string> steps;
};

class ReaderSteps : public Reader, public testing::WithParamInterface<StepCase> {};

TEST_P(ReaderSteps, WritesTheInputSteps) {
    const StepCase& c = GetParam();
    InputReadResult result = read(c.texts);
    ASSERT_TRUE(result.inputs.has_value()) << result.errorCode.value_or("");
    EXPECT_EQ(latexOfSteps(), c.steps);
    ASSERT_TRUE(result.solutionSteps.has_value());
    EXPECT_EQ(*result.solutionSteps, output.solutionSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderSteps,
    testing::Values(
        StepCase{"plain", {"2.5", "100", "", "3"}, {"Your Input | 2.5;100; ? ;3"}},
        StepCase{"negativeDenominator",
                 {"3/-4", "-3/4", "", "3"},
                 {"Your Input | \\frac{3}{-4};\\frac{-3}{4}; ? ;3",
                  "Modified Input | -\\frac{3}{4};-\\frac{3}{4}; ? ;3"}},
        StepCase{"expandThenCancel",
                 {"1.5/2", "100", "", "3"},
                 {"Your Input | \\frac{1.5}{2};100; ? ;3",
                  "Expand | \\frac{1.5}{2} = \\frac{1.5 \\cdot 10}{2 \\cdot 10} = \\frac{15}{20}",
                  "Cancel (math) | \\frac{15}{20}= \\frac{15 : 5}{20 : 5} =  \\frac{3}{4}",
                  "Modified Input | \\frac{3}{4};100; ? ;3"}},
        StepCase{"expansionShowsEveryDigit",
                 {"1.2345678/2", "1/2.5", "", "3"},
                 {"Your Input | \\frac{1.2345678}{2};\\frac{1}{2.5}; ? ;3",
                  "Expand | \\frac{1.2345678}{2} = \\frac{1.2345678 \\cdot 10000000}{2 \\cdot "
                  "10000000} = \\frac{12345678}{20000000}",
                  " | \\frac{1}{2.5} = \\frac{1 \\cdot 10}{2.5 \\cdot 10} = \\frac{10}{25}",
                  "Cancel (math) | \\frac{12345678}{20000000}= \\frac{12345678 : 2}{20000000 : "
                  "2} =  \\frac{6172839}{10000000}",
                  " | \\frac{10}{25}= \\frac{10 : 5}{25 : 5} =  \\frac{2}{5}",
                  "Modified Input | \\frac{6172839}{10000000};\\frac{2}{5}; ? ;3"}},
        StepCase{"cancelKeepsSign",
                 {"6/-4", "100", "", "3"},
                 {"Your Input | \\frac{6}{-4};100; ? ;3",
                  "Cancel (math) | \\frac{6}{-4}= \\frac{6 : (-2)}{(-4) : (-2)} =  "
                  "\\left(-\\frac{3}{2}\\right)",
                  "Modified Input | -\\frac{3}{2};100; ? ;3"}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(DigitAnalyser, CountsFractionDigitsThatReadAsWholeNumbers) {
    EXPECT_EQ(DigitAnalyser::countDecimalPlaces("1.5", "2"), 1);
    EXPECT_EQ(DigitAnalyser::countDecimalPlaces("1.5", "0.125"), 3);
    EXPECT_EQ(DigitAnalyser::countDecimalPlaces("5.", "1e-05"), 0);
    EXPECT_EQ(DigitAnalyser::countDecimalPlaces("1.2.34", "x"), 2);
    EXPECT_EQ(DigitAnalyser::countDecimalPlaces("0." + std::string(30, '1'), "1"), 0);
}

// Whatever is typed, reading ends with either Digits or an error code naming the field.
class ReaderBadInput : public Reader, public testing::WithParamInterface<std::string> {};

TEST_P(ReaderBadInput, EndsWithResultOrError) {
    const std::string& text = GetParam();
    for (std::size_t field = 0; field < 4; ++field) {
        std::vector<std::string> texts{"2", "100", "200", "3"};
        texts[field] = text;
        InputReadResult result = read(texts);
        EXPECT_NE(result.inputs.has_value(), result.errorCode.has_value());
        if (result.errorCode) {
            EXPECT_EQ(result.errorIds, (std::vector<std::string>{kIds[field]}));
        }
        output.resetSteps();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderBadInput,
    testing::Values(std::string(), std::string("   "), std::string(10000, '7'),
                    std::string(10000, '.'), std::string(10000, 'x'), std::string(10000, '/'),
                    std::string(10000, '('), "0." + std::string(9990, '3'),
                    "1/" + std::string(9990, '3'), std::string("\xFF\xFE"),
                    std::string("\xCF"), std::string("2\xCF"), std::string("\xCF\x80\xCF"),
                    std::string("\x01\x02\x7F"), std::string("1\n"), std::string("1\0" "2", 3),
                    std::string("\xEF\xBC\x91\xEF\xBC\x92"), // fullwidth digits
                    std::string("%s%n%d"), std::string("\\frac{1}{2}"), std::string("-+1"),
                    std::string("1e308e"), std::string("\xC3\xA9"), // é, a letter
                    [] {
                        std::string many;
                        for (int i = 0; i < 5000; ++i)
                            many += "\xCF\x80";
                        return many;
                    }()));

} // namespace
