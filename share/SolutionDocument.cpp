/*
 * Lays the solution out as blocks on pages and paints them onto any paged device. layout measures
 * the heading, each step row, each non-empty chart and the result in screen units and stacks them
 * down the printable height less the footer band. print runs that layout for the device's page,
 * scales the painter from units to device pixels and has paintPage draw each page's blocks and
 * footer. writePdf sets up a PDF writer with the locale's paper and fixed margins and hands it to
 * print; the path overload writes through a save file.
 */
#include "SolutionDocument.h"

#include "StepRowPainter.h"

#include "ChartManager.h"
#include "SplineChartView.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>

namespace egd {

namespace {

// In screen points, like every size below.
constexpr qreal footerHeight = 28;
constexpr qreal headingGap = 14;
constexpr qreal resultGap = 16;
// Charts never grow beyond this width, however wide the page.
constexpr qreal maxChartWidth = 440;
constexpr qreal resultTextSize = 20;

QFont latoFont(qreal pixelSize, QFont::Weight weight) {
    return StepRowPainter::textFont(pixelSize, weight, StepRowPainter::Target::page);
}

QFont headingFont() {
    return latoFont(22, QFont::ExtraBold);
}

QFont resultLabelFont() {
    return latoFont(16, QFont::ExtraBold);
}

QFont resultFont() {
    return latoFont(resultTextSize, QFont::Bold);
}

// The box is practically unbounded in height so only the width wraps; a width under 1 is raised to
// 1.
qreal wrappedHeight(const QFont& font, const QString& text, qreal width) {
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, std::max<qreal>(width, 1), 1e6), Qt::TextWordWrap, text)
        .height();
}

// Block rects are stored in points; example: a row 100 units wide is 75 points wide.
QRectF toPoints(const QRectF& units) {
    const qreal k = SolutionDocument::pointsPerUnit;
    return QRectF(units.x() * k, units.y() * k, units.width() * k, units.height() * k);
}

QRectF toUnits(const QRectF& points) {
    const qreal k = 1 / SolutionDocument::pointsPerUnit;
    return QRectF(points.x() * k, points.y() * k, points.width() * k, points.height() * k);
}

} // namespace

SolutionDocument::SolutionDocument(std::vector<SolutionStep> steps, std::vector<ChartStep> charts,
                                   QString resultText, SolutionDocumentTexts texts, ShareImageStyle style)
    : m_steps(std::move(steps)), m_charts(std::move(charts)), m_resultText(std::move(resultText)),
      m_texts(std::move(texts)), m_style(std::move(style)) {
    // The chart theme takes the style's background colour by name, so a chart is filled with the
    // page's own colour.
    m_style.chartTheme.background = m_style.background.name();
}

qreal SolutionDocument::unitWidth(QSizeF printable) const {
    // Example: 511 points of printable width hold about 681 units.
    return printable.width() / pointsPerUnit;
}

// A chart row as wide as it may be: the page's width up to a limit, less when the row would be
// higher than `height`.
qreal SolutionDocument::chartWidth(const ChartStep& chart, qreal width, qreal height) {
    // Example: on a 681-unit page the 440 limit applies, unless the height times the chart's frame
    // ratio, say 200 × 1.5 = 300, is smaller.
    return std::min({width, maxChartWidth, height * ChartManager::frameRatio(chart)});
}

std::vector<SolutionDocument::Block> SolutionDocument::layout(QSizeF printable) const {
    std::vector<Block> blocks;
    if (isEmpty() || printable.isEmpty())
        return blocks;
    const qreal width = unitWidth(printable);
    // The footer's band is kept free at the bottom of every page.
    const qreal pageHeight = printable.height() / pointsPerUnit - footerHeight;

    int page = 0;
    qreal y = 0;
    const auto place = [&](Block::Kind kind, int index, qreal height) {
        // The y > 0 test puts a block taller than a page at the top of a new page and keeps it
        // there, instead of opening empty pages.
        if (y > 0 && y + height > pageHeight) {
            ++page;
            y = 0;
        }
        blocks.push_back({kind, index, page, toPoints(QRectF(0, y, width, height))});
        y += height;
    };

    place(Block::Kind::heading, 0, wrappedHeight(headingFont(), m_texts.title, width) + headingGap);
    const StepRowPainter rows(m_style, width, StepRowPainter::Target::page);
    for (std::size_t i = 0; i < m_steps.size(); ++i)
        place(Block::Kind::step, int(i), std::min(pageHeight, rows.rowHeight(m_steps[i])));
    for (std::size_t i = 0; i < m_charts.size(); ++i) {
        // Empty charts are skipped but keep their index, so Block::index still names the chart in
        // m_charts.
        if (m_charts[i].empty())
            continue;
        place(Block::Kind::chart, int(i),
              std::floor(ChartManager::rowHeight(m_charts[i], chartWidth(m_charts[i], width, pageHeight))));
    }
    if (!m_resultText.isEmpty())
        place(Block::Kind::result, 0,
              resultGap + QFontMetricsF(resultLabelFont()).height() + 4 +
                  wrappedHeight(resultFont(), m_resultText, width - 16) + resultGap);
    return blocks;
}

