// `egd-qt`: egd's commands and those that draw with Qt (render to PDF, solve --image and --pdf).
#include "CommandLine.h"

int main(int argc, char** argv) {
    return egd::cli::runCommandLine(argc, argv);
}
