#pragma once
// Sub-commands of the `egd` tool register themselves here, one file per command.
#include <string>
#include <vector>

namespace egd::cli {

// Exit codes shared by every sub-command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitInputError = 2;
inline constexpr int kExitIncomplete = 3; // egd render: part of the formula could not be read
inline constexpr int kExitUsage = 64;

using CommandFn = int (*)(int argc, char** argv); // argv[0] is the sub-command's name

struct Command {
    std::string name;
    std::string summary;
    CommandFn run;
};

std::vector<Command>& commands();

// A static instance of this in a command's .cpp file registers that command.
struct CommandRegistration {
    CommandRegistration(std::string name, std::string summary, CommandFn run) {
        commands().push_back({std::move(name), std::move(summary), run});
    }
};

} // namespace egd::cli
