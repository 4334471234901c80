/*
 * Holds the state of the manual view, which is an image name and a zoom scale. imageSource turns a
 * plain name into a resource URL under :/images/, trying .svg before .png. Every zoom change goes
 * through setZoomScale, which drops non-finite values, clamps to the allowed range and emits only
 * on an actual change.
 */
#include "ManualViewController.h"

#include <QFile>
#include <QtMath>

#include <algorithm>

namespace egd {

ManualViewController::ManualViewController(QObject* parent) : QObject(parent) {}

void ManualViewController::setImageName(const QString& name)
{
    if (imageName_ == name)
        return;
    imageName_ = name;
    emit imageNameChanged();
}

QUrl ManualViewController::imageSource() const
{
    // Only plain names: a name must not reach outside the image folder.
    if (imageName_.isEmpty() || imageName_.contains(QLatin1Char('/')) || imageName_.contains(QLatin1String("..")))
        return {};
    for (const char* suffix : {".svg", ".png"}) {
        // Example: "intro" looks for :/images/intro.svg, then :/images/intro.png, and gives
        // qrc:/images/intro.svg when the first exists.
        const QString path = QStringLiteral(":/images/") + imageName_ + QLatin1String(suffix);
        if (QFile::exists(path))
            return QUrl(QStringLiteral("qrc") + path);
    }
    return {};
}

QString ManualViewController::heading() const
{
    //: Assistance
    return qtTrId("Assistance");
}

qreal ManualViewController::zoomBy(qreal factor)
{
    // A zero, negative or non-finite factor leaves the scale unchanged, and the current scale is
    // returned either way.
    if (factor > 0 && qIsFinite(factor))
        setZoomScale(zoomScale_ * factor);
    return zoomScale_;
}

void ManualViewController::setZoomScale(qreal scale)
{
    if (!qIsFinite(scale))
        return;
    const qreal bounded = std::clamp(scale, minimumZoomScale, maximumZoomScale);
    if (qFuzzyCompare(bounded, zoomScale_))
        return;
    zoomScale_ = bounded;
    emit zoomScaleChanged();
}

qreal ManualViewController::zoomByWheel(int angleDelta)
{
    // One wheel notch is 120: +120 zooms by 1.2, -120 by 1/1.2 (about 0.83), and half a notch by
    // the square root of 1.2.
    return zoomBy(qPow(1.2, angleDelta / 120.0));
}

void ManualViewController::closeButtonPressed()
{
    emit closeRequested();
}

} // namespace egd
