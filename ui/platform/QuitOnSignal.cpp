/*
 * Routes chosen POSIX signals into the Qt event loop through a self-pipe: the handler writes a
 * byte to the write end, a socket notifier on the read end wakes the loop, and quit() drains the
 * pipe and asks the application to quit. The pipe is process-wide, so only the first instance
 * installs anything.
 */
#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace egd {

namespace {
// Read and write ends of that pipe, shared by the handler and quit(); -1 until created.
int wakePipe[2] = {-1, -1};
} // namespace

QuitOnSignal::QuitOnSignal(std::initializer_list<int> signalNumbers, QObject* parent) : QObject(parent) {
    // A later instance finds the pipe open and stops here; non-blocking ends keep the handler from
    // stalling on a full pipe.
    if (wakePipe[0] >= 0 || ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "Quit on signals: no pipe; signals end the app without its quit path";
        return;
    }
    m_notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignal::quit);
    for (int signalNumber : signalNumbers) {
        struct sigaction action {};
        action.sa_handler = &QuitOnSignal::handle;
        sigemptyset(&action.sa_mask);
        // System calls interrupted by the signal are restarted instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        if (::sigaction(signalNumber, &action, nullptr) != 0)
            qWarning() << "Quit on signals: cannot handle signal" << signalNumber;
    }
}

QuitOnSignal::~QuitOnSignal() = default;

void QuitOnSignal::handle(int) {
    // Only what is safe in a signal handler: one write to the pipe, errno left as it was.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

void QuitOnSignal::quit() {
    char bytes[16];
    // Empties the pipe so the notifier stops firing for bytes already seen; the non-blocking read
    // returns -1 once nothing is left.
    while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
    qInfo() << "Quit on signal: ending the app as if its window had been closed";
    QCoreApplication::quit();
}

} // namespace egd
