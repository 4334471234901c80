// The start-up's font reader: its thread ends whether or not the application object came, and
// hands over the app's face when it did.
#include "FontReader.h"
#include "AppResources.h"

#include <QFontDatabase>
#include <QTest>

using egd::AppResources;
using egd::FontReader;

class FontReaderTest : public QObject {
    Q_OBJECT

private slots:
    void stopsAfterTheConfigurationWhenTheAppNeverCame();
    void readsTheFontListOnceTheAppIsThere();
};

void FontReaderTest::stopsAfterTheConfigurationWhenTheAppNeverCame() {
    // A second launch returns before it would read the list: the reader must not hold it up.
    FontReader reader;
    QVERIFY(!reader.finish());
    QVERIFY(!reader.finish());
}

void FontReaderTest::readsTheFontListOnceTheAppIsThere() {
    FontReader reader;
    reader.readFontList();
    reader.readFontList(); // a second call is harmless
    QVERIFY(reader.finish());
    QVERIFY(reader.finish());
    QVERIFY(QFontDatabase::families().contains(AppResources::fontFamily(), Qt::CaseInsensitive));
}

QTEST_MAIN(FontReaderTest)
#include "FontReaderTest.moc"
