/*
 * Estimates a step row's height from keywords in its LaTeX, adding fixed amounts for line breaks,
 * fractions, roots, scripts and large operators, and strips the bold marker from titles;
 * StepRowPainter takes this estimate as the lower bound for a row it measures.
 */
#include "StepRowMetrics.h"

#include "output/LatexWriter.h"

#include <string_view>

namespace egd {

namespace {
constexpr QLatin1StringView boldMarker("#bold");

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Pieces of the text when split at every occurrence of `separator`.
std::size_t pieceCount(std::string_view text, std::string_view separator) {
    // One piece more than separators: "a\\b\\c" counts 3, an empty text 1.
    std::size_t count = 1;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, at + separator.size()))
        ++count;
    return count;
}
} // namespace

StepRowMetrics::Title StepRowMetrics::showTitle(const QString& title) {
    if (title.endsWith(boldMarker))
        return {QString(title).remove(boldMarker), true};
    return {title, false};
}

int StepRowMetrics::stepRowHeight(const SolutionStep& step) {
    // Without title the row starts 22 points higher, so a formula-less step is 54 points, one with
    // title 96.
    const int t = step.title.empty() ? -22 : 20;
    const std::string_view latex = step.latexString;
    if (latex.empty())
        return 76 + t;

    const bool fraction = contains(latex, "\\frac");
    int height = t + 20;
    // Example: one "\frac", no line break, titled: 20 + 20 + 56 + 30 = 126.
    height += contains(latex, "\\\\") ? 100 : 56;
    if (pieceCount(latex, "\\\\") > 2)
        height += 20;
    if (fraction)
        height += 30;
    if (contains(latex, "{\\frac"))
        height += 10;
    if (contains(latex, "\\sqrt"))
        height += 10;
    if (contains(latex, "_"))
        height += 5;
    if (contains(latex, "^"))
        height += fraction ? 15 : 10;
    if (contains(latex, "\\sum"))
        height += 20;
    if (contains(latex, "\\left("))
        height += fraction ? 10 : 5;
    if (contains(latex, "\\prod") && !fraction)
        height += 20;
    if (contains(latex, "\\binom") && !fraction)
        height += 30;
    if (fraction && contains(latex, "\\right)^"))
        height += 5;
    return height;
}

QString StepRowMetrics::displayLatex(const SolutionStep& step) {
    if (step.latexString.empty())
        return {};
    return QString::fromStdString(LatexWriter::cleanLatex(step.latexString));
}

} // namespace egd
