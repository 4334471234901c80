// Text mode: what LaTeX allows inside \text{…} and its kin. Runs of one face become Text atoms;
// $…$ becomes a math group; unknown commands become Error atoms like everywhere else.
#include "parse/AtomFactory.h"
#include "parse/LatexParser.h"

#include <string_view>
#include <unordered_map>

namespace egd::math {
namespace {

constexpr double kExtraSpace = 0.111; // em

bool isLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Text accents: the combining mark set on the next character (HarfBuzz composes or positions it).
char32_t textAccent(char32_t c) {
    switch (c) {
    case '\'':
        return 0x301;
    case '`':
        return 0x300;
    case '"':
        return 0x308;
    case '^':
        return 0x302;
    case '~':
        return 0x303;
    case '=':
        return 0x304;
    case '.':
        return 0x307;
    default:
        return 0;
    }
}

// Accents named by a letter (\H{o}, \v{c} …), characters by name (\i, \ss …) and the text faces.
struct TextCommand {
    enum Kind { Accent, Character, Face, Declaration, Space } kind;
    char32_t value = 0;
    FontFace face = FontFace::Roman;
    double em = 0;
};

const TextCommand* findTextCommand(std::string_view name) {
    using K = TextCommand;
    static const std::unordered_map<std::string_view, TextCommand> table = {
        {"H", {K::Accent, 0x30B}},
        {"r", {K::Accent, 0x30A}},
        {"u", {K::Accent, 0x306}},
        {"v", {K::Accent, 0x30C}},
        {"c", {K::Accent, 0x327}},
        {"d", {K::Accent, 0x323}},
        {"b", {K::Accent, 0x331}},
        {"k", {K::Accent, 0x328}},
        {"i", {K::Character, 0x131}},
        {"j", {K::Character, 0x237}},
        {"ss", {K::Character, 0xDF}},
        {"ae", {K::Character, 0xE6}},
        {"AE", {K::Character, 0xC6}},
        {"oe", {K::Character, 0x153}},
        {"OE", {K::Character, 0x152}},
        {"o", {K::Character, 0xF8}},
        {"O", {K::Character, 0xD8}},
        {"l", {K::Character, 0x142}},
        {"L", {K::Character, 0x141}},
        {"aa", {K::Character, 0xE5}},
        {"AA", {K::Character, 0xC5}},
        {"dag", {K::Character, 0x2020}},
        {"ddag", {K::Character, 0x2021}},
        {"S", {K::Character, 0xA7}},
        {"P", {K::Character, 0xB6}},
        {"copyright", {K::Character, 0xA9}},
        {"pounds", {K::Character, 0xA3}},
        {"dots", {K::Character, 0x2026}},
        {"ldots", {K::Character, 0x2026}},
        {"textbackslash", {K::Character, '\\'}},
        {"textasciitilde", {K::Character, '~'}},
        {"textasciicircum", {K::Character, '^'}},
        {"textbar", {K::Character, '|'}},
        {"textless", {K::Character, '<'}},
        {"textgreater", {K::Character, '>'}},
        {"textendash", {K::Character, 0x2013}},
        {"textemdash", {K::Character, 0x2014}},
        {"textquoteleft", {K::Character, 0x2018}},
        {"textquoteright", {K::Character, 0x2019}},
        {"textquotedblleft", {K::Character, 0x201C}},
        {"textquotedblright", {K::Character, 0x201D}},
        {"textbullet", {K::Character, 0x2022}},
        {"textdegree", {K::Character, 0xB0}},
        {"text", {K::Face, 0, FontFace::Roman}},
        {"textrm", {K::Face, 0, FontFace::Roman}},
        {"textup", {K::Face, 0, FontFace::Roman}},
        {"textnormal", {K::Face, 0, FontFace::Roman}},
        {"mbox", {K::Face, 0, FontFace::Roman}},
        {"textmd", {K::Face, 0, FontFace::Roman}},
        {"textbf", {K::Face, 0, FontFace::Bold}},
        {"textit", {K::Face, 0, FontFace::Italic}},
        {"textsl", {K::Face, 0, FontFace::Italic}},
        {"emph", {K::Face, 0, FontFace::Italic}},
        {"textsf", {K::Face, 0, FontFace::Sans}},
        {"texttt", {K::Face, 0, FontFace::Mono}},
        {"rm", {K::Declaration, 0, FontFace::Roman}},
        {"rmfamily", {K::Declaration, 0, FontFace::Roman}},
        {"normalfont", {K::Declaration, 0, FontFace::Roman}},
        {"upshape", {K::Declaration, 0, FontFace::Roman}},
        {"mdseries", {K::Declaration, 0, FontFace::Roman}},
        {"bf", {K::Declaration, 0, FontFace::Bold}},
        {"bfseries", {K::Declaration, 0, FontFace::Bold}},
        {"it", {K::Declaration, 0, FontFace::Italic}},
        {"itshape", {K::Declaration, 0, FontFace::Italic}},
        {"sl", {K::Declaration, 0, FontFace::Italic}},
        {"em", {K::Declaration, 0, FontFace::Italic}},
        {"sf", {K::Declaration, 0, FontFace::Sans}},
        {"sffamily", {K::Declaration, 0, FontFace::Sans}},
        {"tt", {K::Declaration, 0, FontFace::Mono}},
        {"ttfamily", {K::Declaration, 0, FontFace::Mono}},
        {"quad", {K::Space, 0, FontFace::Roman, 1}},
        {"qquad", {K::Space, 0, FontFace::Roman, 2}},
        {"enspace", {K::Space, 0, FontFace::Roman, 0.5}},
        {"thinspace", {K::Space, 0, FontFace::Roman, 1.0 / 6}},
        {"negthinspace", {K::Space, 0, FontFace::Roman, -1.0 / 6}},
        {"enskip", {K::Space, 0, FontFace::Roman, 0.5}},
    };
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

// TeX's ligatures of the text fonts: `` '' -- --- and the single quotes.
std::size_t ligature(const std::u32string& src, std::size_t pos, char32_t& out) {
    const auto at = [&](std::size_t i) { return i < src.size() ? src[i] : U'\0'; };
    const char32_t c = src[pos];
    if (c == '`') {
        out = at(pos + 1) == '`' ? 0x201C : 0x2018;
        return out == 0x201C ? 2 : 1;
    }
    if (c == '\'') {
        out = at(pos + 1) == '\'' ? 0x201D : 0x2019;
        return out == 0x201D ? 2 : 1;
    }
    if (c == '-' && at(pos + 1) == '-') {
        out = at(pos + 2) == '-' ? 0x2014 : 0x2013;
        return out == 0x2014 ? 3 : 2;
    }
    if (c == '~') { // a tie: an interword space that does not break
        out = ' ';
        return 1;
    }
    out = c;
    return 1;
}

} // namespace

void LatexParser::readText(MathList& out, FontFace face, int depth) {
    skipSpaces();
    if (atEnd() || m_src[m_pos] == '}') {
        problem(U"missing argument of " + m_reading);
        return;
    }
    std::u32string run;
    if (m_src[m_pos] != '{') { // \text x: one character or command
        if (m_src[m_pos] == '\\') {
            readTextCommand(out, face, run, depth);
        } else {
            char32_t c = 0;
            m_pos += ligature(m_src, m_pos, c);
            run.push_back(c);
        }
    } else {
        ++m_pos;
        readTextGroup(out, face, run, depth);
    }
    flushText(out, face, run);
}

void LatexParser::flushText(MathList& out, FontFace face, std::u32string& run) {
    if (run.empty())
        return;
    Atom text = makeAtom(AtomKind::Text);
    text.face = face;
    text.text = std::move(run);
    run.clear();
    out.push_back(std::move(text));
}

// Reads up to the group's "}" (consumed). `run` collects the characters of the current face;
// it is flushed into `out` whenever something else comes.
void LatexParser::readTextGroup(MathList& out, FontFace& face, std::u32string& run, int depth) {
    const FontFace outerFace = face;
    const auto flush = [&] { flushText(out, face, run); };
    const auto add = [&](Atom atom) {
        flush();
        out.push_back(std::move(atom));
    };
    bool closed = false;
    while (!atEnd()) {
        const char32_t c = m_src[m_pos];
        if (c == '}') {
            ++m_pos;
            closed = true;
            break;
        }
        if (c == '{') {
            ++m_pos;
            FontFace inner = face;
            if (depth >= kMaxDepth) {
                problem(U"nested too deeply");
                continue;
            }
            // A face change inside the group ends at its brace; the run goes on in the outer face.
            readTextGroup(out, inner, run, depth + 1);
            continue;
        }
        if (c == '$') {
            ++m_pos;
            flush();
            Atom math = makeAtom(AtomKind::Group);
            const Alphabet saved = m_alphabet;
            m_alphabet = Alphabet::Italic;
            ++m_openBraces; // a "}" before the closing $ ends the math and is left to this group
            const Stop stop = depth >= kMaxDepth ? Stop::End : parseList(math.body, Stop::Dollar, depth + 1);
            --m_openBraces;
            m_alphabet = saved;
            if (stop != Stop::Dollar)
                problem(U"missing $");
            out.push_back(std::move(math));
            continue;
        }
        if (c == '\\') {
            readTextCommand(out, face, run, depth);
            continue;
        }
        if (c == '\t' || c == '\n' || c == '\r' || c == ' ') {
            ++m_pos;
            // Blanks in a row are one space, as in TeX.
            if (!run.empty() && run.back() == ' ')
                continue;
            // TeX's space after a sentence's end or a colon gets the font's extra space (1.11pt in
            // Latin Modern at 10pt), unless a capital stands before the mark (an abbreviation).
            const bool sentenceEnd =
                run.size() >= 1 && std::u32string_view(U".?!:").find(run.back()) != std::u32string_view::npos;
            const bool capital = run.size() >= 2 && run[run.size() - 2] >= 'A' && run[run.size() - 2] <= 'Z';
            run.push_back(' ');
            if (sentenceEnd && !capital && face != FontFace::Mono)
                add(spaceAtom(kExtraSpace, false));
            continue;
        }
        char32_t character = 0;
        m_pos += ligature(m_src, m_pos, character);
        run.push_back(character);
    }
    flush();
    face = outerFace;
    if (!closed)
        problem(U"missing }");
}

// Reads one command at the backslash: characters go on `run`; before an atom is added or the
// face changes, the run so far is flushed into `out` in its face.
void LatexParser::readTextCommand(MathList& out, FontFace& face, std::u32string& run, int depth) {
    const std::string name = readCommandName();
    const auto add = [&](Atom atom) {
        flushText(out, face, run);
        out.push_back(std::move(atom));
    };
    if (name.empty()) {
        add(errorAtom(U"\\"));
        return;
    }
    const char32_t single = static_cast<char32_t>(name[0]);
    if (name.size() == 1 && !isLetter(single)) {
        if (const char32_t mark = textAccent(single)) {
            MathList accented;
            std::u32string base;
            FontFace same = face;
            skipSpaces();
            if (!atEnd() && m_src[m_pos] == '{') {
                ++m_pos;
                readTextGroup(accented, same, base, depth + 1);
                for (const Atom& a : accented) // \'{} or \'{\i}: the characters read
                    base += a.text;
            } else if (!atEnd() && m_src[m_pos] == '\\') {
                readTextCommand(accented, same, base, depth + 1);
            } else if (!atEnd()) {
                base.push_back(m_src[m_pos++]);
            }
            if (base.empty())
                problem(U"missing argument of " + commandText(name));
            run += base.empty() ? std::u32string(1, single) : base.substr(0, 1) + mark + base.substr(1);
            return;
        }
        switch (single) {
        case ' ':
        case '\n':
        case '\t':
            run.push_back(' ');
            return;
        case ',':
            add(spaceAtom(1.0 / 6, false));
            return;
        case '{':
        case '}':
        case '$':
        case '%':
        case '&':
        case '#':
        case '_':
            run.push_back(single);
            return;
        case '-': // a discretionary hyphen: nothing on one line
        case '/': // italic correction
            return;
        default:
            break;
        }
        add(errorAtom(commandText(name)));
        return;
    }
    const TextCommand* command = findTextCommand(name);
    if (!command) {
        add(errorAtom(commandText(name)));
        return;
    }
    switch (command->kind) {
    case TextCommand::Character:
        // A control word eats the blanks after it, as in TeX; "{}" after it is the usual guard.
        skipSpaces();
        run.push_back(command->value);
        return;
    case TextCommand::Accent: {
        MathList accented;
        std::u32string base;
        FontFace same = face;
        const std::u32string outer = std::move(m_reading);
        m_reading = commandText(name);
        readText(accented, same, depth + 1);
        m_reading = outer;
        for (const Atom& a : accented)
            base += a.text;
        if (!base.empty())
            run += base.substr(0, 1) + command->value + base.substr(1);
        return;
    }
    case TextCommand::Face: {
        const std::u32string outer = std::move(m_reading);
        m_reading = commandText(name);
        flushText(out, face, run);
        readText(out, command->face, depth + 1);
        m_reading = outer;
        return;
    }
    case TextCommand::Declaration:
        skipSpaces();
        flushText(out, face, run);
        face = command->face;
        return;
    case TextCommand::Space:
        skipSpaces();
        add(spaceAtom(command->em, false));
        return;
    }
}

} // namespace egd::math
