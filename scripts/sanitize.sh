#!/usr/bin/env bash
# Builds the layers below the screens once more with ASan and UBSan into build-asan/ and runs
# their tests: the Qt-free core and typesetter, the command line, the store, the history and
# the services. Any sanitizer report fails the test it happens in.
# Usage: scripts/sanitize.sh [ctest options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-asan
started=$SECONDS
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
if [ ! -f $build/build.ninja ]; then
  # -O1 keeps the build short and the reports exact; assertions stay on.
  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 \
    "${launcher[@]}" -DEGD_SANITIZE=address,undefined -DEGD_WITH_BENCH=OFF \
    "-DEGD_ONLY=core;mathlabel;cli;storage;history;services" >/dev/null
fi
cmake --build $build --parallel "$(nproc)"
echo "sanitize: built in $((SECONDS - started)) s"

ran=$SECONDS
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The QML label's test is a screen test, and the chart tests (built because egd-qt draws charts)
# belong to the screens too.
cd $build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 \
  -L '^(core|cli|mathlabel|storage|history|services)$' -E '^mathlabel_label$' "$@"
echo "sanitize: tests ran in $((SECONDS - ran)) s"
