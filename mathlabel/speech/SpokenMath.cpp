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

bool isPlainSymbol(const Atom& atom, char32_t c) {
    return atom.kind == AtomKind::Symbol && atom.codePoint == c && !atom.hasSup && !atom.hasSub;
}

// The text key of a relation, whose template puts both sides in the language's order.
std::optional<std::string_view> relationKey(char32_t c) {
    switch (c) {
    case '=':
        return "speechEquals";
    case 0x2248:
        return "speechApproximately";
    case '<':
        return "speechLessThan";
    case '>':
        return "speechGreaterThan";
    default:
        return std::nullopt;
    }
}

bool isMinus(char32_t c) {
    return c == '-' || c == 0x2212;
}

// What a spoken piece is to its neighbours: a relation joins the two sides around it, a
// separator ends them, and a minus after an operator, a relation or a separator is a sign.
enum class Role { Term, Operator, Opening, Relation, Separator, BothSides };

struct Piece {
    std::string text; // for a relation, its text key
    Role role = Role::Term;
};

// The spoken pieces of a list, joined with single blanks; a number's digits stay together.
class Speaker {
public:
    explicit Speaker(const SpeechWords& words) : m_words(words) {}

    std::string list(const MathList& atoms) { return join(pieces(atoms)); }

private:
    std::string word(std::string_view key) const { return m_words.word(key); }

