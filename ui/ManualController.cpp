#include "ManualController.h"

#include <QFile>
#include <QtMath>

#include <algorithm>

namespace egd {

ManualController::ManualController(QObject* parent) : QObject(parent) {}

void ManualController::setImageName(const QString& name)
{
    if (imageName_ == name)
        return;
    imageName_ = name;
    emit imageNameChanged();
}

QUrl ManualController::imageSource() const
{
    // Only plain names: a name must not reach outside the image folder.
    if (imageName_.isEmpty() || imageName_.contains(QLatin1Char('/')) || imageName_.contains(QLatin1String("..")))
        return {};
    for (const char* suffix : {".svg", ".png"}) {
        const QString path = QStringLiteral(":/images/") + imageName_ + QLatin1String(suffix);
        if (QFile::exists(path))
            return QUrl(QStringLiteral("qrc") + path);
    }
    return {};
}

QString ManualController::heading() const
{
    //: Assistance
    return qtTrId("Assistance");
}

qreal ManualController::zoomBy(qreal factor)
{
    if (factor > 0 && qIsFinite(factor))
        setZoomScale(zoomScale_ * factor);
    return zoomScale_;
}

void ManualController::setZoomScale(qreal scale)
{
    if (!qIsFinite(scale))
        return;
    const qreal bounded = std::clamp(scale, minimumZoomScale, maximumZoomScale);
    if (qFuzzyCompare(bounded, zoomScale_))
        return;
    zoomScale_ = bounded;
    emit zoomScaleChanged();
}

qreal ManualController::zoomByWheel(int angleDelta)
{
    return zoomBy(qPow(1.2, angleDelta / 120.0));
}

void ManualController::closeButtonPressed()
{
    emit closeRequested();
}

} // namespace egd
