#pragma once

namespace egd {

// How a quotient of Digits is written: as a plain decimal over 1, or kept as an exact fraction.
enum class FractionMode { decimal, exact };

} // namespace egd
