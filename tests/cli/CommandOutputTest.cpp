// Where the commands put their files: every output path of `egd render` and `egd solve` either
// replaces a regular file whole or writes into a device or FIFO in place, never replacing it; a
// failed write leaves an existing file as it was and no file where there was none. And the
// bounds of `egd render`: formula, image and batch line.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Outcome of one command run; exitCode -1 stands for a timeout or an abnormal exit, and on timeout
// out and err stay empty.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the egd binary with its own runtime folder, one temporary folder shared by every call
// through the static. Input is written and the write channel closed before waiting, so a command
// reading standard input, as --batch - does, sees its end.
Run run(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    static const QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(EGD_BINARY), arguments);
    process.write(input);
    process.closeWriteChannel();
    Run r;
    if (!process.waitForFinished(60000))
        return r;
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

// Whole file, or an empty array if it cannot be opened, so a missing output fails the startsWith
// checks.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY or QCOMPARE here returns from this helper only; the failure is still recorded
// against the calling test.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// File type bits of path read without following a symlink, so a link stays reported as a link; 0
// when the path does not exist.
mode_t kindOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

const QByteArray pngMagic("\x89PNG");
const QByteArray pdfMagic("%PDF");
const QByteArray svgMagic("<?xml");

// A command writing to the file named by the last argument, and how its output starts.
struct Writer {
    const char* name;
    QStringList arguments;
    QByteArray magic;
};

// The three render rows share their arguments: render picks PNG, SVG or PDF from the suffix that
// suffixOf adds to the output name, while solve is told by --image or --pdf.
QList<Writer> writers() {
    const QStringList solve{"solve", "--mode", "percentage", "--growth", "20", "--n0", "1000", "--t", "5"};
    return {
        {"render png", {"render", "--latex", "\\frac{1}{2}", "-o"}, pngMagic},
        {"render svg", {"render", "--latex", "\\frac{1}{2}", "-o"}, svgMagic},
        {"render pdf", {"render", "--latex", "\\frac{1}{2}", "-o"}, pdfMagic},
        {"solve image", solve + QStringList{"--image"}, pngMagic},
        {"solve pdf", solve + QStringList{"--pdf"}, pdfMagic},
    };
}

// The suffix is the second word of the name, png for render png, except that solve image writes
// png.
QString suffixOf(const Writer& writer) {
    const QString name = QString::fromLatin1(writer.name);
    return name.endsWith(QLatin1String("image")) ? QStringLiteral("png") : name.section(QLatin1Char(' '), 1);
}

} // namespace

