/*
 * Hands QML the process-wide onboarding presenter and rating prompt, marking each as owned by C++
 * so the JavaScript engine never deletes the singleton.
 */
#include "EngagementForQml.h"

#include <QJSEngine>

namespace egd {

OnboardingPresenter* OnboardingPresenterForQml::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&OnboardingPresenter::shared(), QJSEngine::CppOwnership);
    return &OnboardingPresenter::shared();
}

RatingPrompt* RatingPromptForQml::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&RatingPrompt::shared(), QJSEngine::CppOwnership);
    return &RatingPrompt::shared();
}

} // namespace egd
