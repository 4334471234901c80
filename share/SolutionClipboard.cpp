/*
 * Turns solution steps and the solved quantity into clipboard text. plainText strips LaTeX to
 * readable text by rewriting fractions recursively and dropping markup, and resultText uses it for
 * the result line. alignBlock builds one align* environment from each step's LaTeX as
 * StepRowMetrics gives it, escaping titles and swapping non-ASCII symbols for commands.
 */
#include "SolutionClipboard.h"

#include "StepRowMetrics.h"
#include "output/LatexWriter.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace egd::SolutionClipboard {

namespace {

// The characters that are commands or errors in LaTeX's text mode.
QString escapedText(const QString& text) {
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\textbackslash{}");
            break;
        case '~':
            out += QStringLiteral("\\textasciitilde{}");
            break;
        case '^':
            out += QStringLiteral("\\textasciicircum{}");
            break;
        case '&':
        case '%':
        case '$':
        case '#':
        case '_':
        case '{':
        case '}':
            out += QLatin1Char('\\');
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Characters the app's fonts draw but plain LaTeX does not read in math mode.
QString portableMath(QString latex) {
    latex.replace(QStringLiteral("π"), QStringLiteral("\\pi "));
    latex.replace(QStringLiteral("·"), QStringLiteral("\\cdot "));
    latex.replace(QStringLiteral("−"), QStringLiteral("-"));
    return latex.trimmed();
}

// The line with "&" before its first "=" outside braces, so that align* lines up the equals signs.
QString alignedLine(const QString& line) {
    // Braces nest, so an "=" inside an argument such as \frac{a=b}{c} is not taken; an escaped
    // "\=" is skipped too.
    int depth = 0;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}'))
            --depth;
        else if (c == QLatin1Char('=') && depth == 0 && (i == 0 || line.at(i - 1) != QLatin1Char('\\')))
            return line.left(i) + QLatin1Char('&') + line.mid(i);
    }
    // With no top-level "=", the mark goes first, so the whole line sits right of the alignment
    // column.
    return QLatin1Char('&') + line;
}

// The argument in braces that starts at `open`; `end` is set past its closing brace.
QString braced(const QString& text, int open, int* end) {
    // `open` must point at the opening brace, whose count takes depth to 1; the argument ends
    // where depth returns to 0.
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('{'))
            ++depth;
        else if (text.at(i) == QLatin1Char('}') && --depth == 0) {
            *end = i + 1;
            return text.mid(open + 1, i - open - 1);
        }
    }
    *end = int(text.size());
    return text.mid(open + 1);
}

bool isSimple(const QString& text) {
    // The empty string matches too, so an empty denominator is not wrapped in brackets.
    static const QRegularExpression simple(QStringLiteral("^[-]?[0-9A-Za-z.π]*$"));
    return simple.match(text).hasMatch();
}

} // namespace

QString plainText(const QString& latex) {
    QString text = latex;
    // Fractions first, innermost last: \frac{a}{b} becomes a/b, compound parts in brackets.
    for (int at = int(text.indexOf(QStringLiteral("\\frac{"))); at >= 0;
         at = int(text.indexOf(QStringLiteral("\\frac{")))) {
        int end = 0;
        // "\frac" has five characters, so at + 5 is the numerator's opening brace; each part is
        // turned to plain text first, so nested fractions are rewritten before their outer one.
        const QString numerator = plainText(braced(text, at + 5, &end));
        int close = 0;
        const QString denominator = end < text.size() && text.at(end) == QLatin1Char('{')
                                        ? plainText(braced(text, end, &close))
                                        : QString();
        // Only a missing braced denominator leaves close at 0; the replacement then ends after the
        // numerator.
        if (close == 0)
            close = end;
        const auto wrap = [](const QString& part) {
            return isSimple(part) ? part : QLatin1Char('(') + part + QLatin1Char(')');
        };
        // Each pass removes one "\frac", so the loop ends. Example: \frac{1}{2x+1} has a simple
        // numerator, while 2x+1 fails the pattern for its "+", giving 1/(2x+1).
        text.replace(at, close - at, wrap(numerator) + QLatin1Char('/') + wrap(denominator));
    }
    const std::pair<const char*, const char*> commands[] = {
        {"\\cdot", "·"}, {"\\pi", "π"}, {"\\left", ""}, {"\\right", ""}, {"\\quad", " "},
        {"\\,", " "},    {"\\;", " "},  {"\\!", ""},    {"\\ ", " "},
    };
    for (const auto& [command, replacement] : commands)
        text.replace(QString::fromUtf8(command), QString::fromUtf8(replacement));
    // Braces go only after the commands, so arguments of other commands keep their text but lose
    // the grouping.
    text.remove(QLatin1Char('{'));
    text.remove(QLatin1Char('}'));
    return text.simplified();
}

QString resultText(const SolvedQuantity& solved) {
    QString value = plainText(QString::fromStdString(LatexWriter::cleanLatex(solved.latex)));
    // Without LaTeX the number is shown with 17 significant digits when finite, enough to carry a
    // double unchanged; infinities and NaN get Qt's default form.
    if (value.isEmpty())
        value = std::isfinite(solved.value) ? QString::number(solved.value, 'g', 17)
                                            : QString::number(solved.value);
    return QString::fromStdString(solved.symbol) + QStringLiteral(" = ") + value;
}

QString stepLatex(const SolutionStep& step) {
    return StepRowMetrics::displayLatex(step);
}

QString alignBlock(const std::vector<SolutionStep>& steps) {
    QStringList lines;
    int number = 0;
    for (const SolutionStep& step : steps) {
        // The count includes steps skipped below, so labels keep the numbers the page gives the
        // same steps.
        ++number;
        const QString latex = stepLatex(step);
        if (latex.trimmed().isEmpty())
            continue;
        const QString title = StepRowMetrics::showTitle(QString::fromStdString(step.title)).text.trimmed();
        QString label = QString::number(number) + QLatin1Char('.');
        if (!title.isEmpty())
            label += QLatin1Char(' ') + escapedText(title);
        bool first = true;
        // A step may hold several lines separated by LaTeX's line break \\; each becomes its own
        // align* line.
        for (const QString& piece : latex.split(QStringLiteral("\\\\"), Qt::SkipEmptyParts)) {
            const QString formula = portableMath(piece);
            if (formula.isEmpty())
                continue;
            QString line = alignedLine(formula);
            // Only the step's first non-empty line carries the label, set as text in a further
            // column after "&&".
            if (first)
                line += QStringLiteral(" && \\text{") + label + QLatin1Char('}');
            first = false;
            lines.append(line);
        }
    }
    return QStringLiteral("\\begin{align*}\n") + lines.join(QStringLiteral(" \\\\\n")) +
           QStringLiteral("\n\\end{align*}\n");
}

} // namespace egd::SolutionClipboard
