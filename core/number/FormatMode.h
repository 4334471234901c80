#pragma once

namespace egd {

// How the input step is written: one LaTeX template with "%0", "%1", ... placeholders
// (formula), or one catalogue symbol per input (variables, not used by this calculator).
enum class FormatMode { formula, variables };

} // namespace egd
