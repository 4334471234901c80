#include "parse/LatexParser.h"

#include "parse/AtomFactory.h"
#include "parse/Utf8.h"

namespace egd::math {
namespace {

bool isLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

MathList LatexParser::parse(std::string_view utf8) {
    m_src = decodeUtf8(utf8);
    m_pos = 0;
    m_alphabet = Alphabet::Italic;
    m_flattenedBraces = m_openBraces = m_openLefts = 0;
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
        auto& [current, next] = stack.back();
        if (next == current->size()) {
            stack.pop_back();
            continue;
        }
        const Atom& atom = (*current)[next++];
        if (atom.kind == AtomKind::Error)
            found.push_back(atom.text);
        for (const MathList* child : {&atom.sub, &atom.sup, &atom.denominator, &atom.body})
            if (!child->empty())
                stack.emplace_back(child, 0);
    }
    return found;
}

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
    const char32_t c = m_src[m_pos];
    if (isBlank(c)) {
        ++m_pos;
        return Stop::End;
    }
    switch (c) {
    case '%':
        while (!atEnd() && m_src[m_pos] != '\n')
            ++m_pos;
        return Stop::End;
    case '{': {
        ++m_pos;
        if (depth >= kMaxDepth) { // a brace only groups: dropping it keeps the content
            ++m_flattenedBraces;
            return Stop::End;
        }
        Atom group;
        group.kind = AtomKind::Group;
        ++m_openBraces;
        parseList(group.body, Stop::Brace, depth + 1);
        --m_openBraces;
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
        if (m_openBraces > 0)
            return Stop::Unwind; // closes an outer group: let it see the brace
        ++m_pos;
        out.push_back(errorAtom(U"}"));
        return Stop::End;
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
        for (; run > 0; run -= 4) {
            Atom prime;
            prime.codePoint = kPrimes[run >= 4 ? 0 : run];
            out.back().sup.push_back(prime);
        }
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
        return Stop::End;
    case '&':
        if (until == Stop::Cell) {
            ++m_pos;
            return Stop::Cell;
        }
        [[fallthrough]];
    case '#':
        ++m_pos;
        out.push_back(errorAtom(std::u32string(1, c)));
        return Stop::End;
    default:
        break;
    }
    ++m_pos;
    const SymbolInfo info = characterSymbol(c, m_alphabet);
    Atom atom;
    atom.codePoint = info.codePoint;
    atom.cls = info.cls;
    out.push_back(std::move(atom));
    return Stop::End;
}

LatexParser::Stop LatexParser::parseCommand(MathList& out, Stop until, int depth) {
    const std::size_t start = m_pos;
    const std::string name = readCommandName();
    if (name.empty()) {
        out.push_back(errorAtom(U"\\"));
        return Stop::End;
    }
    if (const CommandRow* row = findCommand(name))
        return (this->*row->handler)(Call{name, row->value, start, out, until, depth});
    if (auto op = largeOperatorCommand(name)) {
        Atom atom = makeAtom(AtomKind::LargeOp, AtomClass::Op);
        atom.codePoint = *op;
        atom.limits = *op >= 0x222B && *op <= 0x2233 ? Limits::Beside : Limits::Auto; // integrals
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
        out.push_back(std::move(atom));
        return Stop::End;
    }
    out.push_back(errorAtom(commandText(name)));
    return Stop::End;
}

void LatexParser::attachScript(MathList& out, bool superscript, int depth) {
    const bool needsBase = out.empty() || out.back().kind == AtomKind::Space ||
                           out.back().kind == AtomKind::Style || out.back().kind == AtomKind::LineBreak ||
                           (superscript ? out.back().hasSup : out.back().hasSub);
    if (needsBase)
        out.push_back(makeAtom(AtomKind::Group));
    MathList script = parseArgument(depth + 1);
    Atom& base = out.back();
    (superscript ? base.sup : base.sub) = std::move(script);
    (superscript ? base.hasSup : base.hasSub) = true;
}

MathList LatexParser::parseArgument(int depth) {
    MathList list;
    skipSpaces();
    if (atEnd() || m_src[m_pos] == '}')
        return list; // a missing argument is empty
    if (depth > kMaxDepth) {
        list.push_back(errorAtom(readRawArgument()));
        return list;
    }
    if (m_src[m_pos] == '{') {
        ++m_pos;
        ++m_openBraces;
        parseList(list, Stop::Brace, depth);
        --m_openBraces;
        return list;
    }
    parseToken(list, Stop::End, depth); // a single token: x^2, \frac12, \sqrt\pi
    return list;
}

std::u32string LatexParser::readRawArgument() {
    skipSpaces();
    std::u32string raw;
    if (atEnd())
        return raw;
    if (m_src[m_pos] != '{') {
        if (m_src[m_pos] == '\\') {
            const std::string name = readCommandName();
            return commandText(name);
        }
        if (m_src[m_pos] == '}')
            return raw;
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
    return raw;
}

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
    while (!atEnd() && isLetter(m_src[m_pos]) && name.size() < 64)
        name.push_back(static_cast<char>(m_src[m_pos++]));
    return name;
}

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
