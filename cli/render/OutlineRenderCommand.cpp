// egd render in egd-render: PNG, SVG and metrics without Qt. PDF needs Qt's PDF writer, so a
// one-shot PDF is handed to egd-qt whole and a PDF line of a batch is written by it.
#include "Command.h"
#include "OutlineRenderer.h"
#include "RenderJob.h"
#include "SiblingTool.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace egd::cli;

constexpr const char* kQtTool = "egd-qt";

OutlineRenderer& renderer() {
    static OutlineRenderer instance;
    return instance;
}

// A file type this program does not write (PDF), by egd-qt in a process of its own.
bool writeWithQtTool(const RenderJob& job, std::string& error) {
    // Whether an incomplete formula may be drawn was decided here, before the file was asked for.
    // The formula goes by standard input: it may be longer than one argument can be.
    std::vector<std::string> args = {"render", "--lenient", "--latex-file", "-", "-o", job.output};
    for (const auto& [option, text] :
         {std::pair{"--size", &job.sizeText}, std::pair{"--color", &job.colorText},
          std::pair{"--background", &job.backgroundText}})
        if (!text->empty()) {
            args.emplace_back(option);
            args.push_back(*text);
        }
    std::string errorText;
    const int exitCode = runSibling(kQtTool, args, errorText, job.latex);
    if (exitCode == kExitOk)
        return true;
    if (exitCode == kExitUnavailable && errorText.starts_with("cannot start ")) {
        error = "cannot write " + job.output + ": " + errorText;
        return false;
    }
    // Its message is the line it prefixes; Qt may add warnings of its own around it.
    for (const std::string prefix : {"\negd render: ", "\negd: "}) {
        const std::size_t at = ("\n" + errorText).find(prefix);
        if (at != std::string::npos) {
            const std::size_t start = at + prefix.size() - 1;
            error = errorText.substr(start, errorText.find('\n', start) - start);
            return false;
        }
    }
    error = "cannot write " + job.output;
    return false;
}

bool write(RenderJob& job, std::string& error) {
    if (fileSuffix(job.output) == "pdf")
        return writeWithQtTool(job, error);
    return renderer().writeFile(job.output, job.latex, job.size, job.color, job.background, error);
}

void appendJobMetrics(std::string& out, const RenderJob& job) {
    appendMetrics(out,
                  formulaMetrics(*renderer().layout(job.latex), job.size, OutlineRenderer::margin(job.size)));
}

std::string jobIncompleteness(const RenderJob& job) {
    const auto formula = renderer().layout(job.latex);
    return incompleteness(formula->unknown, formula->problems);
}

int runRender(int argc, char** argv) {
    RenderRequest request;
    int exitCode = kExitOk;
    if (!parseRenderArguments(argc, argv, request, exitCode))
        return exitCode;
    // A one-shot PDF: the command's arguments are the process's from the second on, so egd-qt
    // gets them whole.
    if (request.batch.empty() && fileSuffix(request.job.output) == "pdf")
        return execSibling(kQtTool, argv - 1);
    return runRenderRequest(request, {write, appendJobMetrics, jobIncompleteness});
}

const CommandRegistration registration("render", "typeset a LaTeX formula into PNG, SVG or PDF", runRender);

} // namespace
