#include "SplineChartTheme.h"

#include <QRegularExpression>

namespace egd {

SplineChartTheme SplineChartTheme::standard(bool dark) {
    SplineChartTheme theme;
    theme.dark = dark;
    theme.gray = QStringLiteral("#8e8e93");
    theme.background = dark ? QStringLiteral("#000000") : QStringLiteral("#ffffff");
    theme.label = dark ? QStringLiteral("#ffffff") : QStringLiteral("#000000");
    // The theme pink (0.93 / 0.25 / 0.48); in the dark appearance a lighter pink of its hue, which
    // keeps more than 3:1 against the black background (the dimmed pink has about 2.5:1).
    theme.defaultSeries = dark ? QStringLiteral("#f06292") : QStringLiteral("#ed3f7a");
    return theme;
}

QColor SplineChartTheme::color(const QString& hex, const QColor& fallback) {
    static const QRegularExpression pattern(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    if (!pattern.match(hex).hasMatch())
        return fallback;
    return QColor(hex);
}

} // namespace egd