class CommandOutputTest : public QObject {
    Q_OBJECT

private slots:
    // Every writer against every target: 5 × 5 = 25 rows.
    void outputsNeverReplaceWhatIsNotAFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("target");
        for (const Writer& writer : writers())
            for (const char* target : {"fifo", "null device", "full device", "file", "link to a file"})
                QTest::addRow("%s into a %s", writer.name, target)
                    << writer.arguments << writer.magic << suffixOf(writer) << QString::fromLatin1(target);
    }
    void outputsNeverReplaceWhatIsNotAFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, magic);
        QFETCH(QString, suffix);
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString path = dir.filePath("out." + suffix);
        // Only the two device targets end in device; making their nodes needs root, so these rows
        // are skipped otherwise.
        const bool device = target.endsWith(QLatin1String("device"));
        if (device && ::geteuid() != 0)
            QSKIP("making a device node needs root");
        QProcess reader;
        // cat must hold the FIFO open for reading before the command starts, or the command's open
        // for writing would block.
        if (target == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            // Whatever the command writes into the FIFO goes on into a file.
            reader.setStandardOutputFile(dir.filePath("read"));
            reader.start(QStringLiteral("cat"), {path});
            QVERIFY(reader.waitForStarted());
        } else if (device) {
            // The nodes of /dev/null and /dev/full, made here, never on /dev itself.
            const dev_t number = makedev(1, target.startsWith(QLatin1String("null")) ? 3 : 7);
            QCOMPARE(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, number), 0);
        } else {
            // Both remaining targets keep the old contents in a regular file: for file it is
            // renamed to the output path, for link the output path becomes a symlink to it.
            writeFile(dir.filePath("old"), "old contents");
            if (target == QLatin1String("file"))
                QVERIFY(QFile::rename(dir.filePath("old"), path));
            else
                QVERIFY(QFile::link(dir.filePath("old"), path));
        }
        // The file type before the run, compared after it: replacing the output by renaming a new
        // file over it would turn a FIFO, a device or a symlink into a regular file.
        const mode_t kind = kindOf(path);

        const Run r = run(arguments + QStringList{path});
        const bool full = target == QLatin1String("full device");
        // Writing to the full device fails with exit code 2 and the system's out-of-space message;
        // every other target succeeds with 0.
        QCOMPARE(r.exitCode, full ? 2 : 0);
        if (full)
            QVERIFY2(r.err.contains("No space left on device"), r.err.constData());
        QCOMPARE(kindOf(path), kind);
        if (target == QLatin1String("fifo")) {
            QVERIFY(reader.waitForFinished(60000));
            QVERIFY(contents(dir.filePath("read")).startsWith(magic));
        } else if (!device) {
            // Through a link, contents follows it, so the new output must have landed in old. One
            // entry is left for file and two for link, the link and old; a leftover temporary file
            // would raise the count.
            QVERIFY(contents(path).startsWith(magic));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                     target == QLatin1String("file") ? 1 : 2);
        }
    }

    // Six rows with a formula of 3000 x's, too wide to render, for each suffix with and without an
    // existing file, plus one whose output path is a folder.
    void failedWritesLeaveNoTrace_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QByteArray>("said");
        const QString tooWide = QString(3000, QLatin1Char('x'));
        for (const bool existing : {false, true}) {
            const char* what = existing ? "over a file" : "where there was none";
            for (const char* suffix : {"png", "svg", "pdf"})
                QTest::addRow("formula too wide, %s %s", suffix, what)
                    << QStringList{"render", "--latex", tooWide, "-o"} << QString::fromLatin1(suffix)
                    << existing << QByteArray("too large for an image");
        }
        QTest::newRow("folder as output") << QStringList{"render", "--latex", "x", "-o"}
                                          << QStringLiteral("png/") << true << QByteArray("Is a directory");
    }
    void failedWritesLeaveNoTrace() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, suffix);
        QFETCH(bool, existing);
        QFETCH(QByteArray, said);
        QTemporaryDir dir;
        QString path = dir.filePath("out." + suffix);
        // The folder row's path loses its trailing slash, so out.png is made as a folder; its
        // existing flag is true but it has no contents to compare.
        if (suffix.endsWith(QLatin1Char('/'))) {
            path.chop(1);
            QVERIFY(QDir().mkpath(path)); // a folder named like an image
        } else if (existing) {
            writeFile(path, "old contents");
        }
        // The listing includes hidden entries and folders, so any temporary or partial file left
        // by the failed run shows up as a difference.
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const Run r = run(arguments + QStringList{path});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(said), r.err.constData());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        if (existing && !suffix.endsWith(QLatin1Char('/')))
            QCOMPARE(contents(path), QByteArray("old contents"));
    }

    // Every input line gets one result line in order, and one failure makes the whole batch exit 2
    // even though two lines succeed.
    void renderBatchIsBounded() {
        QTemporaryDir dir;
        // 2 << 20 is 2,097,152 bytes of x, rejected as a line; 70,000 x's pass as a line but fail
        // as a formula; 3000 x's parse but are too wide for an image.
        const QByteArray longLine = "{\"latex\":\"" + QByteArray(2 << 20, 'x') + "\"}\n";
        const QByteArray longFormula = "{\"latex\":\"" + QByteArray(70000, 'x') + "\"}\n";
        const QByteArray wide = "{\"latex\":\"" + QByteArray(3000, 'x') + "\",\"output\":\"" +
                                dir.filePath("wide.png").toUtf8() + "\"}\n";
        const QByteArray good =
            "{\"latex\":\"x\",\"output\":\"" + dir.filePath("good.svg").toUtf8() + "\"}\n";
        // Long in bytes, small on the page: the PDF tool takes it whole.
        const QByteArray longButSmall = "{\"latex\":\"" + QByteArray("{}").repeated(32000) +
                                        "x\",\"output\":\"" + dir.filePath("long.pdf").toUtf8() + "\"}\n";
        // longButSmall carries 32,000 copies of {} and an x, 64,001 characters, under the 70,000
        // rejected above, yet it draws as one x.
        const Run r = run({"render", "--batch", "-"}, longLine + longFormula + wide + good + longButSmall);
        QCOMPARE(r.exitCode, 2);
        const QList<QByteArray> lines = r.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines.at(4).startsWith("{\"ok\":true"), lines.at(4));
        QVERIFY(contents(dir.filePath("long.pdf")).startsWith(pdfMagic));
        QVERIFY2(lines.at(0).contains("\"ok\":false") && lines.at(0).contains("line 1 is longer than"),
                 lines.at(0));
        QVERIFY2(lines.at(1).contains("\"ok\":false") && lines.at(1).contains("formula is longer than"),
                 lines.at(1));
        QVERIFY2(lines.at(2).contains("\"ok\":false") && lines.at(2).contains("too large for an image"),
                 lines.at(2));
        QVERIFY2(lines.at(3).startsWith("{\"ok\":true"), lines.at(3));
        QVERIFY(!QFile::exists(dir.filePath("wide.png")));
        QVERIFY(contents(dir.filePath("good.svg")).startsWith(svgMagic));
    }

    void helpNamesEveryExitCode_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("render") << QStringLiteral("render");
        QTest::newRow("solve") << QStringLiteral("solve");
    }
    // simplified() turns line breaks and runs of blanks into single spaces, so each code followed
    // by a space is found whatever the layout; the search starts at exit codes: so numbers
    // elsewhere in the help do not count.
    void helpNamesEveryExitCode() {
        QFETCH(QString, command);
        const Run r = run({command, "--help"});
        QCOMPARE(r.exitCode, 0);
        const QByteArray help = r.out.simplified();
        for (const char* code : {"0 ", "2 ", "64 ", "69 "})
            QVERIFY2(
                help.contains(QByteArray("exit codes: ")) &&
                    help.mid(help.indexOf("exit codes:")).contains(code),
                qPrintable(QStringLiteral("%1 not in the help of %2").arg(QLatin1String(code), command)));
    }
};

QTEST_GUILESS_MAIN(CommandOutputTest)
#include "CommandOutputTest.moc"
