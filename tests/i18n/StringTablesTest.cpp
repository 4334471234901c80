// The string tables as written: every English id in every language, finished, with its
// placeholders; the wording kept to each language's glossary and typography; the linked-in
// copies and the language choice of programs without Qt.
#include "text/StringTables.h"
#include "speech/SpeechWords.h"
#include "text/LanguageCodes.h"
#include "text/TextCatalogue.h"
#include "text/TranslationTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace egd {
namespace {

// Reads the whole file in binary mode, so the text is compared byte for byte with line endings
// kept. A file that cannot be opened yields no characters, and so an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds the path "<EGD_TRANSLATIONS_DIR>/egd_<code>.ts". An unreadable table is recorded as a
// non-fatal failure and replaced by an empty table, so the caller keeps running and reports each
// missing id on its own instead of stopping.
TranslationTable tableFile(const std::string& code) {
    const auto table =
        TranslationTable::read(readFile(std::string(EGD_TRANSLATIONS_DIR) + "/egd_" + code + ".ts"));
    EXPECT_TRUE(table) << "egd_" << code << ".ts is missing or not a Linguist file";
    return table.value_or(TranslationTable{});
}

// Every supported code except "en", because English is the reference that the other tables are
// compared against.
std::vector<std::string> otherLanguages() {
    std::vector<std::string> codes;
    for (const auto code : LanguageCodes::supported())
        if (code != "en")
            codes.emplace_back(code);
    return codes;
}

// The parts of a text that the program fills in or reads: "%1", "%L2", "%n", "§appname", and
// every "§" that separates arguments. Sorted, so that a translation may reorder them.
std::vector<std::string> placeholders(const std::string& text) {
    // Alternatives are tried left to right, so "§[A-Za-z_]+" has to come before the bare "§".
    // Otherwise "§appname" would match as a lone "§" and the name would not be counted. For
    // example, "§appname: %L1 §" yields "§appname", "%L1" and "§".
    static const std::regex pattern("%L?[0-9]+|%n|\u00a7[A-Za-z_]+|\u00a7");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found.push_back(it->str());
    // Duplicates are kept, so the sorted lists match only when each placeholder occurs the same
    // number of times. The order within the text is free: "%1 von %2" and "%2 ... %1" compare
    // equal.
    std::sort(found.begin(), found.end());
    return found;
}

// The test parameter is a language code, which is also used as the test-name suffix.
class StringTable : public ::testing::TestWithParam<std::string> {};

TEST_P(StringTable, HoldsEveryEnglishIdFinishedWithItsPlaceholders) {
    const TranslationTable english = tableFile("en");
    const TranslationTable table = tableFile(GetParam());
    // Without this check, an unreadable English table would leave the loop with nothing to check,
    // and the test would pass.
    ASSERT_FALSE(english.messages().empty());
    for (const auto& [id, source] : english.messages()) {
        // Adds the id to every failure reported in this iteration.
        SCOPED_TRACE("id \"" + id + "\"");
        EXPECT_TRUE(source.finished) << "the English table has no finished text";
        const auto it = table.messages().find(id);
        // A fatal assertion: the first missing id ends the whole test, so ids after it go
        // unchecked until it is added.
        ASSERT_NE(it, table.messages().end()) << "missing";
        EXPECT_FALSE(it->second.translation.empty()) << "empty";
        EXPECT_TRUE(it->second.finished) << "unfinished";
        EXPECT_EQ(placeholders(it->second.translation), placeholders(source.translation))
            << "placeholders differ from the English \"" << source.translation << "\"";
        // The developer comment (the table's extracomment) has to equal the English one, so a
        // changed English comment must be copied into every language.
        EXPECT_EQ(it->second.comment, source.comment) << "developer comment out of date";
    }
    // The reverse direction: ids that exist only in the translation are reported as stale.
    for (const auto& [id, message] : table.messages())
        EXPECT_TRUE(english.messages().count(id)) << "id \"" << id << "\" is no longer in the English table";
}

TEST_P(StringTable, LinkedInCopyIsTheFile) {
    const std::string code = GetParam();
    EXPECT_EQ(StringTables::tsText(code),
              readFile(std::string(EGD_TRANSLATIONS_DIR) + "/egd_" + code + ".ts"));
}

// Programs without Qt see the same words: every shared text (step titles above all) and every
// input error has its own wording in the language.
TEST_P(StringTable, CatalogueMembersAndErrorsAreTranslated) {
    // The catalogue used by programs that run without Qt; it must give the same texts as the table
    // read directly.
    const auto texts = StringTables::catalogue(GetParam());
    const TranslationTable table = tableFile(GetParam());
    // Each member key needs a non-empty text in this language, and the catalogue has to return
    // exactly that text.
    for (const std::string& key : TextCatalogue::memberKeys()) {
        EXPECT_FALSE(table.text(key).empty()) << key;
        EXPECT_EQ(texts->localized(key, key), table.text(key)) << key;
    }
    // chosenFormula() is compared with the table entry whose id is "Choosen Formula".
    EXPECT_EQ(texts->chosenFormula(), table.text("Choosen Formula"));
    // These input-error ids are checked separately from the member keys.
    for (const char* error :
         {"notEnoughInputValues", "inputParameterError", "fractionIncomplete", "inputZeroInDenominator",
          "toManyNaturalConstantsInSubstring", "naturalConstantInWrongPositionOfSubstring",
          "toManyVariablesInSubstring", "growthUndeterminedAtTimeZero"})
        EXPECT_EQ(texts->localized(error, error), table.text(error)) << error;
}

// The suffix of each test name is the language code itself, for example
// Languages/StringTable.LinkedInCopyIsTheFile/de.
INSTANTIATE_TEST_SUITE_P(Languages, StringTable, ::testing::ValuesIn(otherLanguages()),
                         [](const auto& info) { return info.param; });

// Strips only ASCII spaces, not tabs or no-break spaces. A text made only of spaces gives "", and
// "  a b " gives "a b".
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Each part is trimmed. A trailing separator adds no empty part ("a,b," gives {"a","b"}), but an
// empty part in the middle is kept ("a,,b" gives {"a","","b"}). An empty text gives no parts.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(trimmed(part));
    return parts;
}

