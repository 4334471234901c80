#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace egd {

// Returns the text for a key; the comment is the note for translators. An empty answer counts as
// no entry.
using TextLookup = std::function<std::string(const std::string& key, const std::string& comment)>;

// The texts that several layers share, above all the titles of the solution steps, in one
// language. Every member is looked up once, when the catalogue is made, and never changes, so one
// catalogue can serve calculations on several threads at once. A key without a translation comes
// back as the key.
class TextCatalogue {
public:
    // The built-in texts: every text is its key.
    TextCatalogue();
    explicit TextCatalogue(TextLookup lookup);

    // One lookup through the catalogue's table, for keys that are not members.
    std::string localized(const std::string& key, const std::string& comment) const;

    const std::string& fillInYourGivenNumbers() const; // "Fill in your given numbers:"
    const std::string& yourInput() const;              // "Your Input"
    const std::string& expand() const;                 // "Expand"
    const std::string& modifiedInput() const;          // "Modified Input"
    const std::string& result() const;                 // "Result"
    const std::string& recommendedVideoIfUnclear() const;
    const std::string& cancel() const; // "Cancel" (rating prompt)
    const std::string& addition() const;
    const std::string& subtraction() const;
    const std::string& multiplication() const;
    const std::string& division() const;
    const std::string& rate() const;
    const std::string& send() const;
    const std::string& close() const;
    const std::string& thanks() const;
    const std::string& cancelMath() const;         // "Cancel (math)": reducing a fraction
    const std::string& extractARoot() const;       // "Extract a root"
    const std::string& calculatePower() const;     // "Calculate power"
    const std::string& calculateLogarithm() const; // "Calculate logarithm"
    const std::string& chosenFormula() const;      // the key keeps its spelling: "Choosen Formula"

private:
    enum Member : std::size_t {
        kFillIn, kYourInput, kExpand, kModifiedInput, kResult, kRecommendedVideo, kCancel,
        kAddition, kSubtraction, kMultiplication, kDivision, kRate, kSend, kClose, kThanks,
        kCancelMath, kExtractRoot, kCalculatePower, kCalculateLogarithm, kChosenFormula, kMemberCount
    };

    TextLookup m_lookup;
    std::array<std::string, kMemberCount> m_members;
};

} // namespace egd
