#pragma once
// The Qt application that egd-qt's drawing sub-commands run in: the chart draws through the
// widget layer, so they need a QApplication, on the offscreen platform when there is no display.
#include <functional>

namespace egd::cli {

// Runs `work` inside a QApplication and returns its exit code.
int runWithQtApplication(const std::function<int()>& work);

} // namespace egd::cli
