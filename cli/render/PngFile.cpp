/*
 * Encodes a canvas of premultiplied 0xAARRGGBB pixels as an 8-bit RGBA PNG held in memory, using
 * libpng. A write callback appends the output to the caller's string, so no file is touched. Each
 * row is converted to straight alpha in one reused buffer before libpng gets it. libpng reports
 * errors by jumping back to the setjmp in encodePng, which frees the structures and returns false
 * with a message.
 */
#include "PngFile.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace egd::cli {
namespace {

// Premultiplied to straight alpha, rounding as Qt does.
void unpremultiplyRow(const uint32_t* in, int width, std::vector<png_byte>& row) {
    for (int x = 0; x < width; ++x) {
        const uint32_t p = in[x];
        const uint32_t a = p >> 24;
        png_byte* out = &row[static_cast<std::size_t>(x) * 4];
        out[3] = static_cast<png_byte>(a);
        for (int c = 0; c < 3; ++c) {
            const uint32_t v = (p >> (16 - 8 * c)) & 0xFF;
            // Zero alpha gives 0, full alpha keeps the channel, and otherwise v*255/a rounds to
            // nearest: a=128, v=64 gives (16320+64)/128 = 128.
            out[c] = static_cast<png_byte>(a == 0 ? 0 : a == 255 ? v : (v * 255 + a / 2) / a);
        }
    }
}

void appendData(png_structp png, png_bytep data, png_size_t length) {
    // The string given to png_set_write_fn comes back here through png_get_io_ptr.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Nothing is buffered outside the string, so a flush has nothing to do.
void flushNothing(png_structp) {}

} // namespace

bool encodePng(const RasterCanvas& canvas, std::string& out, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // This one test covers both failures, since a null png struct leaves info null as well.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    // Four bytes per pixel in R, G, B, A order, reused for every row.
    std::vector<png_byte> row(static_cast<std::size_t>(canvas.width()) * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "the PNG encoder failed";
        return false;
    }
    png_set_write_fn(png, &out, appendData, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width()),
                 static_cast<png_uint_32>(canvas.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Formula images are mostly one flat colour, which the fastest deflate level and the
    // simplest row filter already pack well, at a fraction of the time of libpng's defaults.
    png_set_compression_level(png, 1);
    // Only the SUB filter is used, so each byte is stored as its difference from the same byte of
    // the pixel to its left.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    const uint32_t* pixels = canvas.pixels().data();
    for (int y = 0; y < canvas.height(); ++y) {
        // The row offset is computed in size_t rather than int.
        unpremultiplyRow(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width()),
                         canvas.width(), row);
        png_write_row(png, row.data());
    }
    // A null info here writes no further chunks after the image data.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace egd::cli
