/*
 * Tests PropertyListReader and PropertyListWriter against each other. Values pass through the
 * writer's document() and the strict read(), which must give back the same value and meta type;
 * any document it refuses must come with a non-empty error. isRepresentable() is the writer's
 * gate, and each value it refuses must carry a reason. readRecovering() is run on damaged
 * documents: it must keep every readable entry and list what it dropped, with the first note
 * naming the failing path. The depth limits of both sides are checked against each other, and
 * Python's plistlib reads the written bytes as an outside reader.
 */
#include "PropertyListReader.h"
#include "PropertyListWriter.h"

#include <QDateTime>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

using egd::PropertyListReader;
using egd::PropertyListWriter;

// Each slot ending in _data fills rows that QTest hands to the slot of the same name, which takes
// them column by column with QFETCH.
class PropertyListTest : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsValueAndType_data();
    void roundTripKeepsValueAndType();
    void nonFiniteRealsRoundTrip();
    void datesAreWrittenInWholeSeconds_data();
    void datesAreWrittenInWholeSeconds();
    void standardReaderLoadsTheDocument();
    void malformedDocumentsAreRejected_data();
    void malformedDocumentsAreRejected();
    void foreignButValidDocumentsAreRead();
    void unrepresentableValuesAreRefused_data();
    void unrepresentableValuesAreRefused();
    void damagedDocumentsKeepWhatCanBeRead_data();
    void damagedDocumentsKeepWhatCanBeRead();
    void documentsWithNothingReadableGiveNone_data();
    void documentsWithNothingReadableGiveNone();
    void nestingIsRefusedWhereTheReaderStops();
};

// Rows cover strings that need XML escaping, whitespace that must survive, each scalar type, and
// nested maps and lists as the history records hold them.
void PropertyListTest::roundTripKeepsValueAndType_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("plain string") << QVariant(QStringLiteral("N = 1000"));
    QTest::newRow("markup characters") << QVariant(QStringLiteral("a < b && c > d </string>"));
    QTest::newRow("LaTeX backslashes") << QVariant(QStringLiteral(R"(\frac{20}{100} \quad  a)"));
    // XML parsers turn \r\n and a lone \r into \n, so this row passes only if the carriage returns
    // survive both the writer and the reader.
    QTest::newRow("line ends and tabs") << QVariant(QStringLiteral("a\r\nb\rc\n\td"));
    QTest::newRow("non-ASCII and astral") << QVariant(QStringLiteral("π · ü 😀 §appname"));
    // The reader must not trim string content, even though it does accept blanks around integer
    // text (see the " 7 " case in foreignButValidDocumentsAreRead).
    QTest::newRow("surrounding blanks") << QVariant(QStringLiteral("  padded  "));
    // An empty string must come back as a QString with the same meta type, not as a missing or
    // invalid value.
    QTest::newRow("empty string") << QVariant(QString());
    // This is -(2^53 + 1), the nearest integer to zero that a double cannot hold exactly, so the
    // row fails if the value passes through a double anywhere.
    QTest::newRow("integer") << QVariant(qint64(-9007199254740993));
    // 0.1 has no exact binary form, so equality needs the written decimal text to parse back to
    // the same double bits.
    QTest::newRow("real") << QVariant(0.1);
    QTest::newRow("true") << QVariant(true);
    QTest::newRow("false") << QVariant(false);
    // The time has no milliseconds, because the writer keeps only whole seconds and a fractional
    // time would not compare equal after the round trip.
    QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 12, 16), QTime(12, 0, 1), Qt::UTC));
    // The explicit length of 10 keeps the leading NUL byte; without it QByteArray would stop at
    // that NUL and hold nothing.
    QTest::newRow("data") << QVariant(QByteArray("\x00\x01\xff binary", 10));
    QTest::newRow("empty containers") << QVariant(
        QVariantMap{{QStringLiteral("list"), QVariantList()}, {QStringLiteral("map"), QVariantMap()}});
    // Nested maps and a list of maps, with the key names a stored history record uses, including
    // an empty string deep inside.
    QTest::newRow("nested record") << QVariant(QVariantMap{
        {QStringLiteral("_latexString"), QStringLiteral("x")},
        {QStringLiteral("inputParameters"), QVariantMap{{QStringLiteral("n0TextField"), QString()}}},
        {QStringLiteral("setupParameter"),
         QVariantMap{{QStringLiteral("inputCalculationSelection"), qint64(2)}}},
        {QStringLiteral("solutionSteps"),
         QVariantList{QVariantMap{{QStringLiteral("title"), QStringLiteral("t")}}}},
    });
}

