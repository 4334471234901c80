#pragma once
// A premultiplied ARGB pixel buffer that fills polygons with exact-area antialiasing, the way
// Qt's raster engine covers a pixel, so images match those drawn through QPainter.
#include <cstdint>
#include <vector>

namespace egd::cli {

class RasterCanvas {
public:
    struct Point {
        double x, y;
    };

    // Empty (isNull) when the pixels cannot be allocated.
    RasterCanvas(int width, int height, uint32_t background);

    bool isNull() const { return m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Premultiplied 0xAARRGGBB, row after row.
    const std::vector<uint32_t>& pixels() const { return m_pixels; }

    // Closed polygons (each a list of corners), filled as one shape in a straight 0xAARRGGBB colour.
    // Overlapping polygons count once; outlines of glyphs never cross themselves.
    void fill(const std::vector<std::vector<Point>>& polygons, uint32_t color);

private:
    void addLine(Point a, Point b);

    int m_width;
    int m_height;
    std::vector<uint32_t> m_pixels;
    // Per-fill signed area, m_spanWidth cells a row over the rows m_top..m_bottom.
    std::vector<float> m_area;
    int m_left = 0, m_top = 0, m_spanWidth = 0, m_rows = 0;
};

} // namespace egd::cli
