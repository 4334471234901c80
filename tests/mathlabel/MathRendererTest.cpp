// The Qt side of the typesetter: measuring, painting, files, reference renders and egd render.
#include "qt/MathRenderer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// The bounding rectangle of the pixels that differ from the background.
QRect inkRect(const QImage& image, QRgb background) {
    // Starts as a null rectangle and unites a 1×1 rectangle for every pixel that differs from the
    // background, ending as the smallest box covering all of them. Pixels differing at (3,4) and
    // (7,2) give left 3, top 2, right 7, bottom 4. An image that is all background gives a null
    // QRect, whose width is 0.
    QRect rect;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                rect |= QRect(x, y, 1, 1);
    return rect;
}

} // namespace

// Every slot uses the one shared renderer. Qt Test runs initTestCase before the other slots, so a
// font that failed to load stops the run before any slot measures or paints without it.
class MathRendererTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(egd::MathRenderer::shared().isValid(), "bundled math font did not load"); }

    // Each row is one formula: a fraction, a radical with an index, and a line break, which is
    // written as a doubled backslash inside the C++ literal.
    void sizesScaleWithTheFontSize_data() {
        QTest::addColumn<QString>("latex");
        QTest::newRow("fraction") << "a = 1 + \\frac{20}{100}";
        QTest::newRow("root") << "\\sqrt[5]{\\frac{2488.32}{1000}} = 1.2";
        QTest::newRow("lines") << "a \\\\ b";
    }
    void sizesScaleWithTheFontSize() {
        QFETCH(QString, latex);
        auto& r = egd::MathRenderer::shared();
        const QSizeF small = r.measure(latex, 20);
        const QSizeF large = r.measure(latex, 40);
        QVERIFY(small.width() > 0 && small.height() > 0);
        // QCOMPARE needs exact equality, so layout must scale linearly with the font size. If 20
        // gives width w, 40 must give exactly 2w in both dimensions. Any rounding to whole pixels
        // or fixed padding would break this.
        QCOMPARE(large, small * 2);
    }

    void emptyAndNonsenseSizes() {
        auto& r = egd::MathRenderer::shared();
        // An empty formula measures to a zero size, not a minimal box.
        QCOMPARE(r.measure(QString(), 20), QSizeF(0, 0));
        // Sizes outside reason are clamped instead of producing infinite or empty images.
        QVERIFY(std::isfinite(r.measure("x", std::nan("")).width()));
        // The negative size and the huge size must both still give a non-null image.
        QVERIFY(!r.renderImage("x", -5, Qt::black).isNull());
        QVERIFY(!r.renderImage("x", 1e9, Qt::black).isNull());
    }

    void paintsInTheGivenColourAtTheGivenPlace() {
        auto& r = egd::MathRenderer::shared();
        // The image is filled with opaque white so inkRect can treat qRgb(255, 255, 255) as the
        // background.
        QImage image(300, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            // The formula is drawn at (40, 30) in blue by default. The \color{red} switch should
            // make only the y red.
            r.paint(&painter, QPointF(40, 30), "x_1 + \\color{red} y", 32, Qt::blue);
        }
        const QRect ink = inkRect(image, qRgb(255, 255, 255));
        const QSizeF size = r.measure("x_1 + \\color{red} y", 32);
        // The leftmost ink must lie between 2 px before and 4 px after the x origin. That leaves
        // room for side bearings and antialiasing.
        QVERIFY2(ink.left() >= 38 && ink.left() <= 44, qPrintable(QString::number(ink.left())));
        // The top of the ink must be at most 2 px above the given y, and the bottom within the
        // measured height plus 2 px. So the given point is the top-left of the box, not the
        // baseline.
        QVERIFY(ink.top() >= 28 && ink.bottom() <= 30 + size.height() + 2);
        bool blue = false;
        bool red = false;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Antialiased edges blend with white, so only near-saturated pixels count. The red
                // test also requires low green so that pale or pink blends are excluded.
                blue |= c.blue() > 200 && c.red() < 60;
                red |= c.red() > 200 && c.blue() < 60 && c.green() < 60;
            }
        QVERIFY(blue);
        QVERIFY2(red, "\\color switches the colour");
    }

    void imageHasMarginAndBackground() {
        // Only three arguments are passed, and the test expects the corner pixel to be fully
        // transparent. So the default background is transparent.
        const QImage image = egd::MathRenderer::shared().renderImage("\\frac{6}{5}", 30, Qt::black);
        QVERIFY(!image.isNull());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The corner's colour serves as the background. Ink strictly inside every edge proves
        // there is at least one pixel of margin on each side.
        const QRect ink = inkRect(image, image.pixel(0, 0));
        QVERIFY(ink.left() > 0 && ink.top() > 0 && ink.right() < image.width() - 1 &&
                ink.bottom() < image.height() - 1);
    }

    // Text faces are drawn through Qt's glyph runs as well as from outlines: the ink spans the
    // text's box, so no glyph is missing or taken from the wrong font.
    void textFacesDrawTheirInk_data() {
        QTest::addColumn<QString>("latex");
        QTest::newRow("text") << "\\text{maximum}";
        QTest::newRow("textbf") << "\\textbf{maximum}";
        QTest::newRow("textit") << "\\textit{maximum}";
        QTest::newRow("text in script") << "x_{\\text{maximum}}";
    }
    void textFacesDrawTheirInk() {
        QFETCH(QString, latex);
        auto& r = egd::MathRenderer::shared();
        // A white background is passed so that inkRect can compare against opaque white.
        const QImage image = r.renderImage(latex, 40, Qt::black, Qt::white);
        const QRect ink = inkRect(image, qRgb(255, 255, 255));
        const qreal width = r.measure(latex, 40).width();
        // The ink must cover more than 90 % of the measured width, and be no more than 3 px wider
        // than it. Missing glyphs would shrink the ink, and glyphs from the wrong font would
        // change its width.
        QVERIFY2(ink.width() > 0.9 * width && ink.width() < width + 4,
                 qPrintable(QString("ink %1 px, box %2 px").arg(ink.width()).arg(width)));
    }

    // The magic column holds each format's leading bytes: the PNG signature, the XML prolog and
    // the PDF header. The upper-case "f.SVG" requires the format to be chosen from the extension
    // regardless of case.
    void writesEachFormat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("png") << "f.png" << QByteArray("\x89PNG");
        QTest::newRow("svg") << "f.SVG" << QByteArray("<?xml");
        QTest::newRow("pdf") << "f.pdf" << QByteArray("%PDF");
    }
    void writesEachFormat() {
        QFETCH(QString, name);
        QFETCH(QByteArray, magic);
        // The temporary directory and everything written into it are removed when the slot
        // returns.
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QString error;
        // The renderer is expected to fill the error string on failure, and it becomes the failure
        // message.
        QVERIFY2(egd::MathRenderer::shared().writeFile(path, "a^{5} = \\sqrt{2}", 24, Qt::black, Qt::white,
                                                       &error),
                 qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        QVERIFY(data.startsWith(magic));
        // Only the SVG is searched for path elements. This requires glyphs to be written as
        // outlines, not as text that would need the font.
        if (magic.startsWith("<?xml"))
            QVERIFY2(data.contains("<path"), "glyphs are written as outlines");
    }

    void reportsFilesItCannotWrite_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // The three rows are a folder that does not exist, an existing directory standing where
        // the file should be, and an extension with no format behind it.
        QTest::newRow("no such folder") << "/nonexistent-folder/f.png"
                                        << "cannot write";
        QTest::newRow("folder") << QDir::tempPath() + "/.png"
                                << "cannot write";
        QTest::newRow("unknown type") << QDir::tempPath() + "/egd-render-test.txt"
                                      << "unsupported";
    }
    void reportsFilesItCannotWrite() {
        QFETCH(QString, path);
        QFETCH(QString, message);
        if (path.endsWith("/.png"))
            QDir().mkpath(path); // a folder where the file should go
        QString error;
        // Each row must fail, and the error text must contain the row's message.
        QVERIFY(!egd::MathRenderer::shared().writeFile(path, "x", 20, Qt::black, Qt::white, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        // A refused file type must not leave an empty file behind.
        if (path.endsWith(".txt"))
            QVERIFY(!QFile::exists(path));
        // The directory made for this row is removed so that later runs and rows start without it.
        if (path.endsWith("/.png"))
            QDir(path).removeRecursively();
    }

    // A few renders compared with stored ones; EGD_UPDATE_REFERENCES=1 rewrites them.
    void matchesReferenceRenders_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("latex");
        QTest::newRow("summary") << "summary"
                                 << "N\\left(t\\right) = 1000 \\cdot a^{5} \\quad  a = 1 + \\frac{20}{100}";
        QTest::newRow("root") << "root"
                              << "\\sqrt[5]{\\frac{311.04}{125}} = \\sqrt[5]{a^{5}}";
        QTest::newRow("logarithm")
            << "logarithm"
            << "t = \\frac{\\ln\\left(\\frac{N\\left(t\\right)}{N_0}\\right)}{\\ln\\left(a\\right)}";
        QTest::newRow("operators")
            << "operators"
            << "\\sum_{i=1}^{n} \\binom{n}{i} \\ne \\left\\{ x \\mid x^2 \\le \\pi \\right\\}";
    }
    void matchesReferenceRenders() {
        QFETCH(QString, name);
        QFETCH(QString, latex);
        // Both images are compared in gray levels, so differences in colour format and alpha do
        // not count.
        const QImage image = egd::MathRenderer::shared()
                                 .renderImage(latex, 32, Qt::black, Qt::white)
                                 .convertToFormat(QImage::Format_Grayscale8);
        // EGD_REFERENCE_DIR is a string-literal macro joined to the pattern at compile time. %1
        // becomes the row name, for example "root.png".
        const QString path = QStringLiteral(EGD_REFERENCE_DIR "/%1.png").arg(name);
        // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number. Any
        // other value saves the render and skips the comparison, so a rewrite run never counts as
        // a pass.
        if (qEnvironmentVariableIntValue("EGD_UPDATE_REFERENCES")) {
            QVERIFY(image.save(path));
            QSKIP("reference rewritten");
        }
        // Loading a missing file gives a null image, and converting it stays null, so the next
        // check reports the missing reference.
        const QImage reference = QImage(path).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY2(!reference.isNull(), qPrintable("missing " + path));
        // The sizes may differ by at most one pixel in each direction.
        QVERIFY(std::abs(reference.width() - image.width()) <= 1 &&
                std::abs(reference.height() - image.height()) <= 1);
        // Tolerance for rasteriser differences: few pixels may differ clearly.
        const int w = std::min(reference.width(), image.width());
        const int h = std::min(reference.height(), image.height());
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differing += std::abs(qGray(reference.pixel(x, y)) - qGray(image.pixel(x, y))) > 96;
        QVERIFY2(differing <= w * h / 100,
                 qPrintable(QString("%1 of %2 pixels differ").arg(differing).arg(w * h)));
    }

    // Exit codes in the rows are 0 for success, 2 for a file that cannot be written and 64 for bad
    // usage. The message column is a substring expected on standard error, and an empty message
    // always matches.
    void renderCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        // "inherit" keeps the test's environment. An empty value removes every display setting so
        // the binary runs headless. Any other value is set as DISPLAY after the removal.
        QTest::addColumn<QString>("display"); // "inherit", "" for none, or a DISPLAY value
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // All rows that succeed write to this same file, each overwriting the last.
        const QString out = QDir::tempPath() + "/egd-render-command-test.png";
        QTest::newRow("png") << QStringList{"render", "--latex", "\\frac{1}{2}", "-o", out} << "inherit" << 0
                             << "";
        QTest::newRow("headless") << QStringList{"render",      "--latex", "x",       "--size",
                                                 "20",          "--color", "#336699", "--background",
                                                 "transparent", "-o",      out}
                                  << "" << 0 << "";
        QTest::newRow("stale display")
            << QStringList{"render", "--latex", "x", "-o", out} << ":99" << 0 << "";
        QTest::newRow("cannot write")
            << QStringList{"render", "--latex", "x", "-o", "/nonexistent-folder/x.png"} << "" << 2
            << "cannot write";
        QTest::newRow("no output") << QStringList{"render", "--latex", "x"} << "" << 64
                                   << "-o FILE is required";
        QTest::newRow("bad colour") << QStringList{"render", "--latex", "x", "--color", "nope", "-o", out}
                                    << "" << 64 << "not a colour";
        QTest::newRow("bad size") << QStringList{"render", "--latex", "x", "--size", "0", "-o", out} << ""
                                  << 64 << "--size";
        QTest::newRow("help without display") << QStringList{"--help"} << "" << 0 << "";
        QTest::newRow("metrics only") << QStringList{"render", "--latex", "x", "--metrics"} << "" << 0 << "";
        QTest::newRow("batch and latex")
            << QStringList{"render", "--batch", "-", "--latex", "x"} << "" << 64 << "--batch";
        QTest::newRow("missing batch file")
            << QStringList{"render", "--batch", "/nonexistent-folder/f.jsonl"} << "" << 64 << "cannot read";
    }
    void renderCommand() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All three variables are removed so the child cannot reach a display or a forced platform
        // through the test's environment.
        if (display != "inherit") {
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                env.remove(name);
            if (!display.isEmpty())
                env.insert("DISPLAY", display);
        }
        process.setProcessEnvironment(env);
        // EGD_BINARY is a string-literal macro naming the program under test.
        process.start(QStringLiteral(EGD_BINARY), arguments);
        // The slot fails if the process has not finished within 30 seconds.
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), exitCode);
        QVERIFY2(err.contains(message), qPrintable(err));
        // In every successful row that has -o, the output path is the last argument, so it is
        // loaded back to prove an image was written.
        if (exitCode == 0 && arguments.contains("-o"))
            QVERIFY(!QImage(arguments.last()).isNull());
    }

    // The input is written and the write channel closed, so a reader of standard input sees its
    // end. Only the first line of standard output is parsed. Output that is not a JSON object
    // yields an empty object, whose fields read as 0.
    static QJsonObject runMetrics(const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        process.start(QStringLiteral(EGD_BINARY), arguments);
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(30000);
        return QJsonDocument::fromJson(process.readAllStandardOutput().split('\n').first()).object();
    }

    void metricsArePixelsOfTheBoxAndNameTheUnknown_data() {
        QTest::addColumn<QString>("latex");
        QTest::addColumn<QStringList>("unknown");
        QTest::newRow("fraction") << "a = \\frac{6}{5}" << QStringList{};
        // The unknown list names the unknown command and the alignment character, in the order
        // they appear.
        QTest::newRow("unknown command") << "x + \\foo{y} & z" << QStringList{"\\foo", "&"};
    }
    void metricsArePixelsOfTheBoxAndNameTheUnknown() {
        QFETCH(QString, latex);
        QFETCH(QStringList, unknown);
        const QJsonObject m = runMetrics({"render", "--latex", latex, "--size", "40", "--metrics"});
        const auto expected = egd::MathRenderer::shared().metrics(latex, 40);
        // The JSON "height" is compared with the ascent and "depth" with the descent. All three
        // must agree within 0.01 px with the in-process metrics at the same size.
        QVERIFY(std::abs(m["width"].toDouble() - expected.width) < 0.01);
        QVERIFY(std::abs(m["height"].toDouble() - expected.ascent) < 0.01);
        QVERIFY(std::abs(m["depth"].toDouble() - expected.descent) < 0.01);
        QCOMPARE(m["unknown"].toVariant().toStringList(), unknown);
    }

    void batchAnswersEveryLine() {
        QTemporaryDir dir;
        const QString png = dir.filePath("a.png");
        QProcess process;
        process.start(QStringLiteral(EGD_BINARY), {"render", "--batch", "-"});
        // The doubled escapes make the JSON hold a backslash before "frac". The four lines are a
        // render with an output file, a line that is not JSON, a negative size and a formula with
        // no output.
        process.write(QStringLiteral("{\"latex\":\"a^2\",\"output\":\"%1\",\"size\":20}\n"
                                     "not json\n"
                                     "{\"latex\":\"x\",\"size\":-1}\n"
                                     "{\"latex\":\"\\\\frac{1}{2}\"}\n")
                          .arg(png)
                          .toUtf8());
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        // Trimming drops the final newline, so the split yields one entry per answered line.
        const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 4);
        // One answer is expected per input line, in order. The negative size is refused here, and
        // the line without an output still succeeds.
        const bool ok[] = {true, false, false, true};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QJsonDocument::fromJson(lines[i]).object()["ok"].toBool(), ok[i]);
        QVERIFY(!QImage(png).isNull());
        // Exit code 2 is expected when at least one line failed.
        QCOMPARE(process.exitCode(), 2); // some lines failed
    }

    // TeX's own box metrics for a corpus of formulas (display style, in em), through the
    // command line: at least 95 % of the rows within 0.03 em in width, height and depth.
    void texCorpusThroughTheCommand() {
        // EGD_TEX_REFERENCE is a string-literal macro naming a tab-separated corpus.
        QFile corpus(QStringLiteral(EGD_TEX_REFERENCE));
        QVERIFY(corpus.open(QIODevice::ReadOnly));
        // The first row is skipped as a header. Each remaining row holds the formula, then its
        // width, height and depth in em.
        const QList<QByteArray> rows = corpus.readAll().trimmed().split('\n').mid(1);
        int within = 0;
        QStringList off;
        for (const QByteArray& row : rows) {
            const QList<QByteArray> f = row.split('\t');
            // A malformed row ends the slot at once.
            QCOMPARE(f.size(), 4);
            const QJsonObject m =
                runMetrics({"render", "--latex", QString::fromUtf8(f[0]), "--size", "100", "--metrics"});
            // At size 100, pixels divided by 100 give em. A width of 250 px is 2.5 em, and against
            // a reference of 2.49 that gives dw = 0.01, which is within tolerance.
            const double dw = m["width"].toDouble() / 100 - f[1].toDouble();
            const double dh = m["height"].toDouble() / 100 - f[2].toDouble();
            const double dd = m["depth"].toDouble() / 100 - f[3].toDouble();
            if (std::abs(dw) <= 0.03 && std::abs(dh) <= 0.03 && std::abs(dd) <= 0.03)
                ++within;
            else
                off << QString("%1 %2 %3 %4")
                           .arg(dw, 0, 'f', 3)
                           .arg(dh, 0, 'f', 3)
                           .arg(dd, 0, 'f', 3)
                           .arg(f[0]);
        }
        qInfo("%d of %d rows within 0.03 em", within, int(rows.size()));
        for (const QString& row : off)
            qInfo("off: %s", qPrintable(row));
        // With 200 rows, at least 190 must be within tolerance.
        QVERIFY(within >= 0.95 * rows.size());
    }
};

QTEST_MAIN(MathRendererTest)
#include "MathRendererTest.moc"
