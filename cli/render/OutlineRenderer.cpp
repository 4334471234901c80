/*
 * Turns LaTeX into PNG or SVG bytes with the embedded fonts and no Qt. The constructor loads the
 * math font and the other faces in place. layout() typesets each distinct text once and caches the
 * result, which writeFile() and the metrics callers share. writeFile() checks the suffix and the
 * font, clamps the size, frames the formula, refuses frames past kMaxImageSide, then paints
 * through BoxPainter onto a raster canvas or an SVG painter and writes the bytes.
 */
#include "OutlineRenderer.h"

#include "EmbeddedFonts.h"
#include "GlyphSource.h"
#include "OutputFile.h"
#include "PngFile.h"
#include "RasterMathPainter.h"
#include "RenderJob.h"
#include "SvgMathPainter.h"
#include "layout/Typesetter.h"
#include "paint/BoxPainter.h"
#include "parse/LatexParser.h"

#include <algorithm>
#include <cmath>

namespace egd::cli {
namespace {

// The same clamping and margin as the Qt renderer, so both tools give the same image size.
double sanitizedSize(double fontSize) {
    // Sizes outside 1 to 2048 move to the nearer end, and NaN or infinity becomes 16: 4000 gives
    // 2048, 0.5 gives 1.
    return std::isfinite(fontSize) ? std::clamp(fontSize, 1.0, 2048.0) : 16;
}

} // namespace

double OutlineRenderer::margin(double fontSize) {
    // A tenth of the clamped size rounded up, plus one: size 16 gives ceil(1.6) + 1 = 3 pixels,
    // and 2048 gives 206.
    return std::ceil(0.1 * sanitizedSize(fontSize)) + 1;
}

std::string fileSuffix(const std::string& path) {
    // Only the last path component is searched for a dot, so "out.d/formula" has no suffix rather
    // than "d/formula". Upper case is folded, so "A.PNG" gives "png".
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    std::string suffix = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    for (char& c : suffix)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return suffix;
}

OutlineRenderer::OutlineRenderer() {
    const std::string_view math = embeddedFont(math::FontFace::Math);
    // The fonts are part of the program, so they are read in place, never copied.
    m_font = math::MathFont::fromData(math.data(), math.size(), true);
    // Indices from 1 upward are loaded as text faces. The math face was loaded separately above.
    for (int i = 1; i < math::kFontFaceCount; ++i) {
        const auto face = static_cast<math::FontFace>(i);
        const std::string_view data = embeddedFont(face);
        m_faces.load(face, data.data(), data.size(), true);
    }
}

std::shared_ptr<const math::Formula> OutlineRenderer::layout(const std::string& latex) {
    // The cache is keyed on the exact LaTeX text, so equal texts share one formula and are typeset
    // once.
    if (auto cached = m_cache.find(latex))
        return cached;
    auto formula = std::make_shared<math::Formula>();
    // Without a math font the formula stays default-constructed and is still cached. writeFile()
    // refuses that case on its own.
    if (m_font)
        *formula = math::typesetLatex(*m_font, &m_faces, latex);
    m_cache.insert(latex, formula);
    return formula;
}

OutlineRenderer::Metrics OutlineRenderer::metrics(const math::Formula& formula, double fontSize) {
    // The box extents are scaled by pixelsPerUnit at the clamped size, so a size of 0 measures as
    // size 1.
    const double unit = formula.pixelsPerUnit(sanitizedSize(fontSize));
    return {formula.box.width * unit, formula.box.height * unit, formula.box.depth * unit};
}

bool OutlineRenderer::writesType(const std::string& path) {
    const std::string suffix = fileSuffix(path);
    return suffix == "png" || suffix == "svg";
}

bool OutlineRenderer::writeFile(const std::string& path, const std::string& latex, double fontSize,
                                uint32_t color, uint32_t background, std::string& error) {
    const std::string suffix = fileSuffix(path);
    if (suffix != "png" && suffix != "svg") {
        error = "unsupported file type '" + suffix + "' (use .png, .svg or .pdf)";
        return false;
    }
    if (!m_font) {
        error = "the math font could not be loaded";
        return false;
    }
    // Clamped once here so that the margin, the frame and the painting all use the same size.
    fontSize = sanitizedSize(fontSize);
    const auto formula = layout(latex);
    const auto frame = formula->imageFrame(fontSize, margin(fontSize));
    // The check runs on the frame's real extent, before any pixels are allocated.
    if (const std::string tooLarge = imageTooLarge(frame.width, frame.height, kMaxImageSide);
        !tooLarge.empty()) {
        error = "cannot write " + path + ": " + tooLarge;
        return false;
    }
    GlyphSource glyphs(*m_font, m_faces);
    std::string bytes;
    if (suffix == "png") {
        // Each side is rounded up and held between 1 and kMaxImageSide, so an empty formula still
        // gives a 1-pixel image.
        const auto side = [](double extent) {
            return std::clamp(static_cast<int>(std::ceil(extent)), 1, kMaxImageSide);
        };
        RasterCanvas canvas(side(frame.width), side(frame.height), background);
        RasterMathPainter painter(canvas, glyphs);
        math::BoxPainter::paint(*formula, painter, frame.left, frame.top, fontSize, color);
        // A null canvas is reported as too large, ahead of any encoder message.
        if (canvas.isNull() || !encodePng(canvas, bytes, error)) {
            error = "cannot write " + path + ": " + (canvas.isNull() ? "the image is too large" : error);
            return false;
        }
    } else {
        // SVG keeps fractional extents. Only the cap applies.
        const double width = std::min<double>(frame.width, kMaxImageSide);
        const double height = std::min<double>(frame.height, kMaxImageSide);
        SvgMathPainter painter(glyphs, width, height, background);
        math::BoxPainter::paint(*formula, painter, frame.left, frame.top, fontSize, color);
        bytes = painter.document();
    }
    return writeOutputFile(path, bytes, error);
}

} // namespace egd::cli
