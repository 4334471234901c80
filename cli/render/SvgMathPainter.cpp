/*
 * Builds an SVG document in a string, in the order the painter is called. The constructor writes
 * the XML header, the page size and an optional background rectangle. Then each drawGlyph and
 * fillRect call appends its own filled group, so later shapes paint over earlier ones. Colours are
 * packed as alpha in the top byte and RGB in the low 24 bits. The header's document() appends the
 * closing tags of the outer group and the svg element to a copy, so it can be called at any time
 * without ending the drawing.
 */
#include "SvgMathPainter.h"

#include <cmath>
#include <cstdio>

namespace egd::cli {
namespace {

// Six significant digits, as Qt writes numbers into SVG.
void appendNumber(std::string& out, double value) {
    char buffer[32];
    // %g prints six significant digits and drops trailing zeros, so 1234567.8 becomes 1.23457e+06.
    // Magnitudes below 5e-7 are written as 0, so rounding noise such as -3e-9 prints as 0 rather
    // than as an exponent or a negative zero.
    std::snprintf(buffer, sizeof buffer, "%g", std::fabs(value) < 5e-7 ? 0.0 : value);
    out += buffer;
}

void appendPoint(std::string& out, double x, double y) {
    appendNumber(out, x);
    out += ',';
    appendNumber(out, y);
}

} // namespace

SvgMathPainter::SvgMathPainter(GlyphSource& glyphs, double width, double height, uint32_t background)
    : m_glyphs(glyphs) {
    // The page in millimetres from whole pixels, the view box exact, as Qt's generator sizes it.
    m_svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"";
    // Converts the rounded pixel size to millimetres at 96 pixels and 25.4 millimetres per inch: a
    // width of 100.4 becomes 100, which is 26.4583 mm. The viewBox below keeps the unrounded size.
    appendNumber(m_svg, std::round(width) / 96 * 25.4);
    m_svg += "mm\" height=\"";
    appendNumber(m_svg, std::round(height) / 96 * 25.4);
    m_svg += "mm\"\n viewBox=\"0 0 ";
    appendNumber(m_svg, width);
    m_svg += ' ';
    appendNumber(m_svg, height);
    m_svg += "\"\n xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n"
             "<g fill=\"none\" stroke=\"none\" fill-rule=\"evenodd\">\n";
    // Only a background with a non-zero alpha byte is drawn, so 0x00FFFFFF leaves the page
    // transparent.
    if (background >> 24) {
        openFill(background);
        m_svg += "<rect x=\"0\" y=\"0\" width=\"";
        appendNumber(m_svg, width);
        m_svg += "\" height=\"";
        appendNumber(m_svg, height);
        m_svg += "\"/>\n</g>\n";
    }
}

// Leaves its group open, and every caller must close it with </g>. The opacity is the alpha byte
// over 255: 0x80FF0000 gives fill #ff0000 with fill-opacity 0.501961.
void SvgMathPainter::openFill(uint32_t color) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "<g fill=\"#%06x\" fill-opacity=\"%g\">\n", color & 0xFFFFFF,
                  (color >> 24) / 255.0);
    m_svg += buffer;
}

void SvgMathPainter::drawGlyph(uint32_t glyph, math::FontFace face, double x, double y, double pixelSize,
                               uint32_t color) {
    const math::GlyphOutline& outline = m_glyphs.outline(glyph, face);
    // A glyph with no outline, such as a space, writes nothing at all, not even an empty group.
    if (outline.commands.empty())
        return;
    // Scales font units to pixels. With a 32-pixel size and 1000 units per em, one unit is 0.032
    // px.
    const double unit = pixelSize / m_glyphs.unitsPerEm(face);
    const auto px = [&](float gx) { return x + gx * unit; };
    // Font outlines rise upward from the baseline at y, but SVG y grows downward, so the sign is
    // flipped.
    const auto py = [&](float gy) { return y - gy * unit; };
    openFill(color);
    m_svg += "<path d=\"";
    // The pen starts at the glyph origin and follows each segment's end point, because a quadratic
    // segment needs its start point to be raised to a cubic.
    double cx = x, cy = y; // the pen, for raising quadratic curves to cubic ones
    for (const math::GlyphOutline::Command& c : outline.commands) {
        using Op = math::GlyphOutline::Op;
        switch (c.op) {
        case Op::Move:
            m_svg += 'M';
            appendPoint(m_svg, px(c.x), py(c.y));
            break;
        case Op::Line:
            m_svg += " L";
            appendPoint(m_svg, px(c.x), py(c.y));
            break;
        case Op::Quad: {
            const double qx = px(c.x1), qy = py(c.y1), ex = px(c.x), ey = py(c.y);
            m_svg += " C";
            // The exact cubic form of a quadratic puts each control point two thirds of the way
            // from its end toward the quadratic control. For example, pen (0,0), control (3,3) and
            // end (6,0) give controls (2,2) and (4,2).
            appendPoint(m_svg, cx + 2.0 / 3 * (qx - cx), cy + 2.0 / 3 * (qy - cy));
            m_svg += ' ';
            appendPoint(m_svg, ex + 2.0 / 3 * (qx - ex), ey + 2.0 / 3 * (qy - ey));
            m_svg += ' ';
            appendPoint(m_svg, ex, ey);
            break;
        }
        case Op::Cubic:
            m_svg += " C";
            appendPoint(m_svg, px(c.x1), py(c.y1));
            m_svg += ' ';
            appendPoint(m_svg, px(c.x2), py(c.y2));
            m_svg += ' ';
            appendPoint(m_svg, px(c.x), py(c.y));
            break;
        case Op::Close:
            m_svg += " Z ";
            // Close carries no point, so the pen update below is skipped; the next Move sets a new
            // position.
            continue;
        }
        cx = px(c.x), cy = py(c.y);
    }
    m_svg += "\"/>\n</g>\n";
}

// Takes coordinates already in page pixels, with y pointing down, so unlike glyphs nothing is
// scaled or flipped.
void SvgMathPainter::fillRect(double x, double y, double width, double height, uint32_t color) {
    openFill(color);
    m_svg += "<rect x=\"";
    appendNumber(m_svg, x);
    m_svg += "\" y=\"";
    appendNumber(m_svg, y);
    m_svg += "\" width=\"";
    appendNumber(m_svg, width);
    m_svg += "\" height=\"";
    appendNumber(m_svg, height);
    m_svg += "\"/>\n</g>\n";
}

} // namespace egd::cli
