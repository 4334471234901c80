/*
 * Checks how InputReader turns the four text fields of a growth calculation into Digit values, or
 * into an error code naming the offending fields. The Reader fixture owns a StepList and a
 * TextCatalogue, reads with a format that joins the four fields and a required count of three, and
 * renders written steps as "title | latex" strings. Parameterised suites cover rejected texts,
 * accepted texts with their normalised numerator, denominator, constants and variable, the
 * solution steps written for valid input, and a sweep that puts hostile texts into each field in
 * turn. Plain tests cover tags, mandatory fields, fraction expansion and DigitAnalyser's decimal
 * count.
 */
#include "number/InputReader.h"
#include "ParamNames.h"
#include "number/DigitAnalyser.h"
#include "output/StepList.h"
#include "text/TextCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace egd;
using egd::test::CaseName;

namespace {

// Field ids in the order of the texts passed to readInput; expected error ids are drawn from
// these.
const std::vector<std::string> kIds{"arpTextField", "n0TextField", "nTTextField", "tTextField"};
const NaturalConstant& pi = NaturalConstant::pi();
const NaturalConstant& e = NaturalConstant::e();
// A decimal with 400 zeros after the point, far below the smallest positive double.
const std::string kTinyText = "0." + std::string(400, '0') + "1";

// Reads four field texts the way the growth calculator does, into a fresh step list.
class Reader : public testing::Test {
protected:
    // The default format joins the four field texts with ';', the layout the Your Input steps
    // below show. requiredCount 3 lets one of the four fields stay empty as the unknown.
    static InputReadOptions growthOptions(const std::string& format = "%0;%1;%2;%3") {
        InputReadOptions options;
        options.inputFormat = {format};
        options.requiredCount = 3;
        return options;
    }

    // Every call writes into the fixture's shared steps, so a test that reads more than once sees
    // the steps of all its calls unless it replaces the list.
    InputReadResult read(const std::vector<std::string>& texts) {
        return InputReader(steps, m_texts).readInput(texts, kIds, growthOptions());
    }

    // A step with an empty title, such as the second line of an Expand step, comes out starting
    // with " | ".
    std::vector<std::string> latexOfSteps() const {
        std::vector<std::string> texts;
        for (const SolutionStep& step : steps.steps())
            texts.push_back(step.title + " | " + step.latexString);
        return texts;
    }

