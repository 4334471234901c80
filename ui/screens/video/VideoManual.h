#pragma once
#include <QObject>

namespace egd {

// Where the video row asks for the video manual (the onboarding pages about the videos). The
// row only asks; the shared instance hands the request to the onboarding presenter, a fresh one
// (in tests) only signals videoManualRequested().
class VideoManual : public QObject {
    Q_OBJECT
public:
    static VideoManual& shared();
    using QObject::QObject;

    void show() { emit videoManualRequested(); }

signals:
    void videoManualRequested();
};

} // namespace egd
