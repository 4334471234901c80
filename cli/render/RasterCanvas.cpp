/*
 * Fills polygons into a premultiplied ARGB pixel buffer with exact-area antialiasing. fill bounds
 * the polygons on the canvas, sizes a zeroed grid of signed-area cells for that box, and has
 * addLine add each edge's contribution. It then runs a sum along each row to get every pixel's
 * coverage, which blend uses to lay the colour over the pixel. The grid and its origin (m_area,
 * m_left, m_top, m_spanWidth, m_rows) are set by fill before any addLine call, so addLine only
 * works inside fill.
 */
#include "RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace egd::cli {
namespace {

// Scales each channel by alpha with rounding, keeping alpha: 0x80FF0000 gives red
// (255*128+127)/255 = 128, so 0x80800000.
uint32_t premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    const auto channel = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) |
           channel(argb & 0xFF);
}

// Source over destination, both premultiplied, the source scaled by coverage 0..255.
uint32_t blend(uint32_t dst, uint32_t src, uint32_t coverage) {
    uint32_t out = 0;
    // The source's alpha after coverage decides how much of the destination still shows through.
    const uint32_t srcAlpha = ((src >> 24) * coverage + 127) / 255;
    // All four bytes, alpha included, go through the same rule, out = s + d*(255-srcAlpha)/255;
    // the min keeps rounding from carrying into the next byte.
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t s = (((src >> shift) & 0xFF) * coverage + 127) / 255;
        const uint32_t d = (dst >> shift) & 0xFF;
        out |= std::min<uint32_t>(255, s + (d * (255 - srcAlpha) + 127) / 255) << shift;
    }
    return out;
}

} // namespace

RasterCanvas::RasterCanvas(int width, int height, uint32_t background)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)) {
    // Negative sizes were clamped to zero, giving an empty buffer; a failed allocation also leaves
    // it empty, so isNull reports both cases instead of the constructor throwing.
    try {
        m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
                        premultiply(background));
    } catch (const std::bad_alloc&) {
        m_pixels.clear();
    }
}

void RasterCanvas::fill(const std::vector<std::vector<Point>>& polygons, uint32_t color) {
    if (isNull() || (color >> 24) == 0)
        return;
    // With no corners at all the bounds stay infinite and the check below returns.
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& polygon : polygons)
        for (const Point& p : polygon) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    // Shapes with no width or height, or lying wholly off the canvas, draw nothing.
    if (!(minX < maxX) || !(minY < maxY) || maxX <= 0 || maxY <= 0 || minX >= m_width || minY >= m_height)
        return;
    // Only the part on the canvas is kept: area left of it is pressed onto its left edge, where
    // it still covers what lies to its right.
    m_left = static_cast<int>(std::floor(std::max(minX, 0.0)));
    m_top = static_cast<int>(std::floor(std::max(minY, 0.0)));
    const int right = static_cast<int>(std::ceil(std::min(maxX, double(m_width))));
    const int bottom = static_cast<int>(std::ceil(std::min(maxY, double(m_height))));
    // Two cells past the pixels: addLine writes one cell past its last touched cell. A shape
    // spanning x 2.3..5.7 gives left 2, right 6, spanWidth 6, and pixel columns 2..5 are read.
    m_spanWidth = right - m_left + 2;
    m_rows = bottom - m_top;
    // Zeroed on every fill because addLine only adds to cells.
    m_area.assign(static_cast<std::size_t>(m_spanWidth) * static_cast<std::size_t>(m_rows), 0.f);
    // The modulo joins each polygon's last corner back to its first, so every polygon is closed.
    for (const auto& polygon : polygons)
        for (std::size_t i = 0; i < polygon.size(); ++i)
            addLine(polygon[i], polygon[(i + 1) % polygon.size()]);

    const uint32_t src = premultiply(color);
    for (int row = 0; row < m_rows; ++row) {
        const float* area = &m_area[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_spanWidth)];
        uint32_t* pixel =
            &m_pixels[static_cast<std::size_t>(m_top + row) * static_cast<std::size_t>(m_width)];
        float sum = 0;
        for (int column = 0; column < right - m_left; ++column) {
            // The running sum turns per-cell changes into coverage; fabs makes winding direction
            // irrelevant, and the cap at 1 makes overlapping shapes count once. A sum of 0.5 gives
            // lround(127.5) = 128.
            sum += area[column];
            const auto coverage = static_cast<uint32_t>(std::lround(std::min(1.f, std::fabs(sum)) * 255));
            // Pixels with zero coverage are left untouched.
            if (coverage)
                pixel[m_left + column] = blend(pixel[m_left + column], src, coverage);
        }
    }
}