// The key terms of a language beside its table: subject -> words that must not stand for it.
struct Glossary {
    // terms maps each subject to its required term. avoided maps a subject to the words that must
    // not appear in any translation.
    std::map<std::string, std::string> terms;
    std::map<std::string, std::vector<std::string>> avoided;
};

// Each line has the form "subject | term | avoided1, avoided2". "#" marks a comment only in the
// very first column, because front() is taken before trimming. A missing file gives an empty
// glossary with no failure here. A repeated subject keeps its last line.
Glossary glossaryFile(const std::string& code) {
    std::istringstream in(readFile(std::string(EGD_TRANSLATIONS_DIR) + "/glossary_" + code + ".txt"));
    Glossary glossary;
    for (std::string line; std::getline(in, line);) {
        if (trimmed(line).empty() || line.front() == '#')
            continue;
        const std::vector<std::string> columns = split(line, '|');
        EXPECT_GE(columns.size(), 2u) << "glossary_" << code << ".txt: \"" << line << "\"";
        if (columns.size() < 2)
            continue;
        glossary.terms[columns[0]] = columns[1];
        // An empty or missing third column adds no avoided list for that subject.
        if (columns.size() > 2 && !columns[2].empty())
            glossary.avoided[columns[0]] = split(columns[2], ',');
    }
    return glossary;
}

// Unlike otherLanguages, this list includes "en", because the English glossary and the English
// quotes are checked as well.
std::vector<std::string> allLanguages() {
    return {LanguageCodes::supported().begin(), LanguageCodes::supported().end()};
}

