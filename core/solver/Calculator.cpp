/*
 * Runs one request with a fresh solver after resetting the shared step state. It also picks the
 * one-line input formula from a table indexed by the first empty field (rows: growth, N0, N(t), t)
 * and the mode (columns: a, r, p); %0 to %3 stand for the field values in that order.
 */
#include "Calculator.h"

#include "GrowthSolver.h"
#include "output/LatexWriter.h"

namespace egd {

namespace {

// Rows: the first empty field (growth, N0, N(t), t); columns: the mode (a, r, p).
constexpr const char* kTemplates[4][3] = {
    {"%2 = %1 \\cdot a^{%3}", "%2 = %1 \\cdot a^{%3} \\quad a = 1 + r",
     "%2 = %1 \\cdot a^{%3} \\quad a = 1 + \\frac{p}{100}"},
    {"%2 = N_0 \\cdot %0^{%3}", "%2 = N_0 \\cdot a^{%3} \\quad a = 1 + %0",
     "%2 = N_0 \\cdot a^{%3} \\quad a = 1 + \\frac{%0}{100}"},
    {"N(t) = %1 \\cdot %0^{%3}", "N(t) = %1 \\cdot a^{%3} \\quad a = 1 + %0",
     "N(t) = %1 \\cdot a^{%3} \\quad a = 1 + \\frac{%0}{100}"},
    {"%2 = %1 \\cdot %0^{t}", "%2 = %1 \\cdot a^{t} \\quad a = 1 + %0",
     "%2 = %1 \\cdot a^{t} \\quad a = 1 + \\frac{%0}{100}"},
};

} // namespace

CalculationOutcome Calculator::runCalculation(std::optional<std::string> text0, std::string id0,
                                                   std::optional<std::string> text1, std::string id1,
                                                   std::optional<std::string> text2, std::string id2,
                                                   std::optional<std::string> text3, std::string id3,
                                                   int mode) {
    LatexWriter::shared().resetSteps();
    GrowthSolver calculator;
    return calculator.solveRequest(std::move(text0), std::move(id0), std::move(text1), std::move(id1),
                                   std::move(text2), std::move(id2), std::move(text3), std::move(id3),
                                   mode);
}

// With mode 1 and texts "0.05", "", "200", "3", row 1 is the first empty one, which gives "%2 =
// N_0 \cdot a^{%3} \quad a = 1 + %0".
std::string Calculator::summaryTemplate(int mode, const std::array<std::string, 4>& texts) {
    // Keeps the mode within the table's three columns; any other value would index past them.
    if (mode < 0 || mode > 2)
        return {};
    // Only a text without characters is empty; blanks fail later in the reader.
    for (std::size_t row = 0; row < texts.size(); ++row)
        if (texts[row].empty())
            return kTemplates[row][mode];
    return {};
}

} // namespace egd
