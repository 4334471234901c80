#include "DeveloperOptions.h"

#include "OverlayController.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace egd {

DeveloperOptions::DeveloperOptions(const QStringList& arguments, QObject* parent) : QObject(parent)
{
    exitAfterFirstFrame_ = arguments.contains(QStringLiteral("--exit-after-first-frame"));
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        const QString& value = arguments.at(i + 1);
        if (option == QLatin1String("--screenshot")) {
            fileName_ = value;
        } else if (option == QLatin1String("--size")) {
            const QStringList parts = value.split(QLatin1Char('x'));
            const int width = parts.value(0).toInt();
            const int height = parts.value(1).toInt();
            if (parts.size() == 2 && width > 0 && height > 0 && width <= 8192 && height <= 8192)
                size_ = QSize(width, height);
        } else if (option == QLatin1String("--page")) {
            page_ = value.toInt();
        } else if (option == QLatin1String("--manual")) {
            manualImage_ = value;
        }
    }
}

void DeveloperOptions::takeWhenReady(QQuickWindow* window, int delayMs)
{
    if (!window || !isRequested())
        return;
    if (exitAfterFirstFrame_) {
        connect(window, &QQuickWindow::frameSwapped, this, [] {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }, Qt::SingleShotConnection);
        return;
    }
    if (size_.isValid())
        window->resize(size_);
    if (!manualImage_.isEmpty())
        OverlayController::shared().showManual(manualImage_);
    QTimer::singleShot(delayMs, window, [this, window] {
        const QImage image = window->grabWindow();
        const bool saved = !image.isNull() && image.save(fileName_);
        if (!saved)
            qWarning("screenshot: could not save %s", qPrintable(fileName_));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace egd
