#pragma once
// A calculation from the four field texts as typed (null for an empty field), for the tests that
// draw or print a real solution.
#include "solver/Solve.h"
#include "text/TextCatalogue.h"

#include <memory>
#include <optional>
#include <string>

namespace egd::testing {

inline CalculationOutcome solvedProblem(const char* growth, const char* n0, const char* nt, const char* t,
                                        int mode, std::shared_ptr<const TextCatalogue> texts = nullptr) {
    const auto text = [](const char* value) {
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    return solve(CalculationRequest{static_cast<GrowthMode>(mode),
                                    {{{text(growth), "arpTextField"},
                                      {text(n0), "n0TextField"},
                                      {text(nt), "nTTextField"},
                                      {text(t), "tTextField"}}},
                                    std::move(texts)});
}

} // namespace egd::testing
