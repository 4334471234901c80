// The command table and the handlers for commands that build constructions. Symbols,
// operators and spaces are looked up in SymbolTable after this table.
#include "parse/AtomFactory.h"
#include "parse/LatexParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace egd::math {
namespace {

// Row values of the fraction commands.
enum FractionVariant { kFraction = 0, kBinomial = 1, kDisplayStyle = 2, kTextStyle = 4 };
// Row values of the text commands (1 is \operatorname).
enum TextVariant { kRomanText = 2, kBoldText = 3, kItalicText = 4, kSansText = 5, kMonoText = 6 };

} // namespace

// Maps a command name, given without its backslash, to a handler and the integer passed to it as
// call.value. One handler serves several commands through that value; for example, bigDelimiter
// packs the size index in the high nibble and the class in the low two bits.
const LatexParser::CommandRow* LatexParser::findCommand(std::string_view name) {
    using P = LatexParser;
    // Built once, on the first lookup; the keys view string literals, so they outlive the map. For
    // fraction the value ORs kBinomial, kDisplayStyle and kTextStyle, accent sets bit 0x10000 for
    // a stretchy accent, and lap adds 4 for the math forms.
    static const std::unordered_map<std::string_view, CommandRow> table = {
        {"\\", {&P::lineBreak}},
        {"left", {&P::leftRight}},
        {"right", {&P::right}},
        {"frac", {&P::fraction, kFraction}},
        {"cfrac", {&P::fraction, kFraction}},
        {"dfrac", {&P::fraction, kFraction | kDisplayStyle}},
        {"tfrac", {&P::fraction, kFraction | kTextStyle}},
        {"binom", {&P::fraction, kBinomial}},
        {"over", {&P::infixFraction, 0}},
        {"atop", {&P::infixFraction, 1}},
        {"choose", {&P::infixFraction, 2}},
        {"brack", {&P::infixFraction, 3}},
        {"brace", {&P::infixFraction, 4}},
        {"above", {&P::infixFraction, 5}},
        {"genfrac", {&P::generalFraction}},
        {"hspace", {&P::explicitSpace, 1}},
        {"kern", {&P::explicitSpace, 0}},
        {"hskip", {&P::explicitSpace, 0}},
        {"mkern", {&P::explicitSpace, 0}},
        {"mskip", {&P::explicitSpace, 0}},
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
        {"textnormal", {&P::text, kRomanText}},
        {"textmd", {&P::text, kRomanText}},
        {"textsl", {&P::text, kItalicText}},
        {"emph", {&P::text, kItalicText}},
        {"textsf", {&P::text, kSansText}},
        {"texttt", {&P::text, kMonoText}},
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
        {"phantom", {&P::phantom, 0}},
        {"hphantom", {&P::phantom, 1}},
        {"vphantom", {&P::phantom, 2}},
        {"smash", {&P::phantom, 3}},
        {"mathstrut", {&P::phantom, 4}},
        {"llap", {&P::lap, 1}},
        {"rlap", {&P::lap, 2}},
        {"clap", {&P::lap, 3}},
        {"mathllap", {&P::lap, 5}},
        {"mathrlap", {&P::lap, 6}},
        {"mathclap", {&P::lap, 7}},
        {"boxed", {&P::boxed}},
        {"begin", {&P::beginEnvironment}},
        {"end", {&P::endEnvironment}},
        {"mathcal", {&P::alphabet, static_cast<int>(Alphabet::Script)}},
        {"mathscr", {&P::alphabet, static_cast<int>(Alphabet::Script)}},
        {"mathsf", {&P::alphabet, static_cast<int>(Alphabet::SansSerif)}},
        {"mathtt", {&P::alphabet, static_cast<int>(Alphabet::Monospace)}},
        {"mathfrak", {&P::alphabet, static_cast<int>(Alphabet::Fraktur)}},
        {"limits", {&P::limits, static_cast<int>(Limits::Above)}},
        {"rm", {&P::declaration, static_cast<int>(Alphabet::Upright)}},
        {"it", {&P::declaration, static_cast<int>(Alphabet::Italic)}},
        {"bf", {&P::declaration, static_cast<int>(Alphabet::Bold)}},
        {"sf", {&P::declaration, static_cast<int>(Alphabet::SansSerif)}},
        {"tt", {&P::declaration, static_cast<int>(Alphabet::Monospace)}},
        {"cal", {&P::declaration, static_cast<int>(Alphabet::Script)}},
        {"nolimits", {&P::limits, static_cast<int>(Limits::Beside)}},
    };
    const auto it = table.find(name);
    // The map is never changed after it is built, so the returned pointer stays valid; nullptr
    // sends the caller on to the symbol lookups.
    return it == table.end() ? nullptr : &it->second;
}

