/*
 * Checks the colour layer of the theme. ViewStyle turns colours into hex text and darkens them for
 * the dark appearance. Palette builds a colour for each role and appearance, and a Palette object
 * fixes each colour on first use until refresh sees a new appearance. Role pairs are held to
 * contrast ratios using the WCAG helpers in the unnamed namespace. Further tests cover tag styles,
 * OverlayController's toast geometry and queued loading overlay, and TintedIconProvider's image
 * ids. A Palette takes a function that returns the current appearance, and the tests steer it
 * through a captured local.
 */
#include "Palette.h"
#include "OverlayController.h"
#include "TintedIconProvider.h"
#include "ViewStyle.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

using egd::Appearance;
using egd::Palette;
using egd::ViewStyle;

// Lets Role and Appearance serve as QTest data columns.
Q_DECLARE_METATYPE(Palette::Role)
Q_DECLARE_METATYPE(egd::Appearance)

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void hexString_data();
    void hexString();
    void brandColoursMatchTheirHexText_data();
    void brandColoursMatchTheirHexText();
    void darkenedInDark_data();
    void darkenedInDark();
    void darkenedLeavesLightAlone();
    void coloursAreFixedOnFirstUse();
    void refreshRepaintsWhenTheAppearanceChanged();
    void textContrast_data();
    void textContrast();
    void focusBorderIsApartFromTheMarkings_data();
    void focusBorderIsApartFromTheMarkings();
    void tagStyles_data();
    void tagStyles();
    void toastGrowsUpwardFromAboveTheBottom();
    void loadingOverlayIsOneAndQueued();
    void tintedIconTakesTheColourAndSize();
    void tintedIconRefusesOtherNames_data();
    void tintedIconRefusesOtherNames();
};

void PaletteTest::hexString_data() {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("hex");
    // 0.93×255 ≈ 237.2 gives ed, 0.48×255 ≈ 122.4 gives 7a, and 0.25×255 = 63.75 is pinned as 3f
    // (63), not 40.
    QTest::newRow("pink from components") << QColor::fromRgbF(0.93f, 0.25f, 0.48f) << "#ed3f7a";
    QTest::newRow("black") << QColor(Qt::black) << "#000000";
    QTest::newRow("white") << QColor(Qt::white) << "#ffffff";
    QTest::newRow("round trip of its own text") << QColor(QStringLiteral("#ed3f7a")) << "#ed3f7a";
    QTest::newRow("round trip, odd channels") << QColor(QStringLiteral("#01fe7f")) << "#01fe7f";
    // The text has six digits only, so alpha 10 leaves no trace.
    QTest::newRow("alpha ignored") << QColor(255, 0, 0, 10) << "#ff0000";
    QTest::newRow("hsv colour converts") << QColor::fromHsv(0, 255, 255) << "#ff0000";
    // An invalid colour gives an empty string.
    QTest::newRow("no colour") << QColor() << "";
}

void PaletteTest::hexString() {
    QFETCH(QColor, color);
    QFETCH(QString, hex);
    QCOMPARE(ViewStyle::hexString(color), hex);
}

void PaletteTest::brandColoursMatchTheirHexText_data() {
    QTest::addColumn<Palette::Role>("role");
    QTest::addColumn<QString>("hex");
    QTest::newRow("accentDark") << Palette::Role::accentDark << "#c46000";
    QTest::newRow("accentLight") << Palette::Role::accentLight << "#ffbf44";
    QTest::newRow("tabOrange") << Palette::Role::tabOrange << "#ff8e00";
    QTest::newRow("pink") << Palette::Role::pink << "#ed3f7a";
    QTest::newRow("purple") << Palette::Role::purple << "#b5004f";
}

void PaletteTest::brandColoursMatchTheirHexText() {
    QFETCH(Palette::Role, role);
    QFETCH(QString, hex);
    const QColor light = Palette::make(role, Appearance::light);
    // In light, each brand role is exactly its listed hex text.
    QCOMPARE(ViewStyle::hexString(light), hex);

    const QColor dark = Palette::make(role, Appearance::dark);
    // In dark, the same role keeps its hue and has 70% of the light brightness. For example,
    // #ffbf44 has value 1.0, so its dark form has 0.7.
    QCOMPARE(dark.hsvHueF(), light.hsvHueF());
    QVERIFY(qAbs(dark.valueF() - 0.7 * light.valueF()) < 1e-3);
}

