#include "TextCatalogue.h"

#include <iterator>
#include <utility>

namespace egd {
namespace {

struct Entry {
    const char* key;
    const char* comment;
};

// In the order of the members. Keys and translator comments are fixed: the string tables are
// keyed by them, spelling mistakes included.
constexpr Entry kEntries[] = {
    {"Fill in your given numbers:", "Fill in your given numbers:"},
    {"Your Input", "The input title in solution view"},
    {"Expand", "Expand"},
    {"Modified Input", "Modified Input"},
    {"Result", "The final result in solution view"},
    {"recommendedVideoIfUnclear", "Recommended video if unclear"},
    {"Cancel", "Cancel"},
    {"Addition", "to add/ to sum"},
    {"Subtraction", "to subtract"},
    {"Multiplication", "to multiply"},
    {"Division", "to devide"},
    {"Rate", "Rate"},
    {"Send", "Send"},
    {"Close", "Close"},
    {"Thanks", "Thanks"},
    {"Cancel (math)", "Cancel (math)"},
    {"Extract a root", "Extract a root"},
    {"Calculate power", "Calculate power"},
    {"Calculate logarithm", "Calculate logarithm"},
    {"Choosen Formula", "Choosen Formula"},
};

} // namespace

TextCatalogue::TextCatalogue() : TextCatalogue(TextLookup{}) {}

TextCatalogue::TextCatalogue(TextLookup lookup) : m_lookup(std::move(lookup)) {
    static_assert(std::size(kEntries) == kMemberCount);
    for (std::size_t i = 0; i < m_members.size(); ++i)
        m_members[i] = localized(kEntries[i].key, kEntries[i].comment);
}

std::string TextCatalogue::localized(const std::string& key, const std::string& comment) const {
    if (!m_lookup)
        return key;
    std::string text = m_lookup(key, comment);
    // A table without an entry yields the empty default, which is shown as the key.
    return text.empty() ? key : text;
}

const std::string& TextCatalogue::fillInYourGivenNumbers() const { return m_members[kFillIn]; }
const std::string& TextCatalogue::yourInput() const { return m_members[kYourInput]; }
const std::string& TextCatalogue::expand() const { return m_members[kExpand]; }
const std::string& TextCatalogue::modifiedInput() const { return m_members[kModifiedInput]; }
const std::string& TextCatalogue::result() const { return m_members[kResult]; }
const std::string& TextCatalogue::recommendedVideoIfUnclear() const { return m_members[kRecommendedVideo]; }
const std::string& TextCatalogue::cancel() const { return m_members[kCancel]; }
const std::string& TextCatalogue::addition() const { return m_members[kAddition]; }
const std::string& TextCatalogue::subtraction() const { return m_members[kSubtraction]; }
const std::string& TextCatalogue::multiplication() const { return m_members[kMultiplication]; }
const std::string& TextCatalogue::division() const { return m_members[kDivision]; }
const std::string& TextCatalogue::rate() const { return m_members[kRate]; }
const std::string& TextCatalogue::send() const { return m_members[kSend]; }
const std::string& TextCatalogue::close() const { return m_members[kClose]; }
const std::string& TextCatalogue::thanks() const { return m_members[kThanks]; }
const std::string& TextCatalogue::cancelMath() const { return m_members[kCancelMath]; }
const std::string& TextCatalogue::extractARoot() const { return m_members[kExtractRoot]; }
const std::string& TextCatalogue::calculatePower() const { return m_members[kCalculatePower]; }
const std::string& TextCatalogue::calculateLogarithm() const { return m_members[kCalculateLogarithm]; }
const std::string& TextCatalogue::chosenFormula() const { return m_members[kChosenFormula]; }

} // namespace egd
