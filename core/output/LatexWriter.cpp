#include "LatexWriter.h"

#include "NumberFormatter.h"
#include "number/InputText.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace egd {
namespace {

constexpr const char* kUnknown = " ? ";

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// True when the text ends in a LaTeX command such as \pi, after which a following letter would
// be read as part of the command name.
bool endsWithCommand(const std::string& text) {
    std::size_t slash = text.rfind('\\');
    if (slash == std::string::npos || slash + 1 == text.size())
        return false;
    for (std::size_t i = slash + 1; i < text.size(); ++i)
        if (!isLetter(text[i]))
            return false;
    return true;
}

// A bare coefficient 1 or -1 becomes the symbol itself (\pi, -\pi); any other is followed by it.
void applyConstants(std::string& text, const std::vector<NaturalConstant>& constants) {
    for (const NaturalConstant& constant : constants) {
        if (text == "1" || text == "-1") {
            InputText::replaceAll(text, "1", constant.latex);
        } else {
            if (!constant.latex.empty() && isLetter(constant.latex.front()) && endsWithCommand(text))
                text += ' ';
            text += constant.latex;
        }
    }
}

// True when the whole text is one bracket pair: \left(2\pi\right), not \left(1\right)+\left(2\right).
bool isBracketed(std::string_view text) {
    constexpr std::string_view open = "\\left(", close = "\\right)";
    if (!text.starts_with(open) || !text.ends_with(close))
        return false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, open.size()) == open)
            ++depth;
        else if (text.substr(i, close.size()) == close && --depth == 0)
            return i + close.size() == text.size();
    }
    return false;
}

void applyVariable(std::string& text, const std::string& variable) {
    if (text == "1" || text == "-1")
        InputText::replaceAll(text, "1", variable);
    else
        text += " " + variable;
}

// Joins pieces without the literal + string chains that GCC 12 misreads as overlapping copies.
std::string concat(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (auto piece : pieces)
        out += piece;
    return out;
}

// The numerator and denominator texts with their constants, as a fraction or, when `asFraction`
// is false, the numerator alone; then the variable.
std::string fractionLatex(std::string numerator, std::string denominator, const Digit& digit,
                          bool asFraction) {
    applyConstants(numerator, digit.zConstants);
    applyConstants(denominator, digit.nConstants);
    return asFraction ? concat({"\\frac{", numerator, "}{", denominator, "}"}) : numerator;
}

void finishDigit(std::string& text, const Digit& digit, const std::string& unit,
                 std::optional<bool> brackets) {
    if (auto variable = LatexWriter::variableLatex(digit))
        applyVariable(text, *variable);
    if (brackets.value_or(!text.empty() && text.front() == '-'))
        text = concat({"\\left(", text, "\\right)"});
    if (!unit.empty())
        text += " " + unit;
}

bool isFraction(const Digit& digit) {
    return digit.n != 1.0 || !digit.nConstants.empty();
}

} // namespace

std::string LatexWriter::digitLatex(const Digit& digit, const std::string& unit, std::optional<bool> brackets,
                                    bool forceFraction, bool keepSign, int decimals) {
    if (!digit.z)
        return kUnknown;
    const double z = *digit.z;
    const double n = digit.n;
    const double v = *digitValue(digit);

    // Only a true zero or infinity collapses to its symbol; any other value is written out, in
    // scientific notation where ten fraction digits would lose it or claim too much.
    std::string text;
    if (v == 0.0 && !keepSign) {
        text = "0";
    } else if (std::isinf(v)) {
        text = v > 0 ? "\\infty" : "-\\infty";
    } else {
        if (!keepSign && ((z < 0 && n > 0) || (z > 0 && n < 0)))
            text = "-";
        const double numerator = keepSign ? z : std::fabs(z);
        const double denominator = keepSign ? n : std::fabs(n);
        // Both sides with the same formatter, so that a typed 1/1234567 is shown as typed. Exact
        // whole numbers keep every digit; an approximate value is written as any step number.
        bool asFraction = isFraction(digit) || forceFraction;
        const auto write = digit.approximate ? &NumberFormatter::stepNumber : &NumberFormatter::coefficient;
        std::string top = write(numerator, decimals);
        std::string bottom = write(denominator, decimals);
        if (n != 1.0 && !(NumberFormatter::isExactly(top, numerator) &&
                          NumberFormatter::isExactly(bottom, denominator))) {
            // A fraction with a rounded side is not the value it claims to be: the quotient is
            // written instead, over the denominator's constants if it has any.
            top = NumberFormatter::stepNumber(numerator / denominator, decimals);
            bottom.assign(1, '1');
            asFraction = !digit.nConstants.empty() || forceFraction;
        }
        text += fractionLatex(std::move(top), std::move(bottom), digit, asFraction);
    }
    finishDigit(text, digit, unit, brackets);
    return text;
}

