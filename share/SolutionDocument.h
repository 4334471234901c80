#pragma once
// The whole solution as a paged document: a heading, every numbered step with its typeset
// formula, the growth curve, the result and a footer on every page. It paints onto any paged
// device, so the PDF export and the printer draw the very same pages. Text stays text (the PDF
// can be searched) and the chart stays vector paths.
#include "ShareImageStyle.h"
#include "SolutionDocumentTexts.h"

#include "chart/ChartData.h"
#include "output/SolutionStep.h"

#include <QIODevice>
#include <QLocale>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace egd {

class SolutionDocument {
public:
    // One piece of the document on its page; rect in points, from the top-left of the page's
    // printable area.
    struct Block {
        enum class Kind { heading, step, chart, result };
        Kind kind = Kind::step;
        int index = 0; // the step's or chart's position; 0 for the heading and the result
        int page = 0;
        QRectF rect;
    };

    // The document is laid out in screen points (the app's sizes) and printed at this many
    // typographic points per screen point, so the steps look as on a phone held at reading distance.
    static constexpr qreal pointsPerUnit = 0.75;
    static constexpr qreal marginPoints = 42;

    // resultText: the result as plain text ("t = 4.58"); empty for none.
    SolutionDocument(std::vector<SolutionStep> steps, std::vector<ChartStep> charts, QString resultText,
                     SolutionDocumentTexts texts = SolutionDocumentTexts::standard(),
                     ShareImageStyle style = ShareImageStyle::standard(false));

    bool isEmpty() const { return m_steps.empty(); }
    const SolutionDocumentTexts& texts() const { return m_texts; }

    // Every block placed on pages whose printable area is `printable` points large. A block never
    // crosses a page's edge: one that does not fit below the last starts the next page.
    std::vector<Block> layout(QSizeF printable) const;
    // Draws all pages onto a PDF writer or a printer, in its own page layout. False when there is
    // nothing to draw or the device cannot be painted on.
    bool print(QPagedPaintDevice& device) const;
    // A PDF of the page size the locale uses, with title and creator set. False with a message
    // when the file cannot be written.
    bool writePdf(const QString& path, const QLocale& locale, QString* error = nullptr) const;
    // The same into an open device, for a caller that places the bytes itself.
    bool writePdf(QIODevice& device, const QLocale& locale, QString* error = nullptr) const;

    // Letter where the locale's region uses it (the Americas' letter countries, the Philippines),
    // A4 elsewhere.
    static QPageSize::PageSizeId pageSizeFor(const QLocale& locale);

private:
    qreal unitWidth(QSizeF printable) const;
    static qreal chartWidth(const ChartStep& chart, qreal width, qreal height);
    void paintPage(QPainter& painter, const std::vector<Block>& blocks, int page, int pageCount,
                   QSizeF printable) const;
    void paintBlock(QPainter& painter, const Block& block, qreal width) const;

    std::vector<SolutionStep> m_steps;
    std::vector<ChartStep> m_charts;
    QString m_resultText;
    SolutionDocumentTexts m_texts;
    ShareImageStyle m_style;
};

} // namespace egd
