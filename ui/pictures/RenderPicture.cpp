// Build tool: draws an SVG picture into a PNG at a given scale, so that the pictures the first
// screen shows are decoded at start-up instead of laid out and drawn, text and all. With a
// string table, the words of the picture (its <text> elements that carry data-text-id="<id>")
// are taken from the table first, each shrunk where it would run past the picture's right edge
// (or past the width its data-text-room attribute gives);
// an output name ending in .svg writes the translated picture instead of drawing it.
// A last argument "dark" draws the picture in the dark appearance (see darkPictureSvg).
//   egd_render_picture <in.svg> <out.png|out.svg> <scale> [<egd_xx.ts>] [light|dark]
//   egd_render_picture <in.svg> <out.png> <N>px     (an N × N picture, as icon themes want)
#include "PictureColors.h"
#include "ScriptFaces.h"
#include "text/LanguageCodes.h"
#include "text/TranslationTable.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

namespace {

constexpr double kRightMargin = 8;

QString attribute(const QString& attributes, const QString& name) {
    const QRegularExpression pattern(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(name));
    return pattern.match(attributes).captured(1);
}

// The text's width as drawn with the attributes' face, size, weight and style.
double textWidth(const QString& text, const QString& attributes, double size) {
    // Measured at a large size and scaled: advances grow in proportion without hinting.
    constexpr int kMeasureSize = 100;
    QFont font(attribute(attributes, QStringLiteral("font-family")));
    font.setPixelSize(kMeasureSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(attribute(attributes, QStringLiteral("font-weight")) == QLatin1String("bold"));
    font.setItalic(attribute(attributes, QStringLiteral("font-style")) == QLatin1String("italic"));
    return QFontMetricsF(font).horizontalAdvance(text) * size / kMeasureSize;
}

QString translated(const QString& svg, const egd::TranslationTable& table) {
    const double pictureWidth =
        attribute(svg.left(svg.indexOf(QLatin1Char('>'))), QStringLiteral("width")).toDouble();
    static const QRegularExpression textElement(
        QStringLiteral("<text([^>]*)data-text-id=\"([^\"]+)\"([^>]*)>([^<]*)</text>"));
    QString out;
    qsizetype from = 0;
    auto it = textElement.globalMatch(svg);
    while (it.hasNext()) {
        const auto match = it.next();
        out += svg.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        QString attributes = match.captured(1) + match.captured(3);
        const std::string text = table.text(match.captured(2).toStdString());
        if (text.empty()) {
            out += match.captured(0);
            continue;
        }
        const QString words = QString::fromStdString(text);
        const double x = attribute(attributes, QStringLiteral("x")).toDouble();
        const double size = attribute(attributes, QStringLiteral("font-size")).toDouble();
        // The room is the element's own (data-text-room) or what is left to the picture's edge.
        const QString ownRoom = attribute(attributes, QStringLiteral("data-text-room"));
        const bool centred = attribute(attributes, QStringLiteral("text-anchor")) == QLatin1String("middle");
        const double room = !ownRoom.isEmpty() ? ownRoom.toDouble()
                            : centred          ? 2 * qMin(x, pictureWidth - x) - 2 * kRightMargin
                                               : pictureWidth - x - kRightMargin;
        const double width = textWidth(words, attributes, size);
        if (size > 0 && room > 0 && width > room) {
            const QString smaller = QString::number(size * room / width, 'f', 2);
            attributes.replace(
                QStringLiteral("font-size=\"%1\"").arg(attribute(attributes, QStringLiteral("font-size"))),
                QStringLiteral("font-size=\"%1\"").arg(smaller));
        }
        out += QStringLiteral("<text%1>%2</text>").arg(attributes, words.toHtmlEscaped());
    }
    return out + svg.mid(from);
}

} // namespace

int main(int argc, char* argv[]) {
    // The appearance comes last, when given.
    bool dark = false;
    if (argc >= 5 && (QByteArray(argv[argc - 1]) == "dark" || QByteArray(argv[argc - 1]) == "light")) {
        dark = QByteArray(argv[argc - 1]) == "dark";
        --argc;
    }
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: egd_render_picture <in.svg> <out.png|out.svg> <scale | Npx> [<table.ts>]\n");
        return 64;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "egd_render_picture: cannot read %s\n", argv[1]);
        return 2;
    }
    QByteArray svg = in.readAll();
    if (argc == 5) {
        QFile tableFile(QString::fromLocal8Bit(argv[4]));
        std::optional<egd::TranslationTable> table;
        if (tableFile.open(QIODevice::ReadOnly))
            table = egd::TranslationTable::read(tableFile.readAll().toStdString());
        if (!table) {
            std::fprintf(stderr, "egd_render_picture: cannot read the string table %s\n", argv[4]);
            return 2;
        }
        const QString language = QString::fromStdString(egd::LanguageCodes::languageOf(table->language()));
        for (const char* family : {"Lato", "Latin Modern Roman"})
            QFont::insertSubstitutions(QString::fromLatin1(family), egd::scriptFaces(language));
        svg = translated(QString::fromUtf8(svg), *table).toUtf8();
    }
    if (dark)
        svg = egd::darkPictureSvg(svg);
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    if (outPath.endsWith(QLatin1String(".svg"))) {
        QFile out(outPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(svg) != svg.size()) {
            std::fprintf(stderr, "egd_render_picture: cannot write %s\n", argv[2]);
            return 2;
        }
        return 0;
    }
    QSvgRenderer renderer(svg);
    const QByteArray sizeArgument(argv[3]);
    QSize size;
    if (sizeArgument.endsWith("px")) {
        const int side = sizeArgument.chopped(2).toInt();
        if (side > 0 && side <= 4096)
            size = QSize(side, side);
    } else {
        const double scale = sizeArgument.toDouble();
        if (scale > 0 && scale <= 16)
            size = (QSizeF(renderer.defaultSize()) * scale).toSize();
    }
    if (!renderer.isValid() || size.isEmpty()) {
        std::fprintf(stderr, "egd_render_picture: cannot draw %s\n", argv[1]);
        return 2;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();
    if (!image.save(outPath, "PNG")) {
        std::fprintf(stderr, "egd_render_picture: cannot write %s\n", argv[2]);
        return 2;
    }
    return 0;
}
