#pragma once
#include <QQuickImageProvider>

namespace egd {

// Serves the app's SVG pictures drawn at the requested size in either appearance, as
// "image://themed/<name>/light" or "image://themed/<name>/dark" (see darkPictureSvg).
class ThemedPictureProvider : public QQuickImageProvider {
public:
    ThemedPictureProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace egd
