// Handlers for accents, over- and under-constructions, sized delimiters, classes, frames and
// the table environments (matrix, cases, aligned).
#include "parse/AtomFactory.h"
#include "parse/LatexParser.h"

#include <string_view>
#include <unordered_map>

namespace egd::math {
namespace {

// \big … \Bigg: amsmath's multiples of its \big size (see Typesetter::bigDelimiter()).
constexpr double kBigSizes[] = {0, 1, 1.5, 2, 2.5};
constexpr AtomClass kBigClasses[] = {AtomClass::Ord, AtomClass::Open, AtomClass::Close, AtomClass::Rel};

struct Environment {
    char32_t left = 0;
    char32_t right = 0;
    const char32_t* align = U"c";
    double columnGap = 1.0; // em between columns
    uint8_t cellStyle = 1;  // text style, as in an array
    TableRows rows = TableRows::Array;
};

const Environment* findEnvironment(const std::u32string& name) {
    static const std::unordered_map<std::u32string, Environment> table = {
        {U"matrix", {}},
        {U"smallmatrix", {0, 0, U"c", 5.0 / 18, 2, TableRows::Small}},
        {U"pmatrix", {'(', ')'}},
        {U"bmatrix", {'[', ']'}},
        {U"Bmatrix", {'{', '}'}},
        {U"vmatrix", {'|', '|'}},
        {U"Vmatrix", {0x2016, 0x2016}},
        {U"cases", {'{', 0, U"l", 1.0, 1, TableRows::Cases}},
        {U"aligned", {0, 0, U"rl", 0, 0, TableRows::Aligned}},
        {U"align", {0, 0, U"rl", 0, 0, TableRows::Aligned}},
        {U"align*", {0, 0, U"rl", 0, 0, TableRows::Aligned}},
        {U"gathered", {0, 0, U"c", 0, 0, TableRows::Aligned}},
        {U"split", {0, 0, U"rl", 0, 0, TableRows::Aligned}},
    };
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

// The negated form of a relation, where the font has one.
char32_t negated(char32_t c) {
    static const std::unordered_map<char32_t, char32_t> table = {
        {'=', 0x2260},    {'<', 0x226E},    {'>', 0x226F},    {0x2264, 0x2270}, {0x2265, 0x2271},
        {0x2208, 0x2209}, {0x2261, 0x2262}, {0x223C, 0x2241}, {0x2248, 0x2249}, {0x2245, 0x2247},
        {0x2282, 0x2284}, {0x2283, 0x2285}, {0x2286, 0x2288}, {0x2287, 0x2289}, {0x2223, 0x2224},
        {0x2225, 0x2226}, {0x2243, 0x2244}, {0x220B, 0x220C}, {0x2203, 0x2204},
    };
    const auto it = table.find(c);
    return it == table.end() ? 0 : it->second;
}

} // namespace

LatexParser::Stop LatexParser::accent(const Call& call) {
    Atom atom = makeAtom(AtomKind::Accent);
    atom.codePoint = static_cast<char32_t>(call.value & 0xFFFF);
    atom.stretchy = (call.value & 0x10000) != 0;
    atom.body = parseArgument(call.depth + 1);
    call.out.push_back(std::move(atom));
    return Stop::End;
}

LatexParser::Stop LatexParser::overline(const Call& call) {
    Atom atom = makeAtom(AtomKind::Overline);
    atom.stretchy = call.value == 1;
    atom.body = parseArgument(call.depth + 1);
    call.out.push_back(std::move(atom));
    return Stop::End;
}

LatexParser::Stop LatexParser::brace(const Call& call) {
    // TeX makes these operators, so a following ^ or _ is set above or below like a limit.
    Atom atom = makeAtom(AtomKind::Brace, AtomClass::Op);
    atom.codePoint = static_cast<char32_t>(call.value);
    atom.limits = Limits::Above;
    atom.body = parseArgument(call.depth + 1);
    call.out.push_back(std::move(atom));
    return Stop::End;
}

// \overset{a}{b}, \underset{a}{b}, \stackrel{a}{b}: b with a above or below as a limit, in b's
// class (a relation for \stackrel).
LatexParser::Stop LatexParser::stack(const Call& call) {
    MathList script = parseArgument(call.depth + 1);
    Atom atom = makeAtom(AtomKind::Group);
    atom.body = parseArgument(call.depth + 1);
    atom.cls = call.value == 2                                 ? AtomClass::Rel
               : atom.body.size() == 1 && !atom.body[0].hasSup ? atom.body[0].cls
                                                               : AtomClass::Ord;
    atom.limits = Limits::Above;
    if (call.value == 1) {
        atom.sub = std::move(script);
        atom.hasSub = true;
    } else {
        atom.sup = std::move(script);
        atom.hasSup = true;
    }
    // amsmath braces the construction unless it is a relation or binary operator, so a script after
    // it is an ordinary script of the whole, not another limit.
    Atom whole =
        makeAtom(AtomKind::Group,
                 atom.cls == AtomClass::Rel || atom.cls == AtomClass::Bin ? atom.cls : AtomClass::Ord);
    whole.body.push_back(std::move(atom));
    call.out.push_back(std::move(whole));
    return Stop::End;
}

LatexParser::Stop LatexParser::bigDelimiter(const Call& call) {
    const std::u32string token = readDelimiterToken();
    const auto delimiter = delimiterToken(std::string(token.begin(), token.end()));
    if (!delimiter) {
        call.out.push_back(errorAtom(commandText(call.name) + token));
        return Stop::End;
    }
    // \middle spaces like an opening delimiter: no space on either side of ordinary atoms.
    Atom atom = makeAtom(AtomKind::BigDelimiter,
                         call.name == "middle" ? AtomClass::Open : kBigClasses[call.value & 3]);
    atom.codePoint = *delimiter;
    atom.space = kBigSizes[(call.value >> 4) & 7]; // 0 for \middle: sized by its \left … \right
    call.out.push_back(std::move(atom));
    return Stop::End;
}

LatexParser::Stop LatexParser::negation(const Call& call) {
    MathList next;
    skipSpaces();
    if (!atEnd())
        parseToken(next, Stop::End, call.depth + 1);
    if (next.size() == 1 && next[0].kind == AtomKind::Symbol && !next[0].hasSup && !next[0].hasSub) {
        if (const char32_t n = negated(next[0].codePoint)) {
            next[0].codePoint = n;
            call.out.push_back(std::move(next[0]));
            return Stop::End;
        }
    }
    // Otherwise a slash struck through what follows: the combining solidus has no advance and its
    // ink lies left of its origin, so it goes after the symbol it strikes.
    Atom slash = makeAtom(AtomKind::Symbol, next.empty() ? AtomClass::Ord : next[0].cls);
    slash.codePoint = 0x338;
    for (Atom& a : next)
        call.out.push_back(std::move(a));
    call.out.push_back(slash);
    return Stop::End;
}

LatexParser::Stop LatexParser::modulo(const Call& call) {
    Atom mod = makeAtom(AtomKind::Text);
    mod.text = U"mod";
    if (call.value == 0) { // \bmod: a binary operator with 5mu on each side instead of 4mu
        mod.cls = AtomClass::Bin;
        call.out.push_back(spaceAtom(1, true));
        call.out.push_back(std::move(mod));
        call.out.push_back(spaceAtom(1, true));
        return Stop::End;
    }
    Atom argument = makeAtom(AtomKind::Group);
    argument.body = parseArgument(call.depth + 1);
    Atom open = makeAtom(AtomKind::Symbol, AtomClass::Open);
    open.codePoint = '(';
    Atom close = makeAtom(AtomKind::Symbol, AtomClass::Close);
    close.codePoint = ')';
    // amsmath's 8mu in a formula set in display style within a line, as the reference is
    call.out.push_back(spaceAtom(8, true));
    call.out.push_back(open);
    call.out.push_back(std::move(mod));
    call.out.push_back(spaceAtom(6, true));
    call.out.push_back(std::move(argument));
    call.out.push_back(close);
    return Stop::End;
}

LatexParser::Stop LatexParser::classed(const Call& call) {
    Atom atom = makeAtom(AtomKind::Group, static_cast<AtomClass>(call.value));
    atom.body = parseArgument(call.depth + 1);
    call.out.push_back(std::move(atom));
    return Stop::End;
}

// \phantom (0), \hphantom (1), \vphantom (2), \smash (3), \mathstrut (4).
LatexParser::Stop LatexParser::phantom(const Call& call) {
    static constexpr uint8_t kSqueeze[] = {0, 6, 1, 6, 1};
    Atom atom = makeAtom(AtomKind::Group);
    atom.phantom = call.value != 3;
    atom.squeeze = kSqueeze[call.value];
    if (call.value == 3) { // \smash[t] keeps the depth, \smash[b] the height
        skipSpaces();
        if (!atEnd() && m_src[m_pos] == '[') {
            std::u32string which;
            for (++m_pos; !atEnd() && m_src[m_pos] != ']';)
                which.push_back(m_src[m_pos++]);
            if (atEnd())
                problem(U"missing ]");
            else
                ++m_pos;
            if (which == U"t")
                atom.squeeze = 2;
            else if (which == U"b")
                atom.squeeze = 4;
            else if (which != U"tb")
                call.out.push_back(errorAtom(U"\\smash[" + which + U"]"));
        }
    }
    if (call.value == 4) {
        Atom paren = makeAtom(AtomKind::Symbol);
        paren.codePoint = '(';
        atom.body.push_back(paren);
    } else {
        atom.body = parseArgument(call.depth + 1);
    }
    call.out.push_back(std::move(atom));
    return Stop::End;
}

// \llap, \rlap, \clap (text) and \mathllap, \mathrlap, \mathclap: value 1, 2, 3, plus 4 for math.
LatexParser::Stop LatexParser::lap(const Call& call) {
    Atom atom = makeAtom(AtomKind::Group);
    atom.lap = static_cast<uint8_t>(call.value & 3);
    if (call.value & 4)
        atom.body = parseArgument(call.depth + 1);
    else
        readText(atom.body, FontFace::Roman, call.depth + 1);
    call.out.push_back(std::move(atom));
    return Stop::End;
}

LatexParser::Stop LatexParser::boxed(const Call& call) {
    Atom atom = makeAtom(AtomKind::Boxed);
    atom.body = parseArgument(call.depth + 1);
    call.out.push_back(std::move(atom));
    return Stop::End;
}

LatexParser::Stop LatexParser::beginEnvironment(const Call& call) {
    const std::u32string name = readRawArgument();
    const Environment* environment = findEnvironment(name);
    if (!environment || call.depth >= kMaxDepth) {
        call.out.push_back(errorAtom(U"\\begin{" + name + U"}"));
        return Stop::End;
    }
    Atom table = makeAtom(AtomKind::Table);
    table.text = environment->align;
    table.space = environment->columnGap;
    table.styleLevel = environment->cellStyle;
    table.rows = environment->rows;
    std::vector<std::vector<MathList>> rows(1);
    Stop stop = Stop::End;
    m_environments.push_back(name);
    // amsmath sets the right-hand cells of aligned after an empty {}, so that "= b" keeps its
    // thick space and "+ c" stays a binary operator.
    const bool pairs = std::u32string_view(environment->align) == U"rl";
    for (;;) {
        MathList cell;
        if (pairs && rows.back().size() % 2 == 1)
            cell.push_back(makeAtom(AtomKind::Group));
        stop = parseList(cell, Stop::Cell, call.depth + 1);
        rows.back().push_back(std::move(cell));
        if (stop == Stop::Row)
            rows.emplace_back();
        else if (stop != Stop::Cell)
            break;
    }
    m_environments.pop_back();
    if (stop != Stop::Environment)
        problem(U"missing \\end{" + name + U"}");
    // A \\ before \end makes no empty last row.
    if (rows.size() > 1 && rows.back().size() == 1 && rows.back()[0].empty())
        rows.pop_back();
    for (const auto& row : rows)
        table.columns = static_cast<uint16_t>(std::max<std::size_t>(table.columns, row.size()));
    for (auto& row : rows) {
        row.resize(table.columns);
        for (MathList& cell : row)
            table.cells.push_back(std::move(cell));
    }
    if (environment->left || environment->right) {
        Atom fence = makeAtom(AtomKind::Delimited, AtomClass::Inner);
        fence.leftDelimiter = environment->left;
        fence.rightDelimiter = environment->right;
        fence.body.push_back(std::move(table));
        call.out.push_back(std::move(fence));
    } else if (environment->rows == TableRows::Small) { // amsmath: \null\,\vcenter{…}\,
        Atom whole = makeAtom(AtomKind::Group, AtomClass::Inner);
        whole.body.push_back(spaceAtom(3, true));
        whole.body.push_back(std::move(table));
        whole.body.push_back(spaceAtom(3, true));
        call.out.push_back(std::move(whole));
    } else {
        call.out.push_back(std::move(table));
    }
    return stop == Stop::Environment ? Stop::End : stop;
}

LatexParser::Stop LatexParser::endEnvironment(const Call& call) {
    const std::u32string name = readRawArgument();
    if (call.until == Stop::Cell) {
        if (!m_environments.empty() && name != m_environments.back())
            problem(U"\\end{" + name + U"} ends \\begin{" + m_environments.back() + U"}");
        return Stop::Environment;
    }
    call.out.push_back(errorAtom(U"\\end{" + name + U"}"));
    return Stop::End;
}

} // namespace egd::math
