// egd render: typesets LaTeX formulas into PNG, SVG or PDF files, or measures them.
#include "Command.h"
#include "OutputFile.h"
#include "RenderJob.h"

#include "layout/Formula.h"
#include "qt/MathRenderer.h"

#include <QBuffer>
#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSizeF>
#include <QString>

#include <string>

namespace {

using namespace egd::cli;

// The colour as Qt reads the text given, so PDF keeps the precision of a 12- or 16-bit form.
QColor qtColor(const std::string& text, const QColor& fallback) {
    if (text.empty())
        return fallback;
    const QString value = QString::fromStdString(text);
    if (value.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0)
        return Qt::transparent;
    return QColor(value);
}

// PDF output goes through Qt's font machinery, which wants an application object; PNG and SVG
// are painted from the font's outlines and need none, which keeps a one-shot render fast.
void ensureApplicationFor(const QString& output) {
    if (QGuiApplication::instance() || !output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no screen needed, and a stale DISPLAY cannot abort
    static int argc = 1;
    static char name[] = "egd";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

bool write(RenderJob& job, std::string& error) {
    const QString output = QString::fromStdString(job.output);
    // The path as Qt decoded it is the one written, so that is the one a batch reports.
    job.output = output.toStdString();
    egd::MathRenderer& renderer = egd::MathRenderer::shared();
    const QString latex = QString::fromStdString(job.latex);
    const QSizeF size = renderer.imageSize(latex, job.size);
    if (const std::string tooLarge =
            imageTooLarge(size.width(), size.height(), egd::MathRenderer::kMaxImageSide);
        !tooLarge.empty()) {
        error = "cannot write " + job.output + ": " + tooLarge;
        return false;
    }
    ensureApplicationFor(output);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString message;
    if (!renderer.write(buffer, QFileInfo(output).suffix().toLower(), output, latex, job.size,
                        qtColor(job.colorText, Qt::black), qtColor(job.backgroundText, Qt::transparent),
                        &message)) {
        error = message.toStdString();
        return false;
    }
    return writeOutputFile(job.output, std::string_view(bytes.constData(), std::size_t(bytes.size())), error);
}

void appendJobMetrics(std::string& out, const RenderJob& job) {
    appendMetrics(out, formulaMetrics(*egd::MathRenderer::shared().layout(QString::fromStdString(job.latex)),
                                      job.size, egd::MathRenderer::margin(job.size)));
}

std::string jobIncompleteness(const RenderJob& job) {
    const auto formula = egd::MathRenderer::shared().layout(QString::fromStdString(job.latex));
    return incompleteness(formula->unknown, formula->problems);
}

int runRender(int argc, char** argv) {
    RenderRequest request;
    int exitCode = kExitOk;
    if (!parseRenderArguments(argc, argv, request, exitCode))
        return exitCode;
    return runRenderRequest(request, {write, appendJobMetrics, jobIncompleteness});
}

const CommandRegistration registration("render", "typeset a LaTeX formula into PNG, SVG or PDF", runRender);

} // namespace
