#pragma once
// One line of `egd solve --batch`: a JSON object with "mode" and the field texts, read into a
// calculation request. Header-only because the command is built from SolveCommand.cpp alone.
#include "JsonReader.h"
#include "SolveOutput.h"
#include "solver/CalculationRequest.h"
#include "solver/GrowthMode.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace egd::cli {

inline constexpr std::array<const char*, 4> kFieldIds = {"arpTextField", "n0TextField", "nTTextField",
                                                         "tTextField"};
// Batch keys of the four fields, in field order.
inline constexpr std::array<const char*, 4> kBatchKeys = {"growth", "n0", "nt", "t"};

// The longest a JSON number in exponent form may become when written out without it: far beyond
// any double's digits, short of a line that would take a noticeable time to read.
inline constexpr std::size_t kLongestBatchNumber = 4096;

// A request with the app's field identifiers and every field empty.
inline CalculationRequest emptyRequest() {
    CalculationRequest request;
    for (std::size_t i = 0; i < kFieldIds.size(); ++i)
        request.fields[i].id = kFieldIds[i];
    return request;
}

inline std::optional<GrowthMode> parseMode(std::string_view text) {
    static constexpr std::array<std::array<const char*, 2>, 3> kNames = {
        {{"factor", "0"}, {"rate", "1"}, {"percentage", "2"}}};
    for (int mode = 0; mode < 3; ++mode)
        if (text == kNames[mode][0] || text == kNames[mode][1])
            return growthModeFromNumber(mode);
    return std::nullopt;
}

// A batch line that is not a problem: an error object in the usual shape, with a message.
inline void appendBatchLineError(std::string& out, const char* code, const std::string& message) {
    CalculationOutcome outcome;
    outcome.errorCode = code;
    outcome.errorIds = std::vector<std::string>{};
    appendJson(out, outcome, message);
}

// Reads one batch line into a request, or writes its error object and returns none.
inline std::optional<CalculationRequest> readBatchLine(std::string_view line, std::string& out) {
    const auto parsed = json::Reader::parse(line);
    if (!parsed.value) {
        appendBatchLineError(out, "invalidBatchLine", "not JSON: " + parsed.error);
        return std::nullopt;
    }
    const json::Value& problem = *parsed.value;
    if (problem.type != json::Value::Type::object) {
        appendBatchLineError(out, "invalidBatchLine", "a line must hold one JSON object");
        return std::nullopt;
    }
    CalculationRequest request = emptyRequest();
    const json::Value* mode = problem.find("mode");
    const bool modeIsText =
        mode && (mode->type == json::Value::Type::string || mode->type == json::Value::Type::number);
    const auto parsedMode = modeIsText ? parseMode(mode->text) : std::nullopt;
    if (!parsedMode) {
        appendBatchLineError(out, "invalidMode", "\"mode\" must be factor, rate, percentage, 0, 1 or 2");
        return std::nullopt;
    }
    request.mode = *parsedMode;
    for (std::size_t i = 0; i < kBatchKeys.size(); ++i) {
        const json::Value* field = problem.find(kBatchKeys[i]);
        if (!field || field->type == json::Value::Type::null)
            continue;
        if (field->type != json::Value::Type::string && field->type != json::Value::Type::number) {
            appendBatchLineError(out, "invalidBatchLine",
                                 std::string("\"") + kBatchKeys[i] + "\" must be a string or a number");
            return std::nullopt;
        }
        if (field->type == json::Value::Type::string) {
            request.fields[i].text = field->text;
            continue;
        }
        // A number stands for the decimal it denotes, written out as a field holds it.
        auto decimal = json::plainDecimal(field->text, kLongestBatchNumber);
        if (!decimal) {
            appendBatchLineError(out, "invalidBatchLine",
                                 std::string("\"") + kBatchKeys[i] + "\" is a number too long to write out");
            return std::nullopt;
        }
        request.fields[i].text = std::move(*decimal);
    }
    return request;
}

} // namespace egd::cli
