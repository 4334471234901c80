#pragma once
// Colours as the command line writes them: #rgb, #rrggbb, #aarrggbb, #rrrgggbbb, #rrrrggggbbbb,
// an SVG colour name or "transparent" (all case-insensitive), the forms Qt's QColor reads, so the
// Qt-free renderer accepts exactly what the Qt one does.
#include <cstdint>
#include <optional>
#include <string_view>

namespace egd::cli {

// 0xAARRGGBB, or none when the text is not a colour.
std::optional<uint32_t> parseColorText(std::string_view text);

} // namespace egd::cli
