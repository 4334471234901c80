#pragma once
// A QML item that shows one LaTeX formula (import Egd.Math 1.0, type MathLabel). Its implicit
// size is the formula's plus the insets; the formula is drawn at the left inset and centred
// vertically between the top and bottom insets.
#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace egd {
namespace math {
struct Formula;
}

// fontSize is in pixels; textColor may be translucent.
class MathLabel : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString latex READ latex WRITE setLatex NOTIFY latexChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(qreal leftInset READ leftInset WRITE setLeftInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal rightInset READ rightInset WRITE setRightInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY insetsChanged)
    // The formula as a screen reader speaks it ("N of t equals …"), in the app's language; bound
    // to Accessible.name where the label is shown.
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY latexChanged)

public:
    explicit MathLabel(QQuickItem* parent = nullptr);

    QString latex() const { return m_latex; }
    void setLatex(const QString& latex);
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    qreal leftInset() const { return m_insets[0]; }
    void setLeftInset(qreal inset) { setInset(0, inset); }
    qreal topInset() const { return m_insets[1]; }
    void setTopInset(qreal inset) { setInset(1, inset); }
    qreal rightInset() const { return m_insets[2]; }
    void setRightInset(qreal inset) { setInset(2, inset); }
    qreal bottomInset() const { return m_insets[3]; }
    void setBottomInset(qreal inset) { setInset(3, inset); }

    QString spokenText() const;

    void paint(QPainter* painter) override;

signals:
    void latexChanged();
    void fontSizeChanged();
    void textColorChanged();
    void insetsChanged();

private:
    void setInset(int index, qreal inset);
    void relayout();

    QString m_latex;
    mutable QString m_spokenText;
    mutable bool m_spokenTextValid = false;
    qreal m_fontSize = 20;
    QColor m_textColor = Qt::black;
    qreal m_insets[4] = {0, 0, 0, 0}; // left, top, right, bottom
    QSizeF m_formulaSize;
    // Kept so that painting never typesets again; read by paint() while the GUI thread waits.
    std::shared_ptr<const math::Formula> m_formula;
};

// Registers the module Egd.Math 1.0 (MathLabel) with QML.
void registerMathLabel();

} // namespace egd
