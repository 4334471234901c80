/*
 * Entry point: passes the command line to egd::runApp and returns its exit code.
 */
#include "AppMain.h"

int main(int argc, char* argv[]) {
    return egd::runApp(argc, argv);
}