class Wording : public ::testing::TestWithParam<std::string> {};

// Each English subject needs a non-empty term in this language. For "en" itself, this part checks
// only that no term is empty.
TEST_P(Wording, KeepsToItsGlossary) {
    const Glossary english = glossaryFile("en");
    const Glossary glossary = glossaryFile(GetParam());
    ASSERT_FALSE(english.terms.empty());
    for (const auto& [subject, term] : english.terms) {
        const auto found = glossary.terms.find(subject);
        EXPECT_TRUE(found != glossary.terms.end() && !found->second.empty()) << "no term for " << subject;
    }
    // Avoided words are matched as plain substrings of every translation, finished or not, so a
    // word hidden inside a longer word is also reported.
    const TranslationTable table = tableFile(GetParam());
    for (const auto& [subject, words] : glossary.avoided)
        for (const std::string& word : words)
            for (const auto& [id, message] : table.messages())
                EXPECT_EQ(message.translation.find(word), std::string::npos)
                    << "\"" << word << "\" stands for " << subject << " in \"" << id
                    << "\": " << message.translation;
}

// The app's name is quoted by the table, in the marks of the language; the program puts in
// the bare name.
TEST_P(Wording, QuotesTheAppNameInTheLanguagesMarks) {
    // Opening and closing marks for each language; the French ones include the no-break spaces
    // inside « ». A supported language without a row fails the ASSERT below.
    static const std::map<std::string, std::pair<std::string, std::string>> marks = {
        {"en", {"\u201c", "\u201d"}}, {"de", {"\u201e", "\u201c"}},
        {"es", {"\u00ab", "\u00bb"}}, {"fr", {"\u00ab\u00a0", "\u00a0\u00bb"}},
        {"hi", {"\u201c", "\u201d"}}, {"id", {"\u201c", "\u201d"}},
        {"ja", {"\u300c", "\u300d"}}, {"ko", {"\u201c", "\u201d"}},
        {"pt", {"\u201c", "\u201d"}}, {"ru", {"\u00ab", "\u00bb"}},
        {"zh", {"\u201c", "\u201d"}}};
    ASSERT_TRUE(marks.count(GetParam()));
    const auto& [open, close] = marks.at(GetParam());
    // The placeholder that the program replaces with the bare app name.
    const std::string name = "\u00a7appname";
    int names = 0;
    const TranslationTable table = tableFile(GetParam());
    for (const auto& [id, message] : table.messages()) {
        const std::string& text = message.translation;
        const int before = names;
        // Searching again from at + 1 finds every occurrence of the name in the text.
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            ++names;
            // Checking at >= open.size() first keeps at - open.size() from wrapping around, since
            // both are unsigned.
            EXPECT_TRUE(at >= open.size() && text.compare(at - open.size(), open.size(), open) == 0 &&
                        text.compare(at + name.size(), close.size(), close) == 0)
                << id << ": " << text;
        }
        // Only texts that name the app have to avoid the ASCII double quote, so a straight quote
        // cannot stand in for the language's marks.
        if (names > before) {
            EXPECT_EQ(text.find('"'), std::string::npos) << id << ": " << text;
        }
    }
    // Counted over all texts: at least two of them must name the app.
    EXPECT_GE(names, 2) << "the introduction and the video manual name the app";
}

INSTANTIATE_TEST_SUITE_P(Languages, Wording, ::testing::ValuesIn(allLanguages()),
                         [](const auto& info) { return info.param; });