    std::vector<Piece> pieces(const MathList& atoms) {
        std::vector<Piece> out;
        bool lastWasNumber = false;
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            const Atom& atom = atoms[i];
            const bool number = atom.kind == AtomKind::Symbol && isNumberCharacter(atom.codePoint) &&
                                !atom.hasSup && !atom.hasSub;
            if (number && lastWasNumber) {
                appendUtf8(out.back().text, atom.codePoint);
                continue;
            }
            // A number with a script: the script belongs to the whole number.
            if (atom.kind == AtomKind::Symbol && isNumberCharacter(atom.codePoint) && lastWasNumber) {
                std::string base = out.back().text;
                appendUtf8(base, atom.codePoint);
                out.back().text = scripts(atom, base, false);
                lastWasNumber = false;
                continue;
            }
            lastWasNumber = number;
            const Role before = out.empty() ? Role::Separator : out.back().role;
            Piece piece;
            if (before == Role::BothSides) {
                if (std::size_t used = bothSidesOperation(atoms, i, out.back().text)) {
                    out.back().role = Role::Term;
                    i += used - 1;
                    continue;
                }
            }
            if (std::size_t used = logarithm(atoms, i, piece.text)) {
                i += used - 1;
            } else if (std::size_t usedFn = functionOf(atoms, i, piece.text)) {
                i += usedFn - 1;
            } else if (atom.kind == AtomKind::Symbol && !atom.hasSup && !atom.hasSub) {
                piece = symbol(atom.codePoint, before);
            } else {
                piece.text = scripts(atom, core(atom), bracketsNeeded(atom));
                if (atom.kind == AtomKind::Space && !piece.text.empty())
                    piece.role = Role::Separator;
            }
            if (!piece.text.empty())
                out.push_back(std::move(piece));
        }
        return out;
    }

    // Relations take the sides between the separators around them; the rest is read in order.
    std::string join(const std::vector<Piece>& pieces) const {
        std::string out;
        const auto append = [&out](const std::string& text, bool blank) {
            if (text.empty())
                return;
            if (blank && !out.empty())
                out += ' ';
            out += text;
        };
        std::size_t start = 0;
        for (std::size_t i = 0; i <= pieces.size(); ++i) {
            const bool end = i == pieces.size();
            if (!end && pieces[i].role != Role::Separator && pieces[i].role != Role::BothSides)
                continue;
            append(sides(pieces, start, i), true);
            if (!end)
                append(pieces[i].text, pieces[i].role == Role::BothSides);
            start = i + 1;
        }
        return out;
    }

    // pieces[from, to) as one statement: "a < b" in the order the relation's template gives.
    std::string sides(const std::vector<Piece>& pieces, std::size_t from, std::size_t to) const {
        std::vector<std::string> terms(1);
        std::vector<std::string_view> relations;
        for (std::size_t i = from; i < to; ++i) {
            if (pieces[i].role == Role::Relation) {
                relations.push_back(pieces[i].text);
                terms.emplace_back();
                continue;
            }
            if (!terms.back().empty())
                terms.back() += ' ';
            terms.back() += pieces[i].text;
        }
        // A chain "a = b = c" nests to the right: a equals (b equals c).
        std::string out = terms.back();
        for (std::size_t k = relations.size(); k-- > 0;)
            out = trimmed(m_words.between(relations[k], terms[k], out));
        return out;
    }

    static std::string trimmed(const std::string& text) {
        const auto first = text.find_first_not_of(' ');
        const auto last = text.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    }

    // The matching ")" of the plain "(" at `open`, or nothing.
    static std::optional<std::size_t> closingBracket(const MathList& atoms, std::size_t open) {
        if (open >= atoms.size() || !isPlainSymbol(atoms[open], '('))
            return std::nullopt;
        int depth = 0;
        for (std::size_t j = open; j < atoms.size(); ++j) {
            if (atoms[j].kind != AtomKind::Symbol)
                continue;
            depth += atoms[j].codePoint == '(' ? 1 : atoms[j].codePoint == ')' ? -1 : 0;
            if (depth == 0)
                return j;
        }
        return std::nullopt;
    }

    static MathList inside(const MathList& atoms, std::size_t open, std::size_t close) {
        return MathList(atoms.begin() + std::ptrdiff_t(open + 1), atoms.begin() + std::ptrdiff_t(close));
    }

    // The operation after the bar of "| log_{a}" or "| \sqrt[t]{}": it has no argument of its
    // own, because it is applied to both sides. Gives the atoms it takes, the phrase in `text`.
    std::size_t bothSidesOperation(const MathList& atoms, std::size_t i, std::string& text) {
        const Atom& atom = atoms[i];
        if (atom.kind == AtomKind::Radical && atom.body.empty() && !atom.denominator.empty() &&
            i + 1 == atoms.size()) {
            text = m_words.format("speechRootBothSides", list(atom.denominator));
            return 1;
        }
        const std::optional<std::size_t> letters = logarithmLetters(atoms, i);
        if (!letters || i + *letters != atoms.size() || !atoms[i + *letters - 1].hasSub)
            return 0;
        text = m_words.format("speechLogBothSides", list(atoms[i + *letters - 1].sub));
        return *letters;
    }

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
        const std::optional<std::size_t> close = closingBracket(atoms, i + 1);
        if (!close)
            return 0;
        piece =
            scripts(atoms[*close],
                    m_words.format("speechFunctionOf", function, list(inside(atoms, i + 1, *close))), false);
        return *close - i + 1;
    }

    // How many atoms name a logarithm at `i`: \log, \ln, \lg, or the letters l, o, g.
    static std::optional<std::size_t> logarithmLetters(const MathList& atoms, std::size_t i) {
        if (atoms[i].kind == AtomKind::Text &&
            (atoms[i].text == U"log" || atoms[i].text == U"ln" || atoms[i].text == U"lg"))
            return 1;
        if (i + 2 >= atoms.size())
            return std::nullopt;
        const char* letters = "log";
        for (std::size_t k = 0; k < 3; ++k) {
            const Atom& atom = atoms[i + k];
            if (atom.kind != AtomKind::Symbol || plainLetter(atom.codePoint) != letters[k] ||
                (k < 2 && (atom.hasSub || atom.hasSup)))
                return std::nullopt;
        }
        return 3;
    }

    // "log base b of x": a logarithm with an optional base and its argument; a bracket typed
    // without \left and \right holds the whole argument up to its partner.
    std::size_t logarithm(const MathList& atoms, std::size_t i, std::string& piece) {
        const std::optional<std::size_t> letters = logarithmLetters(atoms, i);
        if (!letters)
            return 0;
        std::size_t used = *letters;
        const Atom& last = atoms[i + used - 1];
        std::string argument;
        const Atom* closing = nullptr;
        if (const std::optional<std::size_t> close = closingBracket(atoms, i + used)) {
            argument = list(inside(atoms, i + used, *close));
            closing = &atoms[*close];
            used = *close - i + 1;
        } else if (i + used < atoms.size()) {
            const Atom& next = atoms[i + used];
            argument = next.kind == AtomKind::Delimited && !next.hasSup
                           ? list(next.body)
                           : scripts(next, core(next), bracketsNeeded(next));
            ++used;
        }
        const std::string name = last.kind == AtomKind::Text ? encodeUtf8(last.text) : std::string("log");
        if (last.hasSub)
            piece = m_words.format("speechLogBase", list(last.sub), argument);
        else if (name == "log")
            piece = m_words.format("speechLog", argument);
        else
            piece = name + " " + argument;
        // "log(x)^2": the power belongs to the whole logarithm.
        if (closing)
            piece = scripts(*closing, piece, false);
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

    // A symbol without scripts; `before` is the role of the piece in front of it.
    Piece symbol(char32_t c, Role before) const {
        if (const std::optional<std::string_view> key = relationKey(c))
            return {std::string(*key), Role::Relation};
        if (isMinus(c)) {
            // After the bar, "-1" is the subtraction done on both sides, not a negative number.
            const bool sign = before == Role::Operator || before == Role::Opening ||
                              before == Role::Relation || before == Role::Separator;
            return {word(sign ? "speechNegative" : "speechMinus"), Role::Operator};
        }
        switch (c) {
        case '+':
            return {word("speechPlus"), Role::Operator};
        case 0x22C5:
        case 0x00B7:
        case 0x00D7:
        case '*':
            return {word("speechTimes"), Role::Operator};
        case ':':
        case '/':
        case 0x00F7:
        case 0x2236:
            return {word("speechDividedBy"), Role::Operator};
        case '|':
        case 0x2223:
            return {word("speechBothSides"), Role::BothSides};
        case ',':
            return {",", Role::Separator};
        case '(':
        case '[':
            return {word("speechOpenBracket"), Role::Opening};
        default:
            break;
        }
        return {term(c), Role::Term};
    }

    std::string term(char32_t c) const {
        if (const std::optional<char> letter = plainLetter(c))
            return std::string(1, *letter);
        switch (c) {
        case 0x03C0:
        case 0x1D70B:
            return word("speechPi");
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
        case AtomKind::LargeOp: {
            const Piece piece = symbol(atom.codePoint, Role::Term);
            return piece.role == Role::Relation ? trimmed(m_words.between(piece.text, "", "")) : piece.text;
        }
        case AtomKind::Text:
        case AtomKind::Error:
            return trimmed(encodeUtf8(atom.text));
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
        case AtomKind::Table:
            return table(atom);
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

    // A table row is one statement when its cells meet at a relation ("a &= b" keeps its sides
    // together); other cells, and the rows, are separated.
    std::string table(const Atom& atom) {
        const std::size_t columns = atom.columns == 0 ? 1 : atom.columns;
        std::string out;
        for (std::size_t row = 0; row < atom.cells.size(); row += columns) {
            std::vector<Piece> line;
            for (std::size_t cell = row; cell < row + columns && cell < atom.cells.size(); ++cell) {
                std::vector<Piece> next = pieces(atom.cells[cell]);
                if (next.empty())
                    continue;
                const bool meet = !line.empty() &&
                                  (line.back().role == Role::Relation || next.front().role == Role::Relation);
                if (!line.empty() && !meet)
                    line.push_back({",", Role::Separator});
                line.insert(line.end(), next.begin(), next.end());
            }
            std::string spoken = join(line);
            if (spoken.empty())
                continue;
            if (!out.empty())
                out += ", ";
            out += spoken;
        }
        return out;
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
