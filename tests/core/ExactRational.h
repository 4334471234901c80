#pragma once
// An exact fraction of whole numbers for re-reading steps: what a shown integer, a fraction of
// integers and their sums, products and whole powers stand for, with no rounding at all. Every
// operation gives none when a side would leave the 128-bit range, and the caller falls back to
// value ranges.
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace egd::test {

class ExactRational {
public:
    using Whole = __int128;

    // num/den in lowest terms with a positive denominator; none for a zero denominator.
    static std::optional<ExactRational> of(Whole num, Whole den = 1) {
        if (den == 0 || num == kMin)
            return std::nullopt;
        if (den < 0) {
            if (num == kMin || den == kMin)
                return std::nullopt;
            num = -num;
            den = -den;
        }
        const Whole g = gcd(num < 0 ? -num : num, den);
        return ExactRational(num / g, den / g);
    }

    // A typed number: an optional sign, digits with at most one "." (a decimal is the fraction it
    // denotes: 1.07 is 107/100), or two such texts around one "/". None for anything else (π, e).
    static std::optional<ExactRational> parse(std::string_view text) {
        const std::size_t slash = text.find('/');
        if (slash != std::string_view::npos) {
            const auto top = parse(text.substr(0, slash));
            const auto bottom = parse(text.substr(slash + 1));
            if (!top || !bottom || bottom->m_num == 0)
                return std::nullopt;
            return *top / *bottom;
        }
        bool negative = false;
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        Whole num = 0, den = 1;
        bool point = false, digits = false;
        for (char c : text) {
            if (c == '.' && !point) {
                point = true;
                continue;
            }
            if (c < '0' || c > '9')
                return std::nullopt;
            digits = true;
            if (__builtin_mul_overflow(num, 10, &num) || __builtin_add_overflow(num, c - '0', &num))
                return std::nullopt;
            if (point && __builtin_mul_overflow(den, 10, &den))
                return std::nullopt;
        }
        if (!digits)
            return std::nullopt;
        return of(negative ? -num : num, den);
    }

    Whole num() const { return m_num; }
    Whole den() const { return m_den; }
    double value() const { return static_cast<double>(m_num) / static_cast<double>(m_den); }
    bool operator==(const ExactRational&) const = default;

    friend std::optional<ExactRational> operator+(ExactRational a, ExactRational b) {
        Whole x, y, num, den;
        if (__builtin_mul_overflow(a.m_num, b.m_den, &x) || __builtin_mul_overflow(b.m_num, a.m_den, &y) ||
            __builtin_add_overflow(x, y, &num) || __builtin_mul_overflow(a.m_den, b.m_den, &den))
            return std::nullopt;
        return of(num, den);
    }
    friend std::optional<ExactRational> operator-(ExactRational a) {
        if (a.m_num == kMin)
            return std::nullopt;
        return ExactRational(-a.m_num, a.m_den);
    }
    friend std::optional<ExactRational> operator*(ExactRational a, ExactRational b) {
        Whole num, den;
        if (__builtin_mul_overflow(a.m_num, b.m_num, &num) || __builtin_mul_overflow(a.m_den, b.m_den, &den))
            return std::nullopt;
        return of(num, den);
    }
    friend std::optional<ExactRational> operator/(ExactRational a, ExactRational b) {
        if (b.m_num == 0)
            return std::nullopt;
        Whole num, den;
        if (__builtin_mul_overflow(a.m_num, b.m_den, &num) || __builtin_mul_overflow(a.m_den, b.m_num, &den))
            return std::nullopt;
        return of(num, den);
    }

    // a^k for a whole k; none for 0 to a negative power or when a side overflows.
    static std::optional<ExactRational> power(ExactRational a, long long k) {
        if (k < 0) {
            const auto inverse = ExactRational(1, 1) / a;
            if (!inverse || k == LLONG_MIN)
                return std::nullopt;
            return power(*inverse, -k);
        }
        std::optional<ExactRational> result = ExactRational(1, 1);
        for (long long i = 0; i < k && result; ++i)
            result = *result * a;
        return result;
    }

    std::string text() const { return wholeText(m_num) + "/" + wholeText(m_den); }

private:
    static constexpr Whole kMin = static_cast<Whole>(static_cast<unsigned __int128>(1) << 127);

    ExactRational(Whole num, Whole den) : m_num(num), m_den(den) {}

    static Whole gcd(Whole a, Whole b) {
        while (b != 0) {
            const Whole r = a % b;
            a = b;
            b = r;
        }
        return a == 0 ? 1 : a;
    }

    static std::string wholeText(Whole x) {
        if (x == 0)
            return "0";
        const bool negative = x < 0;
        std::string digits;
        for (; x != 0; x /= 10)
            digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -(x % 10) : x % 10)));
        return negative ? "-" + digits : digits;
    }

    Whole m_num;
    Whole m_den;
};

} // namespace egd::test
