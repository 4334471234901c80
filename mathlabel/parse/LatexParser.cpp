#include "parse/LatexParser.h"

#include <algorithm>
#include <cctype>

namespace egd::math {
namespace {

constexpr uint32_t kErrorColor = 0xFFCC0000;
constexpr std::size_t kErrorTextLimit = 64;

std::u32string decodeUtf8(std::string_view in) {
    std::u32string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        const auto b = static_cast<unsigned char>(in[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0 && i + extra < in.size();
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= in.size() || (static_cast<unsigned char>(in[i + k]) & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

bool isLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::u32string commandText(std::string_view name) {
    std::u32string text(1, U'\\');
    text.append(name.begin(), name.end());
    return text;
}

Atom errorAtom(std::u32string text) {
    if (text.size() > kErrorTextLimit) {
        text.resize(kErrorTextLimit);
        text += U"\u2026";
    }
    Atom a;
    a.kind = AtomKind::Error;
    a.text = std::move(text);
    a.hasColor = true;
    a.color = kErrorColor;
    return a;
}

Atom makeAtom(AtomKind kind) {
    Atom a;
    a.kind = kind;
    return a;
}

Atom spaceAtom(double space, bool mu) {
    Atom a;
    a.kind = AtomKind::Space;
    a.space = space;
    a.muSpace = mu;
    return a;
}

} // namespace

MathList LatexParser::parse(std::string_view utf8) {
    src_ = decodeUtf8(utf8);
    pos_ = 0;
    alphabet_ = Alphabet::Italic;
    flattenedBraces_ = openBraces_ = openLefts_ = 0;
    MathList result;
    // Stray closers at the outermost level are turned into Error atoms, so one pass reads all.
    while (parseList(result, Stop::End, 0) != Stop::End) {
    }
    return result;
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
    const char32_t c = src_[pos_];
    if (isBlank(c)) {
        ++pos_;
        return Stop::End;
    }
    switch (c) {
    case '%':
        while (!atEnd() && src_[pos_] != '\n')
            ++pos_;
        return Stop::End;
    case '{': {
        ++pos_;
        if (depth >= kMaxDepth) { // a brace only groups: dropping it keeps the content
            ++flattenedBraces_;
            return Stop::End;
        }
        Atom group;
        group.kind = AtomKind::Group;
        ++openBraces_;
        parseList(group.body, Stop::Brace, depth + 1);
        --openBraces_;
        out.push_back(std::move(group));
        return Stop::End;
    }
    case '}':
        if (flattenedBraces_ > 0) {
            ++pos_;
            --flattenedBraces_;
            return Stop::End;
        }
        if (until == Stop::Brace) {
            ++pos_;
            return Stop::Brace;
        }
        if (openBraces_ > 0)
            return Stop::Unwind; // closes an outer group: let it see the brace
        ++pos_;
        out.push_back(errorAtom(U"}"));
        return Stop::End;
    case ']':
        if (until == Stop::Bracket) {
            ++pos_;
            return Stop::Bracket;
        }
        break;
    case '^':
    case '_':
        ++pos_;
        attachScript(out, c == '^', depth);
        return Stop::End;
    case '\'': {
        ++pos_;
        if (out.empty() || out.back().kind == AtomKind::Space || out.back().kind == AtomKind::Style ||
            out.back().kind == AtomKind::LineBreak)
            out.push_back(makeAtom(AtomKind::Group));
        Atom prime;
        prime.codePoint = 0x2032;
        out.back().sup.push_back(prime);
        out.back().hasSup = true;
        return Stop::End;
    }
    case '\\': return parseCommand(out, until, depth);
    case '~': ++pos_; out.push_back(spaceAtom(1.0 / 3, false)); return Stop::End;
    case '$': ++pos_; return Stop::End;
    case '&':
    case '#':
        ++pos_;
        out.push_back(errorAtom(std::u32string(1, c)));
        return Stop::End;
    default: break;
    }
    ++pos_;
    const SymbolInfo info = characterSymbol(c, alphabet_);
    Atom atom;
    atom.codePoint = info.codePoint;
    atom.cls = info.cls;
    out.push_back(std::move(atom));
    return Stop::End;
}

LatexParser::Stop LatexParser::parseCommand(MathList& out, Stop until, int depth) {
    const std::size_t start = pos_;
    const std::string name = readCommandName();
    if (name.empty()) {
        out.push_back(errorAtom(U"\\"));
        return Stop::End;
    }
    if (name == "\\") {
        out.push_back(makeAtom(AtomKind::LineBreak));
        return Stop::End;
    }
    if (name == "right") {
        if (until == Stop::Right)
            return Stop::Right;
        if (openLefts_ > 0) {
            pos_ = start; // belongs to an enclosing \left: unwind to it
            return Stop::Unwind;
        }
        out.push_back(errorAtom(U"\\right" + readDelimiterToken()));
        return Stop::End;
    }
    if (name == "left") {
        parseLeftRight(out, depth);
        return Stop::End;
    }
    if (name == "frac" || name == "dfrac" || name == "tfrac" || name == "cfrac" || name == "binom" ||
        name == "dbinom" || name == "tbinom") {
        Atom frac;
        frac.kind = AtomKind::Fraction;
        frac.cls = AtomClass::Inner;
        frac.body = parseArgument(depth + 1);
        frac.denominator = parseArgument(depth + 1);
        if (name.find("binom") != std::string::npos) {
            frac.hasRule = false;
            frac.leftDelimiter = '(';
            frac.rightDelimiter = ')';
        }
        out.push_back(std::move(frac));
        return Stop::End;
    }
    if (name == "sqrt") {
        parseRadical(out, depth);
        return Stop::End;
    }
    if (name == "color" || name == "textcolor") {
        std::u32string model;
        skipSpaces();
        if (!atEnd() && src_[pos_] == '[') { // \color[HTML]{ff8800}
            while (!atEnd() && src_[pos_] != ']')
                model.push_back(src_[pos_++]);
            if (!atEnd())
                ++pos_;
        }
        const std::u32string colorText = readRawArgument();
        const bool ascii = std::all_of(colorText.begin(), colorText.end(), [](char32_t c) { return c < 0x80; });
        const bool modelOk = model.empty() || model == U"[HTML" || model == U"[html";
        const auto color = modelOk && ascii ? colorByName(std::string(colorText.begin(), colorText.end())) : std::nullopt;
        if (!color)
            out.push_back(
                errorAtom(commandText(name) + model + (model.empty() ? U"" : U"]") + U"{" + colorText + U"}"));
        Atom group;
        group.kind = AtomKind::Group;
        group.hasColor = color.has_value();
        group.color = color.value_or(0);
        if (name == "textcolor") {
            group.body = parseArgument(depth + 1);
            out.push_back(std::move(group));
            return Stop::End;
        }
        if (!color || depth >= kMaxDepth)
            return Stop::End;
        // \color switches the colour for the rest of the enclosing group; the group's end
        // (or the \right) is consumed here and passed up.
        const Stop stop = parseList(group.body, until, depth + 1);
        out.push_back(std::move(group));
        return stop;
    }
    if (name == "text" || name == "textrm" || name == "mbox" || name == "textup" || name == "textit" ||
        name == "textbf" || name == "operatorname") {
        Atom text;
        text.kind = AtomKind::Text;
        text.text = readRawArgument();
        if (name == "operatorname") {
            text.cls = AtomClass::Op;
            text.limits = Limits::Beside;
        }
        out.push_back(std::move(text));
        return Stop::End;
    }
    if (name == "mathrm" || name == "mathup" || name == "mathbf" || name == "mathit" || name == "mathnormal" ||
        name == "mathbb" || name == "boldsymbol") {
        const Alphabet saved = alphabet_;
        alphabet_ = name == "mathrm" || name == "mathup" ? Alphabet::Upright
                    : name == "mathbf" || name == "boldsymbol" ? Alphabet::Bold
                    : name == "mathbb"                         ? Alphabet::DoubleStruck
                                                               : Alphabet::Italic;
        Atom group;
        group.kind = AtomKind::Group;
        group.body = parseArgument(depth + 1);
        alphabet_ = saved;
        out.push_back(std::move(group));
        return Stop::End;
    }
    if (name == "displaystyle" || name == "textstyle" || name == "scriptstyle" || name == "scriptscriptstyle") {
        Atom style;
        style.kind = AtomKind::Style;
        style.styleLevel = name == "displaystyle" ? 0 : name == "textstyle" ? 1 : name == "scriptstyle" ? 2 : 3;
        out.push_back(style);
        return Stop::End;
    }
    if (name == "limits" || name == "nolimits") {
        if (!out.empty() && out.back().cls == AtomClass::Op)
            out.back().limits = name == "limits" ? Limits::Above : Limits::Beside;
        return Stop::End;
    }
    if (auto op = largeOperatorCommand(name)) {
        Atom atom;
        atom.kind = AtomKind::LargeOp;
        atom.cls = AtomClass::Op;
        atom.codePoint = *op;
        atom.limits = *op >= 0x222B && *op <= 0x2233 ? Limits::Beside : Limits::Auto; // integrals
        out.push_back(std::move(atom));
        return Stop::End;
    }
    if (auto op = namedOperatorCommand(name)) {
        Atom atom;
        atom.kind = AtomKind::Text;
        atom.cls = AtomClass::Op;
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
        Atom atom;
        atom.codePoint = symbol->codePoint;
        atom.cls = symbol->cls;
        out.push_back(std::move(atom));
        return Stop::End;
    }
    out.push_back(errorAtom(commandText(name)));
    return Stop::End;
}

void LatexParser::parseLeftRight(MathList& out, int depth) {
    const std::u32string leftToken = readDelimiterToken();
    const auto left = delimiterToken(std::string(leftToken.begin(), leftToken.end()));
    if (!left || depth >= kMaxDepth) {
        out.push_back(errorAtom(U"\\left" + leftToken));
        return;
    }
    Atom atom;
    atom.kind = AtomKind::Delimited;
    atom.cls = AtomClass::Inner;
    atom.leftDelimiter = *left;
    ++openLefts_;
    const Stop stop = parseList(atom.body, Stop::Right, depth + 1);
    --openLefts_;
    if (stop == Stop::Right) {
        const std::u32string rightToken = readDelimiterToken();
        const auto right = delimiterToken(std::string(rightToken.begin(), rightToken.end()));
        atom.rightDelimiter = right.value_or(0);
        out.push_back(std::move(atom));
        if (!right)
            out.push_back(errorAtom(rightToken.empty() ? U"\\right" : rightToken));
        return;
    }
    out.push_back(std::move(atom)); // a missing \right closes invisibly
}

void LatexParser::parseRadical(MathList& out, int depth) {
    Atom atom;
    atom.kind = AtomKind::Radical;
    skipSpaces();
    if (!atEnd() && src_[pos_] == '[') {
        ++pos_;
        if (depth >= kMaxDepth) {
            std::u32string raw;
            while (!atEnd() && src_[pos_] != ']')
                raw.push_back(src_[pos_++]);
            if (!atEnd())
                ++pos_;
            atom.denominator.push_back(errorAtom(raw));
        } else {
            parseList(atom.denominator, Stop::Bracket, depth + 1);
        }
    }
    atom.body = parseArgument(depth + 1);
    out.push_back(std::move(atom));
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
    if (atEnd() || src_[pos_] == '}')
        return list; // a missing argument is empty
    if (depth > kMaxDepth) {
        list.push_back(errorAtom(readRawArgument()));
        return list;
    }
    if (src_[pos_] == '{') {
        ++pos_;
        ++openBraces_;
        parseList(list, Stop::Brace, depth);
        --openBraces_;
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
    if (src_[pos_] != '{') {
        if (src_[pos_] == '\\') {
            const std::string name = readCommandName();
            return commandText(name);
        }
        if (src_[pos_] == '}')
            return raw;
        raw.push_back(src_[pos_++]);
        return raw;
    }
    ++pos_;
    int level = 1;
    while (!atEnd()) {
        const char32_t c = src_[pos_++];
        if (c == '\\' && !atEnd() && !isLetter(src_[pos_])) {
            raw.push_back(src_[pos_++]); // \{ \} \  \% … stand for the character itself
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
    ++pos_; // the backslash
    std::string name;
    if (atEnd())
        return name;
    if (!isLetter(src_[pos_])) {
        const char32_t c = src_[pos_++];
        name.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        return name;
    }
    while (!atEnd() && isLetter(src_[pos_]) && name.size() < 64)
        name.push_back(static_cast<char>(src_[pos_++]));
    return name;
}

std::u32string LatexParser::readDelimiterToken() {
    skipSpaces();
    if (atEnd())
        return {};
    if (src_[pos_] == '\\') {
        const std::string name = readCommandName();
        return commandText(name);
    }
    return std::u32string(1, src_[pos_++]);
}

void LatexParser::skipSpaces() {
    while (!atEnd() && isBlank(src_[pos_]))
        ++pos_;
}

} // namespace egd::math
