#include "PictureColors.h"

#include <QHash>
#include <QRegularExpression>

namespace egd {

namespace {

// Light colour of the pictures → its colour in the dark appearance (lower case).
const QHash<QByteArray, QByteArray>& darkColors() {
    static const QHash<QByteArray, QByteArray> colors = {
        {"#fff6e8", "#1c1c1e"}, // card
        {"#fffaf2", "#1c1c1e"}, // manual sheet
        {"#ffffff", "#000000"}, // fields and keys' faces
        {"#f4f1ec", "#2c2c2e"}, // keypad keys
        {"#efece7", "#2c2c2e"}, // mode switch track
        {"#e9e9ee", "#2c2c2e"}, // disabled field
        {"#e4e4e6", "#2c2c2e"}, // disabled field, as the screen draws it
        {"#d1d1d6", "#3a3a3c"}, // quiet borders
        {"#1a1a1a", "#f2f2f2"}, // text
        {"#444444", "#c7c7cc"}, // axis names
        {"#555555", "#aeaeb2"}, // explanations
        {"#5a5a5a", "#a0a0a5"}, // axes
        {"#6c6c70", "#aeaeb2"}, // placeholders
        {"#ffbf44", "#b3862f"}, // light accent
        {"#ff8e00", "#b26300"}, // tab orange
        {"#c46000", "#f0a040"}, // dark accent as text or curve: lighter to read on dark
        {"#ed3f7a", "#f06292"}, // pink: the growth curve's dark colour
        {"#006ee6", "#0a84ff"}, // focus
        {"#ff9500", "#ff9f0a"}, // missing
        {"#ff3b30", "#ff453a"}, // wrong
    };
    return colors;
}

} // namespace

QByteArray darkPictureSvg(const QByteArray& svg) {
    static const QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    const QString text = QString::fromUtf8(svg);
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (auto it = hex.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(from, match.capturedStart() - from);
        const QByteArray light = match.captured().toLower().toLatin1();
        result += QString::fromLatin1(darkColors().value(light, light));
        from = match.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result.toUtf8();
}

} // namespace egd
