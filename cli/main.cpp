#include "Command.h"
#include "VersionText.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string_view>

#if defined(EGD_HAVE_QT_TOOL) && !defined(EGD_QT_TOOL)
#include "SiblingTool.h"
#endif

namespace egd::cli {
std::vector<Command>& commands() {
    static std::vector<Command> all;
    return all;
}
} // namespace egd::cli

namespace {

#if defined(EGD_HAVE_QT_TOOL) && !defined(EGD_QT_TOOL)
// Commands served by sibling tools, so that `egd` stays free of fonts and Qt and a one-shot solve
// starts fast: render by the Qt-free egd-render (which hands PDF on to egd-qt), the solve image
// and the solution PDF by egd-qt, which links Qt.
const egd::cli::Command kForwarded[] = {
    {"render", "typeset a LaTeX formula into PNG, SVG or PDF", nullptr},
};

// The sibling program that serves this call, or null for egd itself.
const char* siblingFor(int argc, char** argv) {
    const std::string_view name = argv[1];
    if (name == "render")
        return "egd-render";
    if (name != "solve")
        return nullptr;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--image" || arg.starts_with("--image=") || arg == "--pdf" || arg.starts_with("--pdf="))
            return "egd-qt";
    }
    return nullptr;
}

#endif

void printUsage(std::ostream& out) {
    out << "usage: egd <command> [options]\n\ncommands:\n";
    auto list = egd::cli::commands();
#if defined(EGD_HAVE_QT_TOOL) && !defined(EGD_QT_TOOL)
    list.insert(list.end(), std::begin(kForwarded), std::end(kForwarded));
#endif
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
        std::cout << kVersionText;
        return kExitOk;
    }
#if defined(EGD_HAVE_QT_TOOL) && !defined(EGD_QT_TOOL)
    if (const char* sibling = siblingFor(argc, argv))
        return execSibling(sibling, argv);
#endif
    for (const auto& c : commands())
        if (c.name == name)
            return c.run(argc - 1, argv + 1);
    std::cerr << "egd: unknown command '" << name << "' (try 'egd --help')\n";
    return kExitUsage;
}
