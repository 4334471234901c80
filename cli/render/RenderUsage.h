/*
 * Holds the usage text of the render command as one compile-time string constant, with no logic of
 * its own; the options, defaults, exit statuses and supported TeX commands it lists are a promise
 * that the code reading these options has to keep.
 */
#pragma once
// The help text of `egd render`, shared by egd-render and egd-qt so both print the same.

namespace egd::cli {

// Declared inline constexpr in a header, so every file that includes it shares one definition
// without needing a source file. The text names exit statuses 0, 2, 3 and 64 and the defaults 32
// pixels, #000000 and transparent; if the option handling changes any of these, this text has to
// change with it. Adjacent string literals join at compile time, so a line can be split across two
// literals, as the --batch line is, without changing what is printed.
inline constexpr const char* kRenderUsage =
    "usage: egd render --latex TEXT [--size PX] [--color C] [--background C] [--metrics] [--speech]\n"
    "                  [--lenient] [-o FILE]\n"
    "       egd render --batch FILE|- [--lenient]\n"
    "\n"
    "Typesets TEXT and writes it to FILE; the ending (.png, .svg, .pdf) picks the format.\n"
    "  --latex TEXT        the formula, without math delimiters\n"
    "  --size PX           font size in pixels (default 32)\n"
    "  --color C           text colour (default #000000)\n"
    "  --background C      background colour or 'transparent' (default transparent)\n"
    "  -o, --output FILE   the file to write\n"
    "  --metrics           print {\"width\", \"height\", \"depth\", \"unknown\", \"errors\"} as JSON: the\n"
    "                      formula's box in pixels (no margin), the commands and characters that\n"
    "                      could not be read, and what was repaired (\"missing }\")\n"
    "  --lenient           draw a formula that was not read in full, unknown parts in red, and\n"
    "                      exit 0\n"
    "  --speech            print the formula as a screen reader speaks it (English)\n"
    "  --batch FILE|-      one JSON object a line, {\"latex\", \"output\", \"size\", \"color\", "
    "\"background\"};\n"
    "                      prints one result line each, with the metrics\n"
    "\n"
    "Exit status: 0 done; 2 bad input or a file not written; 3 the formula was not read in full\n"
    "(unknown commands or environments, unbalanced braces, a missing argument, \\right or \\end):\n"
    "no file is written unless --lenient; 64 usage error.\n"
    "\n"
    "TEXT is TeX math as amsmath, amssymb and mathtools give it for display math: symbols and\n"
    "operators; \\frac \\dfrac \\tfrac \\cfrac \\binom \\genfrac \\over \\atop \\choose; \\sqrt[n];\n"
    "scripts, primes, \\limits; \\sum \\int ... \\iiiint \\oiint; \\lim \\limsup \\operatorname*;\n"
    "\\left \\middle \\right, \\big ... \\Bigg(l|r|m); accents, \\overline \\underline \\overbrace\n"
    "\\underbrace \\overset \\underset \\stackrel \\boxed \\not; \\mathrm \\mathbf \\boldsymbol \\mathsf\n"
    "\\mathtt \\mathcal \\mathscr \\mathfrak \\mathbb, \\rm \\bf \\it \\sf \\tt; \\text \\textbf \\textit\n"
    "\\textsf \\texttt \\mbox with $...$, accents, ligatures; \\, \\: \\; \\! \\quad \\hspace \\kern\n"
    "\\mkern (em ex mu pt pc in cm mm bp dd sp); \\phantom \\hphantom \\vphantom \\smash \\llap \\rlap\n"
    "\\clap; \\bmod \\pmod; \\color \\textcolor; matrix pmatrix bmatrix Bmatrix vmatrix Vmatrix\n"
    "smallmatrix cases aligned gathered split.\n";

} // namespace egd::cli
