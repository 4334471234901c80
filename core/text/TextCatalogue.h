#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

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

    // The members' keys, in member order (for checks that every table has them).
    static std::vector<std::string> memberKeys();

    // One lookup through the catalogue's table, for keys that are not members.
    std::string localized(const std::string& key, const std::string& comment) const;

    // The members, each looked up by its key: "Fill in your given numbers:", "Your Input",
    // "Expand", "Modified Input", "Result", ..., "Cancel (math)" (reducing a fraction), "Extract a
    // root", "Calculate power", "Calculate logarithm" and "Choosen Formula" (keys keep their spelling).
    const std::string& fillInYourGivenNumbers() const { return m_members[kFillIn]; }
    const std::string& yourInput() const { return m_members[kYourInput]; }
    const std::string& expand() const { return m_members[kExpand]; }
    const std::string& modifiedInput() const { return m_members[kModifiedInput]; }
    const std::string& result() const { return m_members[kResult]; }
    const std::string& recommendedVideoIfUnclear() const { return m_members[kRecommendedVideo]; }
    const std::string& cancel() const { return m_members[kCancel]; }
    const std::string& addition() const { return m_members[kAddition]; }
    const std::string& subtraction() const { return m_members[kSubtraction]; }
    const std::string& multiplication() const { return m_members[kMultiplication]; }
    const std::string& division() const { return m_members[kDivision]; }
    const std::string& rate() const { return m_members[kRate]; }
    const std::string& send() const { return m_members[kSend]; }
    const std::string& close() const { return m_members[kClose]; }
    const std::string& thanks() const { return m_members[kThanks]; }
    const std::string& cancelMath() const { return m_members[kCancelMath]; }
    const std::string& extractARoot() const { return m_members[kExtractRoot]; }
    const std::string& calculatePower() const { return m_members[kCalculatePower]; }
    const std::string& calculateLogarithm() const { return m_members[kCalculateLogarithm]; }
    const std::string& chosenFormula() const { return m_members[kChosenFormula]; }

private:
    enum Member : std::size_t {
        kFillIn,
        kYourInput,
        kExpand,
        kModifiedInput,
        kResult,
        kRecommendedVideo,
        kCancel,
        kAddition,
        kSubtraction,
        kMultiplication,
        kDivision,
        kRate,
        kSend,
        kClose,
        kThanks,
        kCancelMath,
        kExtractRoot,
        kCalculatePower,
        kCalculateLogarithm,
        kChosenFormula,
        kMemberCount
    };

    TextLookup m_lookup;
    std::array<std::string, kMemberCount> m_members;
};

} // namespace egd