    StepList steps;
    TextCatalogue m_texts;
};

// code is the expected error code, and ids are the expected field ids in field order.
struct ErrorCase {
    const char* name;
    std::vector<std::string> texts;
    const char* code;
    std::vector<std::string> ids;
};

class ReaderErrors : public Reader, public testing::WithParamInterface<ErrorCase> {};

// A rejected input gives no Digits and an error code with field ids but no tags, since none were
// set, and it must write no step at all.
TEST_P(ReaderErrors, NamesCodeAndFieldsAndWritesNoStep) {
    const ErrorCase& c = GetParam();
    InputReadResult result = read(c.texts);
    EXPECT_FALSE(result.inputs.has_value());
    ASSERT_TRUE(result.errorCode.has_value());
    EXPECT_EQ(*result.errorCode, c.code);
    EXPECT_EQ(result.errorIds.value_or(std::vector<std::string>{}), c.ids);
    EXPECT_FALSE(result.errorTags.has_value());
    EXPECT_TRUE(steps.empty());
}

// In DoubleSlashBeforeParsing the first field alone would be fractionIncomplete, yet only the
// third field is reported. -0.0 counts as a zero denominator just like 0. A letter or constant
// ahead of a digit, and the exponent form 1e5, count as a constant in the wrong position, and two
// letters count as too many variables. A decimal comma, blanks, empty brackets and brackets that
// touch other numbers are plain parameter errors.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderErrors,
    testing::Values(
        ErrorCase{
            "TwoFieldsMissing", {"2", "", "", "5"}, "notEnoughInputValues", {"n0TextField", "nTTextField"}},
        ErrorCase{"AllFieldsMissing", {"", "", "", ""}, "notEnoughInputValues", kIds},
        ErrorCase{"NumeratorOnly", {"3/", "1", "2", ""}, "fractionIncomplete", {"arpTextField"}},
        ErrorCase{"DenominatorOnly", {"2", "/4", "2", ""}, "fractionIncomplete", {"n0TextField"}},
        ErrorCase{"SlashOnly", {"2", "1", "/", ""}, "fractionIncomplete", {"nTTextField"}},
        // the double slash is found before any field is parsed
        ErrorCase{
            "DoubleSlashBeforeParsing", {"3/", "1", "1/2/3", ""}, "inputParameterError", {"nTTextField"}},
        ErrorCase{"ZeroDenominator", {"5/0", "1", "2", ""}, "inputZeroInDenominator", {"arpTextField"}},
        ErrorCase{
            "NegativeZeroDenominator", {"5/-0.0", "1", "2", ""}, "inputZeroInDenominator", {"arpTextField"}},
        ErrorCase{"DecimalComma", {"2,5", "1", "2", ""}, "inputParameterError", {"arpTextField"}},
        ErrorCase{"BlankText", {" ", "1", "2", ""}, "inputParameterError", {"arpTextField"}},
        ErrorCase{"EmptyBrackets", {"()", "1", "2", ""}, "inputParameterError", {"arpTextField"}},
        // a bracket never glues the numbers on its two sides into one
        ErrorCase{"BracketAfterDigit", {"2(3)", "1", "2", ""}, "inputParameterError", {"arpTextField"}},
        ErrorCase{"BracketedFactors", {"2", "(1/2)(3)", "2", ""}, "inputParameterError", {"n0TextField"}},
        ErrorCase{"BracketsBetweenDigits", {"2", "1", "1)(2", ""}, "inputParameterError", {"nTTextField"}},
        ErrorCase{"BracketInDecimal", {"2", "1", "2", "1.(5)"}, "inputParameterError", {"tTextField"}},
        ErrorCase{"BracketBeforePi", {"2(\xCF\x80)", "1", "2", ""}, "inputParameterError", {"arpTextField"}},
        ErrorCase{"BracketInDenominator", {"2", "1", "3/1(2)", ""}, "inputParameterError", {"nTTextField"}},
        ErrorCase{"LoneMinus", {"2", "-", "2", ""}, "inputParameterError", {"n0TextField"}},
        ErrorCase{"TwoPoints", {"2", "1..2", "2", ""}, "inputParameterError", {"n0TextField"}},
        ErrorCase{"ConstantBeforeDigit",
                  {"\xCF\x80"
                   "2",
                   "1", "2", ""},
                  "naturalConstantInWrongPositionOfSubstring",
                  {"arpTextField"}},
        ErrorCase{"TwoPis",
                  {"\xCF\x80\xCF\x80", "1", "2", ""},
                  "toManyNaturalConstantsInSubstring",
                  {"arpTextField"}},
        ErrorCase{"PiAndE",
                  {"\xCF\x80"
                   "e",
                   "1", "2", ""},
                  "toManyNaturalConstantsInSubstring",
                  {"arpTextField"}},
        ErrorCase{"ExponentForm",
                  {"1e5", "1", "2", ""},
                  "naturalConstantInWrongPositionOfSubstring",
                  {"arpTextField"}},
        ErrorCase{"TwoLetters", {"xy", "1", "2", ""}, "toManyVariablesInSubstring", {"arpTextField"}},
        ErrorCase{"TwoThaiLetters",
                  {"\xE0\xB8\x81\xE0\xB8\x82", "1", "2", ""},
                  "toManyVariablesInSubstring",
                  {"arpTextField"}},
        ErrorCase{"DevanagariLetterBeforeDigit",
                  {"\xE0\xA4\x95"
                   "2",
                   "1", "2", ""},
                  "naturalConstantInWrongPositionOfSubstring",
                  {"arpTextField"}},
        ErrorCase{"LoneMark", {"2\xCC\x81", "1", "2", ""}, "inputParameterError", {"arpTextField"}},
        ErrorCase{"DevanagariDigit", {"\xE0\xA5\xA8", "1", "2", ""}, "inputParameterError", {"arpTextField"}},
        ErrorCase{"LetterBeforeDigit",
                  {"x2", "1", "2", ""},
                  "naturalConstantInWrongPositionOfSubstring",
                  {"arpTextField"}},
        ErrorCase{"LetterInsideDenominator",
                  {"2", "1", "3/2x1", ""},
                  "naturalConstantInWrongPositionOfSubstring",
                  {"nTTextField"}},
        // a number too large for a double is not silently read as infinity
        ErrorCase{"BeyondLargestDouble",
                  {std::string(400, '9'), "1", "2", ""},
                  "inputParameterError",
                  {"arpTextField"}}),
    CaseName());

