#pragma once
// A closed range of reals for re-reading a step: each number a step shows stands for every value
// that its displayed digits round from. Bounds are not rounded outwards; callers compare with a
// small relative slack. A NaN bound means the expression is undefined. A range may also carry the
// exact fraction it stands for, when it was built from whole numbers alone.
#include "ExactRational.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

namespace egd::test {

struct ValueRange {
    double lo = 0.0;
    double hi = 0.0;
    std::optional<ExactRational> exact = std::nullopt; // set only for whole numbers and their fractions

    static ValueRange point(double x) { return {x, x}; }
    static ValueRange exactly(ExactRational r) { return {r.value(), r.value(), r}; }
    // `range` with the exact value of an operation on two exact operands, when there is one.
    static ValueRange withExact(ValueRange range, const std::optional<ExactRational>& exact) {
        range.exact = exact;
        return range;
    }
    static ValueRange around(double x, double halfWidth) { return {x - halfWidth, x + halfWidth}; }
    static ValueRange undefined() {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }

    bool isUndefined() const { return std::isnan(lo) || std::isnan(hi); }
    bool isPoint() const { return lo == hi; }
    bool contains(double x) const { return lo <= x && x <= hi; }

    // The range spanned by candidate bounds; undefined when any candidate is.
    static ValueRange hull(std::initializer_list<double> candidates) {
        ValueRange r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        for (double c : candidates) {
            if (std::isnan(c))
                return undefined();
            r.lo = std::min(r.lo, c);
            r.hi = std::max(r.hi, c);
        }
        return r;
    }

    friend ValueRange operator+(ValueRange a, ValueRange b) {
        return withExact(hull({a.lo + b.lo, a.hi + b.hi}),
                         a.exact && b.exact ? *a.exact + *b.exact : std::nullopt);
    }
    friend ValueRange operator-(ValueRange a) { return {-a.hi, -a.lo, a.exact ? -*a.exact : std::nullopt}; }
    friend ValueRange operator-(ValueRange a, ValueRange b) { return a + -b; }
    friend ValueRange operator*(ValueRange a, ValueRange b) {
        return withExact(hull({a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi}),
                         a.exact && b.exact ? *a.exact * *b.exact : std::nullopt);
    }
    friend ValueRange operator/(ValueRange a, ValueRange b) {
        if (a.isUndefined() || b.isUndefined())
            return undefined();
        if (b.lo == 0.0 && b.hi == 0.0) {
            // A shown 0 is read as a true 0: IEEE division, as the calculator computes.
            if (a.lo > 0)
                return point(std::numeric_limits<double>::infinity());
            if (a.hi < 0)
                return point(-std::numeric_limits<double>::infinity());
            return undefined();
        }
        if (b.contains(0.0))
            return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        return withExact(hull({a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi}),
                         a.exact && b.exact ? *a.exact / *b.exact : std::nullopt);
    }

    static ValueRange log(ValueRange x) {
        if (x.isUndefined() || x.lo < 0)
            return undefined();
        return hull({std::log(x.lo), std::log(x.hi)});
    }

    static ValueRange exp(ValueRange x) { return hull({std::exp(x.lo), std::exp(x.hi)}); }

    // The whole number a narrow range stands for, as a shown "3" stands for 3; NaN if none.
    double wholeNumber() const {
        const double whole = std::round((lo + hi) / 2);
        return hi - lo < 1e-6 && contains(whole) ? whole : std::numeric_limits<double>::quiet_NaN();
    }

    // x^y; a negative base only with a whole exponent.
    static ValueRange pow(ValueRange x, ValueRange y) {
        if (x.isUndefined() || y.isUndefined())
            return undefined();
        if (x.exact && y.exact && y.exact->den() == 1 && y.exact->num() >= -kLargestExactPower &&
            y.exact->num() <= kLargestExactPower) {
            if (auto p = ExactRational::power(*x.exact, static_cast<long long>(y.exact->num())))
                return withExact(powRange(x, y), p);
        }
        return powRange(x, y);
    }

    // Beyond this a whole power would leave the exact range anyway.
    static constexpr int kLargestExactPower = 256;

    static ValueRange powRange(ValueRange x, ValueRange y) {
        if (x.lo > 0)
            return exp(log(x) * y);
        if (const double whole = y.wholeNumber(); !std::isnan(whole))
            return hull({std::pow(x.lo, whole), std::pow(x.hi, whole)});
        if (x.lo == 0.0 && x.hi == 0.0 && y.lo > 0)
            return point(0.0);
        return undefined();
    }

    // The n-th root, real for a negative radicand and an odd whole n, as the calculator takes it.
    static ValueRange root(ValueRange x, ValueRange n) {
        if (x.hi < 0 && std::fabs(std::fmod(n.wholeNumber(), 2.0)) == 1.0)
            return -pow(-x, point(1.0) / n);
        return pow(x, point(1.0) / n);
    }
};

} // namespace egd::test
