/*
 * Holds the whole help text of the render command as one constant C string that is printed as is.
 * It carries no logic, so every option, limit and exit code it names must be kept in step with the
 * code that enforces them.
 */
#pragma once
// The help text of `egd render`, shared by egd-render and egd-qt so both print the same.

namespace egd::cli {

// Adjacent literals join into one string at compile time. The exit codes named equal
// kExitInputError (2), kExitUsage (64) and kExitUnavailable (69). The line and file limits equal
// kMaxLineBytes (1 << 20) and kMaxOutputBytes (64 << 20). A change on either side needs the other.
inline constexpr const char* kRenderUsage =
    "usage: egd render --latex TEXT|--latex-file FILE [--size PX] [--color C] [--background C]\n"
    "                  [--metrics] [--speech] [-o FILE]\n"
    "       egd render --batch FILE|-\n"
    "\n"
    "Typesets TEXT and writes it to FILE; the ending (.png, .svg, .pdf) picks the format.\n"
    "  --latex TEXT        the formula, without math delimiters\n"
    "  --latex-file FILE   the formula read from FILE ('-': standard input), for one too long\n"
    "                      for the command line\n"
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
    "                      prints one result line each, with the metrics\n"
    "\n"
    "Limits: a formula of at most 65536 bytes, an image of at most 16384 pixels a side and\n"
    "67108864 in all, a file of at most 64 MiB, a batch line of at most 1048576 bytes; what\n"
    "exceeds them is an error, never a cut image. A file in place of FILE is replaced whole, a\n"
    "device or FIFO written into.\n"
    "\n"
    "exit codes: 0 written (every batch line ok), 2 a formula or file that could not be written\n"
    "(in a batch: any line not ok, each reported on its result line), 64 usage error, 69 the\n"
    "program that writes PDF (egd-qt) could not be started\n";

} // namespace egd::cli
