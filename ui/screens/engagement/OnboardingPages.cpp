/*
 * Defines the two onboarding sequences as picture and description-key pairs, and fills the app's
 * name into a looked-up description.
 */
#include "OnboardingPages.h"

namespace egd {

namespace {

// Each pair becomes a page whose title and text stay empty; the picture name and the key are read
// as Latin-1.
QList<OnboardingPage> pages(std::initializer_list<std::pair<const char*, const char*>> pictureAndKey) {
    QList<OnboardingPage> list;
    for (const auto& [picture, key] : pictureAndKey)
        list.append({QString(), QString::fromLatin1(picture), QString(), QString::fromLatin1(key)});
    return list;
}

} // namespace

QList<OnboardingPage> mainOnboardingPages() {
    return pages({{"main_onboarding_1", "onboardingA"},
                  {"single_onboarding_2", "onboardingB"},
                  {"single_onboarding_3", "onboardingC"},
                  {"single_onboarding_4", "onboardingD"},
                  {"main_onboarding_4", "onboardingE"}});
}

QList<OnboardingPage> youtubeOnboardingPages() {
    return pages({{"onboarding_youtube_1", "onboardingYoutube1"},
                  {"onboarding_youtube_2", "onboardingYoutube2"},
                  {"onboarding_youtube_3", "onboardingYoutube3"},
                  {"onboarding_youtube_4", "onboardingYoutube4"},
                  {"onboarding_youtube_5", "onboardingYoutube5"}});
}

QString insertAppName(QString description, const QString& displayTitle) {
    // Replaces every occurrence in the local copy; a description without the placeholder comes
    // back unchanged.
    return description.replace(QStringLiteral("§appname"), displayTitle);
}

} // namespace egd
