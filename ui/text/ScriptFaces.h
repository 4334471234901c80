#pragma once
#include <QString>
#include <QStringList>

namespace egd {

// The faces that stand in for the app's face in a language: Han characters in the language's
// own glyph forms first (Japanese, Korean or Simplified Chinese), then Devanagari. The font
// configuration falls back for anything else.
inline QStringList scriptFaces(const QString& languageCode) {
    QStringList faces;
    if (languageCode == QLatin1String("ja"))
        faces << QStringLiteral("Noto Sans CJK JP");
    else if (languageCode == QLatin1String("ko"))
        faces << QStringLiteral("Noto Sans CJK KR");
    else if (languageCode == QLatin1String("zh"))
        faces << QStringLiteral("Noto Sans CJK SC");
    faces << QStringLiteral("Noto Sans Devanagari");
    return faces;
}

} // namespace egd
