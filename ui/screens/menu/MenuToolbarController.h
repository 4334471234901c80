#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace egd {

// The toolbar above the side menu: the app name on the dark accent colour.
class MenuToolbarController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app's controllers")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(qreal height MEMBER height CONSTANT)
    Q_PROPERTY(qreal topInset MEMBER topInset CONSTANT)

public:
    static constexpr qreal height = 90;
    static constexpr qreal topInset = 57;

    using QObject::QObject;

    // The app name padded by two spaces each side.
    QString title() const;
    // The localized display name, itself passed through the string table once more.
    static QString appName();
};

} // namespace egd
