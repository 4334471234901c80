#pragma once
// The help text of `egd render`, shared by egd-render and egd-qt so both print the same.

namespace egd::cli {

inline constexpr const char* kRenderUsage =
    "usage: egd render --latex TEXT [--size PX] [--color C] [--background C] [--metrics] [--speech]\n"
    "                  [-o FILE]\n"
    "       egd render --batch FILE|-\n"
    "\n"
    "Typesets TEXT and writes it to FILE; the ending (.png, .svg, .pdf) picks the format.\n"
    "  --latex TEXT        the formula, without math delimiters\n"
    "  --size PX           font size in pixels (default 32)\n"
    "  --color C           text colour (default #000000)\n"
    "  --background C      background colour or 'transparent' (default transparent)\n"
    "  -o, --output FILE   the file to write\n"
    "  --metrics           print {\"width\", \"height\", \"depth\", \"unknown\"} as JSON: the formula's box "
    "in\n"
    "                      pixels (no margin) and the input shown as red literal text\n"
    "  --speech            print the formula as a screen reader speaks it (English)\n"
    "  --batch FILE|-      one JSON object a line, {\"latex\", \"output\", \"size\", \"color\", "
    "\"background\"};\n"
    "                      prints one result line each, with the metrics\n";

} // namespace egd::cli
