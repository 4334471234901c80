#pragma once
#include "ShareImageStyle.h"

#include "output/SolutionStep.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace egd {

// One numbered solution step laid out and painted as the solution table shows it: the number in
// the left gutter, the title (wrapped, bold with the "#bold" marker) and the typeset formula
// below it. The share image and the printed solution both draw their step rows with it.
class StepRowPainter {
public:
    enum class Target {
        // A formula keeps its size and the caller makes room (the share image grows wider).
        image,
        // A page cannot grow: a formula wider than the row is drawn smaller until it fits. Text is
        // set without ligatures and every formula carries its plain text invisibly over it, so a
        // PDF reader finds and copies every word and number.
        page,
    };

    // width: the row's width in points.
    StepRowPainter(const ShareImageStyle& style, qreal width, Target target = Target::image);

    // The estimated height, or more when the title and the typeset formula need more, so
    // nothing is cut off.
    qreal rowHeight(const SolutionStep& step) const;
    // The formula's size as drawn (after any fitting); empty for a step without formula.
    QSizeF formulaSize(const SolutionStep& step) const;
    // The formula's natural width with the insets around it.
    static qreal naturalWidth(const SolutionStep& step);
    void paint(QPainter& painter, qreal top, qreal rowHeight, int number, const SolutionStep& step) const;

    // The text face of the rows (Lato) at a size in points, set as the target needs it.
    static QFont textFont(qreal pixelSize, QFont::Weight weight, Target target);

private:
    QFont titleFont(bool bold) const;
    qreal titleHeight(const QString& title) const;
    qreal titleWrapWidth() const;
    qreal formulaScale(QSizeF natural) const;
    void paintFormulaText(QPainter& painter, const QString& latex, QRectF box) const;

    ShareImageStyle m_style;
    qreal m_width;
    Target m_target;
};

} // namespace egd
