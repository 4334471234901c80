#include "VideoManual.h"

#include "OnboardingPresenter.h"

namespace egd {

VideoManual& VideoManual::shared() {
    // The app's video manual is the onboarding sequence about the videos.
    static VideoManual* manual = [] {
        auto* created = new VideoManual;
        QObject::connect(created, &VideoManual::videoManualRequested, &OnboardingPresenter::shared(),
                         [] { OnboardingPresenter::shared().showVideoManual(); });
        return created;
    }();
    return *manual;
}

} // namespace egd
