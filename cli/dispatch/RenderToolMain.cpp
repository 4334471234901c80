// `egd-render`: `egd render` from the embedded fonts, without Qt.
#include "CommandLine.h"

int main(int argc, char** argv) {
    return egd::cli::runCommandLine(argc, argv);
}
