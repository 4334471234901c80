#include "speech/SpokenMath.h"

#include "parse/LatexParser.h"
#include "parse/Utf8.h"

#include <optional>
#include <vector>

namespace egd::math {

namespace {

// The plain letter behind a letter of the math alphabets (italic, bold, bold italic …).
std::optional<char> plainLetter(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return char(c);
    if (c == 0x210E)
        return 'h';
    if (c >= 0x1D400 && c < 0x1D400 + 13 * 52) {
        const unsigned offset = (c - 0x1D400) % 52;
        return offset < 26 ? char('A' + offset) : char('a' + offset - 26);
    }
    return std::nullopt;
}

bool isNumberCharacter(char32_t c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// The spoken pieces of a list, joined with single blanks; a number's digits stay together.
class Speaker {
public:
    explicit Speaker(const SpeechWords& words) : m_words(words) {}

    std::string list(const MathList& atoms) {
        std::vector<std::string> pieces;
        bool lastWasNumber = false;
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            const Atom& atom = atoms[i];
            const bool number = atom.kind == AtomKind::Symbol && isNumberCharacter(atom.codePoint) &&
                                !atom.hasSup && !atom.hasSub;
            if (number && lastWasNumber) {
                appendUtf8(pieces.back(), atom.codePoint);
                continue;
            }
            // A number with a script: the script belongs to the whole number.
            if (atom.kind == AtomKind::Symbol && isNumberCharacter(atom.codePoint) && lastWasNumber) {
                std::string base = pieces.back();
                appendUtf8(base, atom.codePoint);
                pieces.back() = scripts(atom, base, false);
                lastWasNumber = false;
                continue;
            }
            lastWasNumber = number;
            std::string piece;
            if (std::size_t used = logarithm(atoms, i, piece)) {
                i += used - 1;
            } else if (std::size_t usedFn = functionOf(atoms, i, piece)) {
                i += usedFn - 1;
            } else {
                piece = scripts(atom, core(atom), bracketsNeeded(atom));
            }
            if (piece.empty())
                continue;
            if (piece == "," && !pieces.empty())
                pieces.back() += ',';
            else
                pieces.push_back(std::move(piece));
        }
        std::string out;
        for (const std::string& piece : pieces) {
            if (!out.empty())
                out += ' ';
            out += piece;
        }
        return out;
    }

private:
    std::string word(std::string_view key) const { return m_words.word(key); }

    // "N of t": a capital letter followed by a bracket is a function and its argument.
    std::size_t functionOf(const MathList& atoms, std::size_t i, std::string& piece) {
        const Atom& name = atoms[i];
        if (name.kind != AtomKind::Symbol || name.hasSup || i + 1 >= atoms.size())
            return 0;
        const std::optional<char> letter = plainLetter(name.codePoint);
        const Atom& argument = atoms[i + 1];
        if (!letter || *letter < 'A' || *letter > 'Z')
            return 0;
        std::string function = scripts(name, std::string(1, *letter), false);
        if (argument.kind == AtomKind::Delimited && argument.leftDelimiter == '(') {
            piece =
                scripts(argument, m_words.format("speechFunctionOf", function, list(argument.body)), false);
            return 2;
        }
        // Plain brackets: "N(t)" as typed, without \left and \right.
        if (argument.kind != AtomKind::Symbol || argument.codePoint != '(' || argument.hasSup ||
            argument.hasSub)
            return 0;
        int depth = 0;
        for (std::size_t j = i + 1; j < atoms.size(); ++j) {
            if (atoms[j].kind != AtomKind::Symbol)
                continue;
            depth += atoms[j].codePoint == '(' ? 1 : atoms[j].codePoint == ')' ? -1 : 0;
            if (depth == 0) {
                const MathList inside(atoms.begin() + std::ptrdiff_t(i + 2),
                                      atoms.begin() + std::ptrdiff_t(j));
                piece = scripts(atoms[j], m_words.format("speechFunctionOf", function, list(inside)), false);
                return j - i + 1;
            }
        }
        return 0;
    }

    // "log base b of x": \log or the letters l, o, g, with an optional base and an argument.
    std::size_t logarithm(const MathList& atoms, std::size_t i, std::string& piece) {
        std::size_t used = 0;
        const Atom* last = nullptr;
        if (atoms[i].kind == AtomKind::Text &&
            (atoms[i].text == U"log" || atoms[i].text == U"ln" || atoms[i].text == U"lg")) {
            used = 1;
            last = &atoms[i];
        } else if (i + 2 < atoms.size()) {
            const char* letters = "log";
            for (std::size_t k = 0; k < 3; ++k) {
                const Atom& atom = atoms[i + k];
                if (atom.kind != AtomKind::Symbol || plainLetter(atom.codePoint) != letters[k] ||
                    (k < 2 && (atom.hasSub || atom.hasSup)))
                    return 0;
            }
            used = 3;
            last = &atoms[i + 2];
        } else {
            return 0;
        }
        std::string argument;
        if (i + used < atoms.size()) {
            const Atom& next = atoms[i + used];
            argument = next.kind == AtomKind::Delimited && !next.hasSup
                           ? list(next.body)
                           : scripts(next, core(next), bracketsNeeded(next));
            ++used;
        }
        const std::string name = last->kind == AtomKind::Text ? encodeUtf8(last->text) : std::string("log");
        if (last->hasSub)
            piece = m_words.format("speechLogBase", list(last->sub), argument);
        else if (name == "log")
            piece = m_words.format("speechLog", argument);
        else
            piece = name + " " + argument;
        return used;
    }

    // Whether the brackets of a bracketed atom change what it means.
    static bool bracketsNeeded(const Atom& atom) {
        if (atom.kind != AtomKind::Delimited)
            return false;
        if (atom.body.size() != 1)
            return true;
        const Atom& only = atom.body.front();
        const bool simple = only.kind == AtomKind::Symbol || only.kind == AtomKind::Text;
        return !simple && atom.hasSup;
    }

    std::string scripts(const Atom& atom, std::string base, bool brackets) {
        if (brackets)
            base = word("speechOpenBracket") + " " + base + " " + word("speechCloseBracket");
        if (atom.hasSub) {
            std::string sub = list(atom.sub);
            if (sub == "0")
                sub = word("speechZero");
            base = m_words.format("speechSubscript", base, sub);
        }
        if (atom.hasSup) {
            std::string exponent = list(atom.sup);
            if (atom.sup.size() > 1 && !isNumber(atom.sup))
                exponent = word("speechOpenBracket") + " " + exponent + " " + word("speechCloseBracket");
            base = m_words.format("speechPower", base, exponent);
        }
        return base;
    }

    static bool isNumber(const MathList& atoms) {
        for (const Atom& atom : atoms)
            if (atom.kind != AtomKind::Symbol || !isNumberCharacter(atom.codePoint) || atom.hasSub ||
                atom.hasSup)
                return false;
        return true;
    }

    std::string symbol(char32_t c) const {
        if (const std::optional<char> letter = plainLetter(c))
            return std::string(1, *letter);
        switch (c) {
        case '=':
            return word("speechEquals");
        case '+':
            return word("speechPlus");
        case '-':
        case 0x2212:
            return word("speechMinus");
        case 0x22C5:
        case 0x00B7:
        case 0x00D7:
        case '*':
            return word("speechTimes");
        case ':':
        case '/':
        case 0x00F7:
        case 0x2236:
            return word("speechDividedBy");
        case 0x2248:
            return word("speechApproximately");
        case '<':
            return word("speechLessThan");
        case '>':
            return word("speechGreaterThan");
        case '|':
        case 0x2223:
            return word("speechBothSides");
        case 0x03C0:
        case 0x1D70B:
            return word("speechPi");
        case ',':
            return ",";
        case '(':
        case '[':
            return word("speechOpenBracket");
        case ')':
        case ']':
            return word("speechCloseBracket");
        default:
            break;
        }
        std::string out;
        appendUtf8(out, c);
        return out;
    }

    std::string core(const Atom& atom) {
        switch (atom.kind) {
        case AtomKind::Symbol:
        case AtomKind::LargeOp:
            return symbol(atom.codePoint);
        case AtomKind::Text:
        case AtomKind::Error: {
            std::string text = encodeUtf8(atom.text);
            const auto first = text.find_first_not_of(' ');
            const auto last = text.find_last_not_of(' ');
            return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        }
        case AtomKind::Fraction:
            return m_words.format("speechFraction", list(atom.body), list(atom.denominator));
        case AtomKind::Radical:
            if (atom.denominator.empty())
                return m_words.format("speechSquareRoot", list(atom.body));
            return m_words.format("speechRoot", list(atom.body), list(atom.denominator));
        case AtomKind::Delimited:
            return list(atom.body);
        case AtomKind::Space:
            // A wide space separates a note from its equation.
            return atom.space >= 1 && !atom.muSpace ? "," : "";
        case AtomKind::Table: {
            std::string out;
            for (const MathList& cell : atom.cells) {
                std::string spoken = list(cell);
                if (spoken.empty())
                    continue;
                if (!out.empty())
                    out += ", ";
                out += spoken;
            }
            return out;
        }
        case AtomKind::Style:
        case AtomKind::LineBreak:
        case AtomKind::BigDelimiter:
        case AtomKind::Rule:
            return "";
        case AtomKind::Group:
        case AtomKind::Accent:
        case AtomKind::Overline:
        case AtomKind::Brace:
        case AtomKind::Boxed:
            return list(atom.body);
        }
        return "";
    }

    const SpeechWords& m_words;
};

} // namespace

std::string spokenMath(const MathList& list, const SpeechWords& words) {
    return Speaker(words).list(list);
}

std::string spokenLatex(std::string_view latex, const SpeechWords& words) {
    LatexParser parser;
    return spokenMath(parser.parse(latex), words);
}

} // namespace egd::math
