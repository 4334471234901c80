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
    if (latex == latex_)
        return;
    latex_ = latex;
    relayout();
    emit latexChanged();
}

void MathLabel::setFontSize(qreal size) {
    if (!std::isfinite(size) || size <= 0 || size == fontSize_)
        return;
    fontSize_ = size;
    relayout();
    emit fontSizeChanged();
}

void MathLabel::setTextColor(const QColor& color) {
    if (color == textColor_)
        return;
    textColor_ = color;
    update();
    emit textColorChanged();
}

void MathLabel::setInset(int index, qreal inset) {
    if (!std::isfinite(inset) || inset == insets_[index])
        return;
    insets_[index] = inset;
    relayout();
    emit insetsChanged();
}

void MathLabel::relayout() {
    auto& renderer = MathRenderer::shared();
    formula_ = latex_.isEmpty() ? nullptr : renderer.layout(latex_);
    if (formula_) {
        const auto m = MathRenderer::metrics(*formula_, fontSize_);
        formulaSize_ = QSizeF(m.width, m.ascent + m.descent);
    } else {
        formulaSize_ = QSizeF();
    }
    // The item is painted into one texture: a formula of thousands of symbols is cut rather
    // than asking for an image the graphics stack cannot allocate.
    const qreal limit = MathRenderer::kMaxImageSide;
    setImplicitSize(std::min(formulaSize_.width() + insets_[0] + insets_[2], limit),
                    std::min(formulaSize_.height() + insets_[1] + insets_[3], limit));
    update();
}

void MathLabel::paint(QPainter* painter) {
    if (!formula_)
        return;
    const qreal available = height() - insets_[1] - insets_[3];
    const qreal top = insets_[1] + std::max<qreal>(0, (available - formulaSize_.height()) / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    MathRenderer::shared().paint(painter, QPointF(insets_[0], top), *formula_, fontSize_, textColor_);
}

void registerMathLabel() {
    qmlRegisterType<MathLabel>("Egd.Math", 1, 0, "MathLabel");
}

} // namespace egd
