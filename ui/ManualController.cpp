#include "ManualController.h"

#include "Palette.h"

#include <QFile>
#include <QtMath>

#include <algorithm>

namespace egd {

ManualController::ManualController(QObject* parent) : QObject(parent) {
    // The picture is drawn again when the appearance changes.
    connect(&Palette::shared(), &Palette::appearanceChanged, this, &ManualController::imageNameChanged);
}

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
    // A drawing is drawn in the current appearance; a bitmap is shown as it is.
    if (QFile::exists(QStringLiteral(":/images/") + m_imageName + QLatin1String(".svg"))) {
        const bool dark = Palette::shared().isDark();
        return QUrl(QStringLiteral("image://themed/%1/%2")
                        .arg(m_imageName, dark ? QStringLiteral("dark") : QStringLiteral("light")));
    }
    const QString bitmap = QStringLiteral(":/images/") + m_imageName + QLatin1String(".png");
    if (QFile::exists(bitmap))
        return QUrl(QStringLiteral("qrc") + bitmap);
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
