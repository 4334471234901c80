#pragma once

namespace egd {

// The desktop app from its command line to its exit status: --help and --version, the scene
// graph's choice, one window per settings file, the start-up, the event loop, and the settings
// and history left complete.
int runApp(int argc, char* argv[]);

} // namespace egd