// With tags set, errors name fields by tag: the second and third fields are empty, so tags 11 and
// 12 are reported, and the ids come back as those tags written as text.
TEST_F(Reader, TagsNameTheFieldsWhenGiven) {
    InputReadOptions options = growthOptions("");
    options.tags = {10, 11, 12, 13};
    InputReadResult result = InputReader(steps, m_texts).readInput({"1", "", "", "4"}, kIds, options);
    EXPECT_EQ(result.errorTags, (std::vector<int>{11, 12}));
    EXPECT_EQ(result.errorIds, (std::vector<std::string>{"11", "12"}));
}

// mandatoryIds demands its fields even once requiredCount 1 is met, so of the two mandatory fields
// only the empty n0TextField is reported. allRequired then demands every field, so the single
// empty last field is reported.
TEST_F(Reader, MandatoryFieldsAndAllRequired) {
    InputReader reader(steps, m_texts);
    InputReadOptions options = growthOptions("");
    options.writeSteps = false;
    options.requiredCount = 1;
    options.mandatoryIds = {"n0TextField", "nTTextField"};
    InputReadResult result = reader.readInput({"1", "", "3", ""}, kIds, options);
    EXPECT_EQ(result.errorIds, (std::vector<std::string>{"n0TextField"}));
    options.mandatoryIds.clear();
    options.allRequired = true;
    result = reader.readInput({"1", "2", "3", ""}, kIds, options);
    EXPECT_EQ(result.errorIds, (std::vector<std::string>{"tTextField"}));
}

// Once any field holds a fraction, allFractionsIfAnyOccurs turns each decimal into a fraction too,
// so 1.5 becomes 3/2 alongside 1/2.
TEST_F(Reader, AllFractionsIfAnyOccursExpandsEveryDecimal) {
    InputReadOptions options = growthOptions();
    options.allFractionsIfAnyOccurs = true;
    InputReadResult result = InputReader(steps, m_texts).readInput({"1/2", "1.5", "", "3"}, kIds, options);
    ASSERT_TRUE(result.inputs.has_value()) << result.errorCode.value_or("");
    EXPECT_EQ(*(*result.inputs)[1].z, 3);
    EXPECT_EQ((*result.inputs)[1].n, 2);
    // Without the option a lone decimal stays as typed.
    result = read({"1/2", "1.5", "", "3"});
    EXPECT_EQ(*(*result.inputs)[1].z, 1.5);
    EXPECT_EQ((*result.inputs)[1].n, 1);
}

// An empty variable means none is expected, and the power must then be 0; with a variable the
// power must be 1.
struct ValueCase {
    const char* name;
    const char* text;
    double z;
    double n;
    std::vector<NaturalConstant> zc = {};
    std::vector<NaturalConstant> nc = {};
    const char* variable = "";
};

class ReaderValues : public Reader, public testing::WithParamInterface<ValueCase> {};

// Puts the case text in the first field, 1 and 2 in the next two, and leaves the fourth empty as
// the unknown.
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

