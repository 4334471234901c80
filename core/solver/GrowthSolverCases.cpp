// The cases of the calculator: each computes the missing quantity and writes its steps.
#include "GrowthSolver.h"

#include "output/NumberFormatter.h"
#include "output/LatexWriter.h"
#include "text/LocalizedString.h"

#include <cmath>

namespace egd {

namespace {

namespace L = LocalizedString;

std::string digitText(const Digit& d) { return LatexWriter::digitLatex(d, "", false, false, false, 10); }

std::string numberText(double x) { return LatexWriter::numberLatex("", {}, "", 10, true, false, x); }

// The solved time in full precision; the special values as in the other result steps.
std::string timeText(double t) {
    if (std::isnan(t))
        return "NaN";
    if (std::isinf(t))
        return t > 0 ? "\\infty" : "-\\infty";
    return NumberFormatter::description(t);
}

} // namespace

double GrowthSolver::oddRoot(double q, double t) {
    if (q < 0 && std::fabs(t - 2 * std::trunc(t / 2)) == 1)
        return -std::pow(-q, 1 / t);
    return std::pow(q, 1 / t);
}

double GrowthSolver::writeFactorSteps() {
    const std::string nt = latex(finalValueIndex), n0 = latex(initialValueIndex), t = latex(timeIndex);
    const Digit quotient = quotientOf((*allInputs)[finalValueIndex], (*allInputs)[initialValueIndex]);
    const std::string q = digitText(quotient);

    step(L::division(), nt + " = " + n0 + " \\cdot a^{" + t + "} \\quad| :" + n0);
    step("", "\\frac{" + nt + "}{" + n0 + "} = \\frac{" + n0 + "}{" + n0 + "} \\cdot a^{" + t + "}");
    step("", q + " = a^{" + t + "}");
    step(L::extractARoot(), q + " = a^{" + t + "} \\quad| \\sqrt[" + t + "]{}");
    step("", "\\sqrt[" + t + "]{" + q + "} = \\sqrt[" + t + "]{a^{" + t + "}}");
    step("", "\\sqrt[" + t + "]{" + q + "} = a");

    const double a = oddRoot(digitValue(quotient).value_or(0.0), value(timeIndex));
    (*allInputs)[growthIndex] = makeDigit(a, 1.0);
    return a;
}

void GrowthSolver::solveForFactor() {
    const double a = writeFactorSteps();
    step(L::result(), numberText(a) + " = a");
    solved = SolvedQuantity{"a", a};
}

void GrowthSolver::solveForRate() {
    const double a = writeFactorSteps();
    const std::string as = numberText(a);
    step("", as + " = a");
    step(L::choosenFormula(), "a = 1 + r");
    step(L::subtraction(), as + " = 1 + r \\quad |-1");
    step("", as + " - 1 = 1 - 1 + r");
    step("", as + " - 1 = r");
    const double r = a - 1;
    step(L::result(), numberText(r) + " = r");
    solved = SolvedQuantity{"r", r};
}

void GrowthSolver::solveForPercentage() {
    const double a = writeFactorSteps();
    const std::string as = numberText(a);
    const std::string r = numberText(a - 1);
    step("", as + " = a");
    step(L::choosenFormula(), "a = 1 + \\frac{p}{100}");
    step(L::subtraction(), as + " = 1 + \\frac{p}{100} \\quad |-1");
    step("", as + " - 1 = 1 - 1 + \\frac{p}{100}");
    step("", as + " - 1 = \\frac{p}{100}");
    step(L::multiplication(), r + " = \\frac{p}{100} \\quad| \\cdot 100");
    step("", r + " \\cdot 100 = \\frac{p \\cdot100}{100}");
    step("", r + " \\cdot 100 = p \\cdot \\frac{100}{100}");
    step("", r + " \\cdot 100 = p");
    const double p = (a - 1) * 100;
    step(L::result(), numberText(p) + " = p");
    solved = SolvedQuantity{"p", p};
}

void GrowthSolver::solveForInitialValue() {
    const std::string nt = latex(finalValueIndex), a = latex(growthIndex), t = latex(timeIndex);
    const Digit power = powerOf((*allInputs)[growthIndex], value(timeIndex));
    const std::string c = digitText(power);

    step(L::calculatePower(), nt + " = N_0 \\cdot " + a + "^{" + t + "}");
    step("", nt + " = N_0 \\cdot " + c);
    step(L::division(), nt + " = N_0 \\cdot " + c + " \\quad| :" + c);
    step("", "\\frac{" + nt + "}{" + c + "} = N_0 \\cdot \\frac{" + c + "}{" + c + "}");
    step("", "\\frac{" + nt + "}{" + c + "} = N_0");

    const double n0 = value(finalValueIndex) / digitValue(power).value_or(0.0);
    (*allInputs)[initialValueIndex] = makeDigit(n0, 1.0);
    step(L::result(), numberText(n0) + " = N_0");
    solved = SolvedQuantity{"N0", n0};
}

void GrowthSolver::solveForFinalValue() {
    const std::string n0 = latex(initialValueIndex), a = latex(growthIndex), t = latex(timeIndex);
    const Digit power = powerOf((*allInputs)[growthIndex], value(timeIndex));
    // The product keeps its fraction and constants for the result step; index 2 stays unknown.
    const Digit product = productOf((*allInputs)[initialValueIndex], power);

    step(L::calculatePower(), "N(" + t + ") = " + n0 + " \\cdot " + a + "^{" + t + "}");
    step(L::multiplication(), "N(" + t + ") = " + n0 + " \\cdot " + digitText(power));
    step(L::result(), "N(" + t + ") = " + digitText(product));
    solved = SolvedQuantity{"N(t)", digitValue(product).value_or(0.0)};
}

void GrowthSolver::solveForTime() {
    const std::string nt = latex(finalValueIndex), n0 = latex(initialValueIndex), a = latex(growthIndex);
    const Digit quotient = quotientOf((*allInputs)[finalValueIndex], (*allInputs)[initialValueIndex]);
    const std::string q = digitText(quotient);

    step(L::division(), nt + " = " + n0 + " \\cdot " + a + "^t \\quad| :" + n0);
    step("", "\\frac{" + nt + "}{" + n0 + "} = \\frac{" + n0 + "}{" + n0 + "} \\cdot " + a + "^t");
    step("", q + " = " + a + "^t");
    step(L::calculateLogarithm(), q + " = " + a + "^t \\quad|log_{" + a + "}");
    step("", "log_{" + a + "}(" + q + ") = log_{" + a + "}(" + a + "^t)");
    step("", "log_{" + a + "}(" + q + ") = t \\cdot log_{" + a + "}(" + a + ")");
    step("", "log_{" + a + "}(" + q + ") = t");

    const double t = std::log(digitValue(quotient).value_or(0.0)) / std::log(value(growthIndex));
    (*allInputs)[timeIndex] = makeDigit(t, 1.0);
    step(L::result(), timeText(t) + " = t");
    solved = SolvedQuantity{"t", t};
}

void GrowthSolver::rateToFactor() {
    const std::string r = latex(growthIndex);
    const Digit factor = sumOf(makeDigit(1.0, 1.0), (*allInputs)[growthIndex]);
    (*allInputs)[growthIndex] = factor;
    step(L::choosenFormula(), "a = 1 + r");
    step(L::addition(), "a = 1 + " + r);
    step("", "a = " + digitText(factor));
    step(L::choosenFormula(), "N(t) = N_0 \\cdot a^t");
}

void GrowthSolver::percentageToFactor() {
    const std::string p = latex(growthIndex);
    const Digit share = quotientOf((*allInputs)[growthIndex], makeDigit(100.0, 1.0));
    const Digit factor = sumOf(makeDigit(1.0, 1.0), share);
    (*allInputs)[growthIndex] = factor;
    step(L::choosenFormula(), "a = 1 + \\frac{p}{100}");
    step(L::division(), "a = 1 + \\frac{" + p + "}{100}");
    step(L::addition(), "a = 1 + " + digitText(share));
    step("", "a = " + digitText(factor));
    step(L::choosenFormula(), "N(t) = N_0 \\cdot a^t");
}

void GrowthSolver::percentageToFactorDecimal() {
    const std::string p = latex(growthIndex);
    const double share = value(growthIndex) / 100;
    const double a = share + 1;
    (*allInputs)[growthIndex] = makeDigit(a, 1.0);
    step(L::choosenFormula(), "a = 1 + \\frac{p}{100}");
    step(L::division(), "a = 1 + \\frac{" + p + "}{100}");
    step(L::addition(), "a = 1 + " + numberText(share));
    step("", "a = " + numberText(a));
    step(L::choosenFormula(), "N(t) = N_0 \\cdot a^t");
}

} // namespace egd
