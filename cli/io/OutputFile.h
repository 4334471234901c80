#pragma once
// How every command writes the files it is asked for (images, SVG, PDF, batch outputs).
#include <cstddef>
#include <string>
#include <string_view>

namespace egd::cli {

// No command writes more than this into one file.
inline constexpr std::size_t kMaxOutputBytes = std::size_t(64) << 20;

// Writes `bytes` to `path`; false with a message ("cannot write PATH: why") otherwise. A regular
// file, or none, is replaced whole: the bytes go to a new file beside it that then takes its
// name, so a failed write leaves an existing file as it was and no file where there was none.
// Anything else found there (a device, a FIFO, a terminal) is written into in place and never
// replaced; a folder is refused, and so are more than kMaxOutputBytes.
bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& error);

} // namespace egd::cli