// Inside a table cell the break ends the row; elsewhere it leaves a LineBreak atom and ends the
// current command.
LatexParser::Stop LatexParser::lineBreak(const Call& call) {
    skipSpaces();
    // The skip loop consumes everything up to and including the ']', or the rest of the input if
    // there is none.
    if (!atEnd() && m_src[m_pos] == '[') // \\[2pt]: the extra space is not kept
        while (!atEnd() && m_src[m_pos++] != ']') {
        }
    if (call.until == Stop::Cell)
        return Stop::Row;
    call.out.push_back(makeAtom(AtomKind::LineBreak));
    return Stop::End;
}

LatexParser::Stop LatexParser::right(const Call& call) {
    // The \left that is reading its body asked to stop here, so that it can read the right
    // delimiter itself.
    if (call.until == Stop::Right)
        return Stop::Right;
    // A \right met deeper inside an open \left is not consumed here: rewinding to the command's
    // start and returning Unwind hands the same \right back to the enclosing levels.
    if (m_openLefts > 0) {
        m_pos = call.start; // belongs to an enclosing \left: unwind to it
        return Stop::Unwind;
    }
    // No \left is open, so the \right is stray and is shown as an error together with its
    // delimiter token.
    call.out.push_back(errorAtom(U"\\right" + readDelimiterToken()));
    return Stop::End;
}

LatexParser::Stop LatexParser::leftRight(const Call& call) {
    const std::u32string leftToken = readDelimiterToken();
    const auto left = delimiterToken(std::string(leftToken.begin(), leftToken.end()));
    // An unreadable delimiter, or nesting already at kMaxDepth, turns the command into an error
    // atom without parsing any body.
    if (!left || call.depth >= kMaxDepth) {
        call.out.push_back(errorAtom(U"\\left" + leftToken));
        return Stop::End;
    }
    Atom atom = makeAtom(AtomKind::Delimited, AtomClass::Inner);
    atom.leftDelimiter = *left;
    // m_openLefts counts the \left bodies being parsed; right() consults it to tell a stray \right
    // from one that belongs further out.
    ++m_openLefts;
    const Stop stop = parseList(atom.body, Stop::Right, call.depth + 1);
    --m_openLefts;
    if (stop == Stop::Right) {
        const std::u32string rightToken = readDelimiterToken();
        const auto right = delimiterToken(std::string(rightToken.begin(), rightToken.end()));
        // An unknown right delimiter leaves the null delimiter 0 and is reported as a red atom
        // after the construct; an empty token is shown as \right alone.
        atom.rightDelimiter = right.value_or(0);
        call.out.push_back(std::move(atom));
        if (!right)
            call.out.push_back(errorAtom(rightToken.empty() ? U"\\right" : rightToken));
        return Stop::End;
    }
    // The body ended without a \right, for example at the end of the input; the construct keeps a
    // right delimiter of 0.
    problem(U"missing \\right");
    call.out.push_back(std::move(atom)); // closed invisibly, and reported
    return Stop::End;
}

LatexParser::Stop LatexParser::fraction(const Call& call) {
    // LaTeX's \frac is a braced group around TeX's \over: it spaces as an ordinary atom.
    Atom frac = makeAtom(AtomKind::Fraction);
    // Style bits: \dfrac (2) gives styleLevel 0 and \tfrac (4) gives 1; \dbinom is 1|2 = 3, so it
    // is both a binomial and in display style.
    if (call.value & (kDisplayStyle | kTextStyle)) {
        frac.hasStyle = true;
        frac.styleLevel = (call.value & kDisplayStyle) ? 0 : 1;
    }
    if (call.name == "cfrac") {
        // amsmath: {\displaystyle\frac{\strut #2}{#3}}\kern-\nulldelimiterspace; [l] and [r] only
        // move a numerator narrower than its denominator and are read but not followed.
        skipSpaces();
        if (!atEnd() && m_src[m_pos] == '[')
            while (!atEnd() && m_src[m_pos++] != ']') {
            }
        frac.hasStyle = true;
        frac.styleLevel = 0;
        // A strut 0.84 em above and 0.36 em below the baseline heads the numerator, so every
        // numerator of a continued fraction is at least that tall. The -0.12 em space pushed after
        // the fraction stands for the kern in the definition above.
        Atom strut = makeAtom(AtomKind::Rule);
        strut.ruleHeight = 0.84;
        strut.ruleDepth = 0.36;
        frac.body.push_back(strut);
        for (Atom& a : parseArgument(call.depth + 1))
            frac.body.push_back(std::move(a));
        frac.denominator = parseArgument(call.depth + 1);
        call.out.push_back(std::move(frac));
        call.out.push_back(spaceAtom(-0.12, false));
        return Stop::End;
    }
    frac.body = parseArgument(call.depth + 1);
    frac.denominator = parseArgument(call.depth + 1);
    // Binomials drop the rule and set numerator over denominator between parentheses.
    if (call.value & kBinomial) {
        frac.hasRule = false;
        frac.leftDelimiter = '(';
        frac.rightDelimiter = ')';
    }
    call.out.push_back(std::move(frac));
    return Stop::End;
}

