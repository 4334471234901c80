// The cases of the calculator: each computes the missing quantity and writes its steps.
#include "GrowthSolver.h"

#include "output/LatexWriter.h"
#include "output/NumberFormatter.h"
#include "output/StepList.h"
#include "text/TextCatalogue.h"

#include <cmath>

namespace egd {

namespace {

// A Digit as the steps write it: no unit, no brackets, sign not forced, at most ten decimals.
std::string digitText(const Digit& d) {
    return LatexWriter::digitLatex(d, "", false, false, false, 10);
}

// A plain double with at most ten decimals and infinities as \infty; a negative value is bracketed
// so that it can stand inside an equation.
std::string numberText(double x) {
    return LatexWriter::numberLatex("", {}, "", 10, true, false, x);
}

// The result as its step writes it, without the brackets that only the equation needs.
std::string resultText(double x) {
    return LatexWriter::numberLatex("", {}, "", 10, true, true, x);
}

std::string powerBase(const std::string& base) {
    return LatexWriter::powerBaseLatex(base);
}

// The solved time in full precision; the special values as in the other result steps.
std::string timeText(double t) {
    // Handled here because descriptionLatex would write the special values as "nan" and "inf".
    if (std::isnan(t))
        return "NaN";
    if (std::isinf(t))
        return t > 0 ? "\\infty" : "-\\infty";
    // The full round-trip digits rather than ten decimals; an exponent becomes "\cdot 10^{k}".
    return NumberFormatter::descriptionLatex(t);
}

} // namespace

// With q = -8 and t = 3, the odd test gives 3 - 2·1 = 1, so the result is -(8^(1/3)) = -2;
// std::pow alone yields NaN for a negative base with a fractional exponent. With an even t, a
// negative q goes to std::pow unchanged.
double GrowthSolver::oddRoot(double q, double t) {
    if (q < 0 && std::fabs(t - 2 * std::trunc(t / 2)) == 1)
        return -std::pow(-q, 1 / t);
    return std::pow(q, 1 / t);
}

// N(t) and N0 are rendered from their fields, so both indices must still hold the typed values.
// The quotient stays an exact fraction when FractionArithmetic can form one.
Digit GrowthSolver::divideByInitialValue(const std::string& power) {
    const std::string nt = latex(finalValueIndex), n0 = latex(initialValueIndex);
    const Digit quotient = quotientOf(m_inputs[finalValueIndex], m_inputs[initialValueIndex]);
    m_steps.append(m_texts.division(), nt + " = " + n0 + " \\cdot " + power + " \\quad| :" + n0);
    m_steps.append("", "\\frac{" + nt + "}{" + n0 + "} = \\frac{" + n0 + "}{" + n0 + "} \\cdot " + power);
    m_steps.append("", digitText(quotient) + " = " + power);
    return quotient;
}

// Shared by the factor, rate and percentage cases. For N0 = 100, N(t) = 121 and t = 2, the
// quotient is 1.21 and the root gives a = 1.1.
double GrowthSolver::writeFactorSteps() {
    const std::string t = latex(timeIndex);
    const Digit quotient = divideByInitialValue("a^{" + t + "}");
    const std::string q = digitText(quotient);
    m_steps.append(m_texts.extractARoot(), q + " = a^{" + t + "} \\quad| \\sqrt[" + t + "]{}");
    m_steps.append("", "\\sqrt[" + t + "]{" + q + "} = \\sqrt[" + t + "]{a^{" + t + "}}");
    m_steps.append("", "\\sqrt[" + t + "]{" + q + "} = a");

    const double a = oddRoot(digitValue(quotient).value_or(0.0), value(timeIndex));
    // Index 0 now holds a in every mode, which growthChart reads once m_isGrowthFactor is set.
    m_inputs[growthIndex] = approximateDigit(a);
    return a;
}

void GrowthSolver::solveForFactor() {
    const double a = writeFactorSteps();
    m_steps.append(m_texts.result(), numberText(a) + " = a");
    m_solved = SolvedQuantity{"a", a, resultText(a)};
}

// r is a - 1 as a double, written with ten decimals, so a = 1.05 shows r as 0.05 even though the
// subtraction leaves float residue.
void GrowthSolver::solveForRate() {
    const double a = writeFactorSteps();
    const std::string as = numberText(a);
    m_steps.append("", as + " = a");
    m_steps.append(m_texts.chosenFormula(), "a = 1 + r");
    m_steps.append(m_texts.subtraction(), as + " = 1 + r \\quad |-1");
    m_steps.append("", as + " - 1 = 1 - 1 + r");
    m_steps.append("", as + " - 1 = r");
    const double r = a - 1;
    m_steps.append(m_texts.result(), numberText(r) + " = r");
    m_solved = SolvedQuantity{"r", r, resultText(r)};
}

// p = (a - 1) · 100; the intermediate a - 1 is only shown in the steps and never stored.
void GrowthSolver::solveForPercentage() {
    const double a = writeFactorSteps();
    const std::string as = numberText(a);
    const std::string r = numberText(a - 1);
    m_steps.append("", as + " = a");
    m_steps.append(m_texts.chosenFormula(), "a = 1 + \\frac{p}{100}");
    m_steps.append(m_texts.subtraction(), as + " = 1 + \\frac{p}{100} \\quad |-1");
    m_steps.append("", as + " - 1 = 1 - 1 + \\frac{p}{100}");
    m_steps.append("", as + " - 1 = \\frac{p}{100}");
    m_steps.append(m_texts.multiplication(), r + " = \\frac{p}{100} \\quad| \\cdot 100");
    m_steps.append("", r + " \\cdot 100 = \\frac{p \\cdot100}{100}");
    m_steps.append("", r + " \\cdot 100 = p \\cdot \\frac{100}{100}");
    m_steps.append("", r + " \\cdot 100 = p");
    const double p = (a - 1) * 100;
    m_steps.append(m_texts.result(), numberText(p) + " = p");
    m_solved = SolvedQuantity{"p", p, resultText(p)};
}

// a^t is kept as a Digit so that it can stay a fraction in the steps. N0 itself is the plain
// double N(t) / a^t: N(t) = 242, a = 1.1 and t = 2 give about 200.
void GrowthSolver::solveForInitialValue() {
    const std::string nt = latex(finalValueIndex), a = powerBase(latex(growthIndex)), t = latex(timeIndex);
    const Digit power = powerOf(m_inputs[growthIndex], value(timeIndex));
    const std::string c = digitText(power);

    m_steps.append(m_texts.calculatePower(), nt + " = N_0 \\cdot " + a + "^{" + t + "}");
    m_steps.append("", nt + " = N_0 \\cdot " + c);
    m_steps.append(m_texts.division(), nt + " = N_0 \\cdot " + c + " \\quad| :" + c);
    m_steps.append("", "\\frac{" + nt + "}{" + c + "} = N_0 \\cdot \\frac{" + c + "}{" + c + "}");
    m_steps.append("", "\\frac{" + nt + "}{" + c + "} = N_0");

    const double n0 = value(finalValueIndex) / digitValue(power).value_or(0.0);
    // Filled as an approximate Digit so that growthChart finds N0 known.
    m_inputs[initialValueIndex] = approximateDigit(n0);
    m_steps.append(m_texts.result(), numberText(n0) + " = N_0");
    m_solved = SolvedQuantity{"N0", n0, resultText(n0)};
}

// The result's value and LaTeX both come from the product Digit, so a fraction survives in
// SolvedQuantity.latex instead of resultText's decimal.
void GrowthSolver::solveForFinalValue() {
    const std::string n0 = latex(initialValueIndex), a = powerBase(latex(growthIndex)), t = latex(timeIndex);
    const Digit power = powerOf(m_inputs[growthIndex], value(timeIndex));
    // The product keeps its fraction and constants for the result step; index 2 stays unknown.
    const Digit product = productOf(m_inputs[initialValueIndex], power);

    m_steps.append(m_texts.calculatePower(), "N(" + t + ") = " + n0 + " \\cdot " + a + "^{" + t + "}");
    m_steps.append(m_texts.multiplication(), "N(" + t + ") = " + n0 + " \\cdot " + digitText(power));
    m_steps.append(m_texts.result(), "N(" + t + ") = " + digitText(product));
    m_solved = SolvedQuantity{"N(t)", digitValue(product).value_or(0.0), digitText(product)};
}

// t = ln(q) / ln(a). For example, N0 = 100, N(t) = 200 and a = 2 give q = 2 and t = 1. With a = 1
// the divisor is 0, so t becomes infinite or NaN, which timeText writes as a symbol.
void GrowthSolver::solveForTime() {
    const std::string a = latex(growthIndex);
    // Only the base of the power is bracketed; the log subscript keeps a as written.
    const std::string base = powerBase(a);
    const Digit quotient = divideByInitialValue(base + "^t");
    const std::string q = digitText(quotient);
    m_steps.append(m_texts.calculateLogarithm(), q + " = " + base + "^t \\quad|log_{" + a + "}");
    m_steps.append("", "log_{" + a + "}(" + q + ") = log_{" + a + "}(" + base + "^t)");
    m_steps.append("", "log_{" + a + "}(" + q + ") = t \\cdot log_{" + a + "}(" + a + ")");
    m_steps.append("", "log_{" + a + "}(" + q + ") = t");

    const double t = std::log(digitValue(quotient).value_or(0.0)) / std::log(value(growthIndex));
    m_inputs[timeIndex] = approximateDigit(t);
    m_steps.append(m_texts.result(), timeText(t) + " = t");
    m_solved = SolvedQuantity{"t", t, timeText(t)};
}

// Runs before the rate's N0, N(t) or t case and replaces index 0 with 1 + r, so the following case
// reads a factor. For example, r = 0.05 gives a = 1.05.
void GrowthSolver::rateToFactor() {
    const std::string r = latex(growthIndex);
    const Digit factor = sumOf(makeDigit(1.0, 1.0), m_inputs[growthIndex]);
    m_inputs[growthIndex] = factor;
    m_steps.append(m_texts.chosenFormula(), "a = 1 + r");
    m_steps.append(m_texts.addition(), "a = 1 + " + r);
    m_steps.append("", "a = " + digitText(factor));
    m_steps.append(m_texts.chosenFormula(), "N(t) = N_0 \\cdot a^t");
}

// Both the division by 100 and the addition go through Digit arithmetic, so p = 5 gives a share of
// 0.05 and a = 1.05, kept as fractions where possible.
void GrowthSolver::percentageToFactor() {
    const std::string p = latex(growthIndex);
    const Digit share = quotientOf(m_inputs[growthIndex], makeDigit(100.0, 1.0));
    const Digit factor = sumOf(makeDigit(1.0, 1.0), share);
    m_inputs[growthIndex] = factor;
    m_steps.append(m_texts.chosenFormula(), "a = 1 + \\frac{p}{100}");
    m_steps.append(m_texts.division(), "a = 1 + \\frac{" + p + "}{100}");
    m_steps.append(m_texts.addition(), "a = 1 + " + digitText(share));
    m_steps.append("", "a = " + digitText(factor));
    m_steps.append(m_texts.chosenFormula(), "N(t) = N_0 \\cdot a^t");
}

// Used only when N(t) is missing in percentage mode: the share and the factor are doubles, so the
// steps show decimals and index 0 becomes an approximate Digit.
void GrowthSolver::percentageToFactorDecimal() {
    const std::string p = latex(growthIndex);
    const double share = value(growthIndex) / 100;
    const double a = share + 1;
    m_inputs[growthIndex] = approximateDigit(a);
    m_steps.append(m_texts.chosenFormula(), "a = 1 + \\frac{p}{100}");
    m_steps.append(m_texts.division(), "a = 1 + \\frac{" + p + "}{100}");
    m_steps.append(m_texts.addition(), "a = 1 + " + numberText(share));
    m_steps.append("", "a = " + numberText(a));
    m_steps.append(m_texts.chosenFormula(), "N(t) = N_0 \\cdot a^t");
}

} // namespace egd
