#pragma once
#include "output/SolutionStep.h"

#include <string>
#include <utility>
#include <vector>

namespace egd {

// The numbered steps of one calculation, in the order they were written. Each calculation owns
// its own list; the input reader and the solver append to it.
class StepList {
public:
    void append(std::string title, std::string latexString) {
        m_steps.push_back(SolutionStep{std::move(title), std::move(latexString)});
    }

    const std::vector<SolutionStep>& steps() const { return m_steps; }
    bool empty() const { return m_steps.empty(); }

private:
    std::vector<SolutionStep> m_steps;
};

} // namespace egd
