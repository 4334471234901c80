#pragma once
#include "Palette.h"

#include <QByteArray>
#include <QQuickImageProvider>

namespace egd {

// Draws the onboarding pictures (":/images/<name>.svg") at the size asked for, so they stay
// sharp at any scale: "image://onboarding/<name>". The drawings use the light appearance's
// colours; in dark appearance each is swapped for its dark counterpart.
class OnboardingPictureProvider : public QQuickImageProvider {
public:
    // The appearance of the app's palette unless one is given.
    OnboardingPictureProvider();
    explicit OnboardingPictureProvider(Appearance appearance);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The SVG text of `name` in `appearance`; empty for an unknown or unsafe name.
    static QByteArray svgText(const QString& name, Appearance appearance);

private:
    bool m_followPalette = true;
    Appearance m_appearance = Appearance::light;
};

} // namespace egd
