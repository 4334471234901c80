/*
 * Checks how TextCatalogue turns keys into texts. Without a lookup function, each text is its key.
 * With one, the function is asked with a key and a comment, and an empty answer falls back to the
 * key. The named member texts are looked up once, when the catalogue is built, while localized()
 * asks the function on every call.
 */
#include "text/TextCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using egd::TextCatalogue;

namespace {

TEST(TextCatalogue, WithoutTableEveryTextIsItsKey) {
    const TextCatalogue texts;
    EXPECT_EQ(texts.chosenFormula(), "Choosen Formula");
    EXPECT_EQ(texts.cancelMath(), "Cancel (math)");
    EXPECT_EQ(texts.recommendedVideoIfUnclear(), "recommendedVideoIfUnclear");
    EXPECT_EQ(texts.fillInYourGivenNumbers(), "Fill in your given numbers:");
    EXPECT_EQ(texts.localized("notEnoughInputValues", "notEnoughInputValues"), "notEnoughInputValues");
}

TEST(TextCatalogue, TableIsAskedWithKeyAndCommentAndMissingEntriesShowTheKey) {
    const std::map<std::string, std::string> table{
        {"Division|to devide", "Division (de)"},
        {"Your Input|The input title in solution view", "Deine Eingabe"},
        {"Addition|to add/ to sum", ""},
    };
    const TextCatalogue texts([&table](const std::string& key, const std::string& comment) {
        auto it = table.find(key + "|" + comment);
        return it == table.end() ? std::string() : it->second;
    });
    EXPECT_EQ(texts.division(), "Division (de)");
    EXPECT_EQ(texts.yourInput(), "Deine Eingabe");
    EXPECT_EQ(texts.addition(), "Addition");
    EXPECT_EQ(texts.result(), "Result");
}

TEST(TextCatalogue, MembersAreLookedUpOnceWhenMade) {
    std::string translation = "first";
    int lookups = 0;
    const TextCatalogue texts([&](const std::string&, const std::string&) {
        ++lookups;
        return translation;
    });
    const int afterMaking = lookups;
    translation = "second";
    EXPECT_EQ(texts.expand(), "first"); // kept from when the catalogue was made
    EXPECT_EQ(texts.chosenFormula(), "first");
    EXPECT_EQ(lookups, afterMaking);
    // Keys that are not members go through the table each time.
    EXPECT_EQ(texts.localized("other", ""), "second");
    const TextCatalogue other([](const std::string&, const std::string&) { return std::string("third"); });
    EXPECT_EQ(other.expand(), "third");
    EXPECT_EQ(texts.expand(), "first"); // one catalogue does not change another
}

} // namespace
