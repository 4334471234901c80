#pragma once
// Typesets LaTeX with the embedded fonts and writes PNG or SVG from the glyph outlines, with no
// Qt: what `egd-render` does in a few milliseconds. Images match the Qt renderer's (same size
// and margin, same placement) up to antialiasing. Not thread-safe.
#include "font/MathFont.h"
#include "font/TextFaces.h"
#include "layout/Formula.h"
#include "layout/LayoutCache.h"

#include <cstdint>
#include <memory>
#include <string>

namespace egd::cli {

class OutlineRenderer {
public:
    struct Metrics {
        double width = 0;
        double ascent = 0;  // from the top of the box to the baseline of the first line
        double descent = 0; // from that baseline to the bottom
    };

    OutlineRenderer();

    bool isValid() const { return m_font != nullptr; }
    std::shared_ptr<const math::Formula> layout(const std::string& latex);
    static Metrics metrics(const math::Formula& formula, double fontSize);
    // Pixels of blank around a written image's ink, the same as the Qt renderer's.
    static double margin(double fontSize);
    // Whether writeFile() handles the path's type (PNG, SVG); others go to the Qt tool.
    static bool writesType(const std::string& path);
    // Writes PNG or SVG by the file's ending; colours are 0xAARRGGBB. False with a message.
    bool writeFile(const std::string& path, const std::string& latex, double fontSize, uint32_t color,
                   uint32_t background, std::string& error);

    static constexpr int kMaxImageSide = 16384;

private:
    std::unique_ptr<math::MathFont> m_font;
    math::TextFaces m_faces;
    math::LayoutCache m_cache;
};

// The file type by the ending of its name, lower case ("" without one).
std::string fileSuffix(const std::string& path);

} // namespace egd::cli