// French sets a no-break space before ":" and a narrow one before ";", "!" and "?", and
// no-break spaces inside « ».
// Where a French text lacks the space its punctuation needs, or empty when it has them all.
std::string unspacedFrenchPunctuation(const std::string& text) {
    // Scans byte by byte on UTF-8 text, so the multi-byte marks and spaces are compared as byte
    // sequences.
    static const std::string noBreak = "\u00a0", narrow = "\u202f", open = "\u00ab", close = "\u00bb";
    // Whether `space` ends just before position `at`. The size check keeps the start of the
    // comparison inside the text.
    const auto endsWith = [&text](std::size_t at, const std::string& space) {
        return at >= space.size() && text.compare(at - space.size(), space.size(), space) == 0;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool followedBySpace =
            at + 1 == text.size() || std::isspace(static_cast<unsigned char>(text[at + 1]));
        const char c = text[at];
        if ((c == ':' && followedBySpace && !endsWith(at, noBreak)) ||
            ((c == ';' || c == '!' || c == '?') && followedBySpace && !endsWith(at, narrow)) ||
            (text.compare(at, open.size(), open) == 0 &&
             text.compare(at + open.size(), noBreak.size(), noBreak) != 0) ||
            (text.compare(at, close.size(), close) == 0 && !endsWith(at, noBreak)))
            return text.substr(at >= 20 ? at - 20 : 0, 30);
    }
    return {};
}

TEST(Typography, FrenchPunctuationKeepsItsSpace) {
    const TranslationTable table = tableFile("fr");
    for (const auto& [id, message] : table.messages())
        EXPECT_EQ(unspacedFrenchPunctuation(message.translation), "") << id;
    // These lines test the helper itself. "Merci !" has an ASCII space before "!" instead of a
    // narrow no-break space, so it is reported. The last line shows that correct spacing, a URL
    // and a time pass.
    EXPECT_NE(unspacedFrenchPunctuation("Merci !"), "");
    EXPECT_NE(unspacedFrenchPunctuation("bleu : le champ"), "");
    EXPECT_NE(unspacedFrenchPunctuation("« nom\u00a0»"), "");
    EXPECT_EQ(unspacedFrenchPunctuation("Merci\u202f! https://x 12:30"), "");
}

// The spoken formulas' English words are the English table's, key for key.
TEST(SpokenFormulaWords, AreTheEnglishTablesAndTranslatedEverywhere) {
    // For every key of the speech words, the English word has to equal the English table's text,
    // and every other table needs some text for it.
    const TranslationTable english = tableFile("en");
    for (const auto& [key, text] : math::SpeechWords::english()) {
        const std::string id(key);
        EXPECT_EQ(english.text(id), text) << id;
        // Each language's table is read again for every key.
        for (const std::string& code : otherLanguages())
            EXPECT_FALSE(tableFile(code).text(id).empty()) << code << ": " << id;
    }
}

// "xx" has no table: texts fall back to English, and tsText is empty. An id that no table knows is
// returned as the id itself.
TEST(StringTables, EnglishIsTheFallbackAndKeysShowWhereNoTableHasThem) {
    const auto english = StringTables::catalogue("en");
    EXPECT_EQ(english->chosenFormula(), "Chosen formula");
    EXPECT_EQ(english->localized("noSuchId", ""), "noSuchId");
    const auto unknown = StringTables::catalogue("xx");
    EXPECT_EQ(unknown->yourInput(), english->yourInput());
    EXPECT_TRUE(StringTables::tsText("xx").empty());
}

// Covers named and numeric entities (hex and decimal), and unfinished, vanished and empty
// translations. For unfinished and vanished entries, text() is empty; an unfinished entry still
// keeps its draft in translation.
TEST(TranslationTable, ReadsEntitiesAndTellsUnfinishedAndVanishedApart) {
    const auto table = TranslationTable::read(R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="de">
<context><name></name>
  <message id="a&amp;b"><source>a</source><extracomment>It&apos;s</extracomment>
    <translation>&lt;x&gt; &amp; &#x3c0; &#960; &quot;q&quot;</translation></message>
  <message id="open"><source>o</source><translation type="unfinished">Entwurf</translation></message>
  <message id="gone"><source>g</source><translation type="vanished">Alt</translation></message>
  <message id="empty"><source>e</source><translation/></message>
</context></TS>)");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->language(), "de");
    EXPECT_EQ(table->text("a&b"), "<x> & \u03c0 \u03c0 \"q\"");
    EXPECT_EQ(table->messages().at("a&b").comment, "It's");
    EXPECT_EQ(table->text("open"), "");
    EXPECT_FALSE(table->messages().at("open").finished);
    EXPECT_EQ(table->messages().at("open").translation, "Entwurf");
    EXPECT_EQ(table->text("gone"), "");
    EXPECT_FALSE(table->messages().at("empty").finished);
    // Input that is not XML gives no table at all.
    EXPECT_FALSE(TranslationTable::read("not xml"));
}

