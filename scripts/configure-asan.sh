#!/usr/bin/env bash
# Configures build-fuzz/, the one tree of the sanitizer and fuzzing stages (scripts/sanitize.sh,
# scripts/fuzz.sh): clang with ASan, UBSan and libFuzzer's coverage in every object, the layers
# below the screens with their tests, and the fuzz targets. Nothing to do when it exists.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-fuzz/build.ninja ] && exit 0
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# -O1 keeps the build short and the reports exact; assertions stay on. The command line is left
# out: egd hands work to egd-qt, which would bring in the chart and share-image layers.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 "${launcher[@]}" -DEGD_FUZZ=ON \
  "-DEGD_ONLY=fuzz;core;mathlabel;storage;history;services" -DEGD_WITH_TESTS=ON -DEGD_WITH_BENCH=OFF \
  >/dev/null
