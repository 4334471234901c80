#pragma once
#include <string>

namespace egd {

// One numbered step of a solution: a localized title (possibly empty) and one line of LaTeX
// without math delimiters.
struct SolutionStep {
    std::string title;
    std::string latexString;

    friend bool operator==(const SolutionStep&, const SolutionStep&) = default;
};

} // namespace egd
