// One line of `egd solve --batch`: the JSON reader, the line's problem, its calculation and the
// JSON object written back.
#include "BatchLine.h"
#include "SolveOutput.h"
#include "solver/Solve.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::string out;
    if (const auto request = egd::cli::readBatchLine(line, out))
        egd::cli::appendJson(out, egd::solve(*request));
    return 0;
}
