#pragma once
// The command line of egd, egd-qt and egd-render: --help, --version, the sub-commands registered
// in the program (Command.h), and those handed over unchanged to a sibling program.
#include <span>
#include <string_view>

namespace egd::cli {

// A command served by another program in the same folder. `when` tells from the arguments
// (argv[1] is the command's name) whether this call is handed over; none: every call is. A
// handover whose program is not installed beside this one is left to this program.
struct Handover {
    std::string_view name;
    std::string_view summary; // for --help when this program has no command of that name
    const char* program;
    bool (*when)(int argc, char** argv) = nullptr;
};

// Runs the command line; returns the exit code.
int runCommandLine(int argc, char** argv, std::span<const Handover> handovers = {});

} // namespace egd::cli
