#pragma once
// Starts a program that lives in the same folder as this one (egd hands work to egd-render,
// egd-render hands PDF to egd-qt).
#include <string>
#include <vector>

namespace egd::cli {

inline constexpr int kExitUnavailable = 69; // the sibling program could not be started

std::string siblingPath(const char* name);
// Replaces this process by the sibling with these arguments; returns only when that fails,
// with kExitUnavailable after one line on standard error.
int execSibling(const char* name, char** argv);
// Runs the sibling to its end with `input` on its standard input; returns its exit code and what
// it wrote on standard error.
int runSibling(const char* name, const std::vector<std::string>& arguments, std::string& errorText,
               const std::string& input = {});

} // namespace egd::cli
