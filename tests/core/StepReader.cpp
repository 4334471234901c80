/*
 * Checks the LaTeX of a solution step by reading each side of every equation into a value range
 * and testing whether neighbouring sides can be equal. judge splits a step on \quad, skips the
 * operation annotations and splits each remaining piece on "=". It hands every side to read, which
 * runs a fresh SideParser and turns a parse failure into a fault plus an undefined value.
 * SideParser descends through sums, products, signed factors, powers and primaries. It puts the
 * reader's Quantities in place of N_0, N(...), a, r, p and t, and appends style faults to the
 * caller's list as it goes. A number becomes an exact rational when it shows a whole integer, and
 * otherwise a range as wide as its shown rounding; agree compares exact values exactly and ranges
 * by overlap.
 */
#include "StepReader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace egd::test {
namespace {

// Half a unit in the last place of the ten fraction digits that step numbers keep, and of the
// ten significant digits of a mantissa in scientific notation.
constexpr double kFractionDigitsHalfUnit = 5e-11;
// The half unit is applied to the mantissa alone. The following "\cdot 10^{k}" is then multiplied
// in by product(), which scales the band along with the value.
constexpr double kMantissaHalfUnit = 5e-10;
// Below this a number written positionally keeps fewer than four significant digits.
constexpr double kSmallestPositional = 1e-6;
// 2^53. Up to this value every integer is a double, so whole-number digits below it can be taken
// as exact and digits at or above it are flagged.
constexpr double kExactIntegerLimit = 0x1.0p53;

// Thrown only by fail() and caught only in StepReader::read, which turns it into an "unreadable"
// fault.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns a known quantity into a range. A known exact rational wins. A non-finite double becomes a
// bare point, and anything else gets a relative band of 1e-12. For example, a = 1.148698355 gives
// about ±1.15e-12, and 0 gives a zero-width band.
ValueRange symbol(double x, const std::optional<ExactRational>& exact = std::nullopt) {
    if (exact)
        return ValueRange::exactly(*exact);
    if (!std::isfinite(x))
        return ValueRange::point(x);
    return ValueRange::around(x, std::fabs(x) * 1e-12);
}

// Exact r from exact a (r = a - 1); an unknown a stays unknown.
std::optional<ExactRational> minusOne(const std::optional<ExactRational>& a) {
    return a ? *a + *ExactRational::of(-1) : std::nullopt;
}

// Exact p from exact r. For example, a = 21/20 gives r = 1/20 and p = 5.
std::optional<ExactRational> timesHundred(const std::optional<ExactRational>& x) {
    return x ? *x * *ExactRational::of(100) : std::nullopt;
}

// Recursive descent over one side: sums of products of powers; a product may be implicit
// ("2\pi", "t \cdot log_{2}(2)"), as a reader takes it.
class SideParser {
public:
    // Keeps references to the quantities and the fault list, so it must not outlive them; read
    // builds one parser per side.
    SideParser(std::string_view text, const Quantities& q, std::vector<std::string>& faults)
        : m_text(text), m_q(q), m_faults(faults) {}

    // A side is read only as a whole. Anything left after the outermost sum throws, so the side
    // becomes a fault rather than a partial value.
    ValueRange parse() {
        const ValueRange value = sum();
        skipBlanks();
        if (m_pos != m_text.size())
            fail("unexpected text");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        // The message quotes up to 20 characters from the failing position.
        throw Unreadable(what + " at '" + std::string(m_text.substr(m_pos, 20)) + "'");
    }

    // Plain spaces and the LaTeX spacing commands \; and \, all count as blanks.
    void skipBlanks() {
        while (m_pos < m_text.size() &&
               (m_text[m_pos] == ' ' || m_text.substr(m_pos, 2) == "\\;" || m_text.substr(m_pos, 2) == "\\,"))
            m_pos += m_text[m_pos] == ' ' ? 1 : 2;
    }