// Signs end up in the numerator (3/-4 gives -3/4), brackets around a number or a whole side are
// dropped, and a constant below the line stays there (3/e). Typed fractions are expanded and
// cancelled: 1.5/2 becomes 15/20 and then 3/4, 6/-4 becomes -3/2, PiOverPi becomes 1/1, and
// 0.00001/3 is expanded by 10^5 to 1/300000. Text below the smallest double reads as 0 over 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderValues,
    testing::Values(
        ValueCase{"Fraction", "3/4", 3, 4}, ValueCase{"NegativeNumerator", "-3/4", -3, 4},
        ValueCase{"NegativeDenominator", "3/-4", -3, 4}, ValueCase{"BracketedSides", "(2)/(3)", 2, 3},
        ValueCase{"BracketedNegative", "(-3)", -3, 1}, ValueCase{"SignBeforeBracket", "-(3)", -3, 1},
        ValueCase{"NestedBrackets", "((4))", 4, 1}, ValueCase{"BracketedFraction", "(1/2)", 1, 2},
        ValueCase{"BracketedNumeratorWithPi", "(2\xCF\x80)/3", 2, 3, {pi}},
        ValueCase{"LeadingPoint", ".5", 0.5, 1}, ValueCase{"TrailingPoint", "5.", 5, 1},
        ValueCase{"PlusSign", "+5", 5, 1}, ValueCase{"Decimal", "2.5", 2.5, 1},
        ValueCase{"Pi", "\xCF\x80", 1, 1, {pi}}, ValueCase{"MinusPi", "-\xCF\x80", -1, 1, {pi}},
        ValueCase{"TwoPi", "2\xCF\x80", 2, 1, {pi}}, ValueCase{"TwoE", "2e", 2, 1, {e}},
        ValueCase{"PiOverTwo", "\xCF\x80/2", 1, 2, {pi}}, ValueCase{"ThreeOverE", "3/e", 3, 1, {}, {e}},
        ValueCase{"Variable", "x", 1, 1, {}, {}, "x"}, ValueCase{"MinusVariable", "-x", -1, 1, {}, {}, "x"},
        ValueCase{"ThreeVariable", "3x", 3, 1, {}, {}, "x"},
        // a variable is a letter of any script, with any marks that belong to it
        ValueCase{"GreekVariable", "2\xCE\xB1", 2, 1, {}, {}, "\xCE\xB1"},
        ValueCase{"CyrillicVariable", "\xD0\xB6", 1, 1, {}, {}, "\xD0\xB6"},
        ValueCase{"DevanagariVariable", "3\xE0\xA4\x95", 3, 1, {}, {}, "\xE0\xA4\x95"},
        ValueCase{
            "DevanagariWithVowelSign", "3\xE0\xA4\x95\xE0\xA4\xBF", 3, 1, {}, {}, "\xE0\xA4\x95\xE0\xA4\xBF"},
        ValueCase{"ThaiVariable", "-\xE0\xB8\x81", -1, 1, {}, {}, "\xE0\xB8\x81"},
        ValueCase{"GeorgianVariable", "4\xE1\x83\x90", 4, 1, {}, {}, "\xE1\x83\x90"},
        ValueCase{"DecomposedAccent", "5x\xCC\x81", 5, 1, {}, {}, "x\xCC\x81"},
        ValueCase{"DecimalNumerator", "1.5/2", 3, 4},
        ValueCase{"CancelledNegativeDenominator", "6/-4", -3, 2},
        ValueCase{"PiOverPi", "\xCF\x80/\xCF\x80", 1, 1},
        // the expansion keeps every digit: 1.2345678/2 is 12345678/20000000 reduced
        ValueCase{"EveryDigitKept", "1.2345678/2", 6172839, 10000000},
        ValueCase{"TinyNumerator", "0.00001/3", 1, 300000},
        // too small for a double is zero, like any other tiny value
        ValueCase{"BelowSmallestDouble", kTinyText.c_str(), 0, 1}),
    CaseName());

// isWithFraction reports how the value was typed, not the value itself: 1/20 sets it, while the
// equal 0.05 does not.
TEST_F(Reader, ReportsWhetherAFractionWasTyped) {
    InputReadResult result = read({"1/20", "100", "200", ""});
    EXPECT_TRUE(result.isWithFraction);
    result = read({"0.05", "100", "200", ""});
    EXPECT_FALSE(result.isWithFraction);
}

// steps holds every expected step as "title | latex", in the order written.
struct StepCase {
    const char* name;
    std::vector<std::string> texts;
    std::vector<std::string> steps;
};

class ReaderSteps : public Reader, public testing::WithParamInterface<StepCase> {};

// Only inputs that read successfully are checked, so every case here must be valid input.
TEST_P(ReaderSteps, WritesTheInputSteps) {
    const StepCase& c = GetParam();
    InputReadResult result = read(c.texts);
    ASSERT_TRUE(result.inputs.has_value()) << result.errorCode.value_or("");
    EXPECT_EQ(latexOfSteps(), c.steps);
}

// echoesTypedFraction shows each stage. Your Input repeats the texts as typed, Expand multiplies
// by 10 per decimal place (0.5/3 becomes 5/30), and Cancel divides by the common divisor. Modified
// Input shows the values actually used, with the plus sign dropped and the long decimal cut to ten
// places. When nothing changes, as in plain, only the first step is written, and a lone sign move
// writes no Expand or Cancel step.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderSteps,
    testing::Values(
        StepCase{"plain", {"2.5", "100", "", "3"}, {"Your Input | 2.5;100; ? ;3"}},
        // the first step echoes the digits that were typed, none rounded or dropped
        StepCase{"echoesTypedDigits",
                 {"2\xCF\x80", "1234567890123", "0.000000012340", ""},
                 {"Your Input | 2\\pi;1234567890123;0.000000012340; ? "}},
        StepCase{"echoesTypedFraction",
                 {"0.50/3", "+7", "", "1.234567890123"},
                 {"Your Input | \\frac{0.50}{3};+7; ? ;1.234567890123",
                  "Expand | \\frac{0.5}{3} = \\frac{0.5 \\cdot 10}{3 \\cdot 10} = \\frac{5}{30}",
                  "Cancel (math) | \\frac{5}{30}= \\frac{5 : 5}{30 : 5} =  \\frac{1}{6}",
                  "Modified Input | \\frac{1}{6};7; ? ;1.2345678901"}},
        StepCase{"largeWholeNumbersInFull",
                 {"1400000000000000/14", "100", "", "3"},
                 {"Your Input | \\frac{1400000000000000}{14};100; ? ;3",
                  "Cancel (math) | \\frac{1400000000000000}{14}= \\frac{1400000000000000 : 14}{14 : 14} "
                  "=  100000000000000",
                  "Modified Input | 100000000000000;100; ? ;3"}},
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
    CaseName());

