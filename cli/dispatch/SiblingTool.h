#pragma once
// Starts a helper program of this one (egd hands work to egd-render, egd-render hands PDF to
// egd-qt). In the build tree the helpers sit beside egd; installed, they live in a folder of
// their own (EGD_HELPER_DIR, relative to egd's folder), as users do not call them directly.
#include <string>
#include <vector>

namespace egd::cli {

inline constexpr int kExitUnavailable = 69; // the sibling program could not be started

// The helper's path for a program in `selfDir`: beside it, else in `helperDir` (relative to
// `selfDir` unless absolute); beside it when neither holds it, so that an error names a place.
std::string findSibling(const std::string& selfDir, const std::string& helperDir, const char* name);
// The same for this program, with the helper folder of the installed layout.
std::string siblingPath(const char* name);
// Replaces this process by the sibling with these arguments; returns only when that fails,
// with kExitUnavailable after one line on standard error.
int execSibling(const char* name, char** argv);
// Runs the sibling to its end with `input` on its standard input; returns its exit code and what
// it wrote on standard error.
int runSibling(const char* name, const std::vector<std::string>& arguments, std::string& errorText,
               const std::string& input = {});

} // namespace egd::cli