void PropertyListTest::roundTripKeepsValueAndType() {
    QFETCH(QVariant, value);
    // The writer must accept each row first, otherwise the document it produces proves nothing.
    QVERIFY(PropertyListWriter::isRepresentable(value));
    QString error;
    const std::optional<QVariant> back =
        PropertyListReader::read(PropertyListWriter::document(value), &error);
    QVERIFY2(back.has_value(), qPrintable(error));
    // QVariant equality can hold across convertible types, so the meta type is compared on its own
    // before the value.
    QCOMPARE(back->metaType(), value.metaType());
    QCOMPARE(*back, value);
}

// Infinities and NaN have no plain decimal form. NaN is checked with isnan because it never
// compares equal to itself.
void PropertyListTest::nonFiniteRealsRoundTrip() {
    const QVariantList values{qInf(), -qInf(), qQNaN()};
    const auto back = PropertyListReader::read(PropertyListWriter::document(values));
    QVERIFY(back);
    const QVariantList list = back->toList();
    QCOMPARE(list.at(0).toDouble(), qInf());
    QCOMPARE(list.at(1).toDouble(), -qInf());
    QVERIFY(std::isnan(list.at(2).toDouble()));
}

// Each row holds the text of a date element from an older file, the value it must be read as, and
// the element the writer emits for that value.
void PropertyListTest::datesAreWrittenInWholeSeconds_data() {
    QTest::addColumn<QByteArray>("written"); // the date element as read from an older file
    QTest::addColumn<QDateTime>("read");
    QTest::addColumn<QByteArray>("rewritten");

    const QDateTime second(QDate(2026, 12, 17), QTime(14, 52, 53), Qt::UTC);
    QTest::newRow("whole seconds") << QByteArray("2026-12-17T14:52:53Z") << second
                                   << QByteArray("<date>2026-12-17T14:52:53Z</date>");
    // ".408" is read as 408 milliseconds but written back without a fraction, so reading stays
    // exact while writing drops the milliseconds.
    QTest::newRow("with milliseconds, as written until now")
        << QByteArray("2026-12-17T14:52:53.408Z") << second.addMSecs(408)
        << QByteArray("<date>2026-12-17T14:52:53Z</date>");
}

void PropertyListTest::datesAreWrittenInWholeSeconds() {
    QFETCH(QByteArray, written);
    QFETCH(QDateTime, read);
    QFETCH(QByteArray, rewritten);
    // The document has no XML declaration, so this also checks that a bare plist root is accepted.
    const auto back = PropertyListReader::read("<plist version=\"1.0\"><date>" + written + "</date></plist>");
    QVERIFY(back);
    QCOMPARE(back->toDateTime(), read);
    // contains() rather than equality, because document() surrounds the element with a declaration
    // and the root element.
    QVERIFY(PropertyListWriter::document(*back).contains(rewritten));
}

// Python's plistlib stands for the other readers of the settings file.
void PropertyListTest::standardReaderLoadsTheDocument() {
    // When python3 is not on the search path, the test is skipped rather than failed.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    // Settings keys as the settings file holds them. The 999 milliseconds on the fetch time check
    // that the fraction is dropped, not rounded.
    const QVariantMap settings{
        {QStringLiteral("firstAppStart"), QDateTime::currentDateTimeUtc()},
        {QStringLiteral("remoteConfigLastFetchAt"),
         QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 999), Qt::UTC)},
        {QStringLiteral("Calculations"),
         QVariantList{QVariantMap{{QStringLiteral("_latexString"), QStringLiteral("a < b")}}}},
        {QStringLiteral("counterForRating"), qint64(4)},
        {QStringLiteral("isDsgvoAccepted"), true}};
    QProcess reader;
    // The script parses standard input with plistlib and prints only that one date in ISO form.
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import plistlib, sys; d = plistlib.loads(sys.stdin.buffer.read()); "
                                         "print(d['remoteConfigLastFetchAt'].isoformat())")});
    QVERIFY(reader.waitForStarted());
    reader.write(PropertyListWriter::document(settings));
    // Closing the write channel gives the script end of input; without it the read would block and
    // waitForFinished would time out.
    reader.closeWriteChannel();
    QVERIFY(reader.waitForFinished());
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    // isoformat() prints no fraction here, and "05" rather than "06" shows that the 999
    // milliseconds were cut off, not rounded up.
    QCOMPARE(reader.readAllStandardOutput().trimmed(), QByteArray("2026-01-02T03:04:05"));
}

