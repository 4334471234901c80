#pragma once
// The Qt backend of MathPainter: glyphs as QGlyphRuns (images) or as filled outlines (SVG and
// PDF, so the output does not depend on the reader having the font), rules as rectangles.
// Outlines taken from a MathFont need no platform font engine, hence no QGuiApplication: the
// one-shot command line renders that way.
#include "paint/MathPainter.h"

#include <QByteArray>
#include <QColor>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QVector>

#include <unordered_map>

class QPainter;

namespace egd::math {

class MathFont;
class TextFaces;

class QtMathPainter : public MathPainter {
public:
    enum class GlyphMode { Runs, Outlines };

    QtMathPainter(QPainter* painter, const QByteArray& fontData, GlyphMode mode = GlyphMode::Runs,
                  const MathFont* outlineFont = nullptr, const TextFaces* faces = nullptr);

    void drawGlyph(uint32_t glyph, FontFace face, double x, double y, double pixelSize,
                   uint32_t color) override;
    void fillRect(double x, double y, double width, double height, uint32_t color) override;
    bool isVisible(double x, double y, double width, double height) const override;
    void flush() override;

private:
    QRawFont rawFont(FontFace face, double pixelSize);
    const QPainterPath& outlinePath(uint32_t glyph, FontFace face);
    QByteArray faceData(FontFace face) const;

    QPainter* m_painter;
    QByteArray m_fontData;
    GlyphMode m_mode;
    const MathFont* m_outlineFont;
    const TextFaces* m_faces;
    std::unordered_map<uint64_t, QPainterPath> m_outlines; // by face and glyph; design units, y up
    QRectF m_visible;
    // The glyphs waiting to be drawn in one run: same size and colour.
    FontFace m_runFace = FontFace::Math;
    double m_runSize = 0;
    uint32_t m_runColor = 0;
    QVector<quint32> m_runGlyphs;
    QVector<QPointF> m_runPositions;
};

} // namespace egd::math
