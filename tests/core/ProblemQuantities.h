#pragma once
// The true values of a problem's quantities, computed from the given fields on their own, so
// that steps can be judged against something other than the solver's own arithmetic.
#include "StepReader.h"
#include "solver/GrowthMode.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace egd::test {

// `values` holds the growth (as the mode means it), N0, N(t) and t; the one at `missing` is
// ignored and solved for.
inline Quantities quantitiesOf(GrowthMode mode, const std::array<double, 4>& values, int missing) {
    Quantities q;
    const double growth = values[0];
    q.a = mode == GrowthMode::factor ? growth : mode == GrowthMode::rate ? 1 + growth : 1 + growth / 100;
    q.n0 = values[1];
    q.nt = values[2];
    q.t = values[3];
    switch (missing) {
    case 0:
        q.a = std::pow(q.nt / q.n0, 1 / q.t);
        break;
    case 1:
        q.n0 = q.nt / std::pow(q.a, q.t);
        break;
    case 2:
        q.nt = q.n0 * std::pow(q.a, q.t);
        break;
    case 3:
        q.t = std::log(q.nt / q.n0) / std::log(q.a);
        break;
    }
    q.r = q.a - 1;
    q.p = (q.a - 1) * 100;
    return q;
}

// `q` with the exact values of the quantities whose texts are whole numbers, decimals or their
// fractions (not π or e), and of a missing N0 or N(t) that follows from them by a whole power.
inline Quantities withExactValues(Quantities q, GrowthMode mode, const std::array<std::string, 4>& texts,
                                  int missing) {
    std::array<std::optional<ExactRational>, 4> exact;
    for (int i = 0; i < 4; ++i)
        if (i != missing)
            exact[i] = ExactRational::parse(texts[i]);
    const auto one = *ExactRational::of(1);
    if (exact[0] && mode == GrowthMode::rate)
        exact[0] = one + *exact[0];
    else if (exact[0] && mode == GrowthMode::percentage) {
        const auto share = *exact[0] / *ExactRational::of(100);
        exact[0] = share ? one + *share : std::nullopt;
    }
    // a^t exactly, for a whole t
    std::optional<ExactRational> growth;
    if (exact[0] && exact[3] && exact[3]->den() == 1 && exact[3]->num() >= -ValueRange::kLargestExactPower &&
        exact[3]->num() <= ValueRange::kLargestExactPower)
        growth = ExactRational::power(*exact[0], static_cast<long long>(exact[3]->num()));
    if (missing == 1 && growth && exact[2])
        exact[1] = *exact[2] / *growth;
    if (missing == 2 && growth && exact[1])
        exact[2] = *exact[1] * *growth;
    for (const std::string& text : texts) {
        for (std::size_t from = 0; from <= text.size();) {
            std::size_t to = text.find('/', from);
            to = to == std::string::npos ? text.size() : to;
            std::string number = text.substr(from, to - from);
            if (!number.empty() && (number.front() == '-' || number.front() == '+'))
                number.erase(0, 1);
            q.typedNumbers.insert(number);
            from = to + 1;
        }
    }
    q.exactA = exact[0];
    q.exactN0 = exact[1];
    q.exactNt = exact[2];
    q.exactT = exact[3];
    return q;
}

} // namespace egd::test
