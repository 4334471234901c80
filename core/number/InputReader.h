#pragma once
#include "number/Digit.h"
#include "number/InputReadOptions.h"
#include "number/InputReadResult.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace egd {

class StepList;
class TextCatalogue;

// Turns the texts of the input fields into Digits or an error code with the offending fields,
// normalises them (decimal fractions expanded, fractions reduced, denominator signs moved up)
// and writes the input steps into the calculation's step list.
class InputReader {
public:
    // Error codes; each is also the text key of the message the calculate screen shows, so the
    // values keep their spelling.
    static constexpr const char* notEnoughInputValues = "notEnoughInputValues";
    static constexpr const char* inputParameterError = "inputParameterError";
    static constexpr const char* fractionIncomplete = "fractionIncomplete";
    static constexpr const char* inputZeroInDenominator = "inputZeroInDenominator";
    static constexpr const char* tooManyNaturalConstantsInSubstring = "toManyNaturalConstantsInSubstring";
    static constexpr const char* naturalConstantInWrongPositionOfSubstring =
        "naturalConstantInWrongPositionOfSubstring";
    static constexpr const char* tooManyVariablesInSubstring = "toManyVariablesInSubstring";

    // One numerator or denominator text, read. `error` is set instead when it could not be.
    struct NumberPart {
        double value = 0.0;
        std::vector<NaturalConstant> constants;
        std::string variable;
        double power = 0.0;
        std::string digits; // the number as typed, constants and variable taken out ("0.50")
        std::optional<std::string> error;
    };

    // Steps are appended to `steps`, titled from `texts`; both must outlive the reader.
    InputReader(StepList& steps, const TextCatalogue& texts);

    // The field texts with their identifiers, in field order.
    InputReadResult readInput(const std::vector<std::string>& texts, const std::vector<std::string>& ids,
                              const InputReadOptions& options);

    static NumberPart parseNumberPart(std::string_view text);
    // The constants of a number text (π before e), or an error code.
    static std::vector<NaturalConstant> findNaturalConstants(std::string_view text,
                                                             std::optional<std::string>& error);
    // The variable letter of a number text (empty for none), or an error code.
    static std::string findVariable(std::string_view text, std::optional<std::string>& error);

private:
    std::optional<InputReadResult> checkInputCount() const;
    std::optional<InputReadResult> parseInputs();
    void writeInputStep(bool keepSign);
    void expandDecimals();
    void reduceInputs();
    void normalizeSigns();
    InputReadResult errorResult(const std::string& code, const std::vector<std::string>& ids) const;

    StepList& m_steps;
    const TextCatalogue& m_texts;
    // The state of one readInput call.
    InputReadOptions m_options;
    std::vector<std::string> m_fieldTexts;
    std::vector<std::string> m_fieldIds;
    std::vector<Digit> m_inputs;
    // The typed number texts of each input's numerator and denominator, for the echo.
    std::vector<std::pair<std::string, std::string>> m_typedNumbers;
    bool m_isWithFraction = false;
    bool m_isAnyNumberChanged = false;
};

} // namespace egd
