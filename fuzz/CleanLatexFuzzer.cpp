// The cleaning of step LaTeX for display and the history summary: any text in, and cleaning the
// result again changes nothing.
#include "output/LatexWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string once = egd::LatexWriter::cleanLatex(text);
    if (egd::LatexWriter::cleanLatex(once) != once)
        std::abort();
    return 0;
}