// Each row breaks one rule: document structure, element content, value syntax, encoding, entities
// or depth.
void PropertyListTest::malformedDocumentsAreRejected_data() {
    QTest::addColumn<QByteArray>("xml");
    const QByteArray good = PropertyListWriter::document(
        QVariantMap{{QStringLiteral("Calculations"), QVariantList{QStringLiteral("a")}}});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n garbage");
    // The first half of a valid document leaves its elements unclosed.
    QTest::newRow("truncated") << good.left(good.size() / 2);
    // Cutting the last nine bytes leaves the closing root tag incomplete or missing.
    QTest::newRow("missing end") << good.left(good.size() - 9);
    QTest::newRow("other root") << QByteArray("<html><string>a</string></html>");
    QTest::newRow("no value") << QByteArray("<plist></plist>");
    QTest::newRow("two values") << QByteArray("<plist><true/><false/></plist>");
    // A second root element after a complete document.
    QTest::newRow("trailing content") << good + "<plist/>";
    QTest::newRow("mismatched tags") << QByteArray("<plist><string>a</integer></plist>");
    QTest::newRow("dict value without key") << QByteArray("<plist><dict><string>a</string></dict></plist>");
    QTest::newRow("key without value") << QByteArray("<plist><dict><key>a</key></dict></plist>");
    QTest::newRow("element inside string") << QByteArray("<plist><string>a<b/></string></plist>");
    QTest::newRow("unknown element") << QByteArray("<plist><set/></plist>");
    QTest::newRow("bad integer") << QByteArray("<plist><integer>12abc</integer></plist>");
    // Twenty digits is more than qint64 can hold; its maximum has nineteen digits.
    QTest::newRow("integer overflow") << QByteArray("<plist><integer>99999999999999999999</integer></plist>");
    QTest::newRow("bad date") << QByteArray("<plist><date>yesterday</date></plist>");
    QTest::newRow("bad base64") << QByteArray("<plist><data>@@@</data></plist>");
    // An entity that is neither predefined nor a character reference, and is never declared.
    QTest::newRow("unknown entity") << QByteArray("<plist><string>&bomb;</string></plist>");
    // XML forbids the NUL character even when it is written as a character reference.
    QTest::newRow("reference to NUL") << QByteArray("<plist><string>&#0;</string></plist>");
    QTest::newRow("raw control character") << QByteArray("<plist><string>a\x01</string></plist>");
    QTest::newRow("invalid UTF-8") << QByteArray("<plist><string>\xff\xfe</string></plist>");
    // An internal subset that declares entities is refused, even though the DOCTYPE without
    // declarations in foreignButValidDocumentsAreRead is accepted.
    QTest::newRow("entity declarations")
        << QByteArray("<!DOCTYPE plist [<!ENTITY a \"aaaa\">]><plist><string>&a;</string></plist>");
    // 100000 unclosed arrays. The row passes only if the reader returns an error for input this
    // deep instead of crashing.
    QTest::newRow("nested too deeply")
        << QByteArray("<plist>") + QByteArray("<array>").repeated(100000) + "</plist>";
}

void PropertyListTest::malformedDocumentsAreRejected() {
    QFETCH(QByteArray, xml);
    QString error;
    // Every refusal must also fill the error text, so a caller can report why.
    QVERIFY(!PropertyListReader::read(xml, &error));
    QVERIFY(!error.isEmpty());
}