std::string LatexWriter::typedDigitLatex(const Digit& digit, std::string_view numerator,
                                         std::string_view denominator) {
    if (!digit.z)
        return kUnknown;
    std::string text =
        fractionLatex(std::string(numerator), std::string(denominator), digit, isFraction(digit));
    finishDigit(text, digit, "", false);
    return text;
}

namespace {

// How the digits of a finite number are written.
enum class Digits {
    step,        // NumberFormatter::stepNumber
    positional,  // all positional digits beyond 1e12, as numberLatex without allowInfinity
    coefficient, // a side of a fraction: exact whole numbers in full
};

// The number and its constants, before the variable and unit.
std::string numberBody(const std::vector<NaturalConstant>& constants, int decimals, Digits digits,
                       bool bareNegative, double x) {
    if (x == 0.0)
        return "0";
    if (digits != Digits::positional && std::isinf(x))
        return x > 0 ? "\\infty" : "-\\infty";
    std::string c;
    applyConstants(c, constants); // from an empty start each constant is appended in order
    std::string f;
    if (digits == Digits::coefficient)
        f = NumberFormatter::coefficient(x, decimals);
    else if (digits == Digits::positional && std::isfinite(x) && std::fabs(x) > 1e12)
        f = NumberFormatter::decimal(x, decimals);
    else
        f = NumberFormatter::stepNumber(x, decimals);
    if (x < 0 && !bareNegative) {
        if (c.empty())
            return concat({"(", f, ")"});
        if (x == -1.0)
            return concat({"(-", c, ")"});
        return concat({"(", f, c, ")"});
    }
    if (c.empty())
        return f;
    if (x == 1.0)
        return c;
    return f + c;
}

} // namespace

std::string LatexWriter::numberLatex(const std::string& unit, const std::vector<NaturalConstant>& constants,
                                     const std::string& variable, int decimals, bool allowInfinity,
                                     bool bareNegative, double x) {
    // Without allowInfinity a large value keeps all its positional digits, as it always did.
    std::string text =
        numberBody(constants, decimals, allowInfinity ? Digits::step : Digits::positional, bareNegative, x);
    if (!variable.empty())
        applyVariable(text, variable);
    if (!unit.empty())
        text += " " + unit;
    return text;
}

std::string LatexWriter::powerBaseLatex(const std::string& base) {
    std::string_view core(base);
    while (!core.empty() && core.front() == ' ')
        core.remove_prefix(1);
    while (!core.empty() && core.back() == ' ')
        core.remove_suffix(1);
    const bool plainNumber = !core.empty() && core.find_first_not_of("0123456789.") == std::string_view::npos;
    const bool singleSymbol =
        core == "\\pi" || core == "e" || core == "\\infty" || (core.size() == 1 && isLetter(core.front()));
    if (plainNumber || singleSymbol || isBracketed(core))
        return base;
    return "\\left(" + base + "\\right)";
}

