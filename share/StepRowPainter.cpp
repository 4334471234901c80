/*
 * Paints one numbered solution step row, with its number, wrapped title and typeset formula, for
 * the share image or a printed page, and measures the height such a row needs. rowHeight and paint
 * use the same title height and formula scale, so a row drawn at the height rowHeight gave fits
 * its content. Only for Target::page does the font drop shaping, a formula too wide for the row
 * shrink, and invisible plain text get laid over the formula.
 */
#include "StepRowPainter.h"

#include "SolutionClipboard.h"
#include "StepRowMetrics.h"

#include "qt/MathRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace egd {

namespace {

// Glyph ink may reach a little past the formula's boxes.
constexpr qreal formulaInkPadding = 4;
constexpr qreal numberGutterX = 14;
// A fitted formula keeps a little room on the right instead of the screen's wide inset.
constexpr qreal fittedRightInset = 8;

// An empty formula measures as an empty size without asking the renderer.
QSizeF naturalFormulaSize(const QString& latex) {
    return latex.isEmpty() ? QSizeF()
                           : MathRenderer::shared().measure(latex, StepRowMetrics::formulaFontSize);
}

} // namespace

StepRowPainter::StepRowPainter(const ShareImageStyle& style, qreal width, Target target)
    : m_style(style), m_width(width), m_target(target) {}