void PropertyListTest::foreignButValidDocumentsAreRead() {
    // Written by another tool: BOM, declaration, DOCTYPE, comments, indentation, CDATA, references.
    const QByteArray xml =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//X//DTD PLIST 1.0//EN\" \"http://example.org/p.dtd\">\n"
        "<!-- comment -->\n<plist version=\"1.0\">\n  <dict>\n    <key>a</key> <!-- c -->\n"
        "    <string><![CDATA[<raw> & ]]>&#x3C0;&#960;&quot;</string>\n"
        "    <key>b</key>\n    <array>\n      <integer> 7 </integer>\n"
        "      <data>\n AAEC\n </data>\n    </array>\n  </dict>\n</plist>\n";
    QString error;
    const auto back = PropertyListReader::read(xml, &error);
    QVERIFY2(back, qPrintable(error));
    const QVariantMap map = back->toMap();
    // The CDATA section is kept raw; &#x3C0; and &#960; are the same character in hex and decimal,
    // and &quot; becomes a double quote.
    QCOMPARE(map.value(QStringLiteral("a")).toString(), QStringLiteral("<raw> & ππ\""));
    const QVariantList list = map.value(QStringLiteral("b")).toList();
    // Blanks around integer text are accepted, and the value comes back as qint64.
    QCOMPARE(list.at(0), QVariant(qint64(7)));
    // Base64 spread over lines with blanks decodes once the whitespace is skipped: "AAEC" is bytes
    // 0, 1, 2.
    QCOMPARE(list.at(1), QVariant(QByteArray("\x00\x01\x02", 3)));
}

// Each row must fail isRepresentable(). Several are valid QVariants that the format cannot hold.
void PropertyListTest::unrepresentableValuesAreRefused_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("invalid") << QVariant();
    QTest::newRow("unsupported type") << QVariant(QPoint(1, 2));
    // XML 1.0 allows no control characters other than tab, line feed and carriage return, not even
    // as references.
    QTest::newRow("control character") << QVariant(QStringLiteral("a\x01"));
    // A lone surrogate has no UTF-8 form.
    QTest::newRow("lone surrogate") << QVariant(QString(QChar(0xD800)));
    // The check must reach into map values inside lists and into map keys, not just the top value.
    QTest::newRow("deep in a list") << QVariant(
        QVariantList{QVariantMap{{QStringLiteral("k"), QStringLiteral("\x02")}}});
    QTest::newRow("in a key") << QVariant(QVariantMap{{QStringLiteral("\x03"), true}});
    QTest::newRow("invalid date") << QVariant(QDateTime());
    // 2^63 fits quint64 but is one more than the largest qint64, the type integers are read back
    // as.
    QTest::newRow("huge unsigned") << QVariant(quint64(1) << 63);
    // Years 10000 and -1 both fall outside four-digit date text.
    QTest::newRow("year 10000") << QVariant(QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC));
    QTest::newRow("year -1") << QVariant(QDateTime(QDate(-1, 6, 1), QTime(0, 0), Qt::UTC));
    QTest::newRow("date in a list") << QVariant(
        QVariantList{QDateTime(QDate(12345, 1, 1), QTime(0, 0), Qt::UTC)});
}

void PropertyListTest::unrepresentableValuesAreRefused() {
    QFETCH(QVariant, value);
    QString reason;
    QVERIFY(!PropertyListWriter::isRepresentable(value, &reason));
    QVERIFY(!reason.isEmpty());
}

namespace {

// A store document: "a" and "z" around `middle`.
QByteArray storeDocument(const QByteArray& middle) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "<key>a</key>\n<string>kept</string>\n" +
           middle + "<key>z</key>\n<integer>26</integer>\n</dict>\n</plist>\n";
}

// The map a recovered store should give: the history list under "Calculations", plus "a" and "z"
// from storeDocument.
QVariantMap history(const QVariantList& records) {
    return {{QStringLiteral("Calculations"), records},
            {QStringLiteral("a"), QStringLiteral("kept")},
            {QStringLiteral("z"), qint64(26)}};
}

// A history record without a "when" key, which is how the damaged second record looks once its bad
// date is dropped.
QVariantMap historyRecord(const QString& summary) {
    return {{QStringLiteral("_latexString"), summary}, {QStringLiteral("mode"), qint64(2)}};
}

} // namespace

