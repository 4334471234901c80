// The cleaning of step LaTeX for display and the history summary: any text in, and cleaning the
// result again changes nothing but one more "\;" in front of each "\color" (that replacement is
// made once per call, after the passes).
#include "output/LatexWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string withOneMoreColourSpace(const std::string& text) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\\color", from)) != std::string::npos; from = at + 6)
        out.append(text, from, at - from).append("\\;\\color");
    return out.append(text, from);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string once = egd::LatexWriter::cleanLatex(text);
    if (egd::LatexWriter::cleanLatex(once) != withOneMoreColourSpace(once))
        std::abort();
    return 0;
}