std::optional<std::string> LatexWriter::variableLatex(const Digit& digit) {
    if (digit.zVariable.empty() && digit.nVariable.empty())
        return std::nullopt;
    auto withPower = [](const std::string& name, double power) {
        if (power == 1.0)
            return name;
        return name + "^{" + NumberFormatter::description(power) + "}";
    };
    std::string numerator =
        digit.zVariable.empty() ? std::string("1") : withPower(digit.zVariable, digit.powerOfZVariable);
    if (digit.nVariable.empty())
        return " " + numerator;
    return "\\frac{" + numerator + "}{" + withPower(digit.nVariable, digit.powerOfNVariable) + "}";
}

std::string LatexWriter::fractionDivisionLatex(const Digit& digit,
                                               const std::vector<NaturalConstant>& constants, double x) {
    if (!digit.z)
        return kUnknown;
    // The sides of a fraction keep all the digits of their whole numbers.
    const std::string z = numberBody(digit.zConstants, 10, Digits::coefficient, false, *digit.z);
    const std::string divisor = numberBody(constants, 10, Digits::coefficient, false, x);
    const std::string n = numberBody(digit.nConstants, 10, Digits::coefficient, false, digit.n);
    std::string text = "\\frac{" + z + " : " + divisor + "}{" + n + " : " + divisor + "}";
    if (auto variable = variableLatex(digit))
        text += *variable;
    return text;
}

std::optional<std::string> LatexWriter::fractionExpansionLatex(const Digit& digit, int factor) {
    if (factor < 2 || !digit.z)
        return std::nullopt;
    const double z = *digit.z;
    const double n = digit.n;
    return NumberFormatter::cFormat("\\frac{%g : %i}{%g  : %i} = \\frac{%g}{%g}", z * factor, factor,
                                    n * factor, factor, z, n);
}

std::string LatexWriter::cleanLatex(std::string_view input) {
    static const char* const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    std::string text(input);
    // Every pass but the last changes the text, and a pass removes at most one ".0", so a step
    // text settles in a few passes. The cap bounds the work on a pathological stored text (many
    // thousand ".0"), which is then left partly cleaned rather than hanging the caller.
    constexpr std::size_t kWorkBudget = std::size_t{1} << 22; // characters scanned, roughly
    const std::size_t maxPasses =
        std::min(2 * text.size() + 16, std::max<std::size_t>(8, kWorkBudget / (text.size() + 1)));
    for (std::size_t pass = 0; pass < maxPasses; ++pass) {
        const std::string before = text;

        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos)
            text.clear();
        else
            text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
        InputText::replaceAll(text, "  ", " ");
        InputText::replaceAll(text, "\\quad", "\\quad ");
        InputText::replaceAll(text, ". ", " ");
        InputText::replaceAll(text, "(", "\\left(");
        InputText::replaceAll(text, ")", "\\right)");
        InputText::replaceAll(text, "\\left\\left", "\\left");
        InputText::replaceAll(text, "\\right\\right", "\\right");
        InputText::replaceAll(text, " 1x", "x");
        InputText::replaceAll(text, " 0x", "");
        InputText::replaceAll(text, ".0\\quad", "\\quad");
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0)
            text.resize(text.size() - 2);
        const std::size_t zero = text.find(".0");
        if (zero != std::string::npos) {
            const std::size_t after = zero + 2;
            if (after >= text.size() || text[after] < '0' || text[after] > '9')
                text.erase(zero, 2);
        }
        for (auto [from, to] : {std::pair{"+-", "-"},
                                {"-+", "-"},
                                {"+ -", "-"},
                                {"- +", "-"},
                                {"+ +", "+"},
                                {"++", "+"},
                                {"--", "+"},
                                {"- -", "+"}})
            InputText::replaceAll(text, from, to);
        InputText::replaceAll(text, "*", "\\cdot ");
        InputText::replaceAll(text, "= +", "=");
        InputText::replaceAll(text, "=+", "=");
        for (const char* label : kRoman) {
            const std::string bracketed = std::string(label) + "\\right)";
            if (text.starts_with(bracketed))
                InputText::replaceAll(text, bracketed, std::string(label) + ")");
        }

        if (text == before)
            break;
    }
    InputText::replaceAll(text, "\\color", "\\;\\color");
    return text;
}

} // namespace egd
