#pragma once
#include <QQuickImageProvider>

namespace egd {

// Draws one of the app's monochrome pictures (":/images/<name>.svg") in a single colour, for
// buttons that tint their icon: "image://tinted/<name>/<rrggbb or aarrggbb>". Unknown names and
// colours give an empty image.
class TintedIconProvider : public QQuickImageProvider {
public:
    TintedIconProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace egd