// TeX's \over and its kin: what came before in the group over what follows to its end.
LatexParser::Stop LatexParser::infixFraction(const Call& call) {
    // Indexed by call.value 0 to 5 (\over, \atop, \choose, \brack, \brace, \above). Only \over and
    // \above draw a rule, and \above only for a positive thickness, so \above 0pt has none.
    static constexpr char32_t kDelimiters[][2] = {{0, 0}, {0, 0}, {'(', ')'}, {'[', ']'}, {'{', '}'}, {0, 0}};
    Atom frac = makeAtom(AtomKind::Fraction);
    frac.hasRule = call.value == 0 || call.value == 5;
    if (call.value == 5) {
        const auto thickness = readDimension();
        if (!thickness)
            problem(U"missing dimension of \\above");
        frac.hasRule = thickness.value_or(1) > 0;
    }
    frac.leftDelimiter = kDelimiters[call.value][0];
    frac.rightDelimiter = kDelimiters[call.value][1];
    // The atoms already parsed in this list become the numerator. The rest of the list, up to the
    // same stop, becomes the denominator. That stop is returned so that the enclosing group still
    // sees its own end.
    frac.body = std::move(call.out);
    call.out.clear();
    const Stop stop = parseList(frac.denominator, call.until, call.depth + 1);
    call.out.push_back(std::move(frac));
    return stop;
}

// \genfrac{left}{right}{thickness}{style}{numerator}{denominator}
LatexParser::Stop LatexParser::generalFraction(const Call& call) {
    Atom frac = makeAtom(AtomKind::Fraction);
    // An empty argument gives the null delimiter 0; an unknown one is shown as an error atom and
    // also becomes 0.
    for (char32_t* side : {&frac.leftDelimiter, &frac.rightDelimiter}) {
        const std::u32string token = readRawArgument();
        const std::string ascii(token.begin(), token.end());
        const auto delimiter = token.empty() ? std::optional<char32_t>(0) : delimiterToken(ascii);
        if (!delimiter)
            call.out.push_back(errorAtom(token));
        *side = delimiter.value_or(0);
    }
    skipSpaces();
    // After skipSpaces, thicknessStart is where the argument starts, and the dimension is read
    // from one character further on. m_pos is then set past the whole argument, whatever
    // readDimension consumed.
    const std::size_t thicknessStart = m_pos;
    const std::u32string thickness = readRawArgument();
    if (!thickness.empty()) {
        const std::size_t after = m_pos;
        m_pos = thicknessStart + 1; // inside the braces
        const auto value = readDimension();
        if (!value)
            call.out.push_back(errorAtom(thickness));
        // An empty thickness keeps the default rule, and so does an unreadable one, which is also
        // reported; 0 or a negative length removes the rule.
        frac.hasRule = value.value_or(1) > 0;
        m_pos = after;
    }
    const std::u32string style = readRawArgument();
    // Only a single digit from 0 to 3 fixes the style; an empty style argument leaves the fraction
    // in the list's own style.
    if (style.size() == 1 && style[0] >= '0' && style[0] <= '3') {
        frac.hasStyle = true;
        frac.styleLevel = static_cast<uint8_t>(style[0] - '0');
    } else if (!style.empty()) {
        call.out.push_back(errorAtom(style));
    }
    frac.body = parseArgument(call.depth + 1);
    frac.denominator = parseArgument(call.depth + 1);
    call.out.push_back(std::move(frac));
    return Stop::End;
}

