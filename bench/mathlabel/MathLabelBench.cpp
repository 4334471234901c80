// Layout (parse + typeset, no cache) and painting into an image, per formula, over the step
// formulas a percentage-mode calculation shows. Targets: layout <= 10 us, painting <= 200 us.
#include "font/MathFont.h"
#include "layout/Typesetter.h"
#include "output/LatexWriter.h"
#include "parse/LatexParser.h"
#include "qt/MathRenderer.h"
#include "solver/Solve.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Solves two percentage-mode requests and collects the cleaned LaTeX of every solution step. When
// solving gives no steps, it falls back to a fixed list, so the benchmarks below never index or
// take a modulo over an empty vector.
std::vector<std::string> stepFormulas() {
    std::vector<std::string> formulas;
    // p missing, then N(t) missing: between them every kind of step of mode 2.
    const std::optional<std::string> requests[2][4] = {{"", "1000", "2488.32", "5"}, {"20", "1000", "", "5"}};
    for (const auto& r : requests) {
        const auto outcome = egd::solve(egd::CalculationRequest{
            egd::GrowthMode::percentage,
            {{{r[0], "arpTextField"}, {r[1], "n0TextField"}, {r[2], "nTTextField"}, {r[3], "tTextField"}}},
            nullptr});
        // Without solution steps, a request adds nothing to the list.
        if (outcome.solutionSteps)
            for (const auto& step : *outcome.solutionSteps)
                formulas.push_back(egd::LatexWriter::cleanLatex(step.latexString));
    }
    // The fixed list covers the same kinds of step, so the timings stay comparable when the solver
    // yields nothing.
    if (formulas.empty())
        formulas = {
            "N\\left(t\\right) = 1000 \\cdot a^{5} \\quad  a = 1 + \\frac{20}{100}",
            "a = 1 + \\frac{p}{100}",
            "a = 1 + \\frac{20}{100} = \\frac{6}{5}",
            "N\\left(t\\right) = 1000 \\cdot \\left(\\frac{6}{5}\\right)^{5} = 2488.32",
            "t = \\frac{\\ln\\left(\\frac{N\\left(t\\right)}{N_0}\\right)}{\\ln\\left(a\\right)}",
            "a = \\sqrt[5]{\\frac{2488.32}{1000}} = 1.2",
            "\\sqrt[5]{2.48832} = \\sqrt[5]{a^{5}}",
            "0.2 \\cdot 100 = \\frac{p \\cdot100}{100}",
            "1.2 = 1 + \\frac{p}{100} \\quad |-1",
            "\\;\\color{red}20 = p",
        };
    return formulas;
}

void BM_Layout(benchmark::State& state) {
    const auto formulas = stepFormulas();
    // If the resource can't be opened, readAll gives an empty array; a font that doesn't load then
    // skips the benchmark with an error instead of timing nothing.
    const QByteArray fontData = [] {
        QFile file(QStringLiteral(":/egd/fonts/latinmodern-math.otf"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    const auto font =
        egd::math::MathFont::fromData(fontData.constData(), static_cast<std::size_t>(fontData.size()));
    if (!font) {
        state.SkipWithError("math font missing");
        return;
    }
    const egd::math::Typesetter typesetter(*font);
    std::size_t next = 0;
    for (auto _ : state) { // one formula per iteration: the time shown is per formula
        // A fresh parser is used on each pass and the typesetter's result is not kept, so every
        // iteration pays for both parsing and typesetting.
        auto formula = typesetter.typeset(egd::math::LatexParser().parse(formulas[next]));
        // Reading the box width keeps the typesetting from being optimised away.
        benchmark::DoNotOptimize(formula.box.width);
        next = (next + 1) % formulas.size();
    }
    state.counters["formulas"] = static_cast<double>(formulas.size());
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

void BM_PaintIntoImage(benchmark::State& state) {
    const auto formulas = stepFormulas();
    // Every formula is laid out once through the shared renderer before timing starts, so the loop
    // finds each layout already made.
    auto& renderer = egd::MathRenderer::shared();
    QImage image(1200, 160, QImage::Format_ARGB32_Premultiplied);
    for (const auto& latex : formulas)
        renderer.layout(QString::fromStdString(latex)); // layouts cached: this measures painting
    // The strings are converted once, outside the loop, so the conversion is not part of the
    // painting time.
    std::vector<QString> texts;
    for (const auto& latex : formulas)
        texts.push_back(QString::fromStdString(latex));
    std::size_t next = 0;
    for (auto _ : state) {
        // Clearing to white on each pass keeps one formula from drawing over the last. The painter
        // is destroyed at the end of each pass, which ends painting before the next fill.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // For example, with 10 formulas, passes 0 to 9 each paint a different one, and pass 10
        // starts the cycle again.
        renderer.paint(&painter, QPointF(8, 8), texts[next], 32, Qt::black);
        next = (next + 1) % texts.size();
    }
    state.counters["formulas"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_PaintIntoImage)->Unit(benchmark::kMicrosecond);

} // namespace