    // Skips blanks even when the token is absent, so every token test also moves the cursor past
    // spacing.
    bool lookingAt(std::string_view token) {
        skipBlanks();
        return m_text.substr(m_pos, token.size()) == token;
    }

    bool accept(std::string_view token) {
        if (!lookingAt(token))
            return false;
        m_pos += token.size();
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token))
            fail("expected " + std::string(token));
    }

    bool letterAt(std::size_t i) const {
        return i < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[i]));
    }

    // Decides whether the next text can begin an operand, which is what makes juxtaposition an
    // implicit product, as in "2\pi" or "t \cdot log_{2}(2)". A leading letter also covers log_,
    // N_0 and single symbols.
    bool startsPrimary() {
        skipBlanks();
        if (m_pos >= m_text.size())
            return false;
        const char c = m_text[m_pos];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '(' || c == '{')
            return true;
        for (std::string_view command : {"\\frac", "\\sqrt", "\\left(", "\\pi", "\\infty"})
            if (m_text.substr(m_pos, command.size()) == command)
                return true;
        return letterAt(m_pos);
    }

    // Left-associative, so "1 - 2 - 3" reads as (1 - 2) - 3.
    ValueRange sum() {
        ValueRange value = product();
        for (;;) {
            if (accept("+"))
                value = value + product();
            else if (accept("-"))
                value = value - product();
            else
                return value;
        }
    }

    // ":" is division, as in the annotations such as ":100". An implicit product takes only
    // power(), not signedFactor(), so a "-" after an operand is always subtraction.
    ValueRange product() {
        ValueRange value = signedFactor();
        for (;;) {
            if (accept("\\cdot"))
                value = value * signedFactor();
            else if (accept(":"))
                value = value / signedFactor();
            else if (!lookingAt("\\right") && startsPrimary())
                value = value * power();
            else
                return value;
        }
    }

    // Signs may repeat: "--2" recurses twice and gives 2.
    ValueRange signedFactor() {
        if (accept("-"))
            return -signedFactor();
        if (accept("+"))
            return signedFactor();
        return power();
    }

    // isFraction is set only by a bare \frac, so "\frac{1}{2}^{3}" is flagged while
    // "\left(\frac{1}{2}\right)^{3}" goes through bracketed() and is not. A second "^" is recorded
    // as a fault but left unread for the callers.
    ValueRange power() {
        bool isFraction = false;
        const ValueRange base = primary(isFraction);
        if (!accept("^"))
            return base;
        if (isFraction)
            m_faults.push_back("a power of an unbracketed fraction");
        const ValueRange exponent = superscript();
        if (lookingAt("^"))
            m_faults.push_back("a power of a power without brackets");
        return ValueRange::pow(base, exponent);
    }

    // Follows TeX's one-token exponent. A braced group is read whole, a bare digit is read as one
    // digit only (so "2^10" is 2^1 followed by an implicit product with 0), and anything else is a
    // single primary such as the t in "a^t".
    ValueRange superscript() {
        if (lookingAt("{"))
            return group();
        bool isFraction = false;
        if (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            return ValueRange::exactly(*ExactRational::of(m_text[m_pos++] - '0'));
        }
        return primary(isFraction);
    }

    ValueRange group() {
        expect("{");
        const ValueRange value = sum();
        expect("}");
        return value;
    }

    // Each opening form must be closed by its own partner: \left( by \right), and ( by ).
    ValueRange bracketed() {
        if (accept("\\left(")) {
            const ValueRange value = sum();
            expect("\\right)");
            return value;
        }
        expect("(");
        const ValueRange value = sum();
        expect(")");
        return value;
    }

    // The order of the tests matters. "log_", "NaN", "N_0" and "N(" must be tried before the
    // single-letter case, and a letter counts as a symbol only when no letter follows it.
    ValueRange primary(bool& isFraction) {
        skipBlanks();
        if (m_pos >= m_text.size())
            fail("missing operand");
        const char c = m_text[m_pos];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.')
            return number();
        if (c == '{')
            return group();
        if (lookingAt("\\left(") || c == '(')
            return bracketed();
        if (accept("\\frac")) {
            isFraction = true;
            // A number in scientific notation over a whole number is how an exact fraction with a
            // rounded numerator looks; it is read as the integers it shows. (The steps' own
            // quotients may divide by a rounded value, never the other way round.)
            skipBlanks();
            // The fraction is inspected before it is consumed. Its denominator is expected two
            // braces after the numerator's text, with no blank between the groups.
            const std::string_view top = groupText(m_pos);
            const std::string_view bottom = groupText(m_pos + top.size() + 2);
            const bool saved = m_wholeMantissas;
            // For example, "\frac{4.74756151 \cdot 10^{12}}{14348907}" turns the flag on. The old
            // flag is restored afterwards, so a nested fraction does not change how the outer one
            // is read.
            m_wholeMantissas = isScientific(top) && isWhole(bottom);
            const ValueRange numerator = group();
            const ValueRange denominator = group();
            m_wholeMantissas = saved;
            return numerator / denominator;
        }
        if (accept("\\sqrt")) {
            // The index defaults to 2; an optional [n] overrides it, as in \sqrt[5]{}.
            ValueRange index = ValueRange::point(2);
            if (accept("[")) {
                index = sum();
                expect("]");
            }
            return ValueRange::root(group(), index);
        }
        if (accept("\\pi"))
            return ValueRange::point(std::numbers::pi);
        if (accept("\\infty"))
            return ValueRange::point(std::numeric_limits<double>::infinity());
        if (accept("NaN"))
            return ValueRange::undefined();
        if (accept("log_")) {
            // The base is either a braced group or a single superscript token. The value is
            // ln(argument)/ln(base), so log_{2}(2) reads as 1.
            const ValueRange base = lookingAt("{") ? group() : superscript();
            return ValueRange::log(bracketed()) / ValueRange::log(base);
        }
        if (accept("N_0"))
            return symbol(m_q.n0, m_q.exactN0);
        if (lookingAt("N\\left(") || lookingAt("N(")) {
            // Stepping over the 'N' lets bracketed() consume "(...)" or "\left(...\right)". The
            // argument must still parse, but its value is dropped.
            ++m_pos; // the argument only names the time
            bracketed();
            return symbol(m_q.nt, m_q.exactNt);
        }
        if (letterAt(m_pos) && !letterAt(m_pos + 1)) {
            switch (m_text[m_pos++]) {
            case 'a':
                return symbol(m_q.a, m_q.exactA);
            case 'r':
                return symbol(m_q.r, minusOne(m_q.exactA));
            case 'p':
                return symbol(m_q.p, timesHundred(minusOne(m_q.exactA)));
            case 't':
                return symbol(m_q.t, m_q.exactT);
            case 'e':
                return ValueRange::point(std::numbers::e);
            default:
                // Other single letters are put back, so the fault message points at the letter
                // itself.
                --m_pos;
            }
        }
        fail("unknown symbol");
    }

    // The text inside the braces that open at `at`; empty when there are none.
    std::string_view groupText(std::size_t at) const {
        // Counts brace depth from the opening brace to its match. For example, "{1{2}}3" yields
        // "1{2}". Without an opening brace, or without a match, it yields empty.
        if (at >= m_text.size() || m_text[at] != '{')
            return {};
        int depth = 0;
        for (std::size_t i = at; i < m_text.size(); ++i) {
            depth += m_text[i] == '{' ? 1 : m_text[i] == '}' ? -1 : 0;
            if (depth == 0)
                return m_text.substr(at + 1, i - at - 1);
        }
        return {};
    }

    static bool isWhole(std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    }

    // Accepts a mantissa made of digits and dots, followed by " \cdot 10^{", where the text ends
    // with its only closing brace. "4.74756151 \cdot 10^{12}" qualifies; "10^{12}" does not,
    // because it has no " \cdot " before the power.
    static bool isScientific(std::string_view text) {
        const std::size_t at = text.find(" \\cdot 10^{");
        return at != std::string_view::npos && at > 0 &&
               text.substr(0, at).find_first_not_of("0123456789.") == std::string_view::npos &&
               text.back() == '}' && text.find('}') == text.size() - 1;
    }

    // The whole number that "mantissa \cdot 10^{k}" just ahead shows, when it is one below 2^53.
    std::optional<ExactRational> wholeBelowExactLimit(std::string_view mantissa) {
        // This only peeks. The cursor is restored after reading the exponent, and the caller
        // consumes the "\cdot 10^{k}" itself. If the exponent does not parse, it stays 0. For
        // example, 4.74756151 with k = 12 gives 4747561510000, which is whole and below 2^53, so
        // it is returned.
        const std::size_t at = m_pos;
        expect("10^{");
        const std::size_t end = m_text.find('}', m_pos);
        int exponent = 0;
        std::from_chars(m_text.data() + m_pos, m_text.data() + std::min(end, m_text.size()), exponent);
        m_pos = at;
        const auto m = ExactRational::parse(mantissa);
        const auto scale = ExactRational::power(*ExactRational::of(10), exponent);
        const auto value = m && scale ? *m * *scale : std::nullopt;
        if (!value || value->den() != 1 || value->value() >= kExactIntegerLimit)
            return std::nullopt;
        return value;
    }

    ValueRange number() {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() &&
               (std::isdigit(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '.'))
            ++m_pos;
        const std::string_view digits = m_text.substr(start, m_pos - start);
        double x = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), x).ec != std::errc())
            fail("bad number");
        const std::size_t after = m_pos;
        const bool mantissa = accept("\\cdot") && lookingAt("10^");
        // A whole number in a fraction is shown with all its digits: 4.74756151 \cdot 10^{12}
        // over 14348907 is not the fraction it claims to be.
        // A whole number below 2^53 is an integer however it is written: 4.74756151 \cdot 10^{12}
        // in a fraction claims to be exactly 4747561510000.
        const std::optional<ExactRational> whole =
            mantissa && m_wholeMantissas && !lookingAt("10^{-") ? wholeBelowExactLimit(digits) : std::nullopt;
        m_pos = after;
        if (whole) {
            accept("\\cdot");
            expect("10^");
            group();
            return ValueRange::withExact(ValueRange::point(whole->value()), whole);
        }
        // Ten fraction digits or fewer may be the rounding of a step number; more are a typed
        // number's own digits, as an expansion shows them.
        const std::size_t point = digits.find('.');
        // Counts fraction digits only when there is a point. A number the user typed is never
        // treated as a rounding, however few digits it has.
        const bool mayBeRounded = (point == std::string_view::npos || digits.size() - point - 1 <= 10) &&
                                  !m_q.typedNumbers.contains(std::string(digits));
        // A positional number below 1e-6, such as 0.0000012, keeps too few significant digits to
        // check; scientific notation is exempt.
        if (!mantissa && x != 0 && x < kSmallestPositional && mayBeRounded)
            m_faults.push_back("a rounded tiny number: " + std::string(digits));
        if (digits.find('.') == std::string_view::npos && x >= kExactIntegerLimit)
            m_faults.push_back("digits beyond a double's exact integers: " + std::string(digits));
        // A whole number shown with all its digits is exactly that number.
        if (!mantissa && point == std::string_view::npos && x < kExactIntegerLimit)
            if (const auto whole = ExactRational::parse(digits))
                return ValueRange::exactly(*whole);
        // A zero is a point rather than an exact rational, whether it came from "0" or "0.0".
        if (x == 0)
            return ValueRange::point(0); // a shown 0 claims a true 0
        // For example, "1.148698355" becomes 1.148698355 ± 5e-11.
        return ValueRange::around(x, mantissa ? kMantissaHalfUnit : kFractionDigitsHalfUnit);
    }

    std::string_view m_text;
    // The cursor shared by every recursive method; each of them leaves it just past what it read.
    std::size_t m_pos = 0;
    const Quantities& m_q;
    std::vector<std::string>& m_faults;
    bool m_wholeMantissas = false; // numbers in scientific notation read as the integers they show
};