// Reads a number and then a unit of up to two lowercase letters, and returns the length in em. A
// comma counts as a decimal point, so 1,5em is 1.5. Both parts are needed: 2pt gives 0.2, while 3
// alone or 2xx gives nullopt. At most 32 number characters are read, and mu, when given, tells
// whether the unit was mu.
std::optional<double> LatexParser::readDimension(bool* mu) {
    skipSpaces();
    std::string number;
    while (!atEnd() && number.size() < 32 &&
           ((m_src[m_pos] >= '0' && m_src[m_pos] <= '9') || m_src[m_pos] == '.' || m_src[m_pos] == '-' ||
            m_src[m_pos] == '+' || m_src[m_pos] == ',')) {
        const char32_t c = m_src[m_pos++];
        number.push_back(c == ',' ? '.' : static_cast<char>(c));
    }
    skipSpaces();
    std::string unit;
    while (!atEnd() && unit.size() < 2 && m_src[m_pos] >= 'a' && m_src[m_pos] <= 'z')
        unit.push_back(static_cast<char>(m_src[m_pos++]));
    // In em at 10pt type, as TeX measures them; mu is an eighteenth of an em.
    static const std::unordered_map<std::string, double> units = {
        {"em", 1},         {"ex", 0.430555},  {"pt", 0.1},         {"pc", 1.2},
        {"in", 7.227},     {"cm", 2.845276},  {"mm", 0.2845276},   {"bp", 0.1003750},
        {"dd", 0.1070000}, {"cc", 1.2840000}, {"sp", 0.1 / 65536}, {"mu", 1.0 / 18},
    };
    const auto it = units.find(unit);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // The end check rejects numbers that strtod reads only in part, for example 1.2.3 or a lone
    // minus sign.
    if (number.empty() || !end || *end || it == units.end() || !std::isfinite(value))
        return std::nullopt;
    if (mu)
        *mu = unit == "mu";
    return value * it->second;
}

// \hspace{…}, \kern …, \hskip …, \mkern …, \mskip …: value 1 when the length is braced.
LatexParser::Stop LatexParser::explicitSpace(const Call& call) {
    // For \hspace a star is skipped and an opening brace is required; without the brace only the
    // problem is reported, and no space is made.
    if (call.value == 1) {
        if (!atEnd() && m_src[m_pos] == '*')
            ++m_pos;
        skipSpaces();
        if (atEnd() || m_src[m_pos] != '{') {
            problem(U"missing argument of " + m_reading);
            return Stop::End;
        }
        ++m_pos;
    }
    const std::size_t start = m_pos;
    bool mu = false;
    const auto length = readDimension(&mu);
    // m_pos is put back, so the unreadable length is parsed as ordinary input after the error atom
    // for the command.
    if (!length) {
        m_pos = start;
        call.out.push_back(errorAtom(commandText(call.name)));
        return Stop::End;
    }
    // Glue's stretch and shrink do not matter on one line: "plus 1fil" is read and dropped.
    for (const char32_t* word : {U"plus", U"minus"}) {
        skipSpaces();
        // Compares four characters for plus and five for minus, then consumes the length that
        // follows.
        if (m_src.compare(m_pos, 4 + (word[0] == 'm'), word) == 0) {
            m_pos += 4 + (word[0] == 'm');
            readDimension();
            while (!atEnd() && m_src[m_pos] >= 'a' && m_src[m_pos] <= 'z') // fil, fill, filll
                ++m_pos;
        }
    }
    if (call.value == 1) {
        skipSpaces();
        if (!atEnd() && m_src[m_pos] == '}')
            ++m_pos;
        else
            problem(U"missing }");
    }
    // Clamped, so a hostile length cannot make an image of unbounded size.
    const double em = std::clamp(*length, -100.0, 100.0);
    // readDimension returns a mu length in em, so it is multiplied back by 18 and stored as mu:
    // 9mu is 0.5 em, stored as 9 with muSpace set. Because the clamp works in em, mu spaces are
    // bounded at 1800.
    call.out.push_back(mu ? spaceAtom(em * 18, true) : spaceAtom(em, false));
    return Stop::End;
}

LatexParser::Stop LatexParser::radical(const Call& call) {
    Atom atom = makeAtom(AtomKind::Radical);
    skipSpaces();
    // An optional [index] is parsed as the degree, up to Stop::Bracket. At kMaxDepth its raw text
    // up to ']' becomes an error atom instead.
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
    // The loop keeps the '[' in model, so the HTML model is compared as "[HTML", and the error
    // text below only adds the closing ']'.
    if (!atEnd() && m_src[m_pos] == '[') { // \color[HTML]{ff8800}
        while (!atEnd() && m_src[m_pos] != ']')
            model.push_back(m_src[m_pos++]);
        if (!atEnd())
            ++m_pos;
    }
    const std::u32string colorText = readRawArgument();
    const bool ascii = std::all_of(colorText.begin(), colorText.end(), [](char32_t c) { return c < 0x80; });
    const bool modelOk = model.empty() || model == U"[HTML" || model == U"[html";
    // Non-ASCII text, or any colour model other than HTML, skips the name lookup and counts as an
    // unknown colour.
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
    // An unknown \color, or one at kMaxDepth, changes nothing, and the rest of the list is parsed
    // by the caller as usual.
    if (!color || call.depth >= kMaxDepth)
        return Stop::End;
    // \color switches the colour for the rest of the enclosing group; the group's end
    // (or the \right) is consumed here and passed up.
    const Stop stop = parseList(group.body, call.until, call.depth + 1);
    call.out.push_back(std::move(group));
    return stop;
}

