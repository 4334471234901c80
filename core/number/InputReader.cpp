/*
 * Reads the calculator's input fields in fixed stages that all work in place on m_inputs:
 * readInput resets the per-call state, checks the fill count, parses every field (any error
 * returns at once through errorResult), writes the as-typed input step, then expands decimals,
 * reduces fractions and moves denominator signs, and writes a second input step when a stage
 * changed a number. m_inputs and m_typedNumbers stay index-aligned with the fields, and the "%i"
 * placeholders rely on that alignment. Step titles come from the TextCatalogue and every step goes
 * to the shared StepList.
 */
#include "InputReader.h"

#include "DigitAnalyser.h"
#include "InputText.h"
#include "UnicodeLetters.h"
#include "output/FractionArithmetic.h"
#include "output/LatexWriter.h"
#include "output/NumberFormatter.h"
#include "output/StepList.h"
#include "text/TextCatalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace egd {
namespace {

// Shown in a step in place of a field that was left empty (z absent).
constexpr std::string_view kUnknown = " ? ";
constexpr int kDecimals = 10;
// Expanded coefficients must stay whole numbers that a double holds exactly.
constexpr double kExactIntegerLimit = 0x1.0p53;

std::string inputLatex(const Digit& digit, bool keepSign) {
    if (!digit.z)
        return std::string(kUnknown);
    return LatexWriter::digitLatex(digit, "", false, false, keepSign, kDecimals);
}

// The whole number that `text` (a positional decimal) becomes when its point moves `places`
// to the right; absent when it would not be held exactly.
std::optional<double> shiftedInteger(const std::string& text, int places) {
    // Example: "-1.25" with places 3 gives digits "1" and fraction "25", padded to "1250", so the
    // result is -1250.
    std::string_view body(text);
    bool negative = false;
    if (!body.empty() && body.front() == '-') {
        negative = true;
        body.remove_prefix(1);
    }
    const std::size_t point = body.find('.');
    std::string digits(body.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view() : body.substr(point + 1));
    // More fraction digits than places would leave a fractional part, so there is no whole number.
    if (fraction.size() > static_cast<std::size_t>(places))
        return std::nullopt;
    digits += fraction;
    digits.append(static_cast<std::size_t>(places) - fraction.size(), '0');
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return negative ? -0.0 : 0.0;
    digits.erase(0, first);
    // At most 16 digits stay below 10^16, well inside uint64, so from_chars cannot overflow; the
    // 2^53 limit is checked after the conversion.
    if (digits.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (static_cast<double>(value) > kExactIntegerLimit)
        return std::nullopt;
    const auto result = static_cast<double>(value);
    return negative ? -result : result;
}

std::string placeholder(std::size_t index) {
    std::string text = std::to_string(index);
    text.insert(text.begin(), '%');
    return text;
}

} // namespace

InputReader::InputReader(StepList& steps, const TextCatalogue& texts) : m_steps(steps), m_texts(texts) {}

InputReadResult InputReader::readInput(const std::vector<std::string>& texts,
                                       const std::vector<std::string>& ids, const InputReadOptions& options) {
    // All members below belong to one call, so a reader can be reused; tags replace the ids, and
    // tag 7 becomes id "7".
    m_options = options;
    m_fieldTexts = texts;
    m_fieldIds.clear();
    if (!m_options.tags.empty()) {
        for (int tag : m_options.tags)
            m_fieldIds.push_back(std::to_string(tag));
    } else {
        m_fieldIds = ids;
    }
    // Every field needs an identifier to be named in an error.
    if (m_fieldIds.size() < m_fieldTexts.size())
        m_fieldIds.resize(m_fieldTexts.size());
    m_isAnyNumberChanged = false;
    m_isWithFraction = false;
    m_inputs.clear();
    m_typedNumbers.clear();

    // The count is checked before parsing, so a missing field is reported even when a filled field
    // would not parse.
    if (auto error = checkInputCount())
        return *error;
    if (auto error = parseInputs())
        return *error;

    // The echo comes before any normalisation, so it shows the numbers as they were typed.
    if (m_options.writeSteps)
        writeInputStep(true);
    expandDecimals();
    reduceInputs();
    normalizeSigns();
    // This second step is titled modifiedInput, because m_isAnyNumberChanged is already true when
    // writeInputStep runs.
    if (m_isAnyNumberChanged && m_options.formatMode == FormatMode::formula && m_options.writeSteps)
        writeInputStep(false);

    InputReadResult result;
    result.inputs = m_inputs;
    result.isWithFraction = m_isWithFraction;
    return result;
}

// The tags are read back from the ids; an id that is not a number, such as the empty padding id,
// gives tag 0 because from_chars leaves tag unchanged.
InputReadResult InputReader::errorResult(const std::string& code, const std::vector<std::string>& ids) const {
    InputReadResult result;
    result.errorCode = code;
    result.errorIds = ids;
    result.isWithFraction = m_isWithFraction;
    if (!m_options.tags.empty()) {
        std::vector<int> tags;
        for (const std::string& id : ids) {
            int tag = 0;
            std::from_chars(id.data(), id.data() + id.size(), tag);
            tags.push_back(tag);
        }
        result.errorTags = tags;
    }
    return result;
}

// In mandatoryIds mode every empty listed field is reported; otherwise filled fields are counted
// in order. Example: needed 2 with fields "3", "", "5" passes at the third field, while needed 3
// fails and reports the second field's id.
std::optional<InputReadResult> InputReader::checkInputCount() const {
    const std::vector<std::string>& mandatoryIds = m_options.mandatoryIds;
    std::vector<std::string> missing;
    if (!mandatoryIds.empty()) {
        for (std::size_t i = 0; i < m_fieldTexts.size(); ++i) {
            const std::string& id = m_fieldIds[i];
            if (m_fieldTexts[i].empty() &&
                std::find(mandatoryIds.begin(), mandatoryIds.end(), id) != mandatoryIds.end())
                missing.push_back(id);
        }
        if (missing.empty())
            return std::nullopt;
        return errorResult(notEnoughInputValues, missing);
    }

    const std::size_t needed = m_options.allRequired
                                   ? m_fieldTexts.size()
                                   : static_cast<std::size_t>(std::max(m_options.requiredCount, 0));
    std::size_t filled = 0;
    // A need of 0 passes even when there are no fields at all.
    if (filled >= needed)
        return std::nullopt;
    for (std::size_t i = 0; i < m_fieldTexts.size(); ++i) {
        if (m_fieldTexts[i].empty()) {
            missing.push_back(m_fieldIds[i]);
        } else if (++filled >= needed) {
            return std::nullopt;
        }
    }
    return errorResult(notEnoughInputValues, missing);
}

// The first pass sets m_isWithFraction before any field is parsed, so allFractionsIfAnyOccurs also
// affects fields that come before the one holding the fraction.
std::optional<InputReadResult> InputReader::parseInputs() {
    for (std::size_t i = 0; i < m_fieldTexts.size(); ++i) {
        const std::string& text = m_fieldTexts[i];
        const auto slashes = std::count(text.begin(), text.end(), '/');
        if (slashes == 0)
            continue;
        m_isWithFraction = true;
        if (slashes >= 2)
            return errorResult(inputParameterError, {m_fieldIds[i]});
    }

    for (std::size_t i = 0; i < m_fieldTexts.size(); ++i) {
        const std::vector<std::string> field{m_fieldIds[i]};
        Digit digit = makeDigit(std::nullopt, 1.0);
        // Brackets only enclose: one that would glue two numbers into one ("2(3)") is refused.
        const auto unbracketed = InputText::withoutBrackets(m_fieldTexts[i]);
        if (!unbracketed)
            return errorResult(inputParameterError, field);
        const std::string& text = *unbracketed;
        // Brackets around nothing are not a number; the field was counted as filled.
        if (!m_fieldTexts[i].empty() && text.empty())
            return errorResult(inputParameterError, field);
        // An empty field keeps {"", "1"} here and a Digit without z.
        std::pair<std::string, std::string> typedNumbers{std::string(), "1"};

        const bool hasSlash = text.find('/') != std::string::npos;
        // This is the plain path; a field without a slash that reaches the fraction branch becomes
        // its own numerator over "1".
        if (!(m_isWithFraction && m_options.allFractionsIfAnyOccurs) && !hasSlash) {
            if (!text.empty()) {
                NumberPart part = parseNumberPart(text);
                if (part.error)
                    return errorResult(*part.error, field);
                digit.z = part.value;
                digit.zConstants = part.constants;
                digit.zVariable = part.variable;
                digit.powerOfZVariable = part.power;
                typedNumbers.first = std::move(part.digits);
            }
        } else if (!text.empty()) {
            std::string numeratorText = text;
            std::string denominatorText = "1";
            if (hasSlash) {
                const std::size_t slash = text.find('/');
                numeratorText = text.substr(0, slash);
                denominatorText = text.substr(slash + 1);
                if (numeratorText.empty() || denominatorText.empty())
                    return errorResult(fractionIncomplete, field);
            }
            NumberPart numerator = parseNumberPart(numeratorText);
            if (numerator.error)
                return errorResult(*numerator.error, field);
            NumberPart denominator = parseNumberPart(denominatorText);
            if (denominator.error)
                return errorResult(*denominator.error, field);
            // The zero test is made on the parsed coefficient, after any constant or variable was
            // taken out.
            if (denominator.value == 0.0)
                return errorResult(inputZeroInDenominator, field);
            digit.z = numerator.value;
            digit.zConstants = numerator.constants;
            digit.zVariable = numerator.variable;
            digit.powerOfZVariable = numerator.power;
            digit.n = denominator.value;
            digit.nConstants = denominator.constants;
            digit.nVariable = denominator.variable;
            digit.powerOfNVariable = denominator.power;
            typedNumbers = {std::move(numerator.digits), std::move(denominator.digits)};
        }
        // Empty fields are pushed as well, which keeps the list index-aligned with the fields.
        m_inputs.push_back(std::move(digit));
        m_typedNumbers.push_back(std::move(typedNumbers));
    }
    return std::nullopt;
}

// The constant is found and removed first, then the variable, and the rest must be a strict
// number. Example: "-x" gives variable x and the text "-1", so value -1 and power 1.
InputReader::NumberPart InputReader::parseNumberPart(std::string_view input) {
    NumberPart part;
    std::string text(input);
    part.constants = findNaturalConstants(text, part.error);
    if (part.error)
        return part;
    // A bare symbol stands for its coefficient 1: π is 1·π, -π is -1·π, 2π is 2·π.
    auto takeOut = [&text](const std::string& symbol) {
        if (text == symbol || text == "-" + symbol)
            InputText::replaceAll(text, symbol, "1");
        else
            InputText::replaceAll(text, symbol, "");
    };
    for (const NaturalConstant& constant : part.constants)
        takeOut(constant.key);

    part.variable = findVariable(text, part.error);
    if (part.error)
        return part;
    if (!part.variable.empty()) {
        takeOut(part.variable);
        part.power = 1.0;
    }

    if (auto value = InputText::strictNumber(text))
        part.value = *value;
    else
        part.error = inputParameterError;
    part.digits = std::move(text);
    return part;
}

// At most one π or e is allowed, and it must be the last character: "2π" passes, "π2" is in the
// wrong position and "πe" has too many.
std::vector<NaturalConstant> InputReader::findNaturalConstants(std::string_view text,
                                                               std::optional<std::string>& error) {
    const auto characters = InputText::characters(text);
    const NaturalConstant& pi = NaturalConstant::pi();
    const NaturalConstant& e = NaturalConstant::e();
    auto isConstant = [&](const InputText::Character& c) { return c.bytes == pi.key || c.bytes == e.key; };
    const auto count = std::count_if(characters.begin(), characters.end(), isConstant);
    if (count > 1) {
        error = tooManyNaturalConstantsInSubstring;
        return {};
    }
    if (count == 0)
        return {};
    if (!isConstant(characters.back())) {
        error = naturalConstantInWrongPositionOfSubstring;
        return {};
    }
    return {characters.back().bytes == pi.key ? pi : e};
}

// This runs after the constant has been taken out of the text. A letter followed by a non-letter,
// as in "x2", is refused with the constant-position code.
std::string InputReader::findVariable(std::string_view text, std::optional<std::string>& error) {
    const auto characters = InputText::characters(text);
    std::string letters;
    std::size_t count = 0;
    bool lastIsLetter = false;
    for (const auto& c : characters) {
        // A combining mark belongs to the letter before it: कि is one letter with its vowel sign.
        if (lastIsLetter && UnicodeLetters::isMark(c.codePoint)) {
            letters.append(c.bytes);
            continue;
        }
        lastIsLetter = InputText::isLetter(c.codePoint);
        if (lastIsLetter) {
            ++count;
            letters.append(c.bytes);
        }
    }
    if (count >= 2) {
        error = tooManyVariablesInSubstring;
        return {};
    }
    // count == 1 and a final non-letter means the only letter is not at the end.
    if (count == 1 && !lastIsLetter) {
        error = naturalConstantInWrongPositionOfSubstring;
        return {};
    }
    return letters;
}

// The template's first entry is filled placeholder by placeholder; an empty inputFormat gives an
// empty step.
void InputReader::writeInputStep(bool keepSign) {
    if (m_options.formatMode != FormatMode::formula)
        return; // the catalogue-symbol form is not part of this calculator
    std::string latex = m_options.inputFormat.empty() ? std::string() : m_options.inputFormat.front();
    // The loop runs over m_inputs, whose index equals the field index, so "%i" stands for field i.
    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        // The first input step echoes every number with the digits that were typed.
        const std::string value =
            keepSign && m_inputs[i].z
                ? LatexWriter::typedDigitLatex(m_inputs[i], m_typedNumbers[i].first, m_typedNumbers[i].second)
                : inputLatex(m_inputs[i], keepSign);
        // A placeholder under a superscript is a power's base: 2π must read as (2π)^t.
        InputText::replaceAll(latex, placeholder(i) + "^", LatexWriter::powerBaseLatex(value) + "^");
        InputText::replaceAll(latex, placeholder(i), value);
    }
    const std::string& title = m_isAnyNumberChanged ? m_texts.modifiedInput() : m_texts.yourInput();
    m_steps.append(title, std::move(latex));
}

