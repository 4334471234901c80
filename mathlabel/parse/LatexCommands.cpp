// The command table and the handlers for commands that build constructions. Symbols,
// operators and spaces are looked up in SymbolTable after this table.
#include "parse/AtomFactory.h"
#include "parse/LatexParser.h"

#include <algorithm>
#include <unordered_map>

namespace egd::math {
namespace {

// Row values of the fraction commands.
enum FractionVariant { kFraction = 0, kBinomial = 1, kDisplayStyle = 2, kTextStyle = 4 };
// Row values of the text commands (1 is \operatorname).
enum TextVariant { kRomanText = 2, kBoldText = 3, kItalicText = 4 };

} // namespace

const LatexParser::CommandRow* LatexParser::findCommand(std::string_view name) {
    using P = LatexParser;
    static const std::unordered_map<std::string_view, CommandRow> table = {
        {"\\", {&P::lineBreak}},
        {"left", {&P::leftRight}},
        {"right", {&P::right}},
        {"frac", {&P::fraction, kFraction}},
        {"cfrac", {&P::fraction, kFraction}},
        {"dfrac", {&P::fraction, kFraction | kDisplayStyle}},
        {"tfrac", {&P::fraction, kFraction | kTextStyle}},
        {"binom", {&P::fraction, kBinomial}},
        {"dbinom", {&P::fraction, kBinomial | kDisplayStyle}},
        {"tbinom", {&P::fraction, kBinomial | kTextStyle}},
        {"sqrt", {&P::radical}},
        {"color", {&P::color}},
        {"textcolor", {&P::color}},
        {"text", {&P::text, kRomanText}},
        {"textrm", {&P::text, kRomanText}},
        {"mbox", {&P::text, kRomanText}},
        {"textup", {&P::text, kRomanText}},
        {"textit", {&P::text, kItalicText}},
        {"textbf", {&P::text, kBoldText}},
        {"operatorname", {&P::text, 1}},
        {"mathrm", {&P::alphabet, static_cast<int>(Alphabet::Upright)}},
        {"mathup", {&P::alphabet, static_cast<int>(Alphabet::Upright)}},
        {"mathbf", {&P::alphabet, static_cast<int>(Alphabet::Bold)}},
        {"boldsymbol", {&P::alphabet, static_cast<int>(Alphabet::BoldItalic)}},
        {"mathit", {&P::alphabet, static_cast<int>(Alphabet::Italic)}},
        {"mathnormal", {&P::alphabet, static_cast<int>(Alphabet::Italic)}},
        {"mathbb", {&P::alphabet, static_cast<int>(Alphabet::DoubleStruck)}},
        {"displaystyle", {&P::style, 0}},
        {"textstyle", {&P::style, 1}},
        {"scriptstyle", {&P::style, 2}},
        {"scriptscriptstyle", {&P::style, 3}},
        {"hat", {&P::accent, 0x302}},
        {"widehat", {&P::accent, 0x10302}},
        {"check", {&P::accent, 0x30C}},
        {"tilde", {&P::accent, 0x303}},
        {"widetilde", {&P::accent, 0x10303}},
        {"bar", {&P::accent, 0x304}},
        {"vec", {&P::accent, 0x20D7}},
        {"dot", {&P::accent, 0x307}},
        {"ddot", {&P::accent, 0x308}},
        {"acute", {&P::accent, 0x301}},
        {"grave", {&P::accent, 0x300}},
        {"breve", {&P::accent, 0x306}},
        {"mathring", {&P::accent, 0x30A}},
        {"overline", {&P::overline, 1}},
        {"underline", {&P::overline, 0}},
        {"overbrace", {&P::brace, 0x23DE}},
        {"underbrace", {&P::brace, 0x23DF}},
        {"overset", {&P::stack, 0}},
        {"underset", {&P::stack, 1}},
        {"stackrel", {&P::stack, 2}},
        {"big", {&P::bigDelimiter, 0x10 | 0}},
        {"Big", {&P::bigDelimiter, 0x20 | 0}},
        {"bigg", {&P::bigDelimiter, 0x30 | 0}},
        {"Bigg", {&P::bigDelimiter, 0x40 | 0}},
        {"bigl", {&P::bigDelimiter, 0x10 | 1}},
        {"Bigl", {&P::bigDelimiter, 0x20 | 1}},
        {"biggl", {&P::bigDelimiter, 0x30 | 1}},
        {"Biggl", {&P::bigDelimiter, 0x40 | 1}},
        {"bigr", {&P::bigDelimiter, 0x10 | 2}},
        {"Bigr", {&P::bigDelimiter, 0x20 | 2}},
        {"biggr", {&P::bigDelimiter, 0x30 | 2}},
        {"Biggr", {&P::bigDelimiter, 0x40 | 2}},
        {"bigm", {&P::bigDelimiter, 0x10 | 3}},
        {"Bigm", {&P::bigDelimiter, 0x20 | 3}},
        {"biggm", {&P::bigDelimiter, 0x30 | 3}},
        {"Biggm", {&P::bigDelimiter, 0x40 | 3}},
        {"middle", {&P::bigDelimiter, 3}},
        {"not", {&P::negation}},
        {"bmod", {&P::modulo, 0}},
        {"pmod", {&P::modulo, 1}},
        {"mathop", {&P::classed, static_cast<int>(AtomClass::Op)}},
        {"mathbin", {&P::classed, static_cast<int>(AtomClass::Bin)}},
        {"mathrel", {&P::classed, static_cast<int>(AtomClass::Rel)}},
        {"mathord", {&P::classed, static_cast<int>(AtomClass::Ord)}},
        {"mathopen", {&P::classed, static_cast<int>(AtomClass::Open)}},
        {"mathclose", {&P::classed, static_cast<int>(AtomClass::Close)}},
        {"mathpunct", {&P::classed, static_cast<int>(AtomClass::Punct)}},
        {"mathinner", {&P::classed, static_cast<int>(AtomClass::Inner)}},
        {"phantom", {&P::phantom}},
        {"boxed", {&P::boxed}},
        {"begin", {&P::beginEnvironment}},
        {"end", {&P::endEnvironment}},
        {"mathcal", {&P::alphabet, static_cast<int>(Alphabet::Script)}},
        {"mathscr", {&P::alphabet, static_cast<int>(Alphabet::Script)}},
        {"mathsf", {&P::alphabet, static_cast<int>(Alphabet::SansSerif)}},
        {"mathtt", {&P::alphabet, static_cast<int>(Alphabet::Monospace)}},
        {"mathfrak", {&P::alphabet, static_cast<int>(Alphabet::Fraktur)}},
        {"limits", {&P::limits, static_cast<int>(Limits::Above)}},
        {"nolimits", {&P::limits, static_cast<int>(Limits::Beside)}},
    };
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

LatexParser::Stop LatexParser::lineBreak(const Call& call) {
    skipSpaces();
    if (!atEnd() && m_src[m_pos] == '[') // \\[2pt]: the extra space is not kept
        while (!atEnd() && m_src[m_pos++] != ']') {
        }
    if (call.until == Stop::Cell)
        return Stop::Row;
    call.out.push_back(makeAtom(AtomKind::LineBreak));
    return Stop::End;
}

LatexParser::Stop LatexParser::right(const Call& call) {
    if (call.until == Stop::Right)
        return Stop::Right;
    if (m_openLefts > 0) {
        m_pos = call.start; // belongs to an enclosing \left: unwind to it
        return Stop::Unwind;
    }
    call.out.push_back(errorAtom(U"\\right" + readDelimiterToken()));
    return Stop::End;
}

LatexParser::Stop LatexParser::leftRight(const Call& call) {
    const std::u32string leftToken = readDelimiterToken();
    const auto left = delimiterToken(std::string(leftToken.begin(), leftToken.end()));
    if (!left || call.depth >= kMaxDepth) {
        call.out.push_back(errorAtom(U"\\left" + leftToken));
        return Stop::End;
    }
    Atom atom = makeAtom(AtomKind::Delimited, AtomClass::Inner);
    atom.leftDelimiter = *left;
    ++m_openLefts;
    const Stop stop = parseList(atom.body, Stop::Right, call.depth + 1);
    --m_openLefts;
    if (stop == Stop::Right) {
        const std::u32string rightToken = readDelimiterToken();
        const auto right = delimiterToken(std::string(rightToken.begin(), rightToken.end()));
        atom.rightDelimiter = right.value_or(0);
        call.out.push_back(std::move(atom));
        if (!right)
            call.out.push_back(errorAtom(rightToken.empty() ? U"\\right" : rightToken));
        return Stop::End;
    }
    call.out.push_back(std::move(atom)); // a missing \right closes invisibly
    return Stop::End;
}

LatexParser::Stop LatexParser::fraction(const Call& call) {
    // LaTeX's \frac is a braced group around TeX's \over: it spaces as an ordinary atom.
    Atom frac = makeAtom(AtomKind::Fraction);
    if (call.value & (kDisplayStyle | kTextStyle)) {
        frac.hasStyle = true;
        frac.styleLevel = (call.value & kDisplayStyle) ? 0 : 1;
    }
    frac.body = parseArgument(call.depth + 1);
    frac.denominator = parseArgument(call.depth + 1);
    if (call.value & kBinomial) {
        frac.hasRule = false;
        frac.leftDelimiter = '(';
        frac.rightDelimiter = ')';
    }
    call.out.push_back(std::move(frac));
    return Stop::End;
}

LatexParser::Stop LatexParser::radical(const Call& call) {
    Atom atom = makeAtom(AtomKind::Radical);
    skipSpaces();
    if (!atEnd() && m_src[m_pos] == '[') {
        ++m_pos;
        if (call.depth >= kMaxDepth) {
            std::u32string raw;
            while (!atEnd() && m_src[m_pos] != ']')
                raw.push_back(m_src[m_pos++]);
            if (!atEnd())
                ++m_pos;
            atom.denominator.push_back(errorAtom(raw));
        } else {
            parseList(atom.denominator, Stop::Bracket, call.depth + 1);
        }
    }
    atom.body = parseArgument(call.depth + 1);
    call.out.push_back(std::move(atom));
    return Stop::End;
}

LatexParser::Stop LatexParser::color(const Call& call) {
    std::u32string model;
    skipSpaces();
    if (!atEnd() && m_src[m_pos] == '[') { // \color[HTML]{ff8800}
        while (!atEnd() && m_src[m_pos] != ']')
            model.push_back(m_src[m_pos++]);
        if (!atEnd())
            ++m_pos;
    }
    const std::u32string colorText = readRawArgument();
    const bool ascii = std::all_of(colorText.begin(), colorText.end(), [](char32_t c) { return c < 0x80; });
    const bool modelOk = model.empty() || model == U"[HTML" || model == U"[html";
    const auto color =
        modelOk && ascii ? colorByName(std::string(colorText.begin(), colorText.end())) : std::nullopt;
    if (!color)
        call.out.push_back(errorAtom(commandText(call.name) + model + (model.empty() ? U"" : U"]") + U"{" +
                                     colorText + U"}"));
    Atom group = makeAtom(AtomKind::Group);
    group.hasColor = color.has_value();
    group.color = color.value_or(0);
    if (call.name == "textcolor") {
        group.body = parseArgument(call.depth + 1);
        call.out.push_back(std::move(group));
        return Stop::End;
    }
    if (!color || call.depth >= kMaxDepth)
        return Stop::End;
    // \color switches the colour for the rest of the enclosing group; the group's end
    // (or the \right) is consumed here and passed up.
    const Stop stop = parseList(group.body, call.until, call.depth + 1);
    call.out.push_back(std::move(group));
    return stop;
}

LatexParser::Stop LatexParser::text(const Call& call) {
    Atom text = makeAtom(AtomKind::Text);
    if (call.value == 1) { // \operatorname, \operatorname*: limits in display style
        const bool star = !atEnd() && m_src[m_pos] == '*';
        if (star)
            ++m_pos;
        text.text = readRawArgument();
        text.cls = AtomClass::Op;
        text.limits = star ? Limits::Auto : Limits::Beside;
        call.out.push_back(std::move(text));
        return Stop::End;
    }
    text.face = call.value == kBoldText     ? FontFace::Bold
                : call.value == kItalicText ? FontFace::Italic
                                            : FontFace::Roman;
    text.text = readRawArgument();
    call.out.push_back(std::move(text));
    return Stop::End;
}

LatexParser::Stop LatexParser::alphabet(const Call& call) {
    const Alphabet saved = m_alphabet;
    m_alphabet = static_cast<Alphabet>(call.value);
    Atom group = makeAtom(AtomKind::Group);
    group.body = parseArgument(call.depth + 1);
    m_alphabet = saved;
    call.out.push_back(std::move(group));
    return Stop::End;
}

LatexParser::Stop LatexParser::style(const Call& call) {
    Atom style = makeAtom(AtomKind::Style);
    style.styleLevel = static_cast<uint8_t>(call.value);
    call.out.push_back(style);
    return Stop::End;
}

LatexParser::Stop LatexParser::limits(const Call& call) {
    if (!call.out.empty() && call.out.back().cls == AtomClass::Op)
        call.out.back().limits = static_cast<Limits>(call.value);
    return Stop::End;
}

} // namespace egd::math