LatexParser::Stop LatexParser::text(const Call& call) {
    MathList parts;
    if (call.value == 1) { // \operatorname, \operatorname*: limits in display style
        // With the star the name keeps Limits::Auto; without it, its scripts are set beside it.
        const bool star = !atEnd() && m_src[m_pos] == '*';
        if (star)
            ++m_pos;
        readText(parts, FontFace::Math, call.depth + 1);
        const bool plain =
            std::all_of(parts.begin(), parts.end(), [](const Atom& a) { return a.kind == AtomKind::Text; });
        // If every part is a Text run, the name becomes one Text atom of class Op; otherwise the
        // parts are kept inside an Op group, for example when the name contains math.
        Atom name = makeAtom(plain ? AtomKind::Text : AtomKind::Group, AtomClass::Op);
        for (Atom& part : parts) {
            if (plain)
                name.text += part.text; // one run: the name in the math font's upright letters
            else
                name.body.push_back(std::move(part));
        }
        name.limits = star ? Limits::Auto : Limits::Beside;
        call.out.push_back(std::move(name));
        return Stop::End;
    }
    static constexpr FontFace kFaces[] = {FontFace::Roman,  FontFace::Roman, FontFace::Roman, FontFace::Bold,
                                          FontFace::Italic, FontFace::Sans,  FontFace::Mono};
    // kFaces is indexed by the TextVariant values 2 to 6, which select Roman, Bold, Italic, Sans
    // and Mono.
    const FontFace face = kFaces[call.value];
    readText(parts, face, call.depth + 1);
    // A single Text run is emitted as it is, without a wrapping group.
    if (parts.size() == 1 && parts[0].kind == AtomKind::Text) {
        call.out.push_back(std::move(parts[0]));
        return Stop::End;
    }
    // Several faces, math or spaces: one ordinary atom, so scripts after it attach to the whole.
    Atom group = makeAtom(AtomKind::Group);
    group.body = std::move(parts);
    call.out.push_back(std::move(group));
    return Stop::End;
}

LatexParser::Stop LatexParser::alphabet(const Call& call) {
    // The alphabet is restored right after the argument is parsed, so it does not carry over into
    // the rest of the list.
    const Alphabet saved = m_alphabet;
    m_alphabet = static_cast<Alphabet>(call.value);
    Atom group = makeAtom(AtomKind::Group);
    group.body = parseArgument(call.depth + 1);
    m_alphabet = saved;
    // \boldsymbol keeps the class of a single symbol: \boldsymbol{=} is still a relation.
    if (call.name == "boldsymbol" && group.body.size() == 1 && group.body[0].kind == AtomKind::Symbol &&
        !group.body[0].hasSup && !group.body[0].hasSub) {
        call.out.push_back(std::move(group.body[0]));
        return Stop::End;
    }
    call.out.push_back(std::move(group));
    return Stop::End;
}

// \rm, \bf …: the alphabet for the rest of the enclosing group (parseBraced restores it).
LatexParser::Stop LatexParser::declaration(const Call& call) {
    // Unlike alphabet(), this handler restores nothing itself.
    m_alphabet = static_cast<Alphabet>(call.value);
    return Stop::End;
}

LatexParser::Stop LatexParser::style(const Call& call) {
    Atom style = makeAtom(AtomKind::Style);
    // call.value comes straight from the table, from 0 for \displaystyle to 3 for
    // \scriptscriptstyle.
    style.styleLevel = static_cast<uint8_t>(call.value);
    call.out.push_back(style);
    return Stop::End;
}

LatexParser::Stop LatexParser::limits(const Call& call) {
    // \limits and \nolimits only change a preceding atom of class Op; after anything else, or at
    // the start of a list, they are dropped.
    if (!call.out.empty() && call.out.back().cls == AtomClass::Op)
        call.out.back().limits = static_cast<Limits>(call.value);
    return Stop::End;
}

} // namespace egd::math
