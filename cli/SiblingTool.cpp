/*
 * Locates a helper program beside the running executable, or in a helper folder relative to it,
 * and starts it. siblingPath finds this executable through /proc/self/exe and hands its folder to
 * findSibling, which picks the path. execSibling replaces the current process with that program.
 * runSibling starts it as a child with standard output on /dev/null, collects its standard error
 * through a pipe and waits for its exit code.
 */
#include "SiblingTool.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

#ifndef EGD_HELPER_DIR
#define EGD_HELPER_DIR "../libexec/egd"
#endif

namespace egd::cli {

std::string findSibling(const std::string& selfDir, const std::string& helperDir, const char* name) {
    const std::string beside = selfDir + "/" + name;
    if (access(beside.c_str(), X_OK) == 0 || helperDir.empty())
        return beside;
    const std::string helper =
        (helperDir.front() == '/' ? helperDir : selfDir + "/" + helperDir) + "/" + name;
    return access(helper.c_str(), X_OK) == 0 ? helper : beside;
}

std::string siblingPath(const char* name) {
    char self[PATH_MAX];
    // readlink does not terminate the buffer, so only `length` bytes are used. If it fails the
    // path is empty, no slash is found and '.' serves as the executable's folder.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path = length > 0 ? std::string(self, static_cast<size_t>(length)) : std::string();
    const auto slash = path.rfind('/');
    return findSibling(slash == std::string::npos ? std::string(".") : path.substr(0, slash), EGD_HELPER_DIR,
                       name);
}

int execSibling(const char* name, char** argv) {
    const std::string path = siblingPath(name);
    execv(path.c_str(), argv);
    std::cerr << "egd: cannot start " << path << ": " << std::strerror(errno) << "\n";
    return kExitUnavailable;
}

int runSibling(const char* name, const std::vector<std::string>& arguments, std::string& errorText) {
    const std::string path = siblingPath(name);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(name));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        errorText = std::string("cannot start ") + path + ": " + std::strerror(errno);
        return kExitUnavailable;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that read sees end of file once the child closes its
    // standard error.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        errorText = std::string("cannot start ") + path + ": " + std::strerror(spawned);
        return kExitUnavailable;
    }
    char buffer[4096];
    ssize_t n;
    // Reading goes on past the cap so the child never blocks on a full pipe. The text stops
    // growing once it holds 65536 bytes, overshooting by at most one 4096-byte read.
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0 && errorText.size() < 65536)
            errorText.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal reports kExitUnavailable rather than an exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kExitUnavailable;
}

} // namespace egd::cli
