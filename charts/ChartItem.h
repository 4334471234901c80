#pragma once
#include "SplineChartTheme.h"

#include <chart/ChartData.h>

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace egd {

class SplineChartView;

// The chart row of the solution screen. It shows the chart of one chart step, placed by the row's
// frame rule for `referenceWidth` (the item's width when 0), and answers hover and touch with the
// crosshair and tooltip. Colour properties take "#rrggbb" texts from the app's palette; an empty
// text takes the system colour of the light or dark appearance.
class ChartItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant chartData READ chartDataValue WRITE setChartDataValue NOTIFY chartDataChanged)
    Q_PROPERTY(qreal referenceWidth READ referenceWidth WRITE setReferenceWidth NOTIFY referenceWidthChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight NOTIFY rowHeightChanged)
    // Width over height of the chart's frame; 1 without a chart.
    Q_PROPERTY(qreal frameRatio READ frameRatio NOTIFY chartDataChanged)
    Q_PROPERTY(bool hasChart READ hasChart NOTIFY chartDataChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY themeChanged)
    Q_PROPERTY(bool animated READ animated WRITE setAnimated NOTIFY animatedChanged)
    Q_PROPERTY(QString grayColor MEMBER m_gray WRITE setGrayColor NOTIFY themeChanged)
    Q_PROPERTY(QString backgroundColor MEMBER m_background WRITE setBackgroundColor NOTIFY themeChanged)
    Q_PROPERTY(QString labelColor MEMBER m_label WRITE setLabelColor NOTIFY themeChanged)
    Q_PROPERTY(QString seriesColor MEMBER m_series WRITE setSeriesColor NOTIFY themeChanged)
    Q_PROPERTY(QString tooltipText READ tooltipText NOTIFY tooltipTextChanged)

public:
    explicit ChartItem(QQuickItem* parent = nullptr);
    ~ChartItem() override;

    // Shows the step's chart; a previous chart is replaced, an empty step leaves the row empty.
    void showChartStep(const ChartStep& step, qreal referenceWidth);
    const ChartStep& chartData() const { return m_step; }
    QVariant chartDataValue() const;
    void setChartDataValue(const QVariant& value);
    qreal referenceWidth() const { return m_referenceWidth; }
    void setReferenceWidth(qreal width);
    qreal rowHeight() const;
    qreal frameRatio() const;
    bool hasChart() const;
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    bool animated() const { return m_animated; }
    void setAnimated(bool animated);
    void setGrayColor(const QString& color);
    void setBackgroundColor(const QString& color);
    void setLabelColor(const QString& color);
    void setSeriesColor(const QString& color);
    SplineChartTheme theme() const;

    // The crosshair at a position in the item; false when no point is there.
    Q_INVOKABLE bool showCrosshairAt(QPointF position);
    Q_INVOKABLE void hideCrosshair();
    QString tooltipText() const;

    // Builds and renders what changed; runs before each frame, and tests call it directly.
    void refresh();
    const QImage& image() const { return m_image; }
    SplineChartView* chartView() const { return m_view.get(); }

    void paint(QPainter* painter) override;

signals:
    void chartDataChanged();
    void referenceWidthChanged();
    void rowHeightChanged();
    void themeChanged();
    void animatedChanged();
    void tooltipTextChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    qreal effectiveWidth() const;
    void invalidateView();
    void invalidateImage();
    void setThemeText(QString& member, const QString& color);

    ChartStep m_step;
    qreal m_referenceWidth = 0;
    bool m_dark = false;
    bool m_animated = true;
    QString m_gray, m_background, m_label, m_series;
    std::unique_ptr<SplineChartView> m_view;
    bool m_viewDirty = false;
    bool m_imageDirty = false;
    QImage m_image;
};

} // namespace egd