// Only plain spaces are trimmed; LaTeX spacing commands at the ends are left to skipBlanks.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Always returns at least one piece. "x = y = z" gives three pieces, and text without the
// separator gives one, which judge skips as "not an equation".
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return pieces;
        text.remove_prefix(at + separator.size());
    }
}

// Two non-exact values agree when their ranges overlap, after widening by 1e-9 of the largest
// finite bound. For example, 1.148698355 ± 5e-11 agrees with 2^{1/5}. Infinite points agree only
// when they are the same infinity.
bool agree(ValueRange x, ValueRange y) {
    // Whole numbers and their fractions agree only exactly, not within the digits' rounding.
    if (x.exact && y.exact)
        return *x.exact == *y.exact;
    if (x.isPoint() && y.isPoint() && std::isinf(x.lo) && x.lo == y.lo)
        return true;
    double largest = 0;
    for (double b : {x.lo, x.hi, y.lo, y.hi})
        if (std::isfinite(b))
            largest = std::max(largest, std::fabs(b));
    const double slack = largest * 1e-9;
    return x.lo <= y.hi + slack && y.lo <= x.hi + slack;
}

// A range is printed with std::to_string, which gives six decimal places, so a fault message can
// show equal-looking bounds for two ranges that do not overlap.
std::string shown(ValueRange r) {
    if (r.exact)
        return r.exact->text();
    std::string text = "[";
    text += std::to_string(r.lo);
    text += ", ";
    text += std::to_string(r.hi);
    return text + ']';
}

} // namespace

