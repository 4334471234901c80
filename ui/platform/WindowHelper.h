#pragma once
#include <QObject>

class QQuickWindow;

namespace egd {

// Window look-ups for code that has no item at hand.
class WindowHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal bottomSafeAreaInset READ bottomSafeAreaInset CONSTANT)

public:
    using QObject::QObject;
    static WindowHelper& shared();

    // The first top-level Qt Quick window, or none.
    static QQuickWindow* keyWindow();
    // Desktop windows have no unsafe edge: 0 unless the window says otherwise.
    static qreal bottomSafeAreaInset();
};

} // namespace egd
