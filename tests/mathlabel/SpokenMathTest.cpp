/*
 * Checks spokenLatex, which turns a LaTeX formula into a spoken sentence. With no word table it
 * speaks English. Given a SpeechWords built from a key lookup, each phrase found is replaced, and
 * "%1" and "%2" mark where the operands go. A key the table lacks keeps its English phrase, as "to
 * the power of" does in the verb-last cases.
 */
#include "speech/SpokenMath.h"

#include <gtest/gtest.h>

#include <map>

using egd::math::SpeechWords;
using egd::math::spokenLatex;

namespace {

struct SpokenCase {
    const char* latex;
    const char* spoken;
};

// The formulas as the solver writes them, and the constructs a learner meets beside them.
const SpokenCase kCases[] = {
    {R"(N\left(t\right) = N_0 \cdot a^t)", "N of t equals N zero times a to the power of t"},
    {R"(N\left(5\right) = 1000 \cdot 1.2^{5})", "N of 5 equals 1000 times 1.2 to the power of 5"},
    {R"(a = 1 + \frac{20}{100})", "a equals 1 plus the fraction 20 over 100"},
    {R"(\frac{1}{5} = \left(\frac{3}{4}\right)^t)",
     "the fraction 1 over 5 equals open bracket the fraction 3 over 4 close bracket to the power of t"},
    {R"(log_{1.2}\left(13\right) = t)", "log base 1.2 of 13 equals t"},
    {R"(log_{\frac{3}{4}}\left(\frac{1}{5}\right) = t \cdot log_{\frac{3}{4}}\left(\frac{3}{4}\right))",
     "log base the fraction 3 over 4 of the fraction 1 over 5 equals t times log base the fraction 3 over 4 "
     "of "
     "the fraction 3 over 4"},
    {R"(\sqrt{x})", "square root of x"},
    {R"(\sqrt[5]{\frac{50}{\pi}} = a)", "root of degree 5 of the fraction 50 over pi equals a"},
    {R"(100 = 2\pi \cdot a^{5} \quad  | :2\pi)",
     "100 equals 2 pi times a to the power of 5, on both sides: divided by 2 pi"},
    {R"(1.7392580668 - 1 = r)", "1.7392580668 minus 1 equals r"},
    {R"(2 \cdot \left(1 + r\right))", "2 times open bracket 1 plus r close bracket"},
    {R"(\left(2\right)^{t})", "2 to the power of t"},
    {R"(a^{t + 1})", "a to the power of open bracket t plus 1 close bracket"},
    {R"(x_{i})", "x i"},
    {R"(N(t) = 1000 \cdot a^{5})", "N of t equals 1000 times a to the power of 5"},
    {R"(2 \cdot (1 + r)^{2})", "2 times open bracket 1 plus r close bracket to the power of 2"},
    {R"(\text{Result: } t)", "Result: t"},
    // A bracket typed without \left and \right holds the logarithm's whole argument.
    {R"(log_{0.9}(\frac{1}{2}) = t)", "log base 0.9 of the fraction 1 over 2 equals t"},
    {R"(log_{0.9}(\frac{1}{2}) = t \cdot log_{0.9}(0.9))",
     "log base 0.9 of the fraction 1 over 2 equals t times log base 0.9 of 0.9"},
    {R"(log(x)^{2})", "log of x to the power of 2"},
    // An operation without its own argument after the bar is applied to both sides.
    {R"(\frac{1}{2} = 0.9^t \quad|log_{0.9})",
     "the fraction 1 over 2 equals 0.9 to the power of t, take the logarithm to base 0.9 of both sides"},
    {R"(\frac{3}{2} = a^{5} \quad| \sqrt[5]{})",
     "the fraction 3 over 2 equals a to the power of 5, take the root of degree 5 of both sides"},
    {R"(1.1 = 1 + r \quad |-1)", "1.1 equals 1 plus r, on both sides: minus 1"},
    {R"(a < b)", "a is less than b"},
    {R"(\begin{aligned} a &= b \\ &\approx c \end{aligned})", "a equals b, is approximately c"},
    {R"(\begin{matrix} 1 & 2 \\ 3 & 4 \end{matrix})", "1, 2, 3, 4"},
};

TEST(SpokenMath, SpeaksTheSolversFormulas) {
    // EXPECT_EQ checks every case, even after a failure, and each failure prints its formula.
    for (const SpokenCase& c : kCases)
        EXPECT_EQ(spokenLatex(c.latex), c.spoken) << c.latex;
}

// "gleich" as a bare word, as older tables give it: it stands between the sides.
TEST(SpokenMath, TakesTheWordsOfAnotherLanguage) {
    // "gleich" has no placeholders, so it is placed between the sides. The other two phrases are
    // templates.
    const std::map<std::string_view, std::string> german = {{"speechEquals", "gleich"},
                                                            {"speechFraction", "der Bruch %1 durch %2"},
                                                            {"speechPower", "%1 hoch %2"}};
    // The lambda captures the table by reference, so the words must not be used after the table is
    // gone.
    const SpeechWords words([&](std::string_view key) -> std::optional<std::string> {
        const auto found = german.find(key);
        return found == german.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    EXPECT_EQ(spokenLatex(R"(\frac{3}{4} = a^{2})", words), "der Bruch 3 durch 4 gleich a hoch 2");
}

SpeechWords wordsOf(const std::map<std::string_view, std::string>& table) {
    // The table is captured by copy, so the returned SpeechWords stays usable after the map passed
    // in is destroyed.
    return SpeechWords([table](std::string_view key) -> std::optional<std::string> {
        const auto found = table.find(key);
        return found == table.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
}

// A language that puts the verb last and says the sign of a number with another word than
// the subtraction.
const std::map<std::string_view, std::string> kVerbLast = {
    {"speechEquals", "%1 イコール %2"},
    {"speechLessThan", "%1 は %2 より小さい"},
    {"speechGreaterThan", "%1 は %2 より大きい"},
    {"speechPlus", "たす"},
    {"speechMinus", "ひく"},
    {"speechNegative", "マイナス"},
    {"speechBothSides", "両辺に："},
    {"speechLogBase", "%1を底とする%2の対数"},
    {"speechLogBothSides", "両辺の%1を底とする対数をとる"},
    {"speechFraction", "%2分の%1"},
    {"speechOpenBracket", "（"},
    {"speechCloseBracket", "）"}};

TEST(SpokenMath, OrdersTheSidesAndTellsTheSignFromTheSubtraction) {
    const SpeechWords words = wordsOf(kVerbLast);
    // A unary minus uses the negative key at the start, after an operator, after the equals sign,
    // inside brackets and in a numerator. Only subtraction uses the minus key. The fraction phrase
    // puts %2, the denominator, before %1, and the log phrase puts the base before the argument.
    const SpokenCase cases[] = {
        {R"(a < b)", "a は b より小さい"},
        {R"(1000 > N_0)", "1000 は N zero より大きい"},
        {R"(1 + -0.1)", "1 たす マイナス 0.1"},
        {R"(1 + \left(-0.1\right))", "1 たす （ マイナス 0.1 ）"},
        {R"(1 + (-0.1) = a)", "1 たす （ マイナス 0.1 ） イコール a"},
        {R"(1 - 0.1)", "1 ひく 0.1"},
        {R"(-2 = x)", "マイナス 2 イコール x"},
        {R"(x = -2)", "x イコール マイナス 2"},
        {R"(\frac{-1}{2})", "2分のマイナス 1"},
        {R"(1.1 = 1 + r \quad |-1)", "1.1 イコール 1 たす r, 両辺に： ひく 1"},
        {R"(\frac{1}{2} = 0.9^t \quad|log_{0.9})",
         "2分の1 イコール 0.9 to the power of t, 両辺の0.9を底とする対数をとる"},
        {R"(log_{0.9}(\frac{1}{2}) = t)", "0.9を底とする2分の1の対数 イコール t"},
    };
    for (const SpokenCase& c : cases)
        EXPECT_EQ(spokenLatex(c.latex, words), c.spoken) << c.latex;
}

TEST(SpokenMath, NeverFailsOnBrokenInput) {
    // Only the absence of exceptions is checked here, not the sentence produced.
    for (const char* latex : {"", "\\frac{", "\\left(", "^^", "\\unknown{x}", "}}}{{{", "\\sqrt[]{}"})
        EXPECT_NO_THROW(spokenLatex(latex)) << latex;
}

} // namespace
