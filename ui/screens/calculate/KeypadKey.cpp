/*
 * Defines the calculate keypad as one static table; each key has a title, a kind, a grid cell, a
 * column span and, for Insert keys, the text it stands for. forKeyText finds an Insert key by that
 * text or by its title. keysForText turns pasted text into the titles of the keys that type it and
 * collects the characters left over. model hands the table to QML as a list of maps built once.
 */
#include "KeypadKey.h"

#include <QVariantMap>

namespace egd {

const QList<KeypadKey>& KeypadKey::all() {
    // Five columns; the Calculate key takes the last two cells of the bottom row.
    static const QList<KeypadKey> keys = {
        {QStringLiteral("7"), Insert, 0, 0, 1, QStringLiteral("7")},
        {QStringLiteral("8"), Insert, 0, 1, 1, QStringLiteral("8")},
        {QStringLiteral("9"), Insert, 0, 2, 1, QStringLiteral("9")},
        {QStringLiteral("/"), Insert, 0, 3, 1, QStringLiteral("/")},
        {QString(), Delete, 0, 4, 1, QString()},
        {QStringLiteral("4"), Insert, 1, 0, 1, QStringLiteral("4")},
        {QStringLiteral("5"), Insert, 1, 1, 1, QStringLiteral("5")},
        {QStringLiteral("6"), Insert, 1, 2, 1, QStringLiteral("6")},
        {QStringLiteral("("), Insert, 1, 3, 1, QStringLiteral("(")},
        {QStringLiteral(")"), Insert, 1, 4, 1, QStringLiteral(")")},
        {QStringLiteral("1"), Insert, 2, 0, 1, QStringLiteral("1")},
        {QStringLiteral("2"), Insert, 2, 1, 1, QStringLiteral("2")},
        {QStringLiteral("3"), Insert, 2, 2, 1, QStringLiteral("3")},
        {QStringLiteral("π"), Insert, 2, 3, 1, QStringLiteral("p")},
        {QStringLiteral("e"), Insert, 2, 4, 1, QStringLiteral("e")},
        {QStringLiteral("0"), Insert, 3, 0, 1, QStringLiteral("0")},
        {QStringLiteral("."), Insert, 3, 1, 1, QStringLiteral(".")},
        {QStringLiteral("-"), Insert, 3, 2, 1, QStringLiteral("-")},
        {QString(), Calculate, 3, 3, 2, QString()},
    };
    return keys;
}

const KeypadKey* KeypadKey::forKeyText(const QString& text) {
    if (text.isEmpty())
        return nullptr;
    for (const KeypadKey& key : all()) {
        // Only Insert keys match, so the Delete and Calculate keys, whose titles are null, are
        // never found; "p" and "π" both give the key titled π.
        if (key.kind == Insert && (key.keyText == text || key.title == text))
            return &key;
    }
    return nullptr;
}

KeypadKey::Typed KeypadKey::keysForText(const QString& text) {
    Typed typed;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate followed by another unit is taken as one two-unit character, so a
        // character outside the basic plane is dropped whole; a lone high surrogate at the end is
        // taken by itself.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QString character = text.mid(i, length);
        i += length;
        // Whitespace is skipped and is not reported among the dropped characters.
        if (character.size() == 1 && character.at(0).isSpace())
            continue;
        // The decimal comma and the typographic minus are what the point and minus keys mean.
        if (character == QLatin1String(","))
            character = QStringLiteral(".");
        else if (character == QStringLiteral("\u2212"))
            character = QStringLiteral("-");
        // "1,5 x" gives the titles 1, . and 5 and drops "x".
        if (const KeypadKey* key = forKeyText(character))
            typed.titles.append(key->title);
        else
            typed.dropped += character;
    }
    return typed;
}

QVariantList KeypadKey::model() {
    // Built once: QML reads a list property back from its owner at every element access.
    static const QVariantList list = [] {
        QVariantList keys;
        for (const KeypadKey& key : all()) {
            // keyText is left out of the map; the view receives only what it draws and where it
            // places it.
            keys.append(QVariantMap{
                {QStringLiteral("title"), key.title},
                {QStringLiteral("kind"), static_cast<int>(key.kind)},
                {QStringLiteral("row"), key.row},
                {QStringLiteral("column"), key.column},
                {QStringLiteral("columnSpan"), key.columnSpan},
            });
        }
        return keys;
    }();
    return list;
}

} // namespace egd
