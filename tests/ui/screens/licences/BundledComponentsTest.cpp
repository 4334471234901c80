// The list of bundled components: reading it, which bundled files it covers, the copyright file
// written from it, and the licences screen's model on the list the app carries.
#include "BundledComponents.h"
#include "LicenceListModel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace egd;

namespace {

// A small list: the project and one font under a licence whose text is a file beside the list.
const char* const smallList = R"({
  "project": {"name": "demo", "copyright": ["2026 Demo authors"], "licence": "GPL-3+", "spdx": "GPL-3.0-or-later"},
  "components": [
    {"name": "Face", "what": "the text face", "files": ["fonts/Face-*.ttf", "fonts/FaceMono.otf"],
     "copyright": ["2001 A. Founder", "2010 B. Heir"], "licence": "OFL-1.1", "origin": "a package"}
  ],
  "licences": {
    "GPL-3+": {"title": "GPL 3 or later", "text": "GPL.txt", "notice": "Short notice.\n\nSee the full text."},
    "OFL-1.1": {"title": "Open Font License", "text": "OFL.txt"}
  }
})";

class Folder {
public:
    Folder() {
        write(QStringLiteral("GPL.txt"), "The whole GPL.\n");
        write(QStringLiteral("OFL.txt"), "PREAMBLE\n  indented line\n\nDISCLAIMER   \n");
    }
    // Returns the file's path even when it could not be opened, so a failed write shows up later
    // as a missing or empty file rather than here.
    QString write(const QString& name, const QByteArray& text) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return file.fileName();
    }
    // Writes the list as list.json beside the two texts and reads it with this folder as the one
    // place to look for licence texts; `error`, when given, receives the reason for a refusal.
    std::optional<BundledComponents> read(const QByteArray& list, QString* error = nullptr) {
        return BundledComponents::read(write(QStringLiteral("list.json"), list), {dir.path()}, error);
    }
    // Each Folder has its own temporary directory, removed with it, so rows and tests never see
    // each other's files.
    QTemporaryDir dir;
};

} // namespace