void PaletteTest::darkenedInDark_data() {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("brightness");
    // Orange at value 1.0 times 0.7 gives 0.7.
    QTest::newRow("70 percent") << QColor::fromRgbF(1.0f, 0.5f, 0.0f) << 0.7 << 0.7;
    QTest::newRow("black stays black") << QColor(Qt::black) << 0.7 << 0.0;
    // The factor is clamped: -2 gives brightness 0, and 2.0 on value 0.8 would give 1.6, which is
    // capped at 1.0.
    QTest::newRow("negative factor gives 0") << QColor(Qt::white) << -2.0 << 0.0;
    QTest::newRow("factor above 1 is capped") << QColor::fromRgbF(0.8f, 0.8f, 0.8f) << 2.0 << 1.0;
}

void PaletteTest::darkenedInDark() {
    QFETCH(QColor, color);
    QFETCH(double, factor);
    QFETCH(double, brightness);
    const QColor result = ViewStyle::darkened(color, factor, Appearance::dark);
    QVERIFY(result.isValid());
    QVERIFY(qAbs(result.valueF() - brightness) < 1e-3);
    // Darkening keeps alpha as it was.
    QCOMPARE(result.alphaF(), color.alphaF());
}

void PaletteTest::darkenedLeavesLightAlone() {
    const QColor color(12, 34, 56, 78);
    // In light the colour comes back unchanged, alpha included.
    QCOMPARE(ViewStyle::darkened(color, 0.7, Appearance::light), color);
}

void PaletteTest::coloursAreFixedOnFirstUse() {
    Appearance current = Appearance::dark;
    Palette palette([&current] { return current; });
    const QColor darkAccent = palette.accentDark();
    current = Appearance::light;
    // accentDark was fixed in dark at first use and stays so after the appearance turns light.
    // isDark likewise still reports dark.
    QCOMPARE(palette.accentDark(), darkAccent);
    QVERIFY(palette.isDark());
    // A colour first asked for now takes the appearance of now.
    QCOMPARE(palette.label(), QColor(Qt::black));
}

void PaletteTest::refreshRepaintsWhenTheAppearanceChanged() {
    Appearance current = Appearance::light;
    Palette palette([&current] { return current; });
    QSignalSpy changes(&palette, &Palette::appearanceChanged);
    QCOMPARE(palette.label(), QColor(Qt::black));
    // refresh finds the same appearance, so no signal.
    palette.refresh(); // nothing changed
    QCOMPARE(changes.count(), 0);
    current = Appearance::dark;
    palette.refresh();
    QCOMPARE(changes.count(), 1);
    QVERIFY(palette.isDark());
    QCOMPARE(palette.label(), QColor(Qt::white));
    // After a refresh that saw a change, even a colour fixed earlier is rebuilt for the new
    // appearance.
    QCOMPARE(palette.accentDark(), Palette::make(Palette::Role::accentDark, Appearance::dark));
}

