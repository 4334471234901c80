#pragma once
// UTF-8 to code points; malformed sequences become U+FFFD one byte at a time, so any byte
// string decodes.
#include <string>
#include <string_view>

namespace egd::math {

std::u32string decodeUtf8(std::string_view in);
// Code points to UTF-8.
void appendUtf8(std::string& out, char32_t c);
std::string encodeUtf8(std::u32string_view in);

} // namespace egd::math
