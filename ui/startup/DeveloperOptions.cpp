/*
 * Reads the developer options from the command line and acts on the opened window. The constructor
 * parses flags and option-value pairs, and usage() gives the help text. walkThroughWhenReady
 * handles first-frame reporting and the scripted walk-through. takeWhenReady handles
 * exit-after-first-frame and the screenshot. Reporting the first frame turns takeWhenReady into a
 * no-op, so the two paths never both act on one window.
 */
#include "DeveloperOptions.h"

#include "AppStartup.h"
#include "CalculateController.h"
#include "InputField.h"
#include "Navigator.h"
#include "OverlayController.h"
#include "PageContainer.h"
#include "ScreenStack.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace egd {

DeveloperOptions::DeveloperOptions(const QStringList& arguments, QObject* parent) : QObject(parent) {
    m_exitAfterFirstFrame = arguments.contains(QStringLiteral("--exit-after-first-frame"));
    m_walkThrough = arguments.contains(QStringLiteral("--walk-through"));
    // A walk-through prints "first-frame" too, so it implies reporting.
    m_reportFirstFrame = m_walkThrough || arguments.contains(QStringLiteral("--report-first-frame"));
    // Starts at 1 to skip the program name and stops one short of the end, so an option given last
    // without a value is ignored; a repeated option keeps its last value.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        const QString& value = arguments.at(i + 1);
        if (option == QLatin1String("--screenshot")) {
            m_fileName = value;
        } else if (option == QLatin1String("--size")) {
            // "800x600" gives QSize(800, 600); "800x" (height 0), "1x2x3" (three parts) or a side
            // above 8192 leaves the size unset, as toInt gives 0 for non-numbers.
            const QStringList parts = value.split(QLatin1Char('x'));
            const int width = parts.value(0).toInt();
            const int height = parts.value(1).toInt();
            if (parts.size() == 2 && width > 0 && height > 0 && width <= 8192 && height <= 8192)
                m_size = QSize(width, height);
        } else if (option == QLatin1String("--page")) {
            // A value that is not a number gives page 0.
            m_page = value.toInt();
        } else if (option == QLatin1String("--manual")) {
            m_manualImage = value;
        }
    }
}

QString DeveloperOptions::usage() {
    return QStringLiteral(
        "Usage: egd-app [OPTION...]\n"
        "Calculator for exponential growth and decay: type three of N0, N(t), t and the growth,\n"
        "get the fourth with numbered steps and the growth curve.\n"
        "\n"
        "Options:\n"
        "  --help                    print this help and exit\n"
        "  --version                 print the version and exit\n"
        "  --screenshot FILE         draw the window once it has settled, save it as FILE and exit\n"
        "  --size WxH                with --screenshot: the window's size in pixels\n"
        "  --page N                  with --screenshot: show page N (0 input, 1 solution)\n"
        "  --manual IMAGE            with --screenshot: open the manual sheet with IMAGE\n"
        "  --scene-graph software|opengl  draw with the software renderer or with OpenGL\n"
        "                            (default: software where OpenGL would run on the CPU)\n"
        "  --exit-after-first-frame  print \"first-frame\" when the first frame is shown and exit\n"
        "  --report-first-frame      print \"first-frame\" when the first frame is shown\n"
        "  --walk-through            with --report-first-frame: solve a problem, open the history\n"
        "                            and print \"walk-through-done\"\n"
        "\n"
        "A second launch brings the running window forward instead of opening another one.\n"
        "The history and settings are kept in $XDG_CONFIG_HOME/egd/egd-app/.\n");
}

namespace {

// Flushed on every line so that a process reading the pipe sees each marker at once.
void writeLine(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

void DeveloperOptions::walkThroughWhenReady(QQuickWindow* window, Navigator& navigator) {
    if (!window || !m_reportFirstFrame)
        return;
    const bool walk = m_walkThrough;
    // Queued and single-shot, so the markers and the walk-through run once, on this object's
    // thread, after the first frame.
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, walk, &navigator] {
            writeLine("first-frame");
            if (!walk)
                return;
            // 1,000 growing by 5 % for 10 periods: four steps and the chart, which shows after
            // its delay; then the history in place of the pages.
            QTimer::singleShot(500, this, [this, &navigator] {
                auto* screen = qobject_cast<CalculateController*>(
                    navigator.screenStack()->pageContainer()->calculateController());
                // The page container's controller may not be a CalculateController; the failure is
                // printed instead of a done marker.
                if (!screen) {
                    writeLine("walk-through-failed");
                    return;
                }
                screen->setMode(2);
                screen->n0TextField()->setText(QStringLiteral("1000"));
                screen->arpTextField()->setText(QStringLiteral("5"));
                screen->tTextField()->setText(QStringLiteral("10"));
                // The fourth field is emptied so that it is the one calculated.
                screen->nTTextField()->setText(QString());
                screen->updateFields();
                screen->calculate();
                // The history opens 1.5 s after the calculation, and the done marker follows 1 s
                // later.
                QTimer::singleShot(1500, this, [this, &navigator] {
                    navigator.showHistory();
                    QTimer::singleShot(1000, this, [] { writeLine("walk-through-done"); });
                });
            });
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void DeveloperOptions::takeWhenReady(QQuickWindow* window, int delayMs) {
    takeWhenReady(window, nullptr, delayMs);
}

void DeveloperOptions::takeWhenReady(QQuickWindow* window, const AppStartup* startup, int delayMs) {
    if (!window || !isRequested())
        return;
    // First-frame reporting is left to walkThroughWhenReady, so it takes precedence over a
    // screenshot or an early exit.
    if (m_reportFirstFrame)
        return;
    // Exits with status 0 at the first frame, before any size or manual sheet is applied.
    if (m_exitAfterFirstFrame) {
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [] {
                std::fputs("first-frame\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::SingleShotConnection);
        return;
    }
    if (m_size.isValid())
        window->resize(m_size);
    if (!m_manualImage.isEmpty())
        OverlayController::shared().showManual(m_manualImage);
    // The delay lets the sheets and alerts that start-up put up finish their transitions.
    const auto take = [this, window, delayMs] {
        // The timer is parented to the window, so it is dropped if the window goes first.
        QTimer::singleShot(delayMs, window, [this, window] {
            const QImage image = window->grabWindow();
            // Exit status 1 when the grab is empty or the file could not be written.
            const bool saved = !image.isNull() && image.save(m_fileName);
            if (!saved)
                qWarning("screenshot: could not save %s", qPrintable(m_fileName));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    };
    // Without a start-up, or once it has settled, the delay starts now; otherwise it starts at the
    // first settledChanged.
    if (!startup || startup->isSettled())
        take();
    else
        connect(startup, &AppStartup::settledChanged, window, take, Qt::SingleShotConnection);
}

} // namespace egd
