#pragma once
// What `--version` prints, the same for every program and sub-command: the version and the
// licence the programs are under.
#include "Version.h"

namespace egd::cli {

inline constexpr const char* kVersionText =
    "egd " EGD_VERSION "\n"
    "Licence: " EGD_LICENCE ". This is free software: you may change and share it under that licence.\n"
    "There is no warranty, to the extent permitted by law.\n";

} // namespace egd::cli
