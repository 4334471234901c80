#pragma once
// Writes a RasterCanvas as an 8-bit RGBA PNG (straight alpha), the form Qt writes our images in.
#include "RasterCanvas.h"

#include <string>

namespace egd::cli {

// The PNG file's bytes, appended to `out`; false with `error` set when libpng fails.
bool encodePng(const RasterCanvas& canvas, std::string& out, std::string& error);

} // namespace egd::cli