// Each row holds a damaged document, the map recovery must give, and the text that the first
// dropped-part note must name.
void PropertyListTest::damagedDocumentsKeepWhatCanBeRead_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QVariantMap>("kept");
    QTest::addColumn<QString>("named"); // what the first line about a dropped part names

    const QVariantMap aroundOnly{{QStringLiteral("a"), QStringLiteral("kept")},
                                 {QStringLiteral("z"), qint64(26)}};
    // Each bad value is placed under the key "bad", so dropping it leaves exactly aroundOnly.
    const auto entry = [](const char* value) { return QByteArray("<key>bad</key>\n") + value + "\n"; };
    // Each value is well-formed XML but cannot be read as its type. The strict reader refuses the
    // whole document; recovery drops just the one key.
    const struct {
        const char* name;
        const char* value;
    } badValues[] = {
        {"date with blanks and offset", "<date>2024-01-01 00:00:00 +0000</date>"},
        {"30 February", "<date>2024-02-30T00:00:00Z</date>"},
        {"year 10000", "<date>10000-01-01T00:00:00Z</date>"},
        {"year -1", "<date>-0001-01-01T00:00:00Z</date>"},
        {"empty date", "<date></date>"},
        {"integer beyond 64 bits", "<integer>18446744073709551616</integer>"},
        {"hexadecimal integer", "<integer>0x1F</integer>"},
        {"real beyond double", "<real>1e999</real>"},
        {"uid", "<uid>7</uid>"},
        {"uid holding elements", "<uid><integer>7</integer></uid>"},
        {"invalid UTF-8 byte", "<string>caf\xe9</string>"},
        {"reference to NUL", "<string>a&#0;b</string>"},
        {"unknown entity", "<string>&bomb;</string>"},
        {"raw control character", "<string>a\x01</string>"},
        {"bad base64", "<data>@@@</data>"},
        {"boolean with content", "<true>yes</true>"},
    };
    // addRow takes a printf-style format, so the row name is passed through "%s" rather than used
    // as the format.
    for (const auto& bad : badValues)
        QTest::addRow("%s", bad.name)
            << storeDocument(entry(bad.value)) << aroundOnly << QStringLiteral("bad");
    // Only the part beyond the reader's depth is left out.
    QVariant deepest = QVariantList();
    // The loop wraps the empty list maximumDepth − 2 times, leaving maximumDepth − 1 nested lists.
    // With the dict around them, the kept value reaches exactly maximumDepth levels, and the
    // innermost list is empty because the arrays below it are dropped.
    for (int level = 3; level < PropertyListReader::maximumDepth + 1; ++level)
        deepest = QVariantList{deepest};
    QVariantMap withDeepest = aroundOnly;
    withDeepest.insert(QStringLiteral("bad"), deepest);
    QTest::newRow("list nested too deeply")
        << storeDocument(entry(
               (QByteArray("<array>").repeated(200) + QByteArray("</array>").repeated(200)).constData()))
        << withDeepest << QStringLiteral("bad[0][0]");
    // A key with invalid UTF-8 has no name to report, so the note says "unreadable key", and the
    // key's value goes with it.
    QTest::newRow("unreadable key") << storeDocument("<key>b\xff</key>\n<string>x</string>\n") << aroundOnly
                                    << QStringLiteral("unreadable key");

    // Three history records; only the second holds an impossible date, under the key "when".
    const QByteArray records =
        "<dict><key>_latexString</key><string>one</string>"
        "<key>mode</key><integer>2</integer></dict>\n"
        "<dict><key>_latexString</key><string>two</string>"
        "<key>mode</key><integer>2</integer><key>when</key><date>2024-02-30T00:00:00Z</date></dict>\n"
        "<dict><key>_latexString</key><string>three</string>"
        "<key>mode</key><integer>2</integer></dict>\n";
    QVariantMap two = historyRecord(QStringLiteral("two"));
    // Only the "when" entry of record two is dropped. The record itself and the records around it
    // stay, so recovery works below the top level.
    QTest::newRow("bad value inside one history record")
        << storeDocument("<key>Calculations</key>\n<array>\n" + records + "</array>\n")
        << history({historyRecord(QStringLiteral("one")), two, historyRecord(QStringLiteral("three"))})
        << QStringLiteral("Calculations[1].when");

    // Cut inside the third record: the records before it and the keys before the list stay.
    const QByteArray whole = storeDocument("<key>Calculations</key>\n<array>\n" + records + "</array>\n");
    // Ending at indexOf("three") + 2 stops the bytes after "th", in the middle of the third
    // record's string.
    const QByteArray cut = whole.left(whole.indexOf("three") + 2);
    QVariantMap beforeList = history({historyRecord(QStringLiteral("one")), two});
    // "z" follows the list in the document, so it is lost together with the cut.
    beforeList.remove(QStringLiteral("z"));
    QTest::newRow("cut short in the third record")
        << cut << beforeList << QStringLiteral("Calculations[1].when");
    // Cut just before the third record starts. The expectation is the same, and the first note
    // still names the bad date, because it comes earlier in the document than the cut.
    QTest::newRow("cut short between records")
        << whole.left(whole.indexOf("<dict><key>_latexString</key><string>three")) << beforeList
        << QStringLiteral("Calculations[1].when");
    QTest::newRow("garbage after a record")
        << whole.left(whole.indexOf("<dict><key>_latexString</key><string>three")) + "\x89PNG garbage"
        << beforeList << QStringLiteral("Calculations[1].when");
    // A complete document followed by a second root: the value is kept and the note names the
    // trailing content.
    QTest::newRow("content after the document")
        << storeDocument("") + "<plist/>" << aroundOnly << QStringLiteral("what follows the value");
}

