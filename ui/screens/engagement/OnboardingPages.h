#pragma once
#include <QList>
#include <QString>

namespace egd {

// One page of an onboarding sequence as defined: the title and the further text stay empty on
// every page of the app; the picture is one of the app's images; the description is a text key.
struct OnboardingPage {
    QString title;
    QString imageName;
    QString text;
    QString descriptionKey;
};

// The introduction shown at first start and from the menu.
QList<OnboardingPage> mainOnboardingPages();
// The video manual, shown after the video consent and from the video row.
QList<OnboardingPage> youtubeOnboardingPages();

// Every "§appname" in `description` becomes `displayTitle`. The quotation marks around the name
// belong to the language (“…”, „…“, « … », 「…」), so each string table writes them itself.
QString insertAppName(QString description, const QString& displayTitle);

} // namespace egd