// Adds a line's signed area: each cell gets the change, from the cell before, in how much of a
// pixel lies right of the line, so that a running sum along a row gives the pixel's coverage.
void RasterCanvas::addLine(Point a, Point b) {
    // Horizontal edges add no area; if any coordinate is not finite, the sum of all four is not
    // finite and the edge is dropped.
    if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y))
        return;
    const double spanRight = m_left + m_spanWidth - 1;
    // Cut at the canvas's left and right edges, then press each piece's x into it.
    const double cuts[2] = {double(m_left), spanRight};
    for (double cut : cuts)
        if ((a.x - cut) * (b.x - cut) < 0) {
            const double t = (cut - a.x) / (b.x - a.x);
            const Point middle{cut, a.y + t * (b.y - a.y)};
            addLine(a, middle);
            addLine(middle, b);
            return;
        }
    // A piece outside the grid becomes vertical on its edge, so its height still counts for every
    // cell to its right; coordinates become relative to the grid origin.
    a.x = std::clamp(a.x, double(m_left), spanRight) - m_left;
    b.x = std::clamp(b.x, double(m_left), spanRight) - m_left;
    a.y -= m_top;
    b.y -= m_top;
    // The sign is taken before the swap, so edges going down and up cancel in the sum.
    const float direction = a.y < b.y ? 1.f : -1.f;
    if (b.y < a.y)
        std::swap(a, b);
    const double slope = (b.x - a.x) / (b.y - a.y);
    const int firstRow = std::max(0, static_cast<int>(std::floor(a.y)));
    const int endRow = std::min(m_rows, static_cast<int>(std::ceil(b.y)));
    for (int row = firstRow; row < endRow; ++row) {
        const double top = std::max<double>(row, a.y);
        const double bottom = std::min<double>(row + 1, b.y);
        if (bottom <= top)
            continue;
        // The edge's x where it enters and leaves this row.
        const double x0 = a.x + (top - a.y) * slope;
        const double x1 = a.x + (bottom - a.y) * slope;
        const auto height = static_cast<float>(bottom - top) * direction;
        float* cells = &m_area[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_spanWidth)];
        const double left = std::min(x0, x1), right = std::max(x0, x1);
        // Capped at m_spanWidth-2 so the write to lastCell+1 stays inside the row.
        const int firstCell = std::min(m_spanWidth - 2, static_cast<int>(std::floor(left)));
        const int lastCell =
            std::max(firstCell, std::min(m_spanWidth - 2, static_cast<int>(std::ceil(right)) - 1));
        // How much of cell j lies right of the line, averaged over the line's height in this row.
        const auto rightOfLine = [&](int j) {
            // A near-vertical edge at x=2.25 leaves 0.75 of cell 2 to its right.
            if (right - left < 1e-9)
                return std::clamp(j + 1 - left, 0.0, 1.0);
            // Integrates over the edge's x range: positions left of cell j cover it fully, those
            // inside it cover j+1-x, so the part from..to adds ((j+1-from)^2-(j+1-to)^2)/2.
            double sum = std::clamp(j - left, 0.0, right - left);
            const double from = std::max<double>(left, j), to = std::min<double>(right, j + 1);
            if (to > from)
                sum += ((j + 1 - from) * (j + 1 - from) - (j + 1 - to) * (j + 1 - to)) / 2;
            return sum / (right - left);
        };
        double previous = 0;
        for (int cell = firstCell; cell <= lastCell; ++cell) {
            const double covered = rightOfLine(cell);
            cells[cell] += height * static_cast<float>(covered - previous);
            previous = covered;
        }
        // The rest of the row's height goes to the next cell, so the sum reaches the full height:
        // for an edge at x=2.25, cell 2 gets 0.75, cell 3 gets 0.25.
        cells[lastCell + 1] += height * static_cast<float>(1 - previous);
    }
}

} // namespace egd::cli
