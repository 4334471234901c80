#pragma once
#include <QObject>
#include <QSize>
#include <QString>

class QQuickWindow;

namespace egd {

// Options for looking at and timing the app without a display:
// `--screenshot FILE [--size WxH] [--page N] [--manual IMAGE]` renders the window once it has
// settled, saves it as an image and quits; `--exit-after-first-frame` writes "first-frame" to
// standard output when the window has rendered its first frame and quits.
class DeveloperOptions : public QObject {
    Q_OBJECT

public:
    // Reads the options; isRequested() is false when --screenshot is absent.
    explicit DeveloperOptions(const QStringList& arguments, QObject* parent = nullptr);

    bool isRequested() const { return !fileName_.isEmpty() || exitAfterFirstFrame_; }
    QSize size() const { return size_; }
    int page() const { return page_; }
    // The manual sheet to open over the screen, if any.
    QString manualImage() const { return manualImage_; }

    // Resizes the window and, after delayMs, saves it and quits the application; or quits after
    // the first frame.
    void takeWhenReady(QQuickWindow* window, int delayMs = 600);

private:
    QString fileName_;
    QSize size_;
    int page_ = -1;
    QString manualImage_;
    bool exitAfterFirstFrame_ = false;
};

} // namespace egd
