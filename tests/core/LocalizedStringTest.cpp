/*
 * Tests the text lookup behind LocalizedString. A function installed with setTextLookup is asked
 * with a key and a comment, and an empty answer or a missing function yields the text's fallback.
 * A text, once looked up, is kept and not asked for again until a new lookup is installed;
 * references handed out earlier then show the new text. The fixture clears the lookup after every
 * test because the lookup is shared state.
 */
#include "text/LocalizedString.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ls = egd::LocalizedString;

namespace {

class LocalizedStringTest : public testing::Test {
protected:
    // Without this reset, one test's table would still answer in the next test.
    void TearDown() override { ls::setTextLookup({}); }
};

// The fallback is not always the function's name: choosenFormula gives "Choosen Formula", while
// recommendedVideoIfUnclear gives its key unchanged.
TEST_F(LocalizedStringTest, WithoutTableEveryTextIsItsKey) {
    ls::setTextLookup({});
    EXPECT_EQ(ls::choosenFormula(), "Choosen Formula");
    EXPECT_EQ(ls::cancelMath(), "Cancel (math)");
    EXPECT_EQ(ls::recommendedVideoIfUnclear(), "recommendedVideoIfUnclear");
    EXPECT_EQ(ls::fillInYourGivenNumbers(), "Fill in your given numbers:");
    EXPECT_EQ(ls::localized("notEnoughInputValues", "notEnoughInputValues"), "notEnoughInputValues");
}

TEST_F(LocalizedStringTest, TableIsAskedWithKeyAndCommentAndMissingEntriesShowTheKey) {
    const std::map<std::string, std::string> table{
        {"Division|to devide", "Division (de)"},
        {"Your Input|The input title in solution view", "Deine Eingabe"},
        {"Addition|to add/ to sum", ""},
    };
    // The table is keyed by key, "|" and comment, so each entry checks both arguments. An empty
    // translation such as Addition's falls back just like a missing entry.
    ls::setTextLookup([&table](const std::string& key, const std::string& comment) {
        auto it = table.find(key + "|" + comment);
        return it == table.end() ? std::string() : it->second;
    });
    EXPECT_EQ(ls::division(), "Division (de)");
    EXPECT_EQ(ls::yourInput(), "Deine Eingabe");
    EXPECT_EQ(ls::addition(), "Addition");
    EXPECT_EQ(ls::result(), "Result");
}

TEST_F(LocalizedStringTest, KeptTextChangesOnlyWhenTheTableIsReplaced) {
    std::string translation = "first";
    ls::setTextLookup([&translation](const std::string&, const std::string&) { return translation; });
    // Keeping the returned reference lets the last check see that a kept text is replaced in place
    // once a new lookup is set.
    const std::string& expand = ls::expand();
    EXPECT_EQ(expand, "first");
    translation = "second";
    EXPECT_EQ(ls::expand(), "first"); // looked up once, then kept
    ls::setTextLookup([](const std::string&, const std::string&) { return std::string("third"); });
    EXPECT_EQ(ls::expand(), "third");
    EXPECT_EQ(expand, "third"); // a reference taken earlier shows the current text
}

} // namespace
