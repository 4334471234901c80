#pragma once
// The written forms of a calculation outcome for `egd solve`: numbered text, cleaned LaTeX lines
// and one JSON object. Header-only because the command is built from SolveCommand.cpp alone.
#include "JsonWriter.h"
#include "chart/ChartData.h"
#include "output/LatexWriter.h"
#include "solver/CalculationOutcome.h"
#include "text/TextCatalogue.h"

#include <functional>
#include <string>

namespace egd::cli {

inline const char* chartDataTypeName(ChartDataType type) {
    switch (type) {
    case ChartDataType::line:
        return "line";
    case ChartDataType::unitCircle:
        return "unitCircle";
    case ChartDataType::trigonometric:
        return "trigonometric";
    case ChartDataType::commonSpline:
        return "commonSpline";
    case ChartDataType::histogram:
        return "histogram";
    case ChartDataType::distributionFunction:
        return "distributionFunction";
    case ChartDataType::bernoulliDistributionTree:
        return "bernoulliDistributionTree";
    }
    return "unknown";
}

// A number for people: shortest round-trip digits, the non-finite values by name.
inline std::string plainNumber(double x) {
    std::string text;
    json::appendNumber(text, x);
    if (!text.empty() && text.front() == '"')
        text = text.substr(1, text.size() - 2);
    return text;
}

// The solved value as the result step writes it, cleaned as the app shows it; the plain number
// when the solver wrote none.
inline std::string resultDisplay(const SolvedQuantity& solved) {
    if (solved.latex.empty())
        return plainNumber(solved.value);
    return LatexWriter::cleanLatex(solved.latex);
}

// An input error's message in the catalogue's language (the code itself where it has none).
inline std::string errorMessage(const CalculationOutcome& outcome, const TextCatalogue& texts) {
    const std::string code = outcome.errorCode.value_or("");
    return texts.localized(code, code);
}

// "error: CODE", "fields: ID ...", and with a catalogue "message: TEXT".
inline void appendErrorLines(std::string& out, const CalculationOutcome& outcome,
                             const TextCatalogue* texts = nullptr) {
    out += "error: " + outcome.errorCode.value_or("") + "\nfields:";
    for (const auto& id : outcome.errorIds.value_or(std::vector<std::string>{}))
        out += " " + id;
    out += "\n";
    if (texts)
        out += "message: " + errorMessage(outcome, *texts) + "\n";
}

// "1. Title" then the step's LaTeX indented, one pair per step, then the result line; words in
// the catalogue's language.
// With `speak`, each step's spoken form (what it returns for the step's LaTeX) follows its LaTeX.
inline void appendText(std::string& out, const CalculationOutcome& outcome, const TextCatalogue& texts,
                       const std::function<std::string(const std::string& latex)>& speak = {}) {
    if (!outcome.succeeded()) {
        appendErrorLines(out, outcome, &texts);
        return;
    }
    int number = 0;
    for (const auto& step : outcome.solutionSteps.value_or(std::vector<SolutionStep>{})) {
        out += std::to_string(++number) + ".";
        if (!step.title.empty())
            out += " " + step.title;
        out += "\n   " + step.latexString + "\n";
        if (speak)
            out += "   " + speak(step.latexString) + "\n";
    }
    if (outcome.solved)
        out += texts.result() + ": " + outcome.solved->symbol + " = " + resultDisplay(*outcome.solved) + "\n";
}

// One cleaned LaTeX line per step.
inline void appendLatex(std::string& out, const CalculationOutcome& outcome) {
    if (!outcome.succeeded()) {
        appendErrorLines(out, outcome);
        return;
    }
    for (const auto& step : outcome.solutionSteps.value_or(std::vector<SolutionStep>{}))
        out += LatexWriter::cleanLatex(step.latexString) + "\n";
}

inline void appendChartData(std::string& out, const ChartData& data) {
    out += '{';
    json::appendKey(out, "chartDataType");
    json::appendString(out, chartDataTypeName(data.chartDataType()));
    if (const auto* spline = dynamic_cast<const CommonSplineChartData*>(&data)) {
        out += ',';
        json::appendKey(out, "chartTitle");
        json::appendString(out, spline->chartTitle);
        out += ',';
        json::appendKey(out, "dataName");
        json::appendString(out, spline->dataName);
        out += ',';
        json::appendKey(out, "chartColorHexCode");
        if (spline->chartColorHexCode)
            json::appendString(out, *spline->chartColorHexCode);
        else
            out += "null";
        out += ',';
        json::appendKey(out, "dataSet");
        out += '[';
        for (std::size_t i = 0; i < spline->dataSet.size(); ++i) {
            if (i)
                out += ',';
            out += '[';
            json::appendNumber(out, spline->dataSet[i][0]);
            out += ',';
            json::appendNumber(out, spline->dataSet[i][1]);
            out += ']';
        }
        out += ']';
    }
    out += ',';
    json::appendKey(out, "frameRatio");
    json::appendNumber(out, data.frameRatio);
    out += '}';
}

inline void appendOptionalString(std::string& out, const std::optional<std::string>& text) {
    if (text)
        json::appendString(out, *text);
    else
        out += "null";
}

// One JSON object, no line break. Every key is always present; what the outcome lacks is null.
// `message` adds a "message" member (used for batch lines that could not be read).
inline void appendJson(std::string& out, const CalculationOutcome& outcome,
                       const std::optional<std::string>& message = std::nullopt) {
    out += '{';
    json::appendKey(out, "errorCode");
    appendOptionalString(out, outcome.errorCode);
    out += ',';
    json::appendKey(out, "errorIds");
    if (outcome.errorIds) {
        out += '[';
        for (std::size_t i = 0; i < outcome.errorIds->size(); ++i) {
            if (i)
                out += ',';
            json::appendString(out, (*outcome.errorIds)[i]);
        }
        out += ']';
    } else {
        out += "null";
    }
    out += ',';
    json::appendKey(out, "latexString");
    appendOptionalString(out, outcome.latexString);
    out += ',';
    json::appendKey(out, "summary");
    appendOptionalString(out, outcome.latexString
                                  ? std::optional(LatexWriter::cleanLatex(*outcome.latexString))
                                  : std::nullopt);
    out += ',';
    json::appendKey(out, "solutionSteps");
    if (outcome.solutionSteps) {
        out += '[';
        for (std::size_t i = 0; i < outcome.solutionSteps->size(); ++i) {
            const auto& step = (*outcome.solutionSteps)[i];
            if (i)
                out += ',';
            out += '{';
            json::appendKey(out, "title");
            json::appendString(out, step.title);
            out += ',';
            json::appendKey(out, "latexString");
            json::appendString(out, step.latexString);
            out += '}';
        }
        out += ']';
    } else {
        out += "null";
    }
    out += ',';
    json::appendKey(out, "chartSteps");
    if (outcome.chartSteps) {
        out += '[';
        for (std::size_t i = 0; i < outcome.chartSteps->size(); ++i) {
            if (i)
                out += ',';
            out += '[';
            const auto& step = (*outcome.chartSteps)[i];
            for (std::size_t k = 0; k < step.size(); ++k) {
                if (k)
                    out += ',';
                appendChartData(out, *step[k]);
            }
            out += ']';
        }
        out += ']';
    } else {
        out += "null";
    }
    out += ',';
    json::appendKey(out, "result");
    if (outcome.solved) {
        out += '{';
        json::appendKey(out, "quantity");
        json::appendString(out, outcome.solved->symbol);
        out += ',';
        json::appendKey(out, "value");
        json::appendNumber(out, outcome.solved->value);
        out += ',';
        json::appendKey(out, "display");
        json::appendString(out, resultDisplay(*outcome.solved));
        out += '}';
    } else {
        out += "null";
    }
    if (message) {
        out += ',';
        json::appendKey(out, "message");
        json::appendString(out, *message);
    }
    out += '}';
}

} // namespace egd::cli
