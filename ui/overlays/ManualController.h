#pragma once
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace egd {

// The manual sheet: one explanatory picture under a heading, zoomable, with a close button.
class ManualController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imageName READ imageName WRITE setImageName NOTIFY imageNameChanged)
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY imageNameChanged)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString closeButtonIdentifier READ closeButtonIdentifier CONSTANT)
    Q_PROPERTY(qreal zoomScale READ zoomScale NOTIFY zoomScaleChanged)
    Q_PROPERTY(qreal minimumZoomScale MEMBER minimumZoomScale CONSTANT)
    Q_PROPERTY(qreal maximumZoomScale MEMBER maximumZoomScale CONSTANT)
    // The keyboard shortcuts, as [{keys, action}] in the order the manual lists them.
    Q_PROPERTY(QVariantList shortcuts READ shortcuts CONSTANT)
    Q_PROPERTY(QString shortcutsHeading READ shortcutsHeading CONSTANT)

public:
    static constexpr qreal minimumZoomScale = 1.0;
    static constexpr qreal maximumZoomScale = 4.0;

    explicit ManualController(QObject* parent = nullptr);

    QString imageName() const { return m_imageName; }
    void setImageName(const QString& name);
    // The picture of that name among the app's images; empty when there is none.
    QUrl imageSource() const;
    QString heading() const;
    QString closeButtonIdentifier() const { return QStringLiteral("closeManualButton"); }
    static QVariantList shortcuts();
    QString shortcutsHeading() const;

    qreal zoomScale() const { return m_zoomScale; }
    // Multiplies the zoom by factor, kept within the limits; returns the new zoom.
    Q_INVOKABLE qreal zoomBy(qreal factor);
    Q_INVOKABLE void setZoomScale(qreal scale);
    // One step of the mouse wheel with Ctrl held: 120 units of angle delta per notch.
    Q_INVOKABLE qreal zoomByWheel(int angleDelta);

    // Asks the screen to close the manual.
    Q_INVOKABLE void close();

signals:
    void imageNameChanged();
    void zoomScaleChanged();
    void closeRequested();

private:
    QString m_imageName;
    qreal m_zoomScale = minimumZoomScale;
};

} // namespace egd
