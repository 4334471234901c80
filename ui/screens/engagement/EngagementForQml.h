#pragma once
// QML's view of the onboarding presenter and the rating prompt, one per process like the
// instances in SharedInstancesForQml.h and for the same reason.
#include "OnboardingPresenter.h"
#include "RatingPrompt.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

namespace egd {

struct OnboardingPresenterForQml {
    Q_GADGET
    QML_FOREIGN(egd::OnboardingPresenter)
    QML_NAMED_ELEMENT(OnboardingPresenter)
    QML_SINGLETON

public:
    static OnboardingPresenter* create(QQmlEngine*, QJSEngine*);
};

struct RatingPromptForQml {
    Q_GADGET
    QML_FOREIGN(egd::RatingPrompt)
    QML_NAMED_ELEMENT(RatingPrompt)
    QML_SINGLETON

public:
    static RatingPrompt* create(QQmlEngine*, QJSEngine*);
};

} // namespace egd
