/*
 * Finds a helper program beside the running executable or in its helper folder. It then either
 * replaces this process with it (execSibling) or runs it as a child (runSibling). runSibling feeds
 * `input` to the child's standard input and collects its standard error over two pipes, polled
 * together in one loop, while the child's standard output goes to /dev/null. It then waits for the
 * child and returns its exit status.
 */
#include "SiblingTool.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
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
    // readlink does not terminate the buffer, so only `length` bytes are kept. If it fails, no
    // slash is found and '.' is used as the folder.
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

int runSibling(const char* name, const std::vector<std::string>& arguments, std::string& errorText,
               const std::string& input) {
    const std::string path = siblingPath(name);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(name));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    int inputEnds[2];
    // Close-on-exec keeps the parent's pipe ends out of the child. The copies dup2 makes onto the
    // child's standard input and error do not carry the flag, so they survive the exec.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0 || pipe2(inputEnds, O_CLOEXEC) != 0) {
        errorText = std::string("cannot start ") + path + ": " + std::strerror(errno);
        return kExitUnavailable;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Once the parent drops its copies of the child's ends, read sees end of file when the child
    // closes its standard error.
    close(pipeEnds[1]);
    close(inputEnds[0]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        close(inputEnds[1]);
        errorText = std::string("cannot start ") + path + ": " + std::strerror(spawned);
        return kExitUnavailable;
    }
    // A child that exits before reading all input must not end this process by SIGPIPE.
    const auto pipeHandler = std::signal(SIGPIPE, SIG_IGN);
    // The input goes in while the error output comes out, so neither pipe can fill up and stall both.
    std::size_t given = 0;
    int toChild = inputEnds[1];
    // With nothing to send, the write end is closed at once so the child reads end of file
    // immediately.
    if (input.empty()) {
        close(toChild);
        toChild = -1;
    }
    for (bool open = true; open;) {
        pollfd fds[2] = {{pipeEnds[0], POLLIN, 0}, {toChild, POLLOUT, 0}};
        if (poll(fds, toChild >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // revents may report only POLLERR or POLLHUP once the child has closed its input, and that
        // closes the write end. A partial write advances `given`; the rest goes in a later round,
        // e.g. 100000 bytes may go in as 65536 and then 34464.
        if (toChild >= 0 && fds[1].revents) {
            // A child that stops reading (it failed early) ends the input; it has its message.
            const bool writable = fds[1].revents & POLLOUT;
            const ssize_t n = writable ? write(toChild, input.data() + given, input.size() - given) : -1;
            if (n > 0)
                given += static_cast<std::size_t>(n);
            if (!writable || (n < 0 && errno != EINTR) || given == input.size()) {
                close(toChild);
                toChild = -1;
            }
        }
        if (fds[0].revents) {
            char buffer[4096];
            const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
            if (n > 0 && errorText.size() < 65536)
                errorText.append(buffer, static_cast<size_t>(n));
            // The loop ends only at end of file or a read error on the error pipe, or a failed
            // poll. Text past about 65536 bytes is still read and dropped so the child never
            // stalls.
            open = n > 0 || (n < 0 && errno == EINTR);
        }
    }
    if (toChild >= 0)
        close(toChild);
    close(pipeEnds[0]);
    std::signal(SIGPIPE, pipeHandler);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal yields kExitUnavailable.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kExitUnavailable;
}

} // namespace egd::cli
