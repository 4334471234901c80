#pragma once
// UTF-8 to code points; malformed sequences become U+FFFD one byte at a time, so any byte
// string decodes.
#include <string>
#include <string_view>

namespace egd::math {

std::u32string decodeUtf8(std::string_view in);

} // namespace egd::math
