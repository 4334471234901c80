#include "ManualController.h"

#include "Palette.h"
#include "PictureProvider.h"

#include <QFile>
#include <QVariantMap>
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
    // A drawing is drawn in the current appearance, in the app's language; a bitmap is shown as it is.
    const QString drawing = PictureProvider::localizedPath(m_imageName + QLatin1String(".svg"));
    if (QFile::exists(drawing)) {
        const bool dark = Palette::shared().isDark();
        return QUrl(QStringLiteral("image://themed/%1/%2")
                        .arg(m_imageName, dark ? QStringLiteral("dark") : QStringLiteral("light")));
    }
    const QString bitmap = PictureProvider::localizedPath(m_imageName + QLatin1String(".png"));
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
        //: Manual, keyboard shortcut: print the solution
        {"Ctrl+P", qtTrId("shortcutPrint")},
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
