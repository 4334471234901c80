#pragma once
// QML's view of the process-wide instances that tests also build on their own.
#include "AlertPresenter.h"
#include "OverlayController.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

namespace egd {

// Qt 6.4 makes a QML_SINGLETON with its default constructor when it has one, and asks its
// create() only when it has none; these classes have one, so QML meets them through these
// stand-ins, whose create() hands over the shared instance (see UiModule.cpp).
struct AlertPresenterForQml {
    Q_GADGET
    QML_FOREIGN(egd::AlertPresenter)
    QML_NAMED_ELEMENT(AlertPresenter)
    QML_SINGLETON

public:
    static AlertPresenter* create(QQmlEngine*, QJSEngine*);
};

struct OverlayControllerForQml {
    Q_GADGET
    QML_FOREIGN(egd::OverlayController)
    QML_NAMED_ELEMENT(OverlayController)
    QML_SINGLETON

public:
    static OverlayController* create(QQmlEngine*, QJSEngine*);
};

} // namespace egd
