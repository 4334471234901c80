// Every translated text of every language drawn in the app's face with its stand-ins: no
// character may come out as the empty box of a missing glyph, and Han characters take the
// glyph forms of the language they are shown in.
#include "AppLanguage.h"
#include "AppResources.h"
#include "text/LanguageCodes.h"
#include "text/StringTables.h"
#include "text/TranslationTable.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace egd;

namespace {

// The glyph runs of `text` in `font`, as Qt's layout resolves the faces.
QList<QGlyphRun> glyphRuns(QString text, const QFont& font) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator); // paragraphs, as a Text item breaks them
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    return layout.glyphRuns();
}

} // namespace

class GlyphCoverageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(AppResources::installFonts(), "the app's face is missing"); }

    void everyTextHasGlyphs_data() {
        QTest::addColumn<QString>("code");
        for (const auto code : LanguageCodes::supported())
            QTest::newRow(code.data()) << QString::fromLatin1(code.data(), qsizetype(code.size()));
    }
    void everyTextHasGlyphs() {
        QFETCH(QString, code);
        AppResources::installLanguage(code);
        const auto table = TranslationTable::read(StringTables::tsText(code.toStdString()));
        QVERIFY(table);
        QStringList texts;
        for (const auto& [id, message] : table->messages())
            texts.append(QString::fromStdString(message.translation));
        // The language setting lists every language by its own name, whatever the app's language.
        for (const QString& other : AppLanguage::choices().mid(1))
            texts.append(AppLanguage::nativeName(other));
        QVERIFY(texts.size() > 50);

        for (const bool bold : {false, true}) {
            QFont font(AppResources::fontFamily());
            font.setPixelSize(17);
            font.setBold(bold);
            QStringList missing;
            for (const QString& text : std::as_const(texts)) {
                if (text.isEmpty())
                    continue;
                for (const QGlyphRun& run : glyphRuns(text, font)) {
                    if (run.glyphIndexes().contains(0))
                        missing.append(text + QStringLiteral(" (") + run.rawFont().familyName() + ')');
                }
            }
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no glyph in: ") + missing.join(" | ")));
        }
    }

    // One character, three glyph forms: the app shows the one its language writes.
    void hanCharactersTakeTheLanguagesForms_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("family");
        QTest::newRow("ja") << "ja"
                            << "Noto Sans CJK JP";
        QTest::newRow("zh") << "zh"
                            << "Noto Sans CJK SC";
        QTest::newRow("ko") << "ko"
                            << "Noto Sans CJK KR";
    }
    void hanCharactersTakeTheLanguagesForms() {
        QFETCH(QString, code);
        QFETCH(QString, family);
        AppResources::installLanguage(code);
        QFont font(AppResources::fontFamily());
        font.setPixelSize(17);
        const QList<QGlyphRun> runs = glyphRuns(QStringLiteral("直骨"), font);
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs)
            QCOMPARE(run.rawFont().familyName(), family);
    }

    void cleanupTestCase() { AppResources::installLanguage(QStringLiteral("en")); }
};

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    GlyphCoverageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GlyphCoverageTest.moc"
