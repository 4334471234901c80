#include "ManualController.h"

#include "PictureProvider.h"

#include <QFile>
#include <QtMath>

#include <algorithm>

namespace egd {

ManualController::ManualController(QObject* parent) : QObject(parent) {}

void ManualController::setImageName(const QString& name) {
    if (m_imageName == name)
        return;
    m_imageName = name;
    emit imageNameChanged();
}

QUrl ManualController::imageSource() const {
    // Only plain names: a name must not reach outside the image folder.
    if (m_imageName.isEmpty() || m_imageName.contains(QLatin1Char('/')) ||
        m_imageName.contains(QLatin1String("..")))
        return {};
    for (const char* suffix : {".svg", ".png"}) {
        const QString path = PictureProvider::localizedPath(m_imageName + QLatin1String(suffix));
        if (QFile::exists(path))
            return QUrl(QStringLiteral("qrc") + path);
    }
    return {};
}

QString ManualController::heading() const {
    //: Assistance
    return qtTrId("Assistance");
}

qreal ManualController::zoomBy(qreal factor) {
    if (factor > 0 && qIsFinite(factor))
        setZoomScale(m_zoomScale * factor);
    return m_zoomScale;
}

void ManualController::setZoomScale(qreal scale) {
    if (!qIsFinite(scale))
        return;
    const qreal bounded = std::clamp(scale, minimumZoomScale, maximumZoomScale);
    if (qFuzzyCompare(bounded, m_zoomScale))
        return;
    m_zoomScale = bounded;
    emit zoomScaleChanged();
}

qreal ManualController::zoomByWheel(int angleDelta) {
    return zoomBy(qPow(1.2, angleDelta / 120.0));
}

void ManualController::close() {
    emit closeRequested();
}

} // namespace egd
