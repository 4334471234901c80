#include "Command.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#ifndef EGD_VERSION
#define EGD_VERSION "0.0.0"
#endif

namespace egd::cli {
std::vector<Command>& commands() {
    static std::vector<Command> all;
    return all;
}
} // namespace egd::cli

namespace {
void printUsage(std::ostream& out) {
    out << "usage: egd <command> [options]\n\ncommands:\n";
    auto list = egd::cli::commands();
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.name < b.name; });
    for (const auto& c : list)
        out << "  " << c.name << std::string(c.name.size() < 10 ? 10 - c.name.size() : 1, ' ') << c.summary
            << "\n";
    out << "\nRun 'egd <command> --help' for a command's options.\n";
}
} // namespace

int main(int argc, char** argv) {
    using namespace egd::cli;
    if (argc < 2) {
        std::cerr << "egd: missing command (try 'egd --help')\n";
        return kExitUsage;
    }
    const char* name = argv[1];
    if (!std::strcmp(name, "--help") || !std::strcmp(name, "-h") || !std::strcmp(name, "help")) {
        printUsage(std::cout);
        return kExitOk;
    }
    if (!std::strcmp(name, "--version")) {
        std::cout << "egd " << EGD_VERSION << "\n";
        return kExitOk;
    }
    for (const auto& c : commands())
        if (c.name == name)
            return c.run(argc - 1, argv + 1);
    std::cerr << "egd: unknown command '" << name << "' (try 'egd --help')\n";
    return kExitUsage;
}
