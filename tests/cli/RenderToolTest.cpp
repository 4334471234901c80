// egd-render, the Qt-free `egd render`, against egd-qt, the Qt one: the same images (same size,
// pixels apart only by antialiasing), the same metrics and batch results, the same errors.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Outcome of one tool run; exitCode -1 means a timeout or an abnormal exit.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The same program, arguments and standard input go to whichever tool is named, so the two tools
// can be compared run for run; after 30 s the run counts as a timeout with empty output.
Run run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    // With a runtime folder, Qt has no warning of its own to add to the tools' error output.
    static const QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    Run r;
    if (!process.waitForFinished(30000))
        return r;
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

// Qt's own SVG files carry a font size of -1.33, which its reader warns about on every group.
QtMessageHandler g_testHandler = nullptr;

// Drops messages beginning with QFont::setPointSizeF and passes all others to the handler that was
// in place before, saved by initTestCase; with none saved, everything is dropped.
void dropFontSizeWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("QFont::setPointSizeF")) && g_testHandler)
        g_testHandler(type, context, message);
}

// An SVG file drawn at its own size on a transparent image.
QImage drawSvg(const QString& path) {
    QSvgRenderer svg(path);
    // The transparent fill lets ink be found by alpha, as inkIsNeverCut does, and leaves uncovered
    // pixels equal between the two tools.
    QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// Summary of how far two same-sized images are apart; imagesMatchTheQtTool sets its limits on mean
// and farShare.
struct Difference {
    int largest = 0;     // in one channel of one pixel
    double mean = 0;     // over all channels and pixels
    double farShare = 0; // of the pixels, those off by more than a quarter of the range
};

Difference compare(const QImage& a, const QImage& b) {
    // Premultiplied, so that the colour of a nearly clear pixel counts as little as it shows.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Difference d;
    long long sum = 0, far = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = reinterpret_cast<const QRgb*>(x.constScanLine(row))[column];
            const QRgb q = reinterpret_cast<const QRgb*>(y.constScanLine(row))[column];
            const int off = std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                      std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            d.largest = std::max(d.largest, off);
            sum += std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) +
                   std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            far += off > 64;
        }
    // At least one, so an empty image gives zeros instead of a division by zero.
    const double pixels = std::max(1.0, double(x.width()) * x.height());
    d.mean = sum / (4 * pixels);
    d.farShare = far / pixels;
    return d;
}

} // namespace

// Both tools write into m_dir, shared by all rows; file names are reused, so each row overwrites
// the previous row's files.
class RenderToolTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    const QString m_lean = QStringLiteral(EGD_RENDER_BINARY);
    const QString m_qt = QStringLiteral(EGD_QT_BINARY);

