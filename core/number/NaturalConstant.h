#pragma once
#include <string>
#include <vector>

namespace egd {

// A natural constant that may multiply a numerator or denominator: π or e.
struct NaturalConstant {
    std::string key;   // the character as typed in an input field ("π" is U+03C0 in UTF-8)
    std::string latex; // its LaTeX form
    double value = 0.0;

    static const NaturalConstant& pi();
    static const NaturalConstant& e();
    // Both known constants, π first.
    static const std::vector<NaturalConstant>& all();

    friend bool operator==(const NaturalConstant& a, const NaturalConstant& b) {
        return a.key == b.key && a.latex == b.latex && a.value == b.value;
    }
};

} // namespace egd
