#pragma once
// The share image: every row of the solution table, one below the other, between a header with
// the screen's title and a footer with the app's name, painted at once into one tall image.
// Needs only Qt Gui, the math renderer and the chart image, so the command line uses it too
// (it needs a QApplication for the chart).
#include "ShareImageStyle.h"
#include "ShareImageTexts.h"

#include "chart/ChartData.h"
#include "output/SolutionStep.h"

#include <QImage>
#include <QString>

#include <vector>

namespace egd {

class ShareImageRenderer {
public:
    static constexpr qreal headerHeight = 56;
    static constexpr qreal footerHeight = 40;
    static constexpr qreal defaultWidth = 390;
    // Neither side of the image passes this many pixels; a larger image is drawn at a lower scale.
    static constexpr int maxImageSide = 16384;

    // width: the screen's width in points, which the chart rows are sized for; scale: pixels
    // per point.
    explicit ShareImageRenderer(ShareImageStyle style = ShareImageStyle::standard(false),
                                qreal width = defaultWidth, qreal scale = 2.0);

    // The row of a step: the estimated height, or more when the title and the typeset formula
    // need more, so nothing is cut off.
    qreal stepRowHeight(const SolutionStep& step) const;
    // width / frame ratio of the step's first chart; 0 for an empty step.
    qreal chartRowHeight(const ChartStep& chart) const;
    // The image's width in points: the screen's width, or wider for a formula that is wider.
    qreal contentWidth(const std::vector<SolutionStep>& steps) const;
    // Header, every row and footer, in points.
    qreal contentHeight(const std::vector<SolutionStep>& steps, const std::vector<ChartStep>& charts) const;

    // The image at the renderer's scale, or less when it would pass maxImageSide. No steps give
    // a null image, as there is nothing to share.
    QImage render(const std::vector<SolutionStep>& steps, const std::vector<ChartStep>& charts,
                  const ShareImageTexts& texts = ShareImageTexts::standard()) const;

private:
    ShareImageStyle m_style;
    qreal m_width;
    qreal m_scale;
};

} // namespace egd