private slots:
    // Installs the filter for the whole run and keeps the previous handler so other messages still
    // reach it.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        g_testHandler = qInstallMessageHandler(dropFontSizeWarnings);
    }

    // Eleven formulas with their options, each once for PNG and once for SVG; the row name ends in
    // the format. The options mix sizes, named, short, long, translucent and capitalised colour
    // forms, and --lenient for an unknown command.
    void imagesMatchTheQtTool_data() {
        QTest::addColumn<QString>("latex");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("format");
        const QString step = "N\\left(t\\right) = 1000 \\cdot \\left(\\frac{6}{5}\\right)^{5} = 2488.32";
        for (const QString format : {"png", "svg"}) {
            // Returns the new row so the caller can stream the columns into it; format is captured
            // by reference and read when the lambda is called.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s %s", name, qPrintable(format));
            };
            row("step") << step << QStringList{} << format;
            row("step on white, large")
                << step << QStringList{"--size", "64", "--background", "#ffffff"} << format;
            row("coloured, named colour")
                << "x_{\\text{max}} = \\sqrt[3]{\\frac{a}{b}}"
                << QStringList{"--color", "steelblue", "--background", "#ffeedd"} << format;
            row("translucent colour")
                << "\\sum_{k=1}^{n} k^2" << QStringList{"--color", "#80336699"} << format;
            row("short and long hex colours")
                << "a^2 + b^2" << QStringList{"--color", "#f80", "--background", "#fff000888"} << format;
            row("colour name with capitals and blanks")
                << "a^2" << QStringList{"--color", "Dark Olive Green", "--background", "#40FFFFFF"} << format;
            row("small") << "e^{-\\lambda t}" << QStringList{"--size", "9"} << format;
            row("text faces") << "\\textbf{rate} \\textit{per year}: r = \\frac{\\ln 2}{T}"
                              << QStringList{"--size", "24.5"} << format;
            row("rules and matrix") << "\\overline{AB} \\begin{pmatrix} 1 & 0 \\\\ 0 & 1 \\end{pmatrix}"
                                    << QStringList{} << format;
            row("unknown input, lenient") << "x + \\foo{y}" << QStringList{"--lenient"} << format;
            row("limits and a struck-through letter reaching past the box")
                << "\\int\\limits^x_{y+4-a} f \\not x" << QStringList{"--size", "40"} << format;
        }
    }
    void imagesMatchTheQtTool() {
        QFETCH(QString, latex);
        QFETCH(QStringList, options);
        QFETCH(QString, format);
        // The same formula and options go to both tools, each writing its own file under the same
        // suffix.
        const QString mine = m_dir.filePath("lean." + format), theirs = m_dir.filePath("qt." + format);
        const QStringList common = QStringList{"render", "--latex", latex} + options;
        const Run lean = run(m_lean, common + QStringList{"-o", mine});
        const Run qt = run(m_qt, common + QStringList{"-o", theirs});
        QCOMPARE(lean.exitCode, 0);
        QCOMPARE(qt.exitCode, 0);
        QImage a, b;
        // An SVG is compared by declared size and view box first, then drawn; a PNG must agree on
        // having an alpha channel before pixels are compared.
        if (format == "svg") {
            QCOMPARE(QSvgRenderer(mine).defaultSize(), QSvgRenderer(theirs).defaultSize());
            QCOMPARE(QSvgRenderer(mine).viewBoxF(), QSvgRenderer(theirs).viewBoxF());
            a = drawSvg(mine), b = drawSvg(theirs);
        } else {
            a = QImage(mine), b = QImage(theirs);
            QCOMPARE(a.hasAlphaChannel(), b.hasAlphaChannel());
        }
        QVERIFY(!a.isNull() && !b.isNull());
        QCOMPARE(a.size(), b.size());
        const Difference d = compare(a, b);
        // Printed for each row, so the margin under the limits can be seen.
        qInfo("largest %d, mean %.3f, far %.4f", d.largest, d.mean, d.farShare);
        // Antialiasing differs at edges by a few levels; a misplaced or missing glyph would move
        // whole strokes (far pixels) and the mean.
        QVERIFY2(d.mean < 0.5 && d.farShare < 0.002,
                 qPrintable(QString("mean %1, far %2").arg(d.mean).arg(d.farShare)));
    }

    // Runs whose results are compared as text, not pixels: metrics, help, bad options and batches.
    void answersMatchTheQtTool_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        const QString out = m_dir.filePath("answer.png");
        QTest::newRow("metrics") << QStringList{"render", "--latex", "a = \\frac{6}{5}",
                                                "--size", "40",      "--metrics"}
                                 << QByteArray();
        QTest::newRow("metrics with unknown")
            << QStringList{"render", "--latex", "x + \\foo{y} & z", "--metrics"} << QByteArray();
        QTest::newRow("metrics with unknown, lenient")
            << QStringList{"render", "--latex", "x + \\foo{y} & z", "--metrics", "--lenient"} << QByteArray();
        QTest::newRow("metrics of a repaired formula")
            << QStringList{"render", "--latex", "\\frac{1}{2", "--metrics"} << QByteArray();
        QTest::newRow("unknown inside text, file asked for")
            << QStringList{"render", "--latex", "\\text{if \\foo}", "-o", out} << QByteArray();
        QTest::newRow("metrics and file")
            << QStringList{"render", "--latex", "x^2", "--metrics", "-o", out} << QByteArray();
        QTest::newRow("help") << QStringList{"render", "--help"} << QByteArray();
        QTest::newRow("unwritable") << QStringList{"render", "--latex", "x", "-o",
                                                   "/nonexistent-folder/x.png"}
                                    << QByteArray();
        QTest::newRow("unknown type")
            << QStringList{"render", "--latex", "x", "-o", m_dir.filePath("x.txt")} << QByteArray();
        QTest::newRow("no output") << QStringList{"render", "--latex", "x"} << QByteArray();
        QTest::newRow("bad colour") << QStringList{"render", "--latex", "x", "--color", "nope", "-o", out}
                                    << QByteArray();
        QTest::newRow("bad background")
            << QStringList{"render", "--latex", "x", "--background", "#12", "-o", out} << QByteArray();
        QTest::newRow("bad size") << QStringList{"render", "--latex", "x", "--size", "0", "-o", out}
                                  << QByteArray();
        QTest::newRow("missing value") << QStringList{"render", "--latex"} << QByteArray();
        QTest::newRow("unknown option") << QStringList{"render", "--frobnicate", "1"} << QByteArray();
        QTest::newRow("batch and latex")
            << QStringList{"render", "--batch", "-", "--latex", "x"} << QByteArray();
        QTest::newRow("batch unreadable")
            << QStringList{"render", "--batch", "/nonexistent-folder/f.jsonl"} << QByteArray();
        const QByteArray batch =
            QStringLiteral("{\"latex\":\"\\\\frac{1}{2}\",\"output\":\"%1\",\"size\":20}\n"
                           "{\"latex\":\"x\",\"color\":\"red\",\"background\":\"Transparent\"}\n"
                           "\n"
                           "{\"latex\":\"y\",\"color\":\"#zz\"}\n"
                           "{\"latex\":\"y\",\"size\":\"big\"}\n"
                           "{\"latex\":\"y\",\"size\":0.5}\n"
                           "[1]\n"
                           "{\"latex\":\"y\",\"output\":\"/nonexistent-folder/y.svg\"}\n"
                           "{\"latex\":\"y\",\"output\":\"%2\"}\n"
                           "{\"latex\":\"z\",\"output\":\"%3\",\"background\":\"#ffffff\"}\n"
                           "{\"latex\":\"z\",\"output\":\"/nonexistent-folder/z.pdf\"}\n"
                           "not json\n"
                           "{\"latex\":\"\\\\begin{matrix} \\\\qux \\\\end{matrix}\",\"output\":\"%1\"}\n")
                .arg(m_dir.filePath("b.png"), m_dir.filePath("b.gif"), m_dir.filePath("b.pdf"))
                .toUtf8();
        QTest::newRow("batch") << QStringList{"render", "--batch", "-"} << batch;
        // A complete line followed by \sqrt without its argument, run once strictly and once with
        // --lenient.
        const QByteArray incomplete = QStringLiteral("{\"latex\":\"x\"}\n"
                                                     "{\"latex\":\"\\\\sqrt\",\"output\":\"%1\"}\n")
                                          .arg(m_dir.filePath("c.png"))
                                          .toUtf8();
        QTest::newRow("batch with an incomplete formula")
            << QStringList{"render", "--batch", "-"} << incomplete;
        QTest::newRow("batch with an incomplete formula, lenient")
            << QStringList{"render", "--batch", "-", "--lenient"} << incomplete;
    }
    // Each row's input is fed to both tools; exit code, standard output and standard error must
    // all be equal as UTF-8 text.
    void answersMatchTheQtTool() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        const Run lean = run(m_lean, arguments, input);
        const Run qt = run(m_qt, arguments, input);
        QCOMPARE(lean.exitCode, qt.exitCode);
        QCOMPARE(QString::fromUtf8(lean.out), QString::fromUtf8(qt.out));
        QCOMPARE(QString::fromUtf8(lean.err), QString::fromUtf8(qt.err));
    }

    // A formula that was not read in full is an error with its own exit code and no file, unless
    // --lenient asks for what can be drawn.
    void incompleteFormulaFailsUnlessLenient_data() {
        QTest::addColumn<QString>("latex");
        QTest::addColumn<bool>("lenient");
        QTest::addColumn<int>("exitCode");
        struct Row {
            const char* name;
            const char* latex;
            bool lenient;
            int exitCode;
        };
        // Strict failures exit with 3; the two --lenient rows of otherwise failing formulas exit
        // with 0.
        for (const Row& r :
             {Row{"complete", "\\frac{1}{2}", false, 0}, Row{"unknown command", "x + \\foo", false, 3},
              Row{"unknown command, lenient", "x + \\foo", true, 0},
              Row{"unknown in a cell", "\\begin{pmatrix} a & \\foo \\end{pmatrix}", false, 3},
              Row{"unknown in text", "\\text{a \\foo}", false, 3},
              Row{"unbalanced brace", "\\frac{1}{2", false, 3},
              Row{"missing argument", "\\frac{1}", false, 3},
              Row{"unknown environment", "\\begin{foo}x\\end{foo}", false, 3},
              Row{"mismatched end", "\\begin{matrix}x\\end{bmatrix}", false, 3},
              Row{"mismatched end, lenient", "\\begin{matrix}x\\end{bmatrix}", true, 0}})
            QTest::newRow(r.name) << QString::fromUtf8(r.latex) << r.lenient << r.exitCode;
    }
    void incompleteFormulaFailsUnlessLenient() {
        QFETCH(QString, latex);
        QFETCH(bool, lenient);
        QFETCH(int, exitCode);
        // Each tool in turn; the file is removed first so its existence reflects only this run.
        for (const QString& program : {m_lean, m_qt}) {
            const QString path = m_dir.filePath(QStringLiteral("strict.png"));
            QFile::remove(path);
            QStringList arguments{"render", "--latex", latex, "-o", path};
            if (lenient)
                arguments << "--lenient";
            const Run r = run(program, arguments);
            QCOMPARE(r.exitCode, exitCode);
            QCOMPARE(QFile::exists(path), exitCode == 0);
            // Standard error is empty exactly when the run succeeds, so every strict failure
            // explains itself and a success prints nothing there.
            QCOMPARE(r.err.isEmpty(), exitCode == 0);
        }
    }

    // Every glyph's ink lies inside the image, clear of its edges: limits wider than their
    // operator, an integral's slant, a slash struck through a letter.
    void inkIsNeverCut_data() {
        QTest::addColumn<QString>("latex");
        QTest::addColumn<QString>("format");
        // Six formulas, each in PNG and SVG: 12 rows.
        for (const QString format : {"png", "svg"})
            for (const char* latex : {"\\int\\limits^x_{y+4-a}", "\\not x", "\\int_0^1 f", "f",
                                      "\\sum\\limits_{i=1}^{n} i", "\\text{\\textit{f}}"})
                QTest::addRow("%s %s", latex, qPrintable(format)) << QString::fromUtf8(latex) << format;
    }
    void inkIsNeverCut() {
        QFETCH(QString, latex);
        QFETCH(QString, format);
        // Both tools write the same path in turn at size 40; an SVG is drawn on transparent so its
        // ink shows as alpha.
        for (const QString& program : {m_lean, m_qt}) {
            const QString path = m_dir.filePath("ink." + format);
            const Run r = run(program, {"render", "--latex", latex, "--size", "40", "-o", path});
            QCOMPARE(r.exitCode, 0);
            const QImage image = format == "svg" ? drawSvg(path) : QImage(path);
            QVERIFY(!image.isNull());
            // Counts only the outermost rows and columns; any pixel there with alpha above 0 means
            // ink touches the image edge.
            int inkOnEdge = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1) &&
                        qAlpha(image.pixel(x, y)) > 0)
                        ++inkOnEdge;
            QCOMPARE(inkOnEdge, 0);
        }
    }

    // A file written over is replaced whole, however long it was, and can be read back.
    void overwrittenFileIsReplacedWhole_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("png") << "png";
        QTest::newRow("svg") << "svg";
    }
    void overwrittenFileIsReplacedWhole() {
        QFETCH(QString, format);
        // reused starts as 1 MiB (1 << 20 bytes) of x, far longer than the rendered output; if the
        // write only overwrote the start, the old tail would remain and the two files would
        // differ.
        const QString fresh = m_dir.filePath("fresh." + format), reused = m_dir.filePath("reused." + format);
        QFile old(reused);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1 << 20, 'x'));
        old.close();
        const QStringList render{"render", "--latex", "\\frac{1}{2}", "-o"};
        QCOMPARE(run(m_lean, render + QStringList{fresh}).exitCode, 0);
        // Both files come from the same tool and arguments, so equality needs the output to be the
        // same on each run as well as no leftover tail.
        QCOMPARE(run(m_lean, render + QStringList{reused}).exitCode, 0);
        QFile a(fresh), b(reused);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
    }

    // PDF needs Qt: egd-render hands a one-shot PDF to egd-qt, and egd hands render to egd-render.
    void pdfIsWrittenThroughTheQtTool() {
        // Goes through the egd binary, not the tools directly; only the first five bytes, the PDF
        // header, are checked.
        const QString pdf = m_dir.filePath("f.pdf");
        const Run r = run(QStringLiteral(EGD_BINARY), {"render", "--latex", "\\frac{1}{2}", "-o", pdf});
        QCOMPARE(r.exitCode, 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }
};

QTEST_GUILESS_MAIN(RenderToolTest)
#include "RenderToolTest.moc"