QFont StepRowPainter::textFont(qreal pixelSize, QFont::Weight weight, Target target) {
    QFont font(QStringLiteral("Lato"));
    // The size is truncated to whole pixels, so 16.5 becomes 16.
    font.setPixelSize(int(pixelSize));
    font.setWeight(weight);
    // A PDF reader cannot read a ligature ("ti") back as its letters; without shaping, Latin
    // text is set letter by letter, while scripts that need shaping keep it.
    if (target == Target::page)
        font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont StepRowPainter::titleFont(bool bold) const {
    return textFont(StepRowMetrics::titleFontSize, bold ? QFont::ExtraBold : QFont::Normal, m_target);
}

qreal StepRowPainter::titleWrapWidth() const {
    // The title wraps in the width right of the number column less 16, never narrower than 40.
    return std::max<qreal>(40, m_width - StepRowMetrics::formulaLeftInset - 16);
}

qreal StepRowPainter::titleHeight(const QString& title) const {
    if (title.isEmpty())
        return 0;
    const StepRowMetrics::Title shown = StepRowMetrics::showTitle(title);
    const QFontMetricsF metrics(titleFont(shown.bold));
    return metrics.boundingRect(QRectF(0, 0, titleWrapWidth(), 1e6), Qt::TextWordWrap, shown.text).height();
}

qreal StepRowPainter::formulaScale(QSizeF natural) const {
    const qreal room = m_width - StepRowMetrics::formulaLeftInset - fittedRightInset;
    // Only pages shrink a formula; a formula that fits, or one of zero or NaN width, keeps scale
    // 1.
    if (m_target != Target::page || natural.width() <= room || !(natural.width() > 0))
        return 1;
    // Example: a 500-unit row leaves 442 units; a formula 884 units wide is scaled by 0.5. The
    // scale never falls below 0.05.
    return std::max<qreal>(0.05, room / natural.width());
}

QSizeF StepRowPainter::formulaSize(const SolutionStep& step) const {
    const QSizeF natural = naturalFormulaSize(StepRowMetrics::displayLatex(step));
    return natural * formulaScale(natural);
}

qreal StepRowPainter::naturalWidth(const SolutionStep& step) {
    const QSizeF natural = naturalFormulaSize(StepRowMetrics::displayLatex(step));
    if (natural.isEmpty())
        return 0;
    // The width the row needs unscaled, with the screen's 80-point right inset; 0 for a step
    // without formula.
    return StepRowMetrics::formulaLeftInset + natural.width() + StepRowMetrics::formulaRightInset;
}

qreal StepRowPainter::rowHeight(const SolutionStep& step) const {
    const qreal estimated = StepRowMetrics::stepRowHeight(step);
    const QString title = QString::fromStdString(step.title);
    const qreal top =
        title.isEmpty() ? StepRowMetrics::titleTopWithoutTitle : StepRowMetrics::titleTopWithTitle;
    const QSizeF formula = formulaSize(step);
    const qreal formulaHeight = formula.isEmpty() ? 0 : formula.height() + 2 * formulaInkPadding;
    const qreal needed = top + titleHeight(title) + StepRowMetrics::formulaTopInset + formulaHeight +
                         StepRowMetrics::formulaBottomInset;
    // The keyword estimate is a lower bound; the measured need wins when larger, and the result is
    // rounded up to whole units.
    return std::ceil(std::max(estimated, needed));
}

void StepRowPainter::paint(QPainter& painter, qreal top, qreal rowHeight, int number,
                           const SolutionStep& step) const {
    const QString title = QString::fromStdString(step.title);
    const StepRowMetrics::Title shown = StepRowMetrics::showTitle(title);
    const qreal titleTop =
        top + (title.isEmpty() ? StepRowMetrics::titleTopWithoutTitle : StepRowMetrics::titleTopWithTitle);
    const qreal titleH = titleHeight(title);
    const qreal formulaTop = titleTop + titleH + StepRowMetrics::formulaTopInset;
    // What is left for the formula when the bottom inset is kept free above the row's end.
    const qreal formulaAreaHeight = top + rowHeight - StepRowMetrics::formulaBottomInset - formulaTop;

    const QString latex = StepRowMetrics::displayLatex(step);
    const QSizeF natural = naturalFormulaSize(latex);
    const qreal scale = formulaScale(natural);
    const QSizeF formula = natural * scale;
    // The formula is centred in that area, but never starts above it when it is taller.
    const qreal formulaY = formulaTop + std::max<qreal>(0, (formulaAreaHeight - formula.height()) / 2);

    // The number sits beside the title, or beside the formula when the step has no title.
    painter.setFont(textFont(StepRowMetrics::titleFontSize, QFont::Medium, m_target));
    painter.setPen(m_style.secondaryText);
    const QFontMetricsF numberMetrics(painter.font());
    const qreal numberY =
        title.isEmpty() ? formulaY + (formula.height() - numberMetrics.height()) / 2 : titleTop;
    painter.drawText(QRectF(numberGutterX, numberY, StepRowMetrics::formulaLeftInset - numberGutterX - 6,
                            numberMetrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, QString::number(number) + QLatin1Char('.'));

    if (!title.isEmpty()) {
        painter.setFont(titleFont(shown.bold));
        painter.setPen(m_style.text);
        painter.drawText(QRectF(StepRowMetrics::formulaLeftInset, titleTop, titleWrapWidth(), titleH),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown.text);
    }
    if (latex.isEmpty())
        return;
    painter.save();
    // Translate before scale, so the formula shrinks toward its top-left corner.
    painter.translate(StepRowMetrics::formulaLeftInset, formulaY);
    painter.scale(scale, scale);
    MathRenderer::shared().paint(&painter, QPointF(0, 0), latex, StepRowMetrics::formulaFontSize,
                                 m_style.text);
    painter.restore();
    // On a page the invisible text layer follows, placed on the same scaled box.
    if (m_target == Target::page)
        paintFormulaText(painter, latex,
                         QRectF(QPointF(StepRowMetrics::formulaLeftInset, formulaY), formula));
}

// The typesetter draws glyphs by their index in the math font, which a PDF cannot map back to
// characters; the formula's plain text, drawn in transparent ink and stretched over the formula's
// box, is what a reader finds, selects and copies.
void StepRowPainter::paintFormulaText(QPainter& painter, const QString& latex, QRectF box) const {
    const QString text = SolutionClipboard::plainText(latex).simplified();
    const QSizeF natural = naturalFormulaSize(latex);
    // Nothing to lay over an empty text, box or formula.
    if (text.isEmpty() || box.isEmpty() || natural.isEmpty())
        return;
    const QFont plain =
        textFont(StepRowMetrics::formulaFontSize * box.height() / natural.height(), QFont::Normal, m_target);
    const QFontMetricsF metrics(plain);
    const qreal advance = metrics.horizontalAdvance(text);
    // A text of no width cannot be stretched, so nothing is drawn.
    if (!(advance > 0))
        return;
    painter.save();
    painter.setFont(plain);
    // Fully transparent ink: the glyphs exist in the file but are not seen.
    painter.setPen(QColor(0, 0, 0, 0));
    painter.translate(box.left(), box.center().y() - metrics.height() / 2);
    // Stretches the text's advance across the box: an advance of 200 in a 300-wide box gives 1.5.
    painter.scale(box.width() / advance, 1);
    // Text is drawn at its baseline, so the ascent lowers it onto the box-centred line.
    painter.drawText(QPointF(0, metrics.ascent()), text);
    painter.restore();
}

} // namespace egd
