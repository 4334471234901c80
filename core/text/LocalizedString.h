#pragma once
#include <functional>
#include <string>

// The texts that several layers share, above all the titles of the solution steps. Each member
// is looked up by its key on first use and then kept, so a change of language takes effect at
// the next start (or after setTextLookup).
namespace egd::LocalizedString {

// Returns the text for a key; the comment is the note for translators.
using TextLookup = std::function<std::string(const std::string& key, const std::string& comment)>;

// Replaces the lookup (an empty function restores the default, which returns the key) and
// forgets every kept member. References handed out earlier stay valid and show the new text
// once the member has been read again.
void setTextLookup(TextLookup lookup);

// One lookup through the current table; a key without a translation comes back as the key.
std::string localized(const std::string& key, const std::string& comment);

const std::string& fillInYourGivenNumbers(); // "Fill in your given numbers:"
const std::string& yourInput();              // "Your Input"
const std::string& expand();                 // "Expand"
const std::string& modifiedInput();          // "Modified Input"
const std::string& result();                 // "Result"
const std::string& recommendedVideoIfUnclear();
const std::string& cancel();                 // "Cancel" (rating prompt)
const std::string& addition();
const std::string& subtraction();
const std::string& multiplication();
const std::string& division();
const std::string& rate();
const std::string& send();
const std::string& close();
const std::string& thanks();
const std::string& cancelMath();             // "Cancel (math)": reducing a fraction
const std::string& extractARoot();           // "Extract a root"
const std::string& calculatePower();         // "Calculate power"
const std::string& calculateLogarithm();     // "Calculate logarithm"
const std::string& choosenFormula();         // "Choosen Formula"

} // namespace egd::LocalizedString
