#include "ManualController.h"

#include "PictureProvider.h"

#include <QFile>
#include <QVariantMap>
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

QString ManualController::shortcutsHeading() const {
    //: Heading of the list of keyboard shortcuts in the manual
    return qtTrId("shortcutsHeading");
}

QVariantList ManualController::shortcuts() {
    // The same keys as the window's shortcuts and the fields' editing keys.
    struct Row {
        const char* keys;
        QString action;
    };
    const Row rows[] = {
        //: Manual, keyboard shortcut: Enter calculates
        {"Enter", qtTrId("shortcutCalculate")},
        //: Manual, keyboard shortcut: Esc goes back from the result or history to the input, closes sheets,
        //: menus and alerts
        {"Esc", qtTrId("shortcutBack")},
        //: Manual, keyboard shortcut: caret keys in the fields (Shift selects, Ctrl jumps a number)
        {"← → Home End", qtTrId("shortcutCaret")},
        //: Manual, keyboard shortcut: copy, cut and paste in the fields; on the result page Ctrl+C copies the
        //: result
        {"Ctrl+C  Ctrl+X  Ctrl+V", qtTrId("shortcutClipboard")},
        //: Manual, keyboard shortcut: undo and redo in the fields
        {"Ctrl+Z  Ctrl+Shift+Z", qtTrId("shortcutUndo")},
        //: Manual, keyboard shortcut: save the share image
        {"Ctrl+S", qtTrId("shortcutSave")},
        //: Manual, keyboard shortcut: open the history
        {"Ctrl+H", qtTrId("shortcutHistory")},
        //: Manual, keyboard shortcut: new calculation (Clear)
        {"Ctrl+N", qtTrId("shortcutNew")},
        //: Manual, keyboard shortcut: this manual
        {"F1", qtTrId("shortcutManual")},
        //: Manual, keyboard shortcut: quit the app
        {"Ctrl+Q", qtTrId("shortcutQuit")},
    };
    QVariantList list;
    for (const Row& row : rows)
        list.append(QVariantMap{{QStringLiteral("keys"), QString::fromUtf8(row.keys)},
                                {QStringLiteral("action"), row.action}});
    return list;
}

} // namespace egd
