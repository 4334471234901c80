#pragma once
#include "number/Digit.h"
#include "number/FormatMode.h"
#include "number/InputReadResult.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace egd {

class LatexWriter;
class FractionArithmetic;

// Turns the texts of the input fields into Digits or an error code with the offending fields,
// normalises them (decimal fractions expanded, fractions reduced, denominator signs moved up)
// and writes the input steps. One instance per calculation request.
class InputReader {
public:
    // Error codes; each is also the text key of the message the calculate screen shows.
    static constexpr const char* notEnoughInputValues = "notEnoughInputValues";
    static constexpr const char* inputParameterError = "inputParameterError";
    static constexpr const char* fractionIncomplete = "fractionIncomplete";
    static constexpr const char* inputZeroInDenominator = "inputZeroInDenominator";
    static constexpr const char* toManyNaturalConstantsInSubstring =
        "toManyNaturalConstantsInSubstring";
    static constexpr const char* naturalConstantInWrongPositionOfSubstring =
        "naturalConstantInWrongPositionOfSubstring";
    static constexpr const char* toManyVariablesInSubstring = "toManyVariablesInSubstring";

    // One numerator or denominator text, read. `error` is set instead when it could not be.
    struct NumberPart {
        double value = 0.0;
        std::vector<NaturalConstant> constants;
        std::string variable;
        double power = 0.0;
        std::optional<std::string> error;
    };

    // Uses the shared string output and fraction operations.
    InputReader();
    InputReader(LatexWriter& output, FractionArithmetic& operation);

    LatexWriter* outputHelper;
    FractionArithmetic* operation;
    bool isTagUsed = false;
    std::vector<std::string> allTextFieldIds;
    std::vector<Digit> allInputs;
    std::vector<std::string> inputFormat;
    std::vector<std::string> allTextFieldTexts;
    std::string subcategory;
    std::string topic;
    FormatMode inputFormatMode = FormatMode::formula;
    bool isAllFractionIfOccuredOnce = true;
    bool isDecimalEliminationForced = false;
    bool isWithFraction = false;
    bool isAnyNumberChanged = false;

    InputReadResult readInput(const std::vector<std::string>& texts, const std::vector<int>& tags,
                              const std::vector<std::string>& ids,
                              const std::vector<std::string>& inputFormat, bool writeSteps,
                              bool isAllFractionIfOccuredOnce, bool isDecimalEliminationForced,
                              FormatMode inputFormatMode, const std::string& subcategory,
                              const std::string& topic, int requiredCount, bool allRequired,
                              const std::vector<std::string>& mandatoryIds);

    // The steps of readInput, public so each can be exercised on its own.
    std::optional<InputReadResult> checkInputCount(int requiredCount, bool allRequired,
                                                   const std::vector<std::string>& mandatoryIds);
    std::optional<InputReadResult> parseInputs();
    static NumberPart parseNumberPart(std::string_view text);
    // The constants of a number text (π before e), or an error code.
    static std::vector<NaturalConstant> findNaturalConstants(std::string_view text,
                                                             std::optional<std::string>& error);
    // The variable letter of a number text (empty for none), or an error code.
    static std::string findVariable(std::string_view text, std::optional<std::string>& error);
    void writeInputStep(bool keepSign);
    void expandDecimals();
    void reduceInputs();
    void normalizeSigns();

private:
    InputReadResult errorResult(const std::string& code, const std::vector<std::string>& ids) const;
};

} // namespace egd
