/*
 * Dispatches the egd command line. argv[1] is checked for help and version first, then against the
 * handovers in their given order, then against the commands registered in this program. A handover
 * whose condition holds and whose program is installed replaces the process; otherwise dispatch
 * falls through to a local command of that name. A registered command runs with argv shifted by
 * one, so its argv[0] is its own name.
 */
#include "CommandLine.h"

#include "Command.h"
#include "SiblingTool.h"
#include "VersionText.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace egd::cli {
// A function-local static is built on first call, so registrations made by static objects in other
// files find it ready whatever their initialisation order.
std::vector<Command>& commands() {
    static std::vector<Command> all;
    return all;
}

namespace {

bool installed(const Handover& handover) {
    return access(siblingPath(handover.program).c_str(), X_OK) == 0;
}

bool isCommand(std::string_view name) {
    return std::any_of(commands().begin(), commands().end(),
                       [name](const Command& c) { return c.name == name; });
}

void printUsage(std::ostream& out, std::span<const Handover> handovers) {
    out << "usage: egd <command> [options]\n\ncommands:\n";
    std::vector<std::pair<std::string, std::string>> list;
    for (const auto& c : commands())
        list.emplace_back(c.name, c.summary);
    for (const auto& h : handovers)
        if (!isCommand(h.name) && installed(h))
            list.emplace_back(h.name, h.summary);
    std::sort(list.begin(), list.end());
    for (const auto& [name, summary] : list)
        out << "  " << name << std::string(name.size() < 10 ? 10 - name.size() : 1, ' ') << summary << "\n";
    out << "\nRun 'egd <command> --help' for a command's options.\n";
}

} // namespace

int runCommandLine(int argc, char** argv, std::span<const Handover> handovers) {
    if (argc < 2) {
        std::cerr << "egd: missing command (try 'egd --help')\n";
        return kExitUsage;
    }
    const char* name = argv[1];
    if (!std::strcmp(name, "--help") || !std::strcmp(name, "-h") || !std::strcmp(name, "help")) {
        printUsage(std::cout, handovers);
        return kExitOk;
    }
    if (!std::strcmp(name, "--version")) {
        std::cout << kVersionText;
        return kExitOk;
    }
    for (const auto& h : handovers)
        if (h.name == name && (!h.when || h.when(argc, argv)) && installed(h))
            return execSibling(h.program, argv);
    for (const auto& c : commands())
        if (c.name == name)
            return c.run(argc - 1, argv + 1);
    std::cerr << "egd: unknown command '" << name << "' (try 'egd --help')\n";
    return kExitUsage;
}

} // namespace egd::cli
