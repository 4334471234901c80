#!/usr/bin/env bash
# Installs what is missing, then configures build/ and builds the given targets (default: all of
# them, tests and benchmarks included).
# Usage: scripts/build.sh [target...]   e.g. scripts/build.sh egd-app
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