namespace {

// WCAG 2 relative luminance and contrast ratio; a see-through colour is laid over its background.
double luminance(const QColor& color) {
    // sRGB linearisation. For example, 0.5 becomes ((0.5+0.055)/1.055)^2.4 ≈ 0.214, and values up
    // to 0.03928 are only divided by 12.92.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so white has luminance 1 and black 0.
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// Blends by top's alpha over below. below's own alpha is ignored, and the result is opaque.
QColor over(const QColor& top, const QColor& below) {
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a),
                            top.greenF() * a + below.greenF() * (1 - a),
                            top.blueF() * a + below.blueF() * (1 - a));
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ranges from 1 for equal luminance to 21 for black on white: (1+0.05)/(0+0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void PaletteTest::textContrast_data() {
    using R = Palette::Role;
    QTest::addColumn<Appearance>("appearance");
    QTest::addColumn<R>("text");
    QTest::addColumn<R>("surface");
    QTest::addColumn<double>("minimum");
    struct Pair {
        const char* name;
        R text;
        R surface;
        double
            minimum; // 4.5 for text, 3 for large text, disabled labels that still say something, and borders
    };
    const Pair pairs[] = {
        {"body text", R::label, R::background, 4.5},
        {"secondary text", R::secondaryText, R::background, 4.5},
        {"placeholder", R::secondaryText, R::fieldBackground, 4.5},
        {"disabled field's placeholder", R::placeholderDisabled, R::fieldDisabled, 3.0},
        {"toolbar and menu rows", R::onBrandText, R::accentLight, 4.5},
        {"tab titles and headers", R::onBrandText, R::tabOrange, 4.5},
        {"Result tab while disabled", R::onBrandTextDisabled, R::tabOrange, 3.0},
        {"menu title, large", R::onAccentDarkText, R::accentDark, 3.0},
        {"mode switch", R::label, R::segmentBackground, 4.5},
        {"alert text", R::label, R::alertBackground, 4.5},
        {"alert action", R::actionText, R::alertBackground, 4.5},
        {"destructive alert action", R::destructiveText, R::alertBackground, 4.5},
        {"delete button", R::contrastText, R::destructive, 4.5},
        {"toast", R::groupedBackground, R::toastBackground, 4.5},
        {"save dialog", R::label, R::groupedBackground, 4.5},
        {"growth curve", R::chartSeries, R::background, 3.0},
        {"focused field's border", R::fieldFocus, R::fieldBackground, 3.0},
    };
    // Every pair becomes two rows, one for light and one for dark, named like "body text, light".
    for (Appearance appearance : {Appearance::light, Appearance::dark}) {
        for (const Pair& pair : pairs)
            QTest::addRow("%s, %s", pair.name, appearance == Appearance::dark ? "dark" : "light")
                << appearance << pair.text << pair.surface << pair.minimum;
    }
}

void PaletteTest::textContrast() {
    QFETCH(Appearance, appearance);
    QFETCH(Palette::Role, text);
    QFETCH(Palette::Role, surface);
    QFETCH(double, minimum);
    // Surfaces that let the page through are seen over the page's background.
    const QColor page = Palette::make(Palette::Role::background, appearance);
    // The surface is first laid over the page, then the text over that blend. The ratio is
    // measured between what is seen, so translucent roles are judged against the page behind them.
    const QColor below = over(Palette::make(surface, appearance), page);
    const QColor ink = over(Palette::make(text, appearance), below);
    const double ratio = contrast(ink, below);
    // On failure, the message gives both seen colours and the ratio to two decimals.
    QVERIFY2(
        ratio >= minimum,
        qPrintable(QStringLiteral("%1 on %2: %3:1").arg(ink.name(), below.name()).arg(ratio, 0, 'f', 2)));
}

void PaletteTest::focusBorderIsApartFromTheMarkings_data() {
    QTest::addColumn<Appearance>("appearance");
    QTest::newRow("light") << Appearance::light;
    QTest::newRow("dark") << Appearance::dark;
}

void PaletteTest::focusBorderIsApartFromTheMarkings() {
    QFETCH(Appearance, appearance);
    const QColor focus = Palette::make(Palette::Role::fieldFocus, appearance);
    for (Palette::Role marking : {Palette::Role::fieldMissing, Palette::Role::fieldWrong}) {
        const QColor mark = Palette::make(marking, appearance);
        // Hue distance wraps round the wheel. For example, 350 and 10 are 340 apart, and min(340,
        // 20) = 20. The focus colour must be at least 90 away from both marking colours.
        const int apart = std::abs(focus.hslHue() - mark.hslHue());
        QVERIFY2(std::min(apart, 360 - apart) >= 90, qPrintable(focus.name() + " " + mark.name()));
    }
}

void PaletteTest::tagStyles_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("opacity");
    const QString unchanged = QStringLiteral("#123456");
    // Tags 101, 104 and 105 take accentDark, pink and purple, the same hex texts as the brand
    // rows. Other tags keep the colour they were given.
    QTest::newRow("101 light") << false << 101 << "#c46000" << 1.0;
    QTest::newRow("104 light") << false << 104 << "#ed3f7a" << 1.0;
    QTest::newRow("105 light") << false << 105 << "#b5004f" << 1.0;
    // Tag 200 keeps its colour but is drawn at 0.5 opacity in light and 0.3 in dark.
    QTest::newRow("200 light") << false << 200 << unchanged << 0.5;
    QTest::newRow("200 dark") << true << 200 << unchanged << 0.3;
    QTest::newRow("other tag") << false << 7 << unchanged << 1.0;
}

void PaletteTest::tagStyles() {
    QFETCH(bool, dark);
    QFETCH(int, tag);
    QFETCH(QString, background);
    QFETCH(double, opacity);
    Palette palette([dark] { return dark ? Appearance::dark : Appearance::light; });
    ViewStyle style(palette);
    QCOMPARE(ViewStyle::hexString(style.tagBackground(tag, QColor(QStringLiteral("#123456")))), background);
    QCOMPARE(style.tagOpacity(tag), opacity);
    // The button tint is the palette's darkText in both appearances.
    QCOMPARE(style.buttonTint(), palette.darkText());
}

void PaletteTest::toastGrowsUpwardFromAboveTheBottom() {
    // With 400 and 800 as the first two arguments, the width is 360, leaving 20 on each side, and
    // the bottom sits at 720, 80 above 800. A third argument of 51 gives a height of 71, which is
    // 20 more than 51, with the same bottom, so the toast grows upward.
    const QRectF oneLine = egd::OverlayController::toastRect(400, 800, 17);
    const QRectF threeLines = egd::OverlayController::toastRect(400, 800, 51);
    QCOMPARE(oneLine.width(), 360.0);
    QCOMPARE(oneLine.x(), 20.0);
    QCOMPARE(oneLine.bottom(), 720.0);
    QCOMPARE(threeLines.bottom(), 720.0);
    QCOMPARE(threeLines.height(), 71.0);
}

void PaletteTest::loadingOverlayIsOneAndQueued() {
    egd::OverlayController overlay;
    QSignalSpy changes(&overlay, &egd::OverlayController::loadingOverlayVisibleChanged);
    // Two shows make one overlay. It is not visible at once but only after the event loop runs,
    // which is why QTRY polls.
    overlay.showLoadingOverlay();
    overlay.showLoadingOverlay();
    QVERIFY(!overlay.loadingOverlayVisible());
    QTRY_VERIFY(overlay.loadingOverlayVisible());
    overlay.hideLoadingOverlay();
    QTRY_VERIFY(!overlay.loadingOverlayVisible());
    // One change for the show and one for the hide: the doubled show added none.
    QCOMPARE(changes.count(), 2);
}

void PaletteTest::tintedIconTakesTheColourAndSize() {
    egd::TintedIconProvider provider;
    QSize size;
    // The id is a picture name, then a slash and a hex colour. The requested size is both the
    // image's size and what is written back through the size pointer.
    const QImage icon = provider.requestImage(QStringLiteral("menu/ed3f7a"), &size, QSize(24, 24));
    QCOMPARE(icon.size(), QSize(24, 24));
    QCOMPARE(size, QSize(24, 24));
    int drawn = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QColor pixel = icon.pixelColor(x, y);
            // Mostly transparent pixels are skipped. Every other pixel must be within 2 of ed 3f
            // 7a in each channel, and more than 20 of them must be drawn.
            if (pixel.alpha() < 128)
                continue;
            ++drawn;
            QVERIFY2(qAbs(pixel.red() - 0xed) <= 2 && qAbs(pixel.green() - 0x3f) <= 2 &&
                         qAbs(pixel.blue() - 0x7a) <= 2,
                     qPrintable(pixel.name()));
        }
    }
    QVERIFY(drawn > 20);

    // One side asked for: the other follows the picture's proportions.
    const QImage wide = provider.requestImage(QStringLiteral("menu/80000000"), nullptr, QSize(48, 0));
    QCOMPARE(wide.width(), 48);
    QVERIFY(wide.height() > 0);
}

void PaletteTest::tintedIconRefusesOtherNames_data() {
    QTest::addColumn<QString>("id");
    QTest::newRow("a path out of the pictures") << "../fonts/Lato-Regular/000000";
    QTest::newRow("a folder in the name") << "qml/Main/000000";
    QTest::newRow("no colour") << "menu";
    QTest::newRow("a colour name") << "menu/red";
    QTest::newRow("upper case name") << "Menu/000000";
    QTest::newRow("a picture that is not there") << "no_such_picture/000000";
}

void PaletteTest::tintedIconRefusesOtherNames() {
    QFETCH(QString, id);
    egd::TintedIconProvider provider;
    // Each refused id gives a null image rather than an error.
    QVERIFY(provider.requestImage(id, nullptr, QSize(24, 24)).isNull());
}

QTEST_GUILESS_MAIN(PaletteTest)
#include "PaletteTest.moc"
