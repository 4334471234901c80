#pragma once
#include "output/SolutionStep.h"
#include "solver/CalculationOutcome.h"

#include <QString>

#include <vector>

namespace egd {

// What the solution page puts on the clipboard: the result as plain text, one step's LaTeX, and
// every step as one align* block that a LaTeX document (with amsmath) takes as it is.
namespace SolutionClipboard {

// "t = 4.583411356" or "a = 3/4": the solved quantity and its value without LaTeX markup.
QString resultText(const SolvedQuantity& solved);
// The LaTeX of a step as the page shows it; empty for a step without formula.
QString stepLatex(const SolutionStep& step);
// \begin{align*} … \end{align*}: each formula line aligned at its first "=", the step's number
// and title beside its first line.
QString alignBlock(const std::vector<SolutionStep>& steps);
// LaTeX turned into plain text: fractions as a/b, \cdot as ·, \pi as π, markup dropped.
QString plainText(const QString& latex);

} // namespace SolutionClipboard

} // namespace egd
