#pragma once
#include "number/Digit.h"

#include <optional>
#include <string>
#include <vector>

namespace egd {

// The outcome of reading the input fields: the Digits, or an error code (also the text key of
// its message) with the fields that caused it.
struct InputReadResult {
    std::optional<std::vector<Digit>> inputs; // present exactly on success
    std::optional<std::string> errorCode;
    std::optional<std::vector<int>> errorTags; // only when fields are identified by tags
    std::optional<std::vector<std::string>> errorIds;
    bool isWithFraction = false; // as far as reading got
};

} // namespace egd
