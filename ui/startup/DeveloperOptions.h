#pragma once
#include <QObject>
#include <QSize>
#include <QString>

class QQuickWindow;

namespace egd {

class AppStartup;
class Navigator;

// Options for looking at, timing and weighing the app:
// `--screenshot FILE [--size WxH] [--page N] [--manual IMAGE]` renders the window once the
// start-up sequence has settled (on a first start: the introduction under the privacy notice),
// saves it as an image and quits; `--exit-after-first-frame` writes "first-frame" to
// standard output when the window has rendered its first frame and quits;
// `--report-first-frame` writes the same line and keeps running; `--walk-through` then also
// calculates a growth (the solution page with its chart), opens the history and writes
// "walk-through-done" once that is on screen. (`--scene-graph` is read by SceneGraphBackend.)
class DeveloperOptions : public QObject {
    Q_OBJECT

public:
    // Reads the options; isRequested() is false when --screenshot is absent.
    explicit DeveloperOptions(const QStringList& arguments, QObject* parent = nullptr);

    // The app's command-line options as `--help` prints them (also the source of its man page).
    static QString usage();

    bool isRequested() const {
        return !m_fileName.isEmpty() || m_exitAfterFirstFrame || m_reportFirstFrame || m_walkThrough;
    }
    QSize size() const { return m_size; }
    int page() const { return m_page; }
    // The manual sheet to open over the screen, if any.
    QString manualImage() const { return m_manualImage; }

    // Resizes the window and, delayMs after `startup` (when given) has settled, saves it and
    // quits the application; or quits after the first frame.
    void takeWhenReady(QQuickWindow* window, int delayMs = 600);
    void takeWhenReady(QQuickWindow* window, const AppStartup* startup, int delayMs = 600);
    // The report of the first frame and the walk-through over `navigator`'s screens.
    void walkThroughWhenReady(QQuickWindow* window, Navigator& navigator);

private:
    QString m_fileName;
    QSize m_size;
    int m_page = -1;
    QString m_manualImage;
    bool m_exitAfterFirstFrame = false;
    bool m_reportFirstFrame = false;
    bool m_walkThrough = false;
};

} // namespace egd
