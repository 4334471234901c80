/*
 * Tests how the window's start geometry is picked from a stored map and the screens' rectangles. A
 * stored rectangle that is whole, large enough and on a present screen is used as it is. Anything
 * else gives a default size at the unplaced position, sized to fit the screen. A tracked live
 * window writes its geometry to the store once it settles, and initialGeometry reads it back from
 * a new store on the same folder, as at the next start.
 */
#include "WindowPlacement.h"
#include "KeyValueStore.h"

#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using egd::KeyValueStore;
using egd::WindowPlacement;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initialGeometry_data();
    void initialGeometry();
    void movedWindowIsRestoredAtTheNextStart();
};

namespace {
// The map shape that initialGeometry reads: four integer keys.
QVariantMap stored(int x, int y, int width, int height) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}};
}
// A 768-px-high screen, on which the default height drops from 844 to 720, as the rows below
// expect.
const QRect laptop(0, 0, 1366, 768);
const QRect tall(0, 0, 1920, 1200);
// The position every expected rectangle carries when no stored position is used.
const QPoint unplaced(-1, -1);
} // namespace

void WindowPlacementTest::initialGeometry_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("first start on a tall screen")
        << QVariantMap() << QList<QRect>{tall} << QRect(unplaced, QSize(390, 844));
    QTest::newRow("first start on a 768-px laptop")
        << QVariantMap() << QList<QRect>{laptop} << QRect(unplaced, QSize(390, 720));
    // A screen smaller than the minimum still gets the minimum size of 320×480, even though it
    // doesn't fit.
    QTest::newRow("tiny screen keeps the minimum")
        << QVariantMap() << QList<QRect>{QRect(0, 0, 300, 400)} << QRect(unplaced, QSize(320, 480));
    // With no screens known, the default is the same as on the tall screen.
    QTest::newRow("no screen known") << QVariantMap() << QList<QRect>{} << QRect(unplaced, QSize(390, 844));
    QTest::newRow("where the user left it")
        << stored(100, 50, 900, 700) << QList<QRect>{laptop} << QRect(100, 50, 900, 700);
    // The stored x of 1400 lies past the laptop's right edge (1366), on the second screen, so it
    // is kept.
    QTest::newRow("on the second screen")
        << stored(1400, 100, 500, 600) << QList<QRect>{laptop, QRect(1366, 0, 1920, 1080)}
        << QRect(1400, 100, 500, 600);
    // With that second screen gone, x 1400 is off every screen, so the default is used.
    QTest::newRow("screen since unplugged")
        << stored(1400, 100, 500, 600) << QList<QRect>{laptop} << QRect(unplaced, QSize(390, 720));
    QTest::newRow("larger than the screen now")
        << stored(0, 0, 1900, 1100) << QList<QRect>{laptop} << QRect(unplaced, QSize(390, 720));
    // A stored size below the 320×480 minimum is dropped for the default.
    QTest::newRow("below the minimum")
        << stored(10, 10, 100, 100) << QList<QRect>{laptop} << QRect(unplaced, QSize(390, 720));
    // A non-number x and missing keys make the whole entry unusable, so the default is used.
    QTest::newRow("damaged value") << QVariantMap{{"x", "left"}, {"width", 500}} << QList<QRect>{laptop}
                                   << QRect(unplaced, QSize(390, 720));
}

void WindowPlacementTest::initialGeometry() {
    QFETCH(QVariantMap, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, expected);
    QCOMPARE(WindowPlacement::initialGeometry(stored, screens), expected);
}

void WindowPlacementTest::movedWindowIsRestoredAtTheNextStart() {
    QTemporaryDir folder;
    KeyValueStore store(folder.path());
    QWindow window;
    window.setGeometry(QRect(40, 30, 400, 500));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowPlacement placement;
    placement.track(&window, store);
    // Moved after tracking starts, so only this geometry can reach the store.
    window.setGeometry(QRect(60, 50, 400, 520));
    // Stored a moment after the user stops, not at every step of a drag.
    QTRY_COMPARE_WITH_TIMEOUT(WindowPlacement::initialGeometry(KeyValueStore(folder.path())),
                              window.geometry(), 3000);
    // The window still has the geometry set above, so the store's value matched the moved window,
    // not the starting one.
    QCOMPARE(window.geometry(), QRect(60, 50, 400, 520));
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
