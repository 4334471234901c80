/*
 * Serves PNG pictures from resources by plain name, choosing the language folder and the @2x file
 * where they exist. decodeAhead starts a decode on its own thread and stores its shared_future in
 * a static hash keyed by name. requestImage uses that future when there is one and otherwise
 * decodes on the spot, then scales the image to the requested size. One mutex guards both the hash
 * and the language string.
 */
#include "PictureProvider.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>
#include <QScreen>

#include <future>
#include <mutex>

namespace egd {

namespace {

// Guards decodedAhead() and pictureLanguage(); it is held only for short reads and writes, never
// during a decode.
std::mutex aheadMutex;
QHash<QString, std::shared_future<QImage>>& decodedAhead() {
    static QHash<QString, std::shared_future<QImage>> pictures;
    return pictures;
}

// For example, "egd_info" passes, while "../x" and "Info" fail.
bool isPictureName(const QString& name) {
    // Only plain picture names: never a path out of the picture folder.
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9_]+$"));
    return pattern.match(name).hasMatch();
}

qreal screenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the picture is decoded at one pixel per point.
    return screen ? screen->devicePixelRatio() : 1.0;
}

QString& pictureLanguage() {
    static QString language = QStringLiteral("en");
    return language;
}

} // namespace

void PictureProvider::setLanguage(const QString& languageCode) {
    const std::lock_guard lock(aheadMutex);
    // A code with capitals or a hyphen fails the pattern and is ignored, so the previous language
    // stays.
    if (isPictureName(languageCode))
        pictureLanguage() = languageCode;
}

QString PictureProvider::localizedPath(const QString& fileName) {
    QString language;
    {
        const std::lock_guard lock(aheadMutex);
        // The language is copied under the lock and the path is built outside it.
        language = pictureLanguage();
    }
    const QString translated = QStringLiteral(":/images/%1/%2").arg(language, fileName);
    return QFile::exists(translated) ? translated : QStringLiteral(":/images/") + fileName;
}

PictureProvider::PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage PictureProvider::decode(const QString& name, qreal devicePixelRatio) {
    if (!isPictureName(name))
        return {};
    // A ratio of 1.5 also takes the @2x file, which is tagged with ratio 2 so that it shows at its
    // 1x size in points. Without an @2x file, the plain PNG is used.
    if (devicePixelRatio > 1) {
        QImage large(localizedPath(name + QStringLiteral("@2x.png")));
        if (!large.isNull()) {
            large.setDevicePixelRatio(2);
            return large;
        }
    }
    return QImage(localizedPath(name + QStringLiteral(".png")));
}

bool PictureProvider::decodeAhead(const QString& name) {
    if (!isPictureName(name))
        return false;
    const qreal ratio = screenRatio();
    const std::lock_guard lock(aheadMutex);
    // The first request for a name wins: later calls keep the existing future, even when the
    // screen ratio has changed since.
    if (!decodedAhead().contains(name))
        decodedAhead().insert(
            name, std::async(std::launch::async, [name, ratio] { return decode(name, ratio); }).share());
    return true;
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    std::shared_future<QImage> ahead;
    {
        const std::lock_guard lock(aheadMutex);
        ahead = decodedAhead().value(id);
    }
    // get() blocks until the decode thread finishes; a shared_future can be read any number of
    // times.
    QImage image = ahead.valid() ? ahead.get() : decode(id, screenRatio());
    if (size)
        *size = image.size();
    // requestedSize is in points, so it is multiplied by the ratio. Example: 100 × 50 at ratio 2
    // fits the image inside 200 × 100. *size reports the decoded size, taken before this scaling.
    if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty() &&
        requestedSize != image.size())
        image = image.scaled(requestedSize * image.devicePixelRatio(), Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}

} // namespace egd
