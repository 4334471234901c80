#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then the layers below the
# screens once more under ASan and UBSan (scripts/sanitize.sh) and every fuzz target for a minute
# from its corpus (scripts/fuzz.sh). EGD_SANITIZERS=0 leaves out those two stages.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(
  export QT_QPA_PLATFORM=offscreen
  cd build
  ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
)
# The Debian package: built, installed, started, removed.
bash scripts/package-test.sh build
if [ "${EGD_SANITIZERS:-1}" != 0 ]; then
  bash scripts/sanitize.sh
  bash scripts/fuzz.sh
fi
