#pragma once
// Reads the LaTeX math the system writes (and what users of LaTeX expect of a label) into atoms.
// Never fails: unknown commands and stray tokens become Error atoms, missing braces and
// \right are closed at the end, and nesting deeper than kMaxDepth is shown as literal text, so
// every later stage works on a tree of bounded depth. What was repaired without a trace in the
// atoms (a missing brace, argument, \right or \end) is listed in problems().
//
// Commands are rows of one table (LatexCommands.cpp): a name, its handler and a small value
// the handler reads (a style, an alphabet, a variant).
#include "parse/Atom.h"
#include "parse/SymbolTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace egd::math {

class LatexParser {
public:
    static constexpr int kMaxDepth = 40;

    MathList parse(std::string_view utf8);
    // The texts of the Error atoms in a parsed list, in reading order.
    static std::vector<std::u32string> unreadInput(const MathList& list);
    // What the last parse() had to repair, as messages ("missing }", "missing \\end{matrix}"),
    // in reading order. Unknown input is not repeated here: it is in unreadInput().
    const std::vector<std::u32string>& problems() const { return m_problems; }

private:
    // Cell, Row and Environment end a table cell at &, \\ and \end.
    enum class Stop { End, Brace, Right, Bracket, Unwind, Cell, Row, Environment, Dollar };

    // What a command handler is told: the command's name (without the backslash) and its
    // row's value.
    struct Call {
        std::string_view name;
        int value;
        std::size_t start; // where the backslash was
        MathList& out;
        Stop until;
        int depth;
    };
    using Handler = Stop (LatexParser::*)(const Call& call);
    struct CommandRow {
        Handler handler;
        int value = 0;
    };
    static const CommandRow* findCommand(std::string_view name);

    Stop parseList(MathList& out, Stop until, int depth);
    Stop parseToken(MathList& out, Stop until, int depth);
    Stop parseCommand(MathList& out, Stop until, int depth);
    MathList parseArgument(int depth);
    void attachScript(MathList& out, bool superscript, int depth);
    std::u32string readRawArgument();
    std::string readCommandName();
    std::u32string readDelimiterToken();
    void skipSpaces();
    bool dotsBeforeOperator(); // whether a binary operator or relation follows (nothing is read)
    void problem(std::u32string message);
    // Parses a braced group's content after its "{"; reports a missing "}".
    Stop parseBraced(MathList& out, int depth);
    bool atEnd() const { return m_pos >= m_src.size(); }

    // Command handlers, one per kind of construction (LatexCommands.cpp).
    Stop lineBreak(const Call& call);
    Stop right(const Call& call);
    Stop leftRight(const Call& call);
    Stop fraction(const Call& call);
    Stop infixFraction(const Call& call);
    Stop generalFraction(const Call& call);
    // A TeX dimension (3pt, -.5em, 2mu …) in em, read after optional blanks; none when not one.
    std::optional<double> readDimension(bool* mu = nullptr);
    Stop explicitSpace(const Call& call);
    Stop radical(const Call& call);
    Stop color(const Call& call);
    Stop text(const Call& call);
    Stop alphabet(const Call& call);
    Stop style(const Call& call);
    Stop limits(const Call& call);
    Stop accent(const Call& call);
    Stop overline(const Call& call);
    Stop brace(const Call& call);
    Stop stack(const Call& call);
    Stop bigDelimiter(const Call& call);
    Stop negation(const Call& call);
    Stop modulo(const Call& call);
    Stop classed(const Call& call);
    Stop phantom(const Call& call);
    Stop lap(const Call& call);
    Stop boxed(const Call& call);
    Stop beginEnvironment(const Call& call);
    Stop endEnvironment(const Call& call);
    Stop declaration(const Call& call);

    // Text mode (LatexText.cpp): the argument of \text and its kin, with nested text commands,
    // $…$ math, TeX's ligatures and quotes, accents and the old face declarations.
    void readText(MathList& out, FontFace face, int depth);
    void readTextGroup(MathList& out, FontFace& face, std::u32string& run, int depth);
    void readTextCommand(MathList& out, FontFace& face, std::u32string& run, int depth);
    static void flushText(MathList& out, FontFace face, std::u32string& run);

    std::u32string m_src;
    std::size_t m_pos = 0;
    Alphabet m_alphabet = Alphabet::Italic;
    int m_flattenedBraces = 0;
    int m_openBraces = 0;
    int m_openLefts = 0;
    // The name of the command whose arguments are being read, for "missing argument of …".
    std::u32string m_reading;
    std::vector<std::u32string> m_environments; // open \begin names, innermost last
    std::vector<std::u32string> m_problems;
};

} // namespace egd::math
