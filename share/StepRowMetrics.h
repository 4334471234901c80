#pragma once
#include "output/SolutionStep.h"

#include <QString>

namespace egd {

// The rules of a solution step row that the screen and the share image both follow: the title
// with its bold marker, the estimated row height and the insets around the formula.
class StepRowMetrics {
public:
    struct Title {
        QString text;
        bool bold = false;
    };

    // Around the formula, in points; the wide left inset leaves room for the step number.
    static constexpr qreal formulaLeftInset = 50;
    static constexpr qreal formulaTopInset = 0;
    static constexpr qreal formulaRightInset = 80;
    static constexpr qreal formulaBottomInset = 20;
    static constexpr qreal formulaFontSize = 20;
    static constexpr qreal titleFontSize = 16;
    // Space above the title; a row without title starts with its formula.
    static constexpr qreal titleTopWithTitle = 20;
    static constexpr qreal titleTopWithoutTitle = 0;

    // A title ending in "#bold" is shown without any "#bold", in the heavy face.
    static Title showTitle(const QString& title);
    // The row height estimated from the step's texts alone, in points. A step with an empty
    // LaTeX text counts as one without formula.
    static int stepRowHeight(const SolutionStep& step);
    // What the math label shows: the cleaned LaTeX, or nothing for a step without formula.
    static QString displayLatex(const SolutionStep& step);
};

} // namespace egd
