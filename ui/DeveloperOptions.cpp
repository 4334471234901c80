/*
 * Reads command-line options for headless runs and acts on them once the window exists. The
 * constructor records the options, and takeWhenReady either quits after the first rendered frame
 * or resizes the window, optionally opens a manual sheet, waits for start-up to settle plus a
 * delay, grabs the window into the named file and exits with 0 on success or 1 on failure.
 */
#include "DeveloperOptions.h"

#include "AppStartup.h"
#include "OverlayController.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace egd {

DeveloperOptions::DeveloperOptions(const QStringList& arguments, QObject* parent) : QObject(parent) {
    m_exitAfterFirstFrame = arguments.contains(QStringLiteral("--exit-after-first-frame"));
    // Starts at 1 to skip the program name; an option that is the last argument has no value and
    // is ignored.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        const QString& value = arguments.at(i + 1);
        if (option == QLatin1String("--screenshot")) {
            m_fileName = value;
        } else if (option == QLatin1String("--size")) {
            const QStringList parts = value.split(QLatin1Char('x'));
            const int width = parts.value(0).toInt();
            const int height = parts.value(1).toInt();
            // "1280x800" splits into 1280 and 800 and is accepted; a missing part, zero, a
            // negative size or a side above 8192 leaves the size invalid, so the window is not
            // resized.
            if (parts.size() == 2 && width > 0 && height > 0 && width <= 8192 && height <= 8192)
                m_size = QSize(width, height);
        } else if (option == QLatin1String("--page")) {
            // A non-numeric value gives 0.
            m_page = value.toInt();
        } else if (option == QLatin1String("--manual")) {
            m_manualImage = value;
        }
    }
}

void DeveloperOptions::takeWhenReady(QQuickWindow* window, int delayMs) {
    takeWhenReady(window, nullptr, delayMs);
}

void DeveloperOptions::takeWhenReady(QQuickWindow* window, const AppStartup* startup, int delayMs) {
    if (!window || !isRequested())
        return;
    // This mode takes precedence over the screenshot: no resize, no manual sheet, no capture.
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
        // The window is the timer's context, so a window destroyed during the delay cancels the
        // capture.
        QTimer::singleShot(delayMs, window, [this, window] {
            const QImage image = window->grabWindow();
            const bool saved = !image.isNull() && image.save(m_fileName);
            if (!saved)
                qWarning("screenshot: could not save %s", qPrintable(m_fileName));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    };
    // Without a start-up object, or once it has settled, the delay starts now; otherwise it starts
    // on the first settledChanged.
    if (!startup || startup->isSettled())
        take();
    else
        connect(startup, &AppStartup::settledChanged, window, take, Qt::SingleShotConnection);
}

} // namespace egd
