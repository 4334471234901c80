#pragma once
// Reads the LaTeX math the system writes (and what users of LaTeX expect of a label) into atoms.
// Never fails: unknown commands and stray tokens become Error atoms, missing braces and
// \right are closed at the end, and nesting deeper than kMaxDepth is shown as literal text, so
// every later stage works on a tree of bounded depth.
#include "parse/Atom.h"
#include "parse/SymbolTable.h"

#include <string>
#include <string_view>

namespace egd::math {

class LatexParser {
public:
    static constexpr int kMaxDepth = 40;

    MathList parse(std::string_view utf8);

private:
    enum class Stop { End, Brace, Right, Bracket, Unwind };

    Stop parseList(MathList& out, Stop until, int depth);
    Stop parseToken(MathList& out, Stop until, int depth);
    Stop parseCommand(MathList& out, Stop until, int depth);
    MathList parseArgument(int depth);
    void parseLeftRight(MathList& out, int depth);
    void parseRadical(MathList& out, int depth);
    void attachScript(MathList& out, bool superscript, int depth);
    std::u32string readRawArgument();
    std::string readCommandName();
    std::u32string readDelimiterToken();
    void skipSpaces();
    bool atEnd() const { return pos_ >= src_.size(); }

    std::u32string src_;
    std::size_t pos_ = 0;
    Alphabet alphabet_ = Alphabet::Italic;
    int flattenedBraces_ = 0;
    int openBraces_ = 0;
    int openLefts_ = 0;
};

} // namespace egd::math