// Decimals are moved into whole numbers with one power of ten. Example: 1.5/2 with places 1
// becomes 15/20 under the factor 10; a plain 0.25 is expanded only under the fraction or forced
// options.
void InputReader::expandDecimals() {
    bool first = true;
    for (Digit& digit : m_inputs) {
        if (!digit.z)
            continue;
        // The places are counted on the shortest text that reads back as the same double, so
        // the expansion keeps the value exactly as typed (1.2345678 stays 1.2345678).
        const std::string z = NumberFormatter::positional(*digit.z);
        const std::string n = NumberFormatter::positional(digit.n);
        // The larger count is taken, so one factor makes both sides whole.
        const int places = DigitAnalyser::countDecimalPlaces(z, n);
        const bool wanted = (m_isWithFraction && m_options.allFractionsIfAnyOccurs) ||
                            m_options.decimalEliminationForced || digit.n != 1.0;
        if (places <= 0 || !wanted)
            continue;
        const auto newZ = shiftedInteger(z, places);
        const auto newN = shiftedInteger(n, places);
        if (!newZ || !newN)
            continue; // not held exactly as whole numbers: leave the decimals alone

        // The before text is captured before z and n are overwritten.
        const std::string before = inputLatex(digit, false);
        // With places 2 the factor is "100": a '1' followed by places zeros.
        std::string factor(static_cast<std::size_t>(places) + 1, '0');
        factor.front() = '1';
        const std::string expansion =
            "\\frac{" + z + " \\cdot " + factor + "}{" + n + " \\cdot " + factor + "}";
        digit.z = *newZ;
        digit.n = *newN;
        m_isAnyNumberChanged = true;
        // After an expansion the input counts as a fraction for later stages and for the result.
        m_isWithFraction = true;
        if (m_options.formatMode == FormatMode::formula) {
            // Only the first expansion step carries the expand title; later ones are appended
            // untitled under it.
            m_steps.append(first ? m_texts.expand() : std::string(),
                           before + " = " + expansion + " = " + inputLatex(digit, false));
            first = false;
        }
    }
}

// cancelDown returns none when the Digit cannot be reduced; each reduction appends its own step,
// and only the first of them is titled.
void InputReader::reduceInputs() {
    bool first = true;
    for (Digit& digit : m_inputs) {
        auto reduced = FractionArithmetic::cancelDown(digit);
        if (!reduced)
            continue;
        const std::string before = inputLatex(digit, true);
        digit = reduced->digit;
        m_steps.append(first ? m_texts.cancelMath() : std::string(), before + "= " + reduced->latex);
        first = false;
        m_isAnyNumberChanged = true;
    }
}

// No step is written here, but a move such as 3/-4 to -3/4 sets m_isAnyNumberChanged, which makes
// readInput write the second input step showing the new sign.
void InputReader::normalizeSigns() {
    for (Digit& digit : m_inputs) {
        if (digit.z && digit.n < 0) {
            digit.z = -*digit.z;
            digit.n = -digit.n;
            m_isAnyNumberChanged = true;
        }
    }
}

} // namespace egd
