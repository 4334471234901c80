#pragma once
#include "solver/GrowthMode.h"
#include "text/TextCatalogue.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace egd {

// One input field of a request: its text as typed (absent counts as empty) and the identifier
// that names it in an input error.
struct CalculationField {
    std::optional<std::string> text;
    std::string id;
};

// Everything one calculation depends on.
struct CalculationRequest {
    // Index of each field in `fields`.
    enum FieldIndex { growthField = 0, initialValueField = 1, finalValueField = 2, timeField = 3 };

    // A value outside the enumerators names no mode: nothing is solved then.
    GrowthMode mode = GrowthMode::factor;
    std::array<CalculationField, 4> fields; // growth, N0, N(t), t
    // The language of the step titles and the chart's name; none: the built-in texts (the keys).
    std::shared_ptr<const TextCatalogue> texts;
};

} // namespace egd
