#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace egd {

// What a key does, for QML as KeypadKey.Insert, KeypadKey.Delete and KeypadKey.Calculate.
namespace KeypadKind {
Q_NAMESPACE
QML_NAMED_ELEMENT(KeypadKey)
enum Kind { Insert, Delete, Calculate };
Q_ENUM_NS(Kind)
} // namespace KeypadKind

// One key of the calculate screen's keypad and where it sits in the keypad's grid.
struct KeypadKey {
    using Kind = KeypadKind::Kind;
    using enum KeypadKind::Kind;

    QString title; // inserted verbatim; "-" toggles the sign
    Kind kind = Insert;
    int row = 0;
    int column = 0;
    int columnSpan = 1;
    QString keyText; // the text a physical key produces for it ("" when none)

    // The keypad, row by row.
    static const QList<KeypadKey>& all();
    // The keypad key that a physical key's text stands for; nullptr when none.
    static const KeypadKey* forKeyText(const QString& text);
    // A pasted text read as the keys that type it: "," is the decimal point, "p" and "π" type π,
    // blanks are skipped, and every other character that no key types is left out.
    struct Typed {
        QStringList titles;
        QString dropped; // the characters left out, in order
    };
    static Typed keysForText(const QString& text);
    // The keys as maps for QML's repeater: title, kind (a Kind), row, column, columnSpan.
    static QVariantList model();
};

} // namespace egd
