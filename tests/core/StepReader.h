#pragma once
// Reads a solution step's LaTeX as a learner reads it and checks that it is a true statement:
// every "=" joins two sides whose values agree within the rounding of the digits shown, exactly
// where both sides are whole numbers or fractions of them, and no number shows more exactness
// than it has. Test-only; it knows just the LaTeX the steps use.
#include "ValueRange.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace egd::test {

// The values the symbols of a step stand for.
struct Quantities {
    double a = 0;  // the factor
    double r = 0;  // the rate, a - 1
    double p = 0;  // the percentage, (a - 1) * 100
    double n0 = 0; // N_0
    double nt = 0; // N(t), whatever its argument
    double t = 0;
    // The same, exactly, where the problem makes them fractions of whole numbers (a typed 21/20,
    // or N(t) = N0 · a^t with a whole t); r and p follow from a.
    std::optional<ExactRational> exactA, exactN0, exactNt, exactT;
    // Numbers as the user typed them ("0.00000005"): the input step echoes their digits, which
    // are then no rounding.
    std::set<std::string> typedNumbers;
};

struct StepVerdict {
    int equations = 0; // "=" checked
    int undefined = 0; // "=" whose sides are both undefined (the arithmetic's NaN), not judged
    std::vector<std::string> faults;

    bool isTrue() const { return faults.empty(); }
};

class StepReader {
public:
    explicit StepReader(Quantities quantities) : m_quantities(quantities) {}

    // Judges one step. Pieces between "\quad" are read on their own; a piece that is an
    // operation ("| :100"), holds an unknown ("?") or has no "=" is not a statement to judge.
    StepVerdict judge(std::string_view latex) const;

    // The value range of one side, undefined when it does not read; `faults` gets what a reader
    // would object to in it (an unbracketed power of a fraction, a rounded tiny number, ...).
    ValueRange read(std::string_view side, std::vector<std::string>& faults) const;

private:
    Quantities m_quantities;
};

} // namespace egd::test
