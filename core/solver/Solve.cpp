/*
 * Turns a calculation request into an outcome. The four field texts and ids are taken from the
 * request and read by InputReader against a summary formula that summaryTemplate chooses. When
 * reading succeeds, the inputs go to GrowthSolver. InputReader and GrowthSolver add to one shared
 * StepList, and its steps and the first step's LaTeX go into the outcome. A failed read, or a
 * request for the growth at t = 0, returns only an error code and field ids.
 */
#include "Solve.h"

#include "GrowthSolver.h"
#include "number/InputReader.h"
#include "output/StepList.h"

#include <utility>
#include <vector>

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

// Three of the four fields must be filled.
constexpr int kRequiredFields = 3;

// Made once, on first use, with no lookup, so every text is its key; used when a request brings no
// catalogue.
const TextCatalogue& builtInTexts() {
    static const TextCatalogue texts;
    return texts;
}

} // namespace

std::string summaryTemplate(GrowthMode mode, const std::array<std::string, 4>& texts) {
    // Round-trips the mode through its number and returns empty when that number maps back to no
    // mode, before the number is used as a column index.
    if (!growthModeFromNumber(growthModeNumber(mode)))
        return {};
    // Only a text without characters is empty; blanks fail later in the reader.
    for (std::size_t row = 0; row < texts.size(); ++row)
        if (texts[row].empty())
            return kTemplates[row][growthModeNumber(mode)];
    // Reached when all four texts have characters.
    return {};
}

CalculationOutcome solve(const CalculationRequest& request) {
    const TextCatalogue& texts = request.texts ? *request.texts : builtInTexts();
    std::array<std::string, 4> fieldTexts;
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < fieldTexts.size(); ++i) {
        // An unset field becomes an empty text, so it counts as the field to solve for, just like
        // a field left blank.
        fieldTexts[i] = request.fields[i].text.value_or("");
        ids.push_back(request.fields[i].id);
    }

    InputReadOptions options;
    options.inputFormat = {summaryTemplate(request.mode, fieldTexts)};
    options.requiredCount = kRequiredFields;

    StepList steps;
    InputReadResult read =
        InputReader(steps, texts).readInput({fieldTexts.begin(), fieldTexts.end()}, ids, options);

    CalculationOutcome outcome;
    if (!read.inputs) {
        outcome.errorCode = std::move(read.errorCode);
        outcome.errorIds = read.errorIds ? std::move(read.errorIds) : std::vector<std::string>{};
        return outcome;
    }

    constexpr std::size_t growthField = 0;
    constexpr std::size_t timeField = 3;
    // With t = 0, N(t) = N0 whatever a is, so the growth cannot be found; only the t field is
    // named in the error.
    if (fieldTexts[growthField].empty() && digitValue(read.inputs->at(timeField)) == 0.0) {
        outcome.errorCode = growthUndeterminedAtTimeZero;
        outcome.errorIds = std::vector<std::string>{ids[timeField]};
        return outcome;
    }

    // The solver takes the read inputs and the same StepList the reader filled, so its steps
    // follow the input steps.
    GrowthSolver solver(request.mode, std::move(*read.inputs), texts, steps);
    outcome.solved = solver.solveMissingQuantity();
    outcome.chartSteps = solver.growthChart();
    // Read after both solver calls, so the list holds every step that the reader and the solver
    // added.
    outcome.solutionSteps = steps.steps();
    outcome.latexString = steps.empty() ? std::string() : steps.steps().front().latexString;
    return outcome;
}

} // namespace egd
