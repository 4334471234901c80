#pragma once
#include <QQuickImageProvider>

namespace egd {

// Serves the app's bitmap pictures, ":/images/<name>.png", as "image://picture/<name>": at
// twice the size ("<name>@2x.png") when the screen has more than one pixel per point, and in the
// app's language (":/images/<language>/<name>.png") where the picture has words. A
// picture asked for in advance is decoded on a thread of its own, so that the first screen
// finds it ready instead of decoding it while it is built.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Starts decoding the picture `name` for the primary screen; false for a name that is not
    // a plain picture name. Call on the UI thread.
    static bool decodeAhead(const QString& name);
    // The picture as requestImage gives it, decoded here; a null image for unknown names.
    static QImage decode(const QString& name, qreal devicePixelRatio);
    // The language whose pictures are served ("en": the pictures at the folder's top). Set at
    // start, before the first picture is asked for.
    static void setLanguage(const QString& languageCode);
    // The resource path of a picture file ("egd_info.svg") in the language, or the English one.
    static QString localizedPath(const QString& fileName);
};

} // namespace egd