void SolutionDocument::paintBlock(QPainter& painter, const Block& block, qreal width) const {
    // The painter is already scaled to units, so the stored point rect is converted back.
    const QRectF rect = toUnits(block.rect);
    switch (block.kind) {
    case Block::Kind::heading: {
        painter.setFont(headingFont());
        painter.setPen(m_style.text);
        const qreal textHeight = rect.height() - headingGap;
        painter.drawText(QRectF(rect.left(), rect.top(), width, textHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_texts.title);
        // A 2-unit rule in the header colour runs 4 units below the title text.
        painter.fillRect(QRectF(rect.left(), rect.top() + textHeight + 4, width, 2),
                         m_style.headerBackground);
        break;
    }
    case Block::Kind::step: {
        painter.save();
        // A row taller than a page (none the solver writes) is cut at the page, not drawn over it.
        painter.setClipRect(rect);
        StepRowPainter(m_style, width, StepRowPainter::Target::page)
            .paint(painter, rect.top(), rect.height(), block.index + 1, m_steps[std::size_t(block.index)]);
        painter.restore();
        break;
    }
    case Block::Kind::chart: {
        const ChartStep& chart = m_charts[std::size_t(block.index)];
        // The width is worked out again from the placed row's height rather than stored in the
        // block.
        const qreal chartRowWidth = chartWidth(chart, width, rect.height());
        const auto view = ChartManager::makeChartView(chart, chartRowWidth, m_style.chartTheme, false);
        // Without a chart view the row stays blank.
        if (!view)
            break;
        painter.save();
        // Centred across the page's width.
        painter.translate(rect.left() + (width - chartRowWidth) / 2, rect.top());
        view->render(&painter);
        painter.restore();
        break;
    }
    case Block::Kind::result: {
        const QFontMetricsF labelMetrics(resultLabelFont());
        const qreal top = rect.top() + resultGap;
        painter.setFont(resultLabelFont());
        painter.setPen(m_style.secondaryText);
        painter.drawText(QRectF(rect.left(), top, width, labelMetrics.height()), Qt::AlignLeft | Qt::AlignTop,
                         m_texts.resultLabel);
        painter.setFont(resultFont());
        painter.setPen(m_style.text);
        const qreal valueTop = top + labelMetrics.height() + 4;
        painter.drawText(QRectF(rect.left() + 16, valueTop, width - 16, rect.bottom() - valueTop),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_resultText);
        break;
    }
    }
}

void SolutionDocument::paintPage(QPainter& painter, const std::vector<Block>& blocks, int page, int pageCount,
                                 QSizeF printable) const {
    const qreal width = unitWidth(printable);
    for (const Block& block : blocks)
        if (block.page == page)
            paintBlock(painter, block, width);

    // Same top as the band that layout left free.
    const qreal footerTop = printable.height() / pointsPerUnit - footerHeight;
    painter.fillRect(QRectF(0, footerTop + 6, width, 0.5), m_style.secondaryText);
    painter.setFont(latoFont(11, QFont::Normal));
    painter.setPen(m_style.secondaryText);
    const QRectF footer(0, footerTop + 10, width, footerHeight - 10);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, m_texts.footer);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1 / %2").arg(page + 1).arg(pageCount));
}

bool SolutionDocument::print(QPagedPaintDevice& device) const {
    if (isEmpty())
        return false;
    // The printable rect's size, in points, is what layout pages against.
    const QSizeF printable = device.pageLayout().paintRect(QPageLayout::Point).size();
    const std::vector<Block> blocks = layout(printable);
    if (blocks.empty())
        return false;
    // Blocks are appended in page order, so the last one's page gives the count.
    const int pageCount = blocks.back().page + 1;

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The painter starts at the printable area's corner, in device pixels.
    const qreal scale = device.logicalDpiX() / 72.0 * pointsPerUnit;
    for (int page = 0; page < pageCount; ++page) {
        // The device starts on its first page; each later page needs newPage, and a refusal ends
        // printing.
        if (page > 0 && !device.newPage())
            return false;
        // Save and restore keep the scale from compounding from page to page.
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, blocks, page, pageCount, printable);
        painter.restore();
    }
    return painter.end();
}

bool SolutionDocument::writePdf(const QString& path, const QLocale& locale, QString* error) const {
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (isEmpty())
        return fail(QStringLiteral("there is no solution to write"));
    // Written beside the target and moved over it at the end, so a failure leaves no half file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // On failure the device overload has already set the message; cancelWriting drops the
    // temporary file.
    if (!writePdf(file, locale, error)) {
        file.cancelWriting();
        return false;
    }
    // Only commit puts the bytes at the path.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool SolutionDocument::writePdf(QIODevice& device, const QLocale& locale, QString* error) const {
    if (isEmpty() || !device.isWritable()) {
        if (error)
            *error = isEmpty() ? QStringLiteral("there is no solution to write") : device.errorString();
        return false;
    }
    QPdfWriter writer(&device);
    writer.setTitle(m_texts.title);
    writer.setCreator(m_texts.appName);
    // The same margin on all four sides, in points.
    writer.setPageLayout(QPageLayout(QPageSize(pageSizeFor(locale)), QPageLayout::Portrait,
                                     QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints),
                                     QPageLayout::Point));
    // print fails when layout gives no blocks, painting cannot begin or a page cannot be added.
    if (!print(writer)) {
        if (error)
            *error = QStringLiteral("the document could not be drawn");
        return false;
    }
    return true;
}

QPageSize::PageSizeId SolutionDocument::pageSizeFor(const QLocale& locale) {
    // The regions whose paper is Letter; everyone else uses A4.
    static constexpr std::array letterRegions = {
        QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,    QLocale::Philippines, QLocale::Chile,
        QLocale::Colombia,     QLocale::Venezuela, QLocale::CostaRica, QLocale::Guatemala,   QLocale::Panama,
        QLocale::ElSalvador,   QLocale::Nicaragua, QLocale::Belize,    QLocale::PuertoRico};
    // A territory absent from the list, an unknown one included, gets A4.
    const bool letter =
        std::find(letterRegions.begin(), letterRegions.end(), locale.territory()) != letterRegions.end();
    return letter ? QPageSize::Letter : QPageSize::A4;
}

} // namespace egd
