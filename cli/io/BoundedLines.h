#pragma once
// Reading the lines of a batch (`egd solve --batch`, `egd render --batch`) with a bound on each,
// so that an endless line (/dev/zero) cannot exhaust memory. Header-only because `egd` is built
// from SolveCommand.cpp alone.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace egd::cli {

// A batch line longer than this is refused unread.
inline constexpr std::size_t kMaxLineBytes = 1 << 20;

// Calls onLine(line, tooLong) for every line of `in` (the last one also without a line end), a
// CR before the line end taken off; a line longer than kMaxLineBytes comes empty with tooLong.
// False when reading failed.
template <typename OnLine> bool readBoundedLines(std::FILE* in, OnLine&& onLine) {
    std::string line;
    bool tooLong = false;
    bool pending = false;
    const auto finish = [&] {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        onLine(std::string_view(line), tooLong);
        line.clear();
        tooLong = false;
        pending = false;
    };
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        std::string_view chunk(buffer, got);
        while (!chunk.empty()) {
            pending = true;
            const std::size_t end = chunk.find('\n');
            const std::string_view piece = chunk.substr(0, end);
            if (!tooLong && line.size() + piece.size() <= kMaxLineBytes) {
                line.append(piece);
            } else {
                tooLong = true;
                line.clear();
            }
            if (end == std::string_view::npos)
                break;
            finish();
            chunk.remove_prefix(end + 1);
        }
    }
    if (pending)
        finish();
    return !std::ferror(in);
}

} // namespace egd::cli
