// `egd solve` as a process: exit codes, the three formats, the JSON shape and batches.
#include "JsonReader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace egd::cli {
namespace {

// What one run of the command left behind: its exit status and everything it wrote to standard
// output and standard error.
struct ProcessRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the command with the given arguments and standard input, without a shell.
ProcessRun runEgd(const std::vector<std::string>& args, const std::string& input = "") {
    // Each run gets its own temporary directory, so repeated runs never share the in, out and err
    // files. mkdtemp rewrites the XXXXXX in place, which is why the template is a writable array.
    char dirTemplate[] = "/tmp/egd-solve-test-XXXXXX";
    const std::string dir = mkdtemp(dirTemplate);
    const std::string inPath = dir + "/in", outPath = dir + "/out", errPath = dir + "/err";
    std::ofstream(inPath, std::ios::binary) << input;

    // execv does not search PATH, so the first element is the binary's path itself; "solve" always
    // comes right after it, before the caller's arguments.
    std::vector<std::string> all = {EGD_BINARY, "solve"};
    all.insert(all.end(), args.begin(), args.end());
    // execv needs a null-terminated array of mutable char pointers. Each pointer comes from
    // a.data() and points into all, which must stay alive until the exec call.
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    ProcessRun run;
    const pid_t pid = fork();
    // In the child, the three files replace standard input, output and error before exec. The
    // command thus reads input as its stdin, and the parent reads what it wrote once waitpid
    // returns.
    if (pid == 0) {
        dup2(open(inPath.c_str(), O_RDONLY), 0);
        dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit skips the atexit handlers and the stdio buffers
        // copied from the parent, and 127 follows the shell convention for a command that could
        // not be run.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A process killed by a signal is reported as 128 plus the signal number, as shells do. That
    // value is at least 129, so a crash never matches the expected codes 0, 2 or 64.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    // Cleanup runs after both reads. rmdir only succeeds on an empty directory, so the three files
    // must be removed first.
    for (const auto& p : {inPath, outPath, errPath})
        std::remove(p.c_str());
    rmdir(dir.c_str());
    return run;
}

// Splits with getline on '\n', so a trailing newline adds no empty last line and a "\r" before it
// stays in the line. An empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// exitCode 64 marks a usage error: standard output must then be empty, standard error exactly one
// line, and outContains goes unused. Any other code requires outContains in standard output and
// nothing on standard error.
struct ExitCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* outContains; // "" for an empty standard output
};

// Lets gtest print a case by its name alone instead of dumping the argument vectors, one of which
// holds 10000 characters.
void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

class SolveCommandExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(SolveCommandExit, CodeAndStreams) {
    const auto& c = GetParam();
    const ProcessRun run = runEgd(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (c.exitCode == 64) {
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err; // one line on standard error
    } else {
        EXPECT_NE(run.out.find(c.outContains), std::string::npos) << run.out;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
}

// Factor mode with N0 100, N(t) 200 and t 5 gives a = 2^(1/5) ≈ 1.148698355. Mode 2 reads growth
// as a percentage: 1000 · 1.2^5 = 2488.32, and the LaTeX shows a = 1 + 20/100. Rate 1/20 over t 2
// gives 100 · 1.05^2 = 110.25. Exit code 2 marks input the solver refused, 64 an invalid command
// line.
INSTANTIATE_TEST_SUITE_P(
    Options, SolveCommandExit,
    ::testing::Values(
        ExitCase{"SolvedText",
                 {"--mode", "factor", "--n0", "100", "--nt", "200", "--t", "5"},
                 0,
                 "8. Result\n   1.148698355 = a\nResult: a = 1.148698355\n"},
        // The result line shows the result as the steps write it, not the double's last digits.
        ExitCase{"ResultAsTheStepsWriteIt",
                 {"--mode", "2", "--growth", "20", "--n0", "1000", "--t", "5"},
                 0,
                 "   N(5) = 2488.32\nResult: N(t) = 2488.32\n"},
        ExitCase{"SolvedLatex",
                 {"--mode", "2", "--growth", "20", "--n0", "1000", "--t", "5", "--format", "latex"},
                 0,
                 "N\\left(t\\right) = 1000 \\cdot a^{5} \\quad  a = 1 + \\frac{20}{100}\n"},
        ExitCase{"InlineValues",
                 {"--mode=rate", "--growth=1/20", "--n0=100", "--t=2", "--format=json"},
                 0,
                 "\"result\":{\"quantity\":\"N(t)\",\"value\":110.25"},
        ExitCase{"InputErrorText",
                 {"--mode", "factor", "--growth", "2"},
                 2,
                 "error: notEnoughInputValues\nfields: n0TextField nTTextField tTextField\n"},
        ExitCase{"InputErrorJson",
                 {"--mode", "0", "--growth", "2", "--n0", "1/0", "--t", "1", "--format", "json"},
                 2,
                 "{\"errorCode\":\"inputZeroInDenominator\",\"errorIds\":[\"n0TextField\"],"},
        ExitCase{"GrowthAtTimeZeroJson",
                 {"--mode", "percentage", "--n0", "200", "--nt", "100", "--t", "0", "--format", "json"},
                 2,
                 "{\"errorCode\":\"growthUndeterminedAtTimeZero\",\"errorIds\":[\"tTextField\"],"},
        ExitCase{"GrowthAtTimeZeroText",
                 {"--mode", "rate", "--n0", "200", "--nt", "100", "--t", "0"},
                 2,
                 "error: growthUndeterminedAtTimeZero\nfields: tTextField\n"},
        ExitCase{"InvalidUtf8Field",
                 {"--mode", "0", "--growth", "\xff\xfe", "--n0", "1", "--t", "1"},
                 2,
                 "error: "},
        ExitCase{"LongField",
                 {"--mode", "1", "--growth", std::string(10000, 'x'), "--n0", "1", "--t", "1"},
                 2,
                 "error: toManyVariablesInSubstring"},
        ExitCase{"Help", {"--help"}, 0, "usage: egd solve"}, ExitCase{"Version", {"--version"}, 0, "egd "},
        ExitCase{"VersionNamesTheLicence", {"--version"}, 0, "\nLicence: GPL-3.0-or-later. "},
        ExitCase{"MissingMode", {"--growth", "2"}, 64, ""},
        ExitCase{"UnknownMode", {"--mode", "half-life"}, 64, ""},
        ExitCase{"UnknownOption", {"--mode", "0", "--speed", "3"}, 64, ""},
        ExitCase{"MissingValue", {"--mode", "0", "--t"}, 64, ""},
        ExitCase{"UnknownFormat", {"--mode", "0", "--format", "xml"}, 64, ""},
        ExitCase{"NewlineInOption", {"--mode", "a\nb"}, 64, ""},
        ExitCase{"BatchWithFields", {"--batch", "-", "--mode", "0"}, 64, ""},
        ExitCase{"BatchAsText", {"--batch", "-", "--format", "text"}, 64, ""},
        ExitCase{"BatchFileMissing", {"--batch", "/nonexistent/problems.jsonl"}, 64, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Parses one output line. A failure is recorded as a non-fatal expectation showing the first 300
// characters of the line, and a default Value is returned so the caller carries on.
json::Value parseObject(const std::string& line) {
    auto parsed = json::Reader::parse(line);
    EXPECT_TRUE(parsed.value) << parsed.error << " in " << line.substr(0, 300);
    return parsed.value ? *parsed.value : json::Value{};
}

// display can differ from value: a fraction, \infty or a power of ten where value holds the plain
// double.
struct QuantityCase {
    const char* name;
    std::vector<std::string> args;
    const char* quantity;
    const char* value;   // a number, or the name of a special value
    const char* display; // as the result step writes it
};

void PrintTo(const QuantityCase& c, std::ostream* os) {
    *os << c.name;
}

class SolveCommandJson : public ::testing::TestWithParam<QuantityCase> {};

// The single JSON line must carry exactly these top-level keys in this order, with errorCode null
// on success. The first step's LaTeX must equal the top-level latexString.
TEST_P(SolveCommandJson, ShapeAndResultAsAsked) {
    const auto& c = GetParam();
    auto args = c.args;
    args.insert(args.end(), {"--format", "json"});
    const ProcessRun run = runEgd(args);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(lines(run.out).size(), 1u);
    const json::Value object = parseObject(run.out);

    const std::vector<std::string> keys = {"errorCode",     "errorIds",   "latexString", "summary",
                                           "solutionSteps", "chartSteps", "result"};
    ASSERT_EQ(object.members.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(object.members[i].name, keys[i]);
    EXPECT_EQ(object.find("errorCode")->type, json::Value::Type::null);
    EXPECT_EQ(object.find("latexString")->type, json::Value::Type::string);
    EXPECT_EQ(object.find("summary")->type, json::Value::Type::string);

    const auto& steps = object.find("solutionSteps")->items;
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().find("title")->text, "Your input"); // the English table's wording
    EXPECT_EQ(steps.front().find("latexString")->text, object.find("latexString")->text);
    EXPECT_EQ(steps.back().find("title")->text, "Result");

    const auto& result = *object.find("result");
    EXPECT_EQ(result.find("quantity")->text, c.quantity);
    const auto& value = *result.find("value");
    // value is a quoted string only for the special names, otherwise a number compared within
    // 1e-12. display must be the third and last member of result.
    if (value.type == json::Value::Type::string)
        EXPECT_EQ(value.text, c.value);
    else
        EXPECT_NEAR(std::strtod(value.text.c_str(), nullptr), std::strtod(c.value, nullptr), 1e-12);
    ASSERT_EQ(result.members.size(), 3u);
    EXPECT_EQ(result.members[2].name, "display");
    EXPECT_EQ(result.find("display")->text, c.display);
}

// Rate is a − 1 and percentage 100(a − 1) for the same doubling over 5. In mode 1 with growth
// 0.05, 100 · 1.05^t = 200 gives t = ln 2 / ln 1.05 ≈ 14.2067. Factor 1 never doubles, so t is
// infinite. (−8)^(1/2) gives NaN while the cube root gives −2. 3 · (1/2)^3 = 3/8. 150 · (21/9)^15
// = 50 · 7^15 / 3^14 = 237378075497150/4782969. 2^t = 1.000001 gives t ≈ 1.4427e-6.
INSTANTIATE_TEST_SUITE_P(
    Quantities, SolveCommandJson,
    ::testing::Values(
        QuantityCase{"Factor",
                     {"--mode", "factor", "--n0", "100", "--nt", "200", "--t", "5"},
                     "a",
                     "1.148698354997035",
                     "1.148698355"},
        QuantityCase{"Rate",
                     {"--mode", "rate", "--n0", "100", "--nt", "200", "--t", "5"},
                     "r",
                     "0.148698354997035",
                     "0.148698355"},
        QuantityCase{"Percentage",
                     {"--mode", "percentage", "--n0", "100", "--nt", "200", "--t", "5"},
                     "p",
                     "14.8698354997035",
                     "14.8698354997"},
        QuantityCase{
            "InitialValue", {"--mode", "0", "--growth", "2", "--nt", "800", "--t", "3"}, "N0", "100", "100"},
        QuantityCase{
            "FinalValue", {"--mode", "0", "--growth", "2", "--n0", "100", "--t", "3"}, "N(t)", "800", "800"},
        QuantityCase{"Time",
                     {"--mode", "1", "--growth", "0.05", "--n0", "100", "--nt", "200"},
                     "t",
                     "14.206699082890461",
                     "14.206699082890461"},
        QuantityCase{"InfiniteTime",
                     {"--mode", "0", "--growth", "1", "--n0", "100", "--nt", "200"},
                     "t",
                     "Infinity",
                     "\\infty"},
        QuantityCase{"NotANumber", {"--mode", "0", "--n0", "1", "--nt", "-8", "--t", "2"}, "a", "NaN", "NaN"},
        QuantityCase{
            "NegativeUnbracketed", {"--mode", "0", "--n0", "1", "--nt", "-8", "--t", "3"}, "a", "-2", "-2"},
        QuantityCase{"FractionAsWritten",
                     {"--mode", "0", "--growth", "1/2", "--n0", "3", "--t", "3"},
                     "N(t)",
                     "0.375",
                     "\\frac{3}{8}"},
        QuantityCase{"WholeTimeWithoutPointZero",
                     {"--mode", "0", "--growth", "2", "--n0", "100", "--nt", "800"},
                     "t",
                     "3",
                     "3"},
        QuantityCase{"Huge",
                     {"--mode", "0", "--growth", "7", "--n0", "1000", "--t", "14"},
                     "N(t)",
                     "678223072849000",
                     "678223072849000"},
        // a fraction is shown with every digit, so what is on screen is the value
        QuantityCase{"HugeFraction",
                     {"--mode", "0", "--growth", "21/9", "--n0", "150", "--t", "15"},
                     "N(t)",
                     "49629858.67086949",
                     "\\frac{237378075497150}{4782969}"},
        QuantityCase{"TinyTime",
                     {"--mode", "0", "--growth", "2", "--n0", "1", "--nt", "1.000001"},
                     "t",
                     "1.4426943194232382e-06",
                     "1.4426943194232382 \\cdot 10^{-6}"}),
    [](const auto& info) { return std::string(info.param.name); });

// Factor 10 from N0 = −1 over t = 309: 10^309 exceeds the largest double, so the last curve point
// and the result are −Infinity, while the first point is (0, −1). The expected 3090 points are 309
// × 10.
TEST(SolveCommandJsonChart, FieldsOfTheCurveAndNonFiniteValues) {
    const ProcessRun run =
        runEgd({"--mode", "0", "--growth", "10", "--n0", "-1", "--t", "309", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0);
    const json::Value object = parseObject(run.out);
    // chartSteps must hold one chart with one data series, whose keys are checked in order like
    // the top-level ones.
    const auto& charts = object.find("chartSteps")->items;
    ASSERT_EQ(charts.size(), 1u);
    ASSERT_EQ(charts[0].items.size(), 1u);
    const auto& data = charts[0].items[0];
    const std::vector<std::string> keys = {"chartDataType",     "chartTitle", "dataName",
                                           "chartColorHexCode", "dataSet",    "frameRatio"};
    ASSERT_EQ(data.members.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(data.members[i].name, keys[i]);
    EXPECT_EQ(data.find("chartDataType")->text, "commonSpline");
    EXPECT_EQ(data.find("dataName")->text, "Result");
    EXPECT_EQ(data.find("chartColorHexCode")->type, json::Value::Type::null);
    EXPECT_EQ(data.find("frameRatio")->text, "1");
    const auto& points = data.find("dataSet")->items;
    ASSERT_EQ(points.size(), 3090u);
    EXPECT_EQ(points.front().items[0].text, "0");
    EXPECT_EQ(points.front().items[1].text, "-1");
    EXPECT_EQ(points.back().items[1].text, "-Infinity");
    EXPECT_EQ(object.find("result")->find("value")->text, "-Infinity");
}

// Nine input lines give eight output lines in input order: the blank line writes nothing, "\r\n"
// ends a line like "\n", and every bad line still yields an error object. The growth string of 2
// << 20 = 2097152 characters is refused as invalidBatchLine, like the array value.
TEST(SolveCommandBatch, OneObjectPerLineInOrderAndBadLinesDoNotStopTheRest) {
    const std::string input =
        std::string(R"({"mode":"factor","n0":"100","nt":"200","t":"5"})") + "\n" + "not json\n" +
        R"({"mode":2,"growth":5,"n0":"100","t":"3"})" + "\r\n" + "\n" + // blank lines are skipped
        R"({"mode":"tenfold","n0":"1"})" + "\n" + R"({"mode":"0","growth":["2"],"n0":"1","t":"1"})" + "\n" +
        "{\"mode\":\"0\",\"growth\":\"" + std::string(2 << 20, '1') + "\"}\n" +
        R"({"mode":"rate","growth":"2"})" + "\n" +
        R"({"mode":0,"growth":"2","n0":"1","t":"4"})"; // no final line break
    const ProcessRun run = runEgd({"--batch", "-"}, input);
    // One failing line is enough for exit code 2, yet the errors go into the output objects and
    // standard error stays empty.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.empty()) << run.err;
    const auto out = lines(run.out);
    const std::vector<std::pair<const char*, const char*>> expected = {
        {nullptr, "a"},
        {"invalidBatchLine", nullptr},
        {nullptr, "N(t)"},
        {"invalidMode", nullptr},
        {"invalidBatchLine", nullptr},
        {"invalidBatchLine", nullptr},
        {"notEnoughInputValues", nullptr},
        {nullptr, "N(t)"},
    };
    ASSERT_EQ(out.size(), expected.size()) << run.out.substr(0, 2000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        const json::Value object = parseObject(out[i]);
        const auto [code, quantity] = expected[i];
        if (code) {
            EXPECT_EQ(object.find("errorCode")->text, code);
            EXPECT_EQ(object.find("errorIds")->type, json::Value::Type::array);
            EXPECT_EQ(object.find("result")->type, json::Value::Type::null);
        } else {
            EXPECT_EQ(object.find("errorCode")->type, json::Value::Type::null);
            EXPECT_EQ(object.find("result")->find("quantity")->text, quantity);
        }
    }
    // The last line has no final line break and is still solved: 1 · 2^4 = 16.
    EXPECT_EQ(parseObject(out.back()).find("result")->find("value")->text, "16");
}

// Exponent forms in batch numbers become the plain decimals they denote: 1.5E3 is 1500 and 2e-1 is
// 0.2. 1e999999 cannot be written out, so that line is refused.
TEST(SolveCommandBatch, NumbersInExponentFormAreTheDecimalsTheyDenote) {
    const ProcessRun run = runEgd({"--batch", "-"}, R"({"mode":0,"growth":2,"n0":1.5E3,"t":2e-1})"
                                                    "\n"
                                                    R"({"mode":0,"growth":2,"n0":1e999999,"t":1})"
                                                    "\n");
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 2u) << run.out;
    const json::Value solved = parseObject(out[0]);
    EXPECT_EQ(solved.find("errorCode")->type, json::Value::Type::null) << out[0];
    EXPECT_EQ(solved.find("result")->find("quantity")->text, "N(t)");
    // The LaTeX backslash is doubled once by JSON escaping and again in the C++ literal.
    EXPECT_NE(out[0].find("1500 \\\\cdot 2^{0.2}"), std::string::npos) << out[0];
    const json::Value refused = parseObject(out[1]);
    EXPECT_EQ(refused.find("errorCode")->text, "invalidBatchLine");
    // Matches \"n0\" as it appears inside a JSON string, so the refusal's text quotes the key it
    // could not take.
    EXPECT_NE(out[1].find("\\\"n0\\\""), std::string::npos) << out[1];
}

TEST(SolveCommandBatch, AllSolvedExitsZeroAndEmptyInputWritesNothing) {
    const ProcessRun solved =
        runEgd({"--batch", "-", "--format", "json"}, R"({"mode":"1","growth":"0.05","n0":"100","nt":"200"})"
                                                     "\n");
    EXPECT_EQ(solved.exitCode, 0);
    EXPECT_EQ(lines(solved.out).size(), 1u);

    // Empty input gives no lines, writes nothing and exits 0, since nothing failed.
    const ProcessRun empty = runEgd({"--batch", "-"}, "");
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(empty.out.empty());
}

// --lang and the environment choose the language of titles and messages; numbers, LaTeX and
// the error codes stay as they are.
struct LanguageRun {
    const char* name;
    std::vector<std::string> args;
    const char* languageVariable; // LANG for the run, or none
    std::vector<std::string> contains;
    std::vector<std::string> lacks;
};

class SolveCommandLanguage : public ::testing::TestWithParam<LanguageRun> {};

TEST_P(SolveCommandLanguage, TitlesAndMessagesInTheLanguage) {
    const auto& c = GetParam();
    // LANG is set before runEgd so the forked child inherits it through execv. It is unset right
    // after so it does not leak into later tests in this process.
    if (c.languageVariable)
        setenv("LANG", c.languageVariable, 1);
    const ProcessRun run = runEgd(c.args);
    unsetenv("LANG");
    EXPECT_TRUE(run.err.empty()) << run.err;
    for (const auto& text : c.contains)
        EXPECT_NE(run.out.find(text), std::string::npos) << text << " not in\n" << run.out;
    for (const auto& text : c.lacks)
        EXPECT_EQ(run.out.find(text), std::string::npos) << text << " in\n" << run.out;
}

// Mode 2 with growth 2.5 gives a = 1.025 and N(2) = 1000 · 1.025^2 = 1050.625. The cases below
// check that neither value takes a decimal comma.
const std::vector<std::string> kDecimals = {"--mode", "2", "--growth", "2.5", "--n0", "1000", "--t", "2"};

// Takes args by value, so the shared kDecimals is copied and left unchanged.
std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

// --lang wins over LANG, and LANG alone picks the language when no option is given. The /dev/null
// batch has no lines, so nothing containing "error" may appear.
INSTANTIATE_TEST_SUITE_P(
    Languages, SolveCommandLanguage,
    ::testing::Values(
        LanguageRun{"EnglishTableByDefault",
                    kDecimals,
                    nullptr,
                    {"1. Your input\n", "Result: N(t) = "},
                    {"Your Input", "Choosen"}},
        LanguageRun{"GermanKeepsThePoint",
                    with(kDecimals, {"--lang", "de"}),
                    nullptr,
                    {"1. Deine Eingabe\n", "Ergebnis: N(t) = 1050.625", "1.025"},
                    {"1,025", "Your input"}},
        LanguageRun{"FromLang", kDecimals, "ru_RU.UTF-8", {"1. Ваши данные\n"}, {}},
        LanguageRun{
            "OptionBeforeLang", with(kDecimals, {"--lang", "en"}), "ja_JP.UTF-8", {"Your input"}, {"入力"}},
        LanguageRun{
            "JsonTitlesAndErrorMessage",
            {"--mode", "0", "--growth", "2", "--n0", "1/0", "--t", "1", "--format", "json", "--lang", "ja"},
            nullptr,
            {"\"errorCode\":\"inputZeroInDenominator\"",
             "\"message\":\"分数の分母を0にすることはできません。\""},
            {}},
        LanguageRun{"TextErrorMessage",
                    {"--mode", "factor", "--growth", "2", "--lang", "hi"},
                    nullptr,
                    {"error: notEnoughInputValues\n", "message: कृपया चार में से तीन खाने भरें।\n"},
                    {}},
        LanguageRun{"LatexUnchanged",
                    with(kDecimals, {"--format", "latex", "--lang", "fr"}),
                    nullptr,
                    {"1.025"},
                    {"Vos", "1,025"}},
        LanguageRun{"BatchMessages", {"--batch", "/dev/null", "--lang", "es"}, nullptr, {}, {"error"}}),
    [](const auto& info) { return std::string(info.param.name); });

// An unsupported language code is a usage error with exit 64, and standard error names the code.
TEST(SolveCommandLanguage, UnknownLanguageIsAUsageError) {
    const ProcessRun run = runEgd(with(kDecimals, {"--lang", "it"}));
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_NE(run.err.find("unknown language 'it'"), std::string::npos) << run.err;
}

// The first line lacks values and carries its message in German. The solved second line has the
// German step title and no message key at all.
TEST(SolveCommandLanguage, BatchLinesCarryTheirMessageInTheLanguage) {
    const ProcessRun run = runEgd({"--batch", "-", "--lang", "de"},
                                  "{\"mode\":\"factor\",\"growth\":\"2\"}\n"
                                  "{\"mode\":\"factor\",\"growth\":\"2\",\"n0\":\"1\",\"t\":\"1\"}\n");
    EXPECT_EQ(run.exitCode, 2);
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out[0].find("\"message\":\"Bitte fülle drei der vier Felder aus.\""), std::string::npos)
        << out[0];
    EXPECT_NE(out[1].find("\"title\":\"Deine Eingabe\""), std::string::npos) << out[1];
    EXPECT_EQ(out[1].find("\"message\""), std::string::npos) << out[1];
}

} // namespace
} // namespace egd::cli
