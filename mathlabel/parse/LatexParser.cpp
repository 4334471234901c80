/*
 * Parses UTF-8 LaTeX math into a MathList tree by recursive descent over decoded code points, with
 * m_pos as the one cursor that every reader advances. parse() resets the state and drives
 * parseList, which calls parseToken once per token. parseToken hands backslashes to parseCommand,
 * braces to parseBraced, and ^, _ and primes to attachScript, which reads its operand through
 * parseArgument. Each nested list returns a Stop telling its caller why it ended, so a closer is
 * passed up to the list waiting for it. m_reading names the command whose arguments are being
 * read; it is saved and restored around each nested read so "missing argument of" messages name
 * the innermost command.
 */
#include "parse/LatexParser.h"

#include "parse/AtomFactory.h"
#include "parse/Utf8.h"

#include <algorithm>

namespace egd::math {
namespace {

// Only ASCII letters make up control words, so an accented letter ends a command name.
bool isLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// Every member is reset here, so one parser can be reused and problems() reflects only this call.
MathList LatexParser::parse(std::string_view utf8) {
    m_src = decodeUtf8(utf8);
    m_pos = 0;
    m_alphabet = Alphabet::Italic;
    m_flattenedBraces = m_openBraces = m_openLefts = 0;
    m_reading.clear();
    m_environments.clear();
    m_problems.clear();
    MathList result;
    // Stray closers at the outermost level are turned into Error atoms, so one pass reads all.
    while (parseList(result, Stop::End, 0) != Stop::End) {
    }
    return result;
}

std::vector<std::u32string> LatexParser::unreadInput(const MathList& list) {
    std::vector<std::u32string> found;
    // Depth first without recursion: the tree may be as deep as the parser allows.
    std::vector<std::pair<const MathList*, std::size_t>> stack{{&list, 0}};
    while (!stack.empty()) {
        // current and next refer into the stack, so they are read and advanced before the pushes
        // below, which may reallocate it.
        auto& [current, next] = stack.back();
        // A finished list is popped so that its parent resumes at the index saved in its own
        // frame.
        if (next == current->size()) {
            stack.pop_back();
            continue;
        }
        const Atom& atom = (*current)[next++];
        if (atom.kind == AtomKind::Error)
            found.push_back(atom.text);
        // Pushed in reverse, so the body (and the first cell) is read before what follows it.
        for (auto cell = atom.cells.rbegin(); cell != atom.cells.rend(); ++cell)
            if (!cell->empty())
                stack.emplace_back(&*cell, 0);
        // Pushed last, these are popped first: body, then denominator, sup and sub, and only then
        // the cells.
        for (const MathList* child : {&atom.sub, &atom.sup, &atom.denominator, &atom.body})
            if (!child->empty())
                stack.emplace_back(child, 0);
    }
    return found;
}

void LatexParser::problem(std::u32string message) {
    // One bad paste can miss hundreds of braces: a few messages tell as much.
    if (m_problems.size() < 16)
        m_problems.push_back(std::move(message));
}

// m_openBraces counts the groups around the cursor, so that a "}" met inside a list waiting for
// something else can unwind to its group rather than become an Error atom.
LatexParser::Stop LatexParser::parseBraced(MathList& out, int depth) {
    const Alphabet saved = m_alphabet; // \rm, \bf … last to the end of the group
    ++m_openBraces;
    const Stop stop = parseList(out, Stop::Brace, depth);
    --m_openBraces;
    m_alphabet = saved;
    // Any stop other than Brace means this group never saw its "}", whether input ran out or a
    // closer for an outer list came first.
    if (stop != Stop::Brace)
        problem(U"missing }");
    return stop;
}

// At end of input this returns End, which a caller waiting for Brace, Dollar or another closer
// takes as its closer missing.
LatexParser::Stop LatexParser::parseList(MathList& out, Stop until, int depth) {
    while (!atEnd()) {
        const Stop stop = parseToken(out, until, depth);
        if (stop != Stop::End)
            return stop;
    }
    return Stop::End;
}

// Reads one token into `out`. Returns End to go on, or the reason the current list ends.
LatexParser::Stop LatexParser::parseToken(MathList& out, Stop until, int depth) {
    // Callers check atEnd() before calling, so m_src[m_pos] is always in range here.
    const char32_t c = m_src[m_pos];
    if (isBlank(c)) {
        ++m_pos;
        return Stop::End;
    }
    switch (c) {
    // The newline is left for the blank test, so a comment never joins two lines' tokens.
    case '%':
        while (!atEnd() && m_src[m_pos] != '\n')
            ++m_pos;
        return Stop::End;
    case '{': {
        ++m_pos;
        // The count lets the matching "}" be swallowed below. For example, at depth 40, "{a}" adds
        // a directly to out, and its "}" only decrements m_flattenedBraces.
        if (depth >= kMaxDepth) { // a brace only groups: dropping it keeps the content
            ++m_flattenedBraces;
            return Stop::End;
        }
        Atom group;
        group.kind = AtomKind::Group;
        parseBraced(group.body, depth + 1);
        out.push_back(std::move(group));
        return Stop::End;
    }
    case '}':
        if (m_flattenedBraces > 0) {
            ++m_pos;
            --m_flattenedBraces;
            return Stop::End;
        }
        if (until == Stop::Brace) {
            ++m_pos;
            return Stop::Brace;
        }
        // The brace is not consumed, so the enclosing parseBraced call still finds it.
        if (m_openBraces > 0)
            return Stop::Unwind; // closes an outer group: let it see the brace
        // Only a "}" with no open group gets here; turning it into an Error atom lets parse()
        // finish in one pass.
        ++m_pos;
        out.push_back(errorAtom(U"}"));
        return Stop::End;
    // Outside an optional argument, "]" breaks to the plain-character path below.
    case ']':
        if (until == Stop::Bracket) {
            ++m_pos;
            return Stop::Bracket;
        }
        break;
    case '^':
    case '_':
        ++m_pos;
        attachScript(out, c == '^', depth);
        return Stop::End;
    case '\'': {
        ++m_pos;
        // A prime with nothing (or only spacing) before it gets an empty Group as its base.
        if (out.empty() || out.back().kind == AtomKind::Space || out.back().kind == AtomKind::Style ||
            out.back().kind == AtomKind::LineBreak)
            out.push_back(makeAtom(AtomKind::Group));
        // A run of primes is one character: ′ ″ ‴ ⁗, then ⁗ again for longer runs.
        int run = 1;
        while (!atEnd() && m_src[m_pos] == '\'') {
            ++m_pos;
            ++run;
        }
        static constexpr char32_t kPrimes[] = {0x2057, 0x2032, 0x2033, 0x2034};
        // Runs are cut into fours. Six primes give index 0 for the first four, then run = 2 and
        // index 2 for the rest.
        for (; run > 0; run -= 4) {
            Atom prime;
            prime.codePoint = kPrimes[run >= 4 ? 0 : run];
            out.back().sup.push_back(prime);
        }
        // Setting hasSup lets a following ^ join the primes in attachScript.
        out.back().hasSup = true;
        return Stop::End;
    }
    case '\\':
        return parseCommand(out, until, depth);
    case '~':
        ++m_pos;
        out.push_back(spaceAtom(1.0 / 3, false));
        return Stop::End;
    case '$':
        ++m_pos;
        // Outside text-mode math a "$" is consumed and dropped.
        return until == Stop::Dollar ? Stop::Dollar : Stop::End;
    case '&':
        if (until == Stop::Cell) {
            ++m_pos;
            return Stop::Cell;
        }
        // "&" outside a table cell becomes an Error atom, as "#" always does.
        [[fallthrough]];
    case '#':
        ++m_pos;
        out.push_back(errorAtom(std::u32string(1, c)));
        return Stop::End;
    default:
        break;
    }
    ++m_pos;
    // The current alphabet (changed by commands such as \bf, restored at each group's end) picks
    // the code point and class.
    const SymbolInfo info = characterSymbol(c, m_alphabet);
    Atom atom;
    atom.codePoint = info.codePoint;
    atom.cls = info.cls;
    out.push_back(std::move(atom));
    return Stop::End;
}

// Lookup order is table rows first, then large operators, named operators, spaces and symbols; a
// name none of them knows becomes an Error atom holding its command text.
LatexParser::Stop LatexParser::parseCommand(MathList& out, Stop until, int depth) {
    const std::size_t start = m_pos;
    const std::string name = readCommandName();
    if (name.empty()) {
        out.push_back(errorAtom(U"\\"));
        return Stop::End;
    }
    if (const CommandRow* row = findCommand(name)) {
        const std::u32string outer = std::move(m_reading);
        m_reading = commandText(name);
        const Stop stop = (this->*row->handler)(Call{name, row->value, start, out, until, depth});
        m_reading = outer;
        return stop;
    }
    if (auto op = largeOperatorCommand(name)) {
        Atom atom = makeAtom(AtomKind::LargeOp, AtomClass::Op);
        atom.codePoint = *op;
        // Integral signs keep their limits beside the sign; other large operators use Auto.
        const bool integral = (*op >= 0x222B && *op <= 0x2233) || *op == 0x2A0C;
        atom.limits = integral ? Limits::Beside : Limits::Auto;
        out.push_back(std::move(atom));
        return Stop::End;
    }
    if (auto op = namedOperatorCommand(name)) {
        Atom atom = makeAtom(AtomKind::Text, AtomClass::Op);
        atom.text = std::u32string(op->text);
        atom.limits = op->limits ? Limits::Auto : Limits::Beside;
        out.push_back(std::move(atom));
        return Stop::End;
    }
    if (auto space = spaceCommand(name)) {
        out.push_back(spaceAtom(space->first, space->second));
        return Stop::End;
    }
    if (auto symbol = symbolCommand(name)) {
        Atom atom = makeAtom(AtomKind::Symbol, symbol->cls);
        atom.codePoint = symbol->codePoint;
        if (name == "dots" && dotsBeforeOperator())
            atom.codePoint = 0x22EF; // amsmath: \dots before + or = is \cdots
        if (name == "colon") {       // amsmath: \mskip2mu\mathpunct{}\mkern-\thinmuskip{:}\mskip6mu
            out.push_back(spaceAtom(2, true));
            out.push_back(makeAtom(AtomKind::Group, AtomClass::Punct));
            out.push_back(spaceAtom(-3, true));
            atom.cls = AtomClass::Ord;
            out.push_back(std::move(atom));
            out.push_back(spaceAtom(6, true));
            return Stop::End;
        }
        if (name == "iff" || name == "implies" || name == "impliedby") { // \; on each side, as amsmath's
            out.push_back(spaceAtom(5, true));
            out.push_back(std::move(atom));
            out.push_back(spaceAtom(5, true));
            return Stop::End;
        }
        out.push_back(std::move(atom));
        return Stop::End;
    }
    out.push_back(errorAtom(commandText(name)));
    return Stop::End;
}

// A lookahead only: m_pos is restored, so nothing is consumed.
bool LatexParser::dotsBeforeOperator() {
    const std::size_t saved = m_pos;
    skipSpaces();
    bool binary = false;
    if (!atEnd()) {
        if (m_src[m_pos] == '\\') {
            const std::string next = readCommandName();
            const auto symbol = symbolCommand(next);
            binary = symbol && (symbol->cls == AtomClass::Bin || symbol->cls == AtomClass::Rel);
        } else {
            // Only the class is needed here, so the alphabet does not matter.
            const AtomClass cls = characterSymbol(m_src[m_pos], Alphabet::Italic).cls;
            binary = cls == AtomClass::Bin || cls == AtomClass::Rel;
        }
    }
    m_pos = saved;
    return binary;
}

void LatexParser::attachScript(MathList& out, bool superscript, int depth) {
    // x'^2 and x'_3^2: TeX's primes are a superscript that a following one joins.
    const bool afterPrimes =
        superscript && !out.empty() && out.back().hasSup && !out.back().sup.empty() &&
        std::all_of(out.back().sup.begin(), out.back().sup.end(), [](const Atom& a) {
            return a.kind == AtomKind::Symbol &&
                   ((a.codePoint >= 0x2032 && a.codePoint <= 0x2034) || a.codePoint == 0x2057);
        });
    if (afterPrimes) {
        const std::u32string outer = std::move(m_reading);
        m_reading = U"^";
        Atom joined = makeAtom(AtomKind::Group);
        joined.body = parseArgument(depth + 1);
        m_reading = outer;
        out.back().sup.push_back(std::move(joined));
        return;
    }
    // For x^2^3 the second script goes onto a fresh empty Group base, so both scripts are kept and
    // the problem is reported.
    const bool twice = !out.empty() && (superscript ? out.back().hasSup : out.back().hasSub);
    if (twice)
        problem(superscript ? U"double superscript" : U"double subscript");
    const bool needsBase = out.empty() || out.back().kind == AtomKind::Space ||
                           out.back().kind == AtomKind::Style || out.back().kind == AtomKind::LineBreak ||
                           twice;
    if (needsBase)
        out.push_back(makeAtom(AtomKind::Group));
    const std::u32string outer = std::move(m_reading);
    m_reading = superscript ? U"^" : U"_";
    MathList script = parseArgument(depth + 1);
    m_reading = outer;
    // The reference is taken only after the optional push_back above, which could have moved the
    // atoms.
    Atom& base = out.back();
    (superscript ? base.sup : base.sub) = std::move(script);
    (superscript ? base.hasSup : base.hasSub) = true;
}

// Depth here uses a strict ">" against kMaxDepth, so one level more than parseToken allows for
// groups can still be parsed before the argument is kept as raw text.
MathList LatexParser::parseArgument(int depth) {
    MathList list;
    skipSpaces();
    const auto missing = [&] {
        problem(U"missing argument of " + m_reading);
        return std::move(list); // a missing argument is empty
    };
    // The "}" or "&" is not consumed, so the enclosing list still ends on it.
    if (atEnd() || m_src[m_pos] == '}' || m_src[m_pos] == '&')
        return missing();
    if (depth > kMaxDepth) {
        list.push_back(errorAtom(readRawArgument()));
        return list;
    }
    if (m_src[m_pos] == '{') {
        ++m_pos;
        parseBraced(list, depth);
        return list;
    }
    // A single token: x^2, \frac12, \sqrt\pi. A \right or \\ that ends the list gives none.
    if (parseToken(list, Stop::End, depth) != Stop::End && list.empty())
        return missing();
    return list;
}

// Returns the argument's source text: braced content keeps nested braces, and an escaped
// non-letter such as \{ yields just that character. For example, {a\{b} gives a{b, while a control
// word keeps its backslash.
std::u32string LatexParser::readRawArgument() {
    skipSpaces();
    std::u32string raw;
    if (atEnd() || m_src[m_pos] == '}') {
        problem(U"missing argument of " + m_reading);
        return raw;
    }
    if (m_src[m_pos] != '{') {
        if (m_src[m_pos] == '\\') {
            const std::string name = readCommandName();
            return commandText(name);
        }
        raw.push_back(m_src[m_pos++]);
        return raw;
    }
    ++m_pos;
    int level = 1;
    while (!atEnd()) {
        const char32_t c = m_src[m_pos++];
        if (c == '\\' && !atEnd() && !isLetter(m_src[m_pos])) {
            raw.push_back(m_src[m_pos++]); // \{ \} \  \% … stand for the character itself
            continue;
        }
        if (c == '{')
            ++level;
        else if (c == '}' && --level == 0)
            break;
        raw.push_back(c);
    }
    if (level > 0)
        problem(U"missing }");
    return raw;
}

// Expects m_pos at the backslash. At end of input the name is empty; a non-letter makes a
// one-character name, with "?" for non-ASCII.
std::string LatexParser::readCommandName() {
    ++m_pos; // the backslash
    std::string name;
    if (atEnd())
        return name;
    if (!isLetter(m_src[m_pos])) {
        const char32_t c = m_src[m_pos++];
        name.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        return name;
    }
    // Names stop at 64 letters; in a 70-letter word the last 6 letters are left to be read as
    // ordinary characters.
    while (!atEnd() && isLetter(m_src[m_pos]) && name.size() < 64)
        name.push_back(static_cast<char>(m_src[m_pos++]));
    return name;
}

// Returns one character or a command's text, or an empty string at end of input.
std::u32string LatexParser::readDelimiterToken() {
    skipSpaces();
    if (atEnd())
        return {};
    if (m_src[m_pos] == '\\') {
        const std::string name = readCommandName();
        return commandText(name);
    }
    return std::u32string(1, m_src[m_pos++]);
}

void LatexParser::skipSpaces() {
    while (!atEnd() && isBlank(m_src[m_pos]))
        ++m_pos;
}

} // namespace egd::math
