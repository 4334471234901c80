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

std::vector<std::string> TextCatalogue::memberKeys() {
    std::vector<std::string> keys;
    for (const Entry& entry : kEntries)
        keys.emplace_back(entry.key);
    return keys;
}

std::string TextCatalogue::localized(const std::string& key, const std::string& comment) const {
    if (!m_lookup)
        return key;
    std::string text = m_lookup(key, comment);
    // A table without an entry yields the empty default, which is shown as the key.
    return text.empty() ? key : text;
}

} // namespace egd
