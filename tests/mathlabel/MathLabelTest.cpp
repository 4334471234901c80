// The QML item: implicit size, insets, painting and registration.
#include "qt/MathLabel.h"
#include "qt/MathRenderer.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QtTest>

#include <memory>

class MathLabelTest : public QObject {
    Q_OBJECT

private slots:
    // Registers the QML type before any test, which the QML tests need for import Egd.Math 1.0.
    void initTestCase() { egd::registerMathLabel(); }

    void implicitSizeIsFormulaPlusInsets_data() {
        QTest::addColumn<QString>("latex");
        QTest::addColumn<qreal>("left");
        QTest::addColumn<qreal>("top");
        QTest::addColumn<qreal>("right");
        QTest::addColumn<qreal>("bottom");
        // The rows cover uneven insets, zero insets, and insets around an empty formula.
        QTest::newRow("solution step") << "a = \\frac{6}{5}" << 50.0 << 0.0 << 80.0 << 20.0;
        QTest::newRow("no insets") << "\\sqrt{2}" << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("empty") << "" << 5.0 << 6.0 << 7.0 << 8.0;
    }
    void implicitSizeIsFormulaPlusInsets() {
        QFETCH(QString, latex);
        QFETCH(qreal, left);
        QFETCH(qreal, top);
        QFETCH(qreal, right);
        QFETCH(qreal, bottom);
        egd::MathLabel label;
        label.setFontSize(24);
        label.setLeftInset(left);
        label.setTopInset(top);
        label.setRightInset(right);
        label.setBottomInset(bottom);
        label.setLatex(latex);
        // An empty formula adds nothing, so the implicit size is the insets alone: 5 + 7 = 12 wide
        // and 6 + 8 = 14 high.
        const QSizeF formula = latex.isEmpty() ? QSizeF() : egd::MathRenderer::shared().measure(latex, 24);
        // QCOMPARE on qreal compares fuzzily, so the label must agree with the shared renderer's
        // measure up to rounding.
        QCOMPARE(label.implicitWidth(), formula.width() + left + right);
        QCOMPARE(label.implicitHeight(), formula.height() + top + bottom);
    }

    void paintsInsideTheInsetsCentredVertically() {
        egd::MathLabel label;
        label.setFontSize(30);
        label.setTextColor(Qt::red);
        label.setLatex("x = \\frac{1}{2}");
        label.setLeftInset(50);
        // Forty spare pixels of width and a height of 200 leave room to check the vertical
        // centring.
        label.setSize(QSizeF(label.implicitWidth() + 40, 200));
        QImage image(label.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            label.paint(&painter);
        }
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    ink |= QRect(x, y, 1, 1);
                    // Every inked pixel must lean red, which shows the label painted with its text
                    // colour.
                    QVERIFY(qRed(image.pixel(x, y)) > qBlue(image.pixel(x, y)));
                }
        // The bound of 48 rather than 50 allows two pixels of slack at the ink's left edge.
        QVERIFY(ink.left() >= 48);
        const qreal formulaHeight = egd::MathRenderer::shared().measure(label.latex(), 30).height();
        // The ink's centre must lie within half the formula's height of y 100, the middle of the
        // 200-pixel label.
        QVERIFY(std::abs(ink.center().y() - 100) < formulaHeight / 2);
    }

    void hugeFormulaStaysPaintable() {
        egd::MathLabel label;
        QString latex;
        // 6000 repetitions give a formula far wider than the renderer's largest image side.
        for (int i = 0; i < 6000; ++i)
            latex += "a+\\frac{1}{2}=";
        label.setLatex(latex);
        // The implicit width is capped at kMaxImageSide.
        QVERIFY(label.implicitWidth() <= egd::MathRenderer::kMaxImageSide);
        label.setSize(QSizeF(800, label.implicitHeight()));
        QImage image(800, int(label.implicitHeight()) + 1, QImage::Format_ARGB32);
        QPainter painter(&image);
        label.paint(&painter); // draws only what the 800 pixels show
    }

    void drawnInAQuickScene() {
        // This must be set before the view creates its window.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); // headless: no GPU
        QQuickView view;
        view.setColor(Qt::white);
        QQmlComponent component(view.engine());
        // The C++ literal's \\\\frac becomes \\frac in the QML source, which the QML string turns
        // into a single backslash.
        component.setData("import QtQuick\nimport Egd.Math 1.0\n"
                          "Rectangle { width: 300; height: 100; color: 'white'\n"
                          "  MathLabel { latex: 'a^{5} = \\\\frac{6}{5}'; fontSize: 32; textColor: 'black';"
                          " width: implicitWidth; height: implicitHeight; leftInset: 20 } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(root.get());
        // The component's root is not a window, so it is parented into the view's content item to
        // be drawn.
        item->setParentItem(view.contentItem());
        view.resize(300, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.grabWindow();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 20 && x < image.width(); ++x)
                QVERIFY2(qGray(image.pixel(x, y)) > 200, "nothing drawn inside the left inset");
        for (int y = 0; y < image.height(); ++y)
            for (int x = 20; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        // At least 50 dark pixels to the right of the inset show that the formula was drawn.
        QVERIFY2(dark > 50, "the formula appears in the scene");
    }

    void createdFromQml() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Egd.Math 1.0\n"
            "MathLabel { latex: '\\\\frac{p}{100}'; fontSize: 30; textColor: 'green'; leftInset: 50 }",
            QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* label = qobject_cast<egd::MathLabel*>(object.get());
        QVERIFY(label);
        QCOMPARE(label->latex(), QString("\\frac{p}{100}"));
        QCOMPARE(label->textColor(), QColor("green"));
        // The inset of 50 adds to the measured width, as in the data-driven test.
        QCOMPARE(label->implicitWidth(),
                 egd::MathRenderer::shared().measure("\\frac{p}{100}", 30).width() + 50);
    }
};

QTEST_MAIN(MathLabelTest)
#include "MathLabelTest.moc"