void PropertyListTest::damagedDocumentsKeepWhatCanBeRead() {
    QFETCH(QByteArray, xml);
    QFETCH(QVariantMap, kept);
    QFETCH(QString, named);
    // The strict reader refuses the document; the recovering one keeps the rest.
    QVERIFY(!PropertyListReader::read(xml));
    const PropertyListReader::Recovered recovered = PropertyListReader::readRecovering(xml);
    QVERIFY(recovered.value.has_value());
    QCOMPARE(recovered.value->toMap(), kept);
    QVERIFY(!recovered.dropped.isEmpty());
    // The note may either start with the path or contain it within a longer sentence, so both
    // forms are accepted. The joined list is printed if the check fails.
    QVERIFY2(recovered.dropped.first().startsWith(named) || recovered.dropped.first().contains(named),
             qPrintable(recovered.dropped.join(QLatin1Char('\n'))));
}

// Rows where nothing at root level can be read: recovery gives no value but must still say why.
void PropertyListTest::documentsWithNothingReadableGiveNone_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n garbage");
    QTest::newRow("other root") << QByteArray("<html><string>a</string></html>");
    QTest::newRow("no value") << QByteArray("<plist></plist>");
    // The root value itself cannot be read, so unlike a bad value inside a dict there is nothing
    // left to keep.
    QTest::newRow("unreadable root value") << QByteArray("<plist><date>yesterday</date></plist>");
}

void PropertyListTest::documentsWithNothingReadableGiveNone() {
    QFETCH(QByteArray, xml);
    const PropertyListReader::Recovered recovered = PropertyListReader::readRecovering(xml);
    QVERIFY(!recovered.value.has_value());
    QVERIFY(!recovered.dropped.isEmpty());
}

void PropertyListTest::nestingIsRefusedWhereTheReaderStops() {
    // A value nested as deep as the writer takes reads back; one level more is refused.
    const auto nested = [](int levels) {
        // nested(levels) wraps the integer in levels − 1 lists, so the integer counts as one
        // level; for example, nested(3) is [[1]].
        QVariant value = qint64(1);
        for (int i = 1; i < levels; ++i)
            value = QVariantList{value};
        return value;
    };
    const QVariant deepest = nested(PropertyListWriter::maximumLevels);
    QVERIFY(PropertyListWriter::isRepresentable(deepest));
    QString error;
    const auto back = PropertyListReader::read(PropertyListWriter::document(deepest), &error);
    QVERIFY2(back.has_value(), qPrintable(error));
    QCOMPARE(*back, deepest);
    QString reason;
    // One level more must be refused by the writer with a reason that mentions nesting, and the
    // reader must refuse the document that document() still produces for it.
    QVERIFY(!PropertyListWriter::isRepresentable(nested(PropertyListWriter::maximumLevels + 1), &reason));
    QVERIFY(reason.contains(QStringLiteral("nested")));
    QVERIFY(!PropertyListReader::read(
        PropertyListWriter::document(nested(PropertyListWriter::maximumLevels + 1))));
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(PropertyListTest)
#include "PropertyListTest.moc"
