#pragma once
// The true values of a problem's quantities, computed from the given fields on their own, so
// that steps can be judged against something other than the solver's own arithmetic.
#include "StepReader.h"
#include "solver/GrowthMode.h"

#include <array>
#include <cmath>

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

} // namespace egd::test
