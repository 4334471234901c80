/*
 * Backs the QML MathLabel item. Each property setter stores its value, then either typesets again
 * through the shared MathRenderer or only repaints, and paint() draws the kept formula. Text, size
 * and inset changes go through relayout(), which also recomputes the implicit size.
 */
#include "qt/MathLabel.h"

#include "layout/Formula.h"
#include "qt/MathRenderer.h"

#include <QPainter>
#include <QtQml>

#include <algorithm>
#include <cmath>

namespace egd {

MathLabel::MathLabel(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void MathLabel::setLatex(const QString& latex) {
    if (latex == m_latex)
        return;
    m_latex = latex;
    relayout();
    emit latexChanged();
}

void MathLabel::setFontSize(qreal size) {
    // Non-finite, zero or negative sizes are ignored, so the label keeps its last valid size.
    if (!std::isfinite(size) || size <= 0 || size == m_fontSize)
        return;
    m_fontSize = size;
    relayout();
    emit fontSizeChanged();
}

void MathLabel::setTextColor(const QColor& color) {
    if (color == m_textColor)
        return;
    m_textColor = color;
    // Colour does not change the size, so a repaint is enough and no new layout is made.
    update();
    emit textColorChanged();
}

void MathLabel::setInset(int index, qreal inset) {
    if (!std::isfinite(inset) || inset == m_insets[index])
        return;
    m_insets[index] = inset;
    relayout();
    emit insetsChanged();
}

void MathLabel::relayout() {
    auto& renderer = MathRenderer::shared();
    // An empty text leaves no formula, so paint() draws nothing and the implicit size is just the
    // insets.
    m_formula = m_latex.isEmpty() ? nullptr : renderer.layout(m_latex);
    if (m_formula) {
        const auto m = MathRenderer::metrics(*m_formula, m_fontSize);
        m_formulaSize = QSizeF(m.width, m.ascent + m.descent);
    } else {
        m_formulaSize = QSizeF();
    }
    // The item is painted into one texture: a formula of thousands of symbols is cut rather
    // than asking for an image the graphics stack cannot allocate.
    const qreal limit = MathRenderer::kMaxImageSide;
    setImplicitSize(std::min(m_formulaSize.width() + m_insets[0] + m_insets[2], limit),
                    std::min(m_formulaSize.height() + m_insets[1] + m_insets[3], limit));
    update();
}

void MathLabel::paint(QPainter* painter) {
    if (!m_formula)
        return;
    const qreal available = height() - m_insets[1] - m_insets[3];
    // Example: height 100, insets 10 and 10 and a formula 30 high give available 80 and top 10 +
    // 25 = 35. A formula taller than the space starts at the top inset rather than above it.
    const qreal top = m_insets[1] + std::max<qreal>(0, (available - m_formulaSize.height()) / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    MathRenderer::shared().paint(painter, QPointF(m_insets[0], top), *m_formula, m_fontSize, m_textColor);
}

void registerMathLabel() {
    qmlRegisterType<MathLabel>("Egd.Math", 1, 0, "MathLabel");
}

} // namespace egd
