/*
 * Keeps one process-wide set of shared texts, each fetched through the current lookup on first
 * read and cached in a static catalogue. member loads a text lazily and returns a reference into
 * that catalogue. setTextLookup swaps the lookup and marks every kept text stale, so the next read
 * fetches it again. The strings live in static storage and are only reassigned, so references
 * handed out before a change keep pointing at the same string.
 */
#include "LocalizedString.h"

#include <array>
#include <cstddef>
#include <utility>

namespace egd::LocalizedString {
namespace {

struct Entry {
    const char* key;
    const char* comment;
};

// Indexes both kEntries and the kept texts, so the order here must match the order of kEntries;
// kCount is the number of members.
enum Member : std::size_t {
    kFillIn, kYourInput, kExpand, kModifiedInput, kResult, kRecommendedVideo, kCancel,
    kAddition, kSubtraction, kMultiplication, kDivision, kRate, kSend, kClose, kThanks,
    kCancelMath, kExtractRoot, kCalculatePower, kCalculateLogarithm, kChoosenFormula, kCount
};

// Keys and translator comments are fixed: the string tables are keyed by them, spelling
// mistakes included.
constexpr std::array<Entry, kCount> kEntries{{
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
}};

// The loaded flag, not an empty text, marks a kept text as current, so a reset needs no change to
// the string itself.
struct Kept {
    bool loaded = false;
    std::string text; // stays at one address for the life of the process
};

struct Catalogue {
    TextLookup lookup;
    std::array<Kept, kCount> members;
};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

// Assigns into the kept string rather than replacing it, so a reference taken before setTextLookup
// shows the new text once this runs again.
const std::string& member(Member m) {
    Kept& kept = catalogue().members[m];
    if (!kept.loaded) {
        kept.text = localized(kEntries[m].key, kEntries[m].comment);
        kept.loaded = true;
    }
    return kept.text;
}

} // namespace

// Only the flags are cleared; the old texts stay in place until each member is read again.
void setTextLookup(TextLookup lookup) {
    Catalogue& c = catalogue();
    c.lookup = std::move(lookup);
    for (Kept& kept : c.members)
        kept.loaded = false;
}

// Without a lookup every key is its own text; for example, "Result" gives "Result".
std::string localized(const std::string& key, const std::string& comment) {
    const TextLookup& lookup = catalogue().lookup;
    if (!lookup)
        return key;
    std::string text = lookup(key, comment);
    // A table without an entry yields the empty default, which is shown as the key.
    return text.empty() ? key : text;
}

// Each accessor is one member lookup through the cache.
const std::string& fillInYourGivenNumbers() { return member(kFillIn); }
const std::string& yourInput() { return member(kYourInput); }
const std::string& expand() { return member(kExpand); }
const std::string& modifiedInput() { return member(kModifiedInput); }
const std::string& result() { return member(kResult); }
const std::string& recommendedVideoIfUnclear() { return member(kRecommendedVideo); }
const std::string& cancel() { return member(kCancel); }
const std::string& addition() { return member(kAddition); }
const std::string& subtraction() { return member(kSubtraction); }
const std::string& multiplication() { return member(kMultiplication); }
const std::string& division() { return member(kDivision); }
const std::string& rate() { return member(kRate); }
const std::string& send() { return member(kSend); }
const std::string& close() { return member(kClose); }
const std::string& thanks() { return member(kThanks); }
const std::string& cancelMath() { return member(kCancelMath); }
const std::string& extractARoot() { return member(kExtractRoot); }
const std::string& calculatePower() { return member(kCalculatePower); }
const std::string& calculateLogarithm() { return member(kCalculateLogarithm); }
const std::string& choosenFormula() { return member(kChoosenFormula); }

} // namespace egd::LocalizedString