// name is the test-name suffix, environment holds the variables the case sets, and expected is the
// language that should be chosen.
struct LanguageCase {
    const char* name;
    std::map<std::string, std::string> environment;
    const char* expected;
};

class LanguageFromEnvironment : public ::testing::TestWithParam<LanguageCase> {};

// The callback lambda captures nothing and reads the current case's variables through this
// pointer, which each test sets before calling fromEnvironment.
thread_local const std::map<std::string, std::string>* currentEnvironment = nullptr;

TEST_P(LanguageFromEnvironment, PicksTheFirstSupportedLanguage) {
    // Points into the test parameter, which lives for the whole test.
    currentEnvironment = &GetParam().environment;
    const auto languages = LanguageCodes::fromEnvironment([](const char* name) {
        const auto it = currentEnvironment->find(name);
        // A variable that the case does not set reads as an empty string.
        return it == currentEnvironment->end() ? std::string() : it->second;
    });
    EXPECT_EQ(LanguageCodes::preferred(languages), GetParam().expected);
}

// The cases require this order: LANGUAGE's list first, taking the first supported entry; then
// LC_ALL, then LC_MESSAGES, then LANG. An LC_ALL of "C" switches LANGUAGE off and gives "en".
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageFromEnvironment,
    ::testing::Values(
        LanguageCase{"NothingSet", {}, "en"}, LanguageCase{"Lang", {{"LANG", "de_DE.UTF-8"}}, "de"},
        LanguageCase{"LcAllBeforeLang", {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja"},
        LanguageCase{"LcMessagesBeforeLang", {{"LANG", "fr_FR"}, {"LC_MESSAGES", "pt_BR"}}, "pt"},
        LanguageCase{"LanguageListFirstSupported", {{"LANGUAGE", "it:hi:de"}, {"LANG", "ru_RU"}}, "hi"},
        LanguageCase{"LanguageListNoneSupported", {{"LANGUAGE", "it:nl"}, {"LANG", "ko_KR"}}, "ko"},
        LanguageCase{"CLocaleSwitchesLanguageOff", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "en"},
        LanguageCase{"UnsupportedLanguage", {{"LANG", "it_IT.UTF-8"}}, "en"},
        LanguageCase{"ChineseScriptAndRegion", {{"LANG", "zh_CN.UTF-8"}}, "zh"},
        LanguageCase{"BareCode", {{"LANG", "id"}}, "id"}),
    [](const auto& info) { return std::string(info.param.name); });

// The region, script and "@" modifier are dropped whether separated by "-" or "_". "POSIX" names
// no language. preferred takes the first supported entry in list order.
TEST(LanguageCodes, LocaleNamesOfEveryFormGiveTheirLanguage) {
    EXPECT_EQ(LanguageCodes::languageOf("de-AT"), "de");
    EXPECT_EQ(LanguageCodes::languageOf("zh-Hans-CN"), "zh");
    EXPECT_EQ(LanguageCodes::languageOf("sr_RS@latin"), "sr");
    EXPECT_EQ(LanguageCodes::languageOf("POSIX"), "");
    EXPECT_EQ(LanguageCodes::preferred({"en-US", "de-DE"}), "en");
    EXPECT_EQ(LanguageCodes::preferred({"it-IT", "es-419"}), "es");
}

} // namespace
} // namespace egd