// Only Unreadable is caught. Style faults recorded before the throw stay in the list alongside the
// "unreadable" entry.
ValueRange StepReader::read(std::string_view side, std::vector<std::string>& faults) const {
    try {
        return SideParser(side, m_quantities, faults).parse();
    } catch (const Unreadable& e) {
        faults.push_back(std::string("unreadable: ") + e.what());
        return ValueRange::undefined();
    }
}

// Pieces starting with "|" are operation annotations such as "| :100", and pieces containing '?'
// are skipped too. In a chain such as "x = y = z", only neighbouring sides are compared, and each
// pair counts as one equation.
StepVerdict StepReader::judge(std::string_view latex) const {
    StepVerdict verdict;
    for (std::string_view piece : split(latex, "\\quad")) {
        piece = trimmed(piece);
        if (piece.starts_with("|") || piece.find('?') != std::string_view::npos)
            continue;
        const std::vector<std::string_view> sides = split(piece, "=");
        if (sides.size() < 2)
            continue;
        std::vector<ValueRange> values;
        for (std::string_view side : sides)
            values.push_back(read(trimmed(side), verdict.faults));
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            ++verdict.equations;
            const ValueRange x = values[i], y = values[i + 1];
            // Two undefined sides, as in NaN = NaN, are counted apart rather than reported. A
            // single undefined side, or ranges that do not overlap, becomes a "sides disagree"
            // fault quoting both side texts and their values.
            if (x.isUndefined() && y.isUndefined())
                ++verdict.undefined;
            else if (x.isUndefined() || y.isUndefined() || !agree(x, y))
                verdict.faults.push_back("sides disagree: " + std::string(trimmed(sides[i])) + " " +
                                         shown(x) + " = " + std::string(trimmed(sides[i + 1])) + " " +
                                         shown(y));
        }
    }
    return verdict;
}

} // namespace egd::test
