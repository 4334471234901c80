/*
 * Turns glyph outlines from the GlyphSource into polygons in canvas pixels and fills them on the
 * RasterCanvas; rectangles go to the canvas as one four-corner polygon. Each outline command is
 * placed by scaling font units to pixels and flipping y. Curves are flattened into points by
 * addCubic, quadratics first raised to cubics. m_polygons is cleared and refilled for every glyph.
 */
#include "RasterMathPainter.h"

#include <algorithm>
#include <cmath>

namespace egd::cli {
namespace {

using Point = RasterCanvas::Point;

// Curves become lines no farther than this from them, in pixels: below what antialiasing shows.
constexpr double kFlatness = 0.02;

// The second differences bound the curve's bend; ceil(sqrt(0.75*bend/kFlatness)) segments keep
// each chord within kFlatness: a bend of 1 pixel gives sqrt(37.5) = 6.1, so 7 steps. Points start
// at t = 1/steps, since p0 is already the polygon's last point.
void addCubic(std::vector<Point>& out, Point p0, Point p1, Point p2, Point p3) {
    const double ddx = std::max(std::fabs(p0.x - 2 * p1.x + p2.x), std::fabs(p1.x - 2 * p2.x + p3.x));
    const double ddy = std::max(std::fabs(p0.y - 2 * p1.y + p2.y), std::fabs(p1.y - 2 * p2.y + p3.y));
    const double bend = std::hypot(ddx, ddy);
    const int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75 * bend / kFlatness))), 1, 256);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        out.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
}

} // namespace

void RasterMathPainter::drawGlyph(uint32_t glyph, math::FontFace face, double x, double y, double pixelSize,
                                  uint32_t color) {
    // Font y grows upward and canvas y downward, hence the minus; (x, y) is the glyph's origin.
    const double unit = pixelSize / m_glyphs.unitsPerEm(face);
    const auto place = [&](float gx, float gy) { return Point{x + gx * unit, y - gy * unit}; };
    m_polygons.clear();
    // A Line or curve before any Move starts a polygon at this origin.
    Point current{x, y};
    for (const math::GlyphOutline::Command& c : m_glyphs.outline(glyph, face).commands) {
        using Op = math::GlyphOutline::Op;
        switch (c.op) {
        // Every Move starts a new polygon, so a glyph with several contours fills them as one
        // shape.
        case Op::Move:
            m_polygons.emplace_back();
            current = place(c.x, c.y);
            m_polygons.back().push_back(current);
            break;
        case Op::Line:
            if (m_polygons.empty())
                m_polygons.emplace_back(1, current);
            current = place(c.x, c.y);
            m_polygons.back().push_back(current);
            break;
        case Op::Quad:
        case Op::Cubic: {
            if (m_polygons.empty())
                m_polygons.emplace_back(1, current);
            const Point end = place(c.x, c.y);
            Point c1 = place(c.x1, c.y1), c2 = place(c.x2, c.y2);
            if (c.op == Op::Quad) { // raised to a cubic, as Qt stores it
                const Point q = c1;
                // Each cubic control point lies two thirds of the way from its end point toward
                // the quadratic one, which traces the same curve.
                c1 = {current.x + 2.0 / 3 * (q.x - current.x), current.y + 2.0 / 3 * (q.y - current.y)};
                c2 = {end.x + 2.0 / 3 * (q.x - end.x), end.y + 2.0 / 3 * (q.y - end.y)};
            }
            addCubic(m_polygons.back(), current, c1, c2, end);
            current = end;
            break;
        }
        // fill closes every polygon itself, so Close adds nothing.
        case Op::Close:
            break;
        }
    }
    m_canvas.fill(m_polygons, color);
}

void RasterMathPainter::fillRect(double x, double y, double width, double height, uint32_t color) {
    m_canvas.fill({{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}}, color);
}

// True when the rectangle overlaps the canvas; one merely touching an edge counts as not visible.
bool RasterMathPainter::isVisible(double x, double y, double width, double height) const {
    return x < m_canvas.width() && y < m_canvas.height() && x + width > 0 && y + height > 0;
}

} // namespace egd::cli
