/*
 * Converts between UTF-8 bytes and code points. decodeUtf8 reads each lead byte to learn how many
 * continuation bytes follow and replaces anything malformed with U+FFFD. appendUtf8 writes one
 * code point in one to four bytes, and encodeUtf8 applies it to a whole string.
 */
#include "parse/Utf8.h"

namespace egd::math {

std::u32string decodeUtf8(std::string_view in) {
    std::u32string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        const auto b = static_cast<unsigned char>(in[i]);
        // The lead byte's top bits give the number of continuation bytes; for example 0xC3 starts
        // with 110, so one follows. A stray continuation byte, or 0xF8 and above, gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // A sequence cut off by the end of the input fails here, before any continuation byte is
        // read.
        bool ok = extra >= 0 && i + extra < in.size();
        // Each continuation byte adds six bits: for C3 A9 the value goes from 0x03 to (0x03 << 6)
        // | 0x29 = 0xE9.
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= in.size() || (static_cast<unsigned char>(in[i + k]) & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3F);
        }
        // On failure only one byte is consumed, so decoding resumes at the very next byte. Values
        // past U+10FFFF and surrogate code points are replaced the same way.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string encodeUtf8(std::u32string_view in) {
    std::string out;
    out.reserve(in.size());
    for (char32_t c : in)
        appendUtf8(out, c);
    return out;
}

} // namespace egd::math