class BundledComponentsTest : public QObject {
    Q_OBJECT

private slots:
    // Together the rows fix the rules: '*' may cross '/', '?' is exactly one character, '.' and
    // brackets are literal, and a pattern must cover the whole path, with nothing before it (an
    // "egd/" prefix) or after it (".bak").
    void patternsMatchLikeTheCopyrightFormat_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("matches");
        QTest::newRow("star in a name") << "fonts/Lato-*.ttf"
                                        << "fonts/Lato-Heavy.ttf" << true;
        QTest::newRow("star spans folders") << "*/Lato-*.ttf"
                                            << "a/b/Lato-Regular.ttf" << true;
        QTest::newRow("whole name") << "egd/fonts/latinmodern-math.otf"
                                    << "egd/fonts/latinmodern-math.otf" << true;
        QTest::newRow("question mark, one character") << "lmroman?-regular.otf"
                                                      << "lmroman7-regular.otf" << true;
        QTest::newRow("question mark, not two") << "lmroman?-regular.otf"
                                                << "lmroman10-regular.otf" << false;
        QTest::newRow("other folder") << "fonts/Lato-*.ttf"
                                      << "egd/fonts/Lato-Regular.ttf" << false;
        QTest::newRow("other ending") << "fonts/Lato-*.ttf"
                                      << "fonts/Lato-Regular.otf" << false;
        QTest::newRow("dot is no wildcard") << "fonts/a.ttf"
                                            << "fonts/aXttf" << false;
        QTest::newRow("brackets are literal") << "fonts/[ab].ttf"
                                              << "fonts/a.ttf" << false;
        QTest::newRow("whole path only") << "fonts/Lato-*.ttf"
                                         << "fonts/Lato-Regular.ttf.bak" << false;
    }
    void patternsMatchLikeTheCopyrightFormat() {
        QFETCH(QString, pattern);
        QFETCH(QString, path);
        QFETCH(bool, matches);
        QCOMPARE(BundledComponents::matches(pattern, path), matches);
    }

    // unlisted returns, in the order given, the paths that no component's pattern matches.
    // "egd/fonts/FaceMono.otf" counts as unlisted even though FaceMono.otf is named, because
    // "fonts/FaceMono.otf" has no wildcard and must equal the whole path.
    void unlistedFilesAreNamed() {
        Folder folder;
        const auto list = folder.read(smallList);
        QVERIFY(list);
        QCOMPARE(
            list->unlisted({QStringLiteral("fonts/Face-Bold.ttf"), QStringLiteral("fonts/FaceMono.otf")}),
            QStringList());
        QCOMPARE(list->unlisted({QStringLiteral("fonts/Face-Bold.ttf"), QStringLiteral("fonts/Other.ttf"),
                                 QStringLiteral("egd/fonts/FaceMono.otf")}),
                 (QStringList{QStringLiteral("fonts/Other.ttf"), QStringLiteral("egd/fonts/FaceMono.otf")}));
        // The result is dereferenced without a check, so only a path that has a component is
        // looked up here.
        QCOMPARE(list->componentFor(QStringLiteral("fonts/FaceMono.otf"))->name, QStringLiteral("Face"));
    }

    void incompleteListsAreRefused_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("reason");
        const QByteArray good(smallList);
        // Each row changes one string of the good list, so exactly one rule is broken per row;
        // every `from` occurs once in smallList.
        auto changed = [&good](const char* from, const char* to) {
            QByteArray list = good;
            return list.replace(from, to);
        };
        // Cut off mid-object, so parsing fails before any field is checked.
        QTest::newRow("not JSON") << QByteArray("{\"project\":") << "not a JSON object";
        QTest::newRow("licence not in the list")
            << changed("\"licence\": \"OFL-1.1\"", "\"licence\": \"MIT\"")
            << "licence \"MIT\" is not in the list";
        QTest::newRow("no files") << changed("[\"fonts/Face-*.ttf\", \"fonts/FaceMono.otf\"]", "[]")
                                  << "Face: a name, files and a copyright are needed";
        QTest::newRow("no copyright") << changed("[\"2001 A. Founder\", \"2010 B. Heir\"]", "[\" \"]")
                                      << "Face: a name, files and a copyright are needed";
        QTest::newRow("licence text missing") << changed("\"OFL.txt\"", "\"nowhere.txt\"")
                                              << "licence OFL-1.1: a title and a readable text are needed";
        // GPL-2 is not among the list's licences, so the project's licence cannot be resolved.
        QTest::newRow("project licence missing")
            << changed("\"licence\": \"GPL-3+\"", "\"licence\": \"GPL-2\"")
            << "the project needs a name, a copyright and a listed licence";
    }
    void incompleteListsAreRefused() {
        QFETCH(QByteArray, list);
        QFETCH(QString, reason);
        Folder folder;
        QString error;
        QVERIFY(!folder.read(list, &error));
        // Checked with contains, so the message may carry more around the reason; on failure the
        // whole message is printed.
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void copyrightFileHasOneParagraphPerFileSetAndLicence() {
        Folder folder;
        const auto list = folder.read(smallList);
        QVERIFY(list);
        const QString expected =
            QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                           "Upstream-Name: demo\n"
                           "\n"
                           "Files: *\n"
                           "Copyright: 2026 Demo authors\n"
                           "License: GPL-3+\n"
                           "\n"
                           "Files: fonts/Face-*.ttf fonts/FaceMono.otf\n"
                           "Copyright: 2001 A. Founder\n"
                           " 2010 B. Heir\n"
                           "License: OFL-1.1\n"
                           "Comment: Face, the text face; from the a package\n"
                           "\n"
                           "License: GPL-3+\n"
                           " Short notice.\n"
                           " .\n"
                           " See the full text.\n"
                           "\n"
                           "License: OFL-1.1\n"
                           " PREAMBLE\n"
                           "   indented line\n"
                           " .\n"
                           " DISCLAIMER\n");
        QCOMPARE(list->debianCopyright(), expected);
    }

    // The build's step: the copyright file from the project's list, refused when a bundled file
    // has no entry.
    void buildStopsOnAnUnlistedBundledFile_data() {
        QTest::addColumn<QStringList>("bundled");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("named");
        // Four fonts that the app's own bundled.json covers: two by the Lato pattern, two as
        // egd/fonts files.
        const QStringList fonts{QStringLiteral("fonts/Lato-Regular.ttf"),
                                QStringLiteral("fonts/Lato-Heavy.ttf"),
                                QStringLiteral("egd/fonts/latinmodern-math.otf"),
                                QStringLiteral("egd/fonts/lmroman10-regular.otf")};
        QTest::newRow("every file listed") << fonts << 0 << QString();
        QTest::newRow("a new font") << (fonts + QStringList{QStringLiteral("fonts/NotoSans-Regular.ttf")})
                                    << 1 << "fonts/NotoSans-Regular.ttf";
        // Only one file is passed. Its name is covered under fonts/, but not in images/, so
        // whole-path matching must refuse it.
        QTest::newRow("a listed name in another folder")
            << QStringList{QStringLiteral("images/Lato-Regular.ttf")} << 1 << "images/Lato-Regular.ttf";
    }
    void buildStopsOnAnUnlistedBundledFile() {
        QFETCH(QStringList, bundled);
        QFETCH(int, exitCode);
        QFETCH(QString, named);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("copyright"));
        QProcess tool;
        // The tool is given the app's real list, the output path, the two folders after --texts,
        // and the bundled files after --bundled.
        tool.start(QStringLiteral(EGD_WRITE_COPYRIGHT),
                   QStringList{QStringLiteral(EGD_SOURCE_DIR "/resources/licences/bundled.json"), out,
                               QStringLiteral("--texts"),
                               QStringLiteral(EGD_SOURCE_DIR "/resources/licences"),
                               QStringLiteral(EGD_SOURCE_DIR), QStringLiteral("--bundled")} +
                       bundled);
        // Waits at most 30 s; a hang fails here instead of reading a stale exit code.
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), exitCode);
        QFile written(out);
        if (exitCode != 0) {
            QVERIFY(!written.exists());
            QVERIFY(QString::fromUtf8(tool.readAllStandardError())
                        .contains(named + QStringLiteral(" has no entry")));
            return;
        }
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(written.readAll());
        QVERIFY(text.startsWith(
            QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/")));
        // The Lato fonts appear under their pattern, not file by file.
        QVERIFY(text.contains(QStringLiteral("\nFiles: fonts/Lato-*.ttf\n")));
        QVERIFY(text.contains(QStringLiteral("\nLicense: OFL-1.1\n PREAMBLE\n")));
        // The project's own licence by its notice and the system's copy, not in full.
        QVERIFY(text.contains(QStringLiteral("/usr/share/common-licenses/GPL-3")));
        QVERIFY(!text.contains(QStringLiteral("TERMS AND CONDITIONS")));
    }

    // The list the app carries reads, and every entry has its licence text.
    void appListShowsEveryComponentWithItsText() {
        // The default model reads the list the app carries. The tester checks the model's
        // invariants throughout and reports any breach as a test failure.
        LicenceListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // An empty problem means the list was read without complaint.
        QCOMPARE(model.problem(), QString());
        QVERIFY(model.rowCount() >= 3);
        // licenceText is the app's own licence, the GPL.
        QVERIFY(model.licenceText().contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            names.append(index.data(LicenceListModel::NameRole).toString());
            QVERIFY(index.data(LicenceListModel::CopyrightRole).toString().startsWith(QStringLiteral("© ")));
            QVERIFY(!index.data(LicenceListModel::LicenceTitleRole).toString().isEmpty());
            // Over 500 characters shows each row holds a real licence text, not a title or a file
            // name.
            QVERIFY(index.data(LicenceListModel::LicenceTextRole).toString().size() > 500);
        }
        QVERIFY(names.contains(QStringLiteral("Lato")));
        QVERIFY(names.contains(QStringLiteral("Latin Modern Math")));
    }

    void unreadableListShowsTheProblem() {
        // The warning is expected and must start with "licences: cannot read"; QTest fails the
        // test if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^licences: cannot read")));
        // A list path that cannot exist, an empty second argument and a version string.
        LicenceListModel model(QStringLiteral("/nonexistent/list.json"), {}, QStringLiteral("1.2.3"));
        QCOMPARE(model.rowCount(), 0);
        // The problem names the path, so the screen can show which file failed.
        QVERIFY(model.problem().contains(QStringLiteral("/nonexistent/list.json")));
        QCOMPARE(model.licenceText(), QString());
    }
};

// Runs without a GUI application; the model needs only Qt Core.
QTEST_GUILESS_MAIN(BundledComponentsTest)
#include "BundledComponentsTest.moc"
