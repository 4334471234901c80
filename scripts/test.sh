#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then the layers below the
# screens once more under ASan and UBSan (scripts/sanitize.sh) and every fuzz target for
# FUZZ_SECONDS (default 20 here) from its corpus (scripts/fuzz.sh). EGD_SANITIZERS=0 leaves out
# those two stages. A longer fuzzing run: FUZZ_SECONDS=600 bash scripts/fuzz.sh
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
  # Twenty seconds a target keep the CI run within its budget; each run still starts from the
  # whole seed corpus.
  FUZZ_SECONDS=${FUZZ_SECONDS:-20} bash scripts/fuzz.sh
fi