// The count is the larger of the two sides' decimal places, so 1.5 over 0.125 gives 3. A trailing
// point or an exponent form counts 0, 1.2.34 gives 2, and thirty decimal places give 0 rather than
// 30.
TEST(DigitAnalyser, CountsFractionDigitsThatReadAsWholeNumbers) {
    EXPECT_EQ(DigitAnalyser::countDecimalPlaces("1.5", "2"), 1);
    EXPECT_EQ(DigitAnalyser::countDecimalPlaces("1.5", "0.125"), 3);
    EXPECT_EQ(DigitAnalyser::countDecimalPlaces("5.", "1e-05"), 0);
    EXPECT_EQ(DigitAnalyser::countDecimalPlaces("1.2.34", "x"), 2);
    EXPECT_EQ(DigitAnalyser::countDecimalPlaces("0." + std::string(30, '1'), "1"), 0);
}

// Whatever is typed, reading ends with either Digits or an error code naming the field.
struct BadText {
    const char* name;
    std::string text;
};

class ReaderBadInput : public Reader, public testing::WithParamInterface<BadText> {};

// Each text goes into each of the four fields in turn, with valid values in the others. Exactly
// one of Digits or an error code must result, and an error must name only the field that holds the
// text.
TEST_P(ReaderBadInput, EndsWithResultOrError) {
    const std::string& text = GetParam().text;
    for (std::size_t field = 0; field < 4; ++field) {
        std::vector<std::string> texts{"2", "100", "200", "3"};
        texts[field] = text;
        InputReadResult result = read(texts);
        EXPECT_NE(result.inputs.has_value(), result.errorCode.has_value());
        if (result.errorCode) {
            EXPECT_EQ(result.errorIds, (std::vector<std::string>{kIds[field]}));
        }
        // Replaced so that the next field's read starts with no steps left from this one.
        steps = StepList();
    }
}

// Repeats the two-byte sequence the Pi cases use 5000 times, 10000 bytes in all.
std::string manyPis() {
    std::string many;
    for (int i = 0; i < 5000; ++i)
        many += "\xCF\x80";
    return many;
}

// Covers very long texts, malformed UTF-8 and cut-off lead bytes, control characters and a
// newline, an embedded NUL (kept by the explicit length 3), fullwidth digits, format directives,
// LaTeX text and a pair of signs.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderBadInput,
    testing::Values(BadText{"Empty", std::string()}, BadText{"Blanks", "   "},
                    BadText{"TenThousandSevens", std::string(10000, '7')},
                    BadText{"TenThousandPoints", std::string(10000, '.')},
                    BadText{"TenThousandLetters", std::string(10000, 'x')},
                    BadText{"TenThousandSlashes", std::string(10000, '/')},
                    BadText{"TenThousandBrackets", std::string(10000, '(')},
                    BadText{"LongDecimal", "0." + std::string(9990, '3')},
                    BadText{"LongDenominator", "1/" + std::string(9990, '3')},
                    BadText{"InvalidUtf8", "\xFF\xFE"}, BadText{"LoneUtf8LeadByte", "\xCF"},
                    BadText{"DigitThenLeadByte", "2\xCF"}, BadText{"PiThenLeadByte", "\xCF\x80\xCF"},
                    BadText{"ControlCharacters", "\x01\x02\x7F"}, BadText{"TrailingNewline", "1\n"},
                    BadText{"EmbeddedNul", std::string("1\0"
                                                       "2",
                                                       3)},
                    BadText{"FullwidthDigits", "\xEF\xBC\x91\xEF\xBC\x92"},
                    BadText{"FormatDirectives", "%s%n%d"}, BadText{"LatexFraction", "\\frac{1}{2}"},
                    BadText{"MinusPlus", "-+1"}, BadText{"TrailingExponentLetter", "1e308e"},
                    BadText{"AccentedLetter", "\xC3\xA9"}, BadText{"FiveThousandPis", manyPis()}),
    CaseName());

} // namespace
