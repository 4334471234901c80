// `egd`: the core's commands in a program that starts in a few milliseconds. What needs fonts or
// Qt is handed to the sibling programs: render to egd-render (which hands PDF on to egd-qt), the
// share image and the printed solution to egd-qt.
#include "CommandLine.h"

#include <string_view>

namespace {

bool drawsSolution(int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--image" || arg.starts_with("--image=") || arg == "--pdf" || arg.starts_with("--pdf="))
            return true;
    }
    return false;
}

constexpr egd::cli::Handover kHandovers[] = {
    {"render", "typeset a LaTeX formula into PNG, SVG or PDF", "egd-render"},
    {"solve", "", "egd-qt", drawsSolution},
};

} // namespace

int main(int argc, char** argv) {
    return egd::cli::runCommandLine(argc, argv, kHandovers);
}
