#pragma once
#include "Palette.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace egd {

// Styling rules shared by the screens: colours by view tag, colour texts.
// QML items carry their tag as a plain int property and ask for their look here.
class ViewStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ViewStyle(Palette& palette, QObject* parent = nullptr);
    static ViewStyle& shared();
    // QML's instance is the shared one, which no engine owns.
    static ViewStyle* create(QQmlEngine*, QJSEngine*);

    // "#rrggbb" in lower case, each channel truncated from [0,1] x 255; "" for an invalid colour.
    Q_INVOKABLE static QString hexString(const QColor& color);
    // In dark appearance: same hue, saturation and alpha, brightness x factor (never below 0).
    static QColor darkened(const QColor& color, double factor, Appearance appearance);
    Q_INVOKABLE QColor darkened(const QColor& color, double factor) const;

    // Background of a view with this tag; `current` for tags without a colour.
    Q_INVOKABLE QColor tagBackground(int tag, const QColor& current) const;
    // Opacity of a view with this tag (tag 200 is see-through).
    Q_INVOKABLE qreal tagOpacity(int tag) const;
    // Buttons, flat buttons and their icons.
    Q_INVOKABLE QColor buttonTint() const { return m_palette.darkText(); }

signals:
    // The palette's appearance changed: tag colours with it.
    void appearanceChanged();

private:
    Palette& m_palette;
};

} // namespace egd
