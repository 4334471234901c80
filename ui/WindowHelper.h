#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

class QJSEngine;
class QQmlEngine;

namespace egd {

// Window look-ups for code that has no item at hand.
class WindowHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal bottomSafeAreaInset READ bottomSafeAreaInset CONSTANT)

public:
    using QObject::QObject;
    static WindowHelper& shared();
    // QML's instance is the shared one, which no engine owns.
    static WindowHelper* create(QQmlEngine*, QJSEngine*);

    // The first top-level Qt Quick window, or none.
    static QQuickWindow* keyWindow();
    // Desktop windows have no unsafe edge: 0 unless the window says otherwise.
    static qreal bottomSafeAreaInset();
};

} // namespace egd
