#pragma once
#include <QList>
#include <QString>
#include <QVariantList>

namespace egd {

// One key of the calculate screen's keypad and where it sits in the keypad's grid.
struct KeypadKey {
    enum Kind { Insert, Delete, Calculate };

    QString title;     // inserted verbatim; "-" toggles the sign
    Kind kind = Insert;
    int row = 0;
    int column = 0;
    int columnSpan = 1;
    QString keyText;   // the text a physical key produces for it ("" when none)

    // The keypad, row by row.
    static const QList<KeypadKey>& all();
    // The keypad key that a physical key's text stands for; nullptr when none.
    static const KeypadKey* forKeyText(const QString& text);
    // The keys as maps for QML's repeater: title, kind, row, column, columnSpan.
    static QVariantList model();
};

} // namespace egd
