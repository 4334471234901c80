#pragma once
#include <QObject>
#include <QSize>
#include <QString>

class QQuickWindow;

namespace egd {

// `egd-app --screenshot FILE [--size WxH] [--page N] [--manual IMAGE]`: renders the window once it has settled,
// saves it as an image and quits. For looking at the screens without a display.
class ScreenshotTaker : public QObject {
    Q_OBJECT

public:
    // Reads the options; isRequested() is false when --screenshot is absent.
    explicit ScreenshotTaker(const QStringList& arguments, QObject* parent = nullptr);

    bool isRequested() const { return !fileName_.isEmpty(); }
    QSize size() const { return size_; }
    int page() const { return page_; }
    // The manual sheet to open over the screen, if any.
    QString manualImage() const { return manualImage_; }

    // Resizes the window and, after delayMs, saves it and quits the application.
    void takeWhenReady(QQuickWindow* window, int delayMs = 600);

private:
    QString fileName_;
    QSize size_;
    int page_ = -1;
    QString manualImage_;
};

} // namespace egd
