#pragma once
// What `--version` prints, the same for every program and sub-command: the version and the
// licence the programs are under.

#ifndef EGD_VERSION
#define EGD_VERSION "0.0.0"
#endif
#ifndef EGD_LICENCE
#define EGD_LICENCE "GPL-3.0-or-later"
#endif

namespace egd::cli {

inline constexpr const char* kVersionText =
    "egd " EGD_VERSION "\n"
    "Licence: " EGD_LICENCE ". This is free software: you may change and share it under that licence.\n"
    "There is no warranty, to the extent permitted by law.\n";

} // namespace egd::cli
