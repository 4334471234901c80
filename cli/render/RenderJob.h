#pragma once
// What `egd render` is asked to do, read from the command line or a batch line, and the command's
// flow around drawing and measuring. Qt-free, so egd-render and egd-qt read and answer alike; each
// program supplies only how it draws and measures.
#include "layout/Formula.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace egd::cli {

struct RenderJob {
    std::string latex;
    std::string output; // empty: measure only
    double size = 32;
    uint32_t color = 0xFF000000; // 0xAARRGGBB
    uint32_t background = 0;
    // As given (empty when not given), for handing the job on to another program.
    std::string sizeText, colorText, backgroundText;
};

// A command line's request: one job, or a batch.
struct RenderRequest {
    RenderJob job;
    std::string batch; // FILE or "-"; empty: the one job
    bool printMetrics = false;
    bool printSpeech = false; // the formula's spoken form on standard output
    bool lenient = false;     // draw what can be read of a formula and succeed
};

// How a program draws and measures a job.
struct RenderBackend {
    // Writes job.output; may rewrite job.output to the path it actually wrote, which a batch reports.
    std::function<bool(RenderJob& job, std::string& error)> write;
    // The metrics object's members for the job, without braces (see appendMetrics()).
    std::function<void(std::string& out, const RenderJob& job)> appendMetrics;
    // What keeps the formula from being read in full (see incompleteness()); empty when nothing.
    std::function<std::string(const RenderJob& job)> incompleteness;
};

// The longest formula typeset: a longer one would take seconds and gigabytes, and no image could
// hold it. It also fits one argument of a program that the tool hands a formula to.
inline constexpr std::size_t kMaxFormulaBytes = 64 * 1024;

// The most pixels of one image: its canvas takes four bytes each.
inline constexpr long long kMaxImagePixels = 1LL << 26;

// Empty when `latex` is short enough, else the message.
std::string formulaTooLong(const std::string& latex);
// Empty when an image of width x height pixels fits `maxSide` and kMaxImagePixels, else the
// message: a formula is never written cut off.
std::string imageTooLarge(double width, double height, int maxSide);

// Prints the message and the usage to stderr; returns the usage exit code.
int renderUsageError(const std::string& message);

// Reads the arguments after "render". False when the call is already answered (help printed, or a
// usage error reported); exitCode is then the command's exit code.
bool parseRenderArguments(int argc, char** argv, RenderRequest& request, int& exitCode);

// Reads one batch line, a JSON object; false with the message for the result line when it is not one.
bool parseRenderBatchLine(const std::string& line, RenderJob& job, std::string& error);

// What --metrics tells of a formula. Lengths are in pixels.
struct FormulaMetrics {
    double width = 0, height = 0, depth = 0; // the box
    double margin[4] = {};                   // around the box in a written image: top, right, bottom, left
    std::vector<std::u32string> unknown;     // the input shown as literal text
    std::vector<std::u32string> errors;      // what the reader had to repair
};

// The metrics of a formula at `size` pixels per em, in an image with `margin` pixels around its ink.
FormulaMetrics formulaMetrics(const math::Formula& formula, double size, double margin);

// The metrics object's members, without braces, so a batch result can add its own.
void appendMetrics(std::string& out, const FormulaMetrics& metrics);

// One line saying what was not read ("unknown \\foo; missing }"), empty when nothing was left out.
std::string incompleteness(const std::vector<std::u32string>& unknown,
                           const std::vector<std::u32string>& errors);

// Writes the job's file, if any, and prints its metrics if asked; returns the exit code. Unless
// `lenient`, a formula that was not read in full writes no file and gives kExitIncomplete.
int runRenderJob(RenderJob job, bool printMetrics, bool lenient, const RenderBackend& backend);

// One JSON line in, one result line out, for every non-blank line of FILE or "-" (stdin).
int runRenderBatch(const std::string& source, bool lenient, const RenderBackend& backend);

// The batch or the one job the request asks for; returns the exit code.
int runRenderRequest(const RenderRequest& request, const RenderBackend& backend);

} // namespace egd::cli
