// Field texts, as typed, through a whole calculation in every growth mode: the input reader, the
// solver and its steps, the chart and the cleaned summary. The input is up to four texts, one a
// line: growth, N0, N(t) and t; a missing line is an empty field.
#include "output/LatexWriter.h"
#include "solver/Solve.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace egd;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    CalculationRequest request;
    static constexpr const char* kIds[] = {"arpTextField", "n0TextField", "nTTextField", "tTextField"};
    for (std::size_t i = 0; i < request.fields.size(); ++i) {
        request.fields[i].id = kIds[i];
        if (input.empty())
            continue;
        const std::size_t end = input.find('\n');
        request.fields[i].text = std::string(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    for (int mode = 0; mode <= 2; ++mode) {
        request.mode = *growthModeFromNumber(mode);
        const CalculationOutcome outcome = solve(request);
        if (outcome.latexString)
            LatexWriter::cleanLatex(*outcome.latexString);
    }
    return 0;
}
