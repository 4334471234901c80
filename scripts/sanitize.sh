#!/usr/bin/env bash
# Builds the layers below the screens once more with ASan and UBSan (clang, in build-fuzz/, the
# tree the fuzz targets share) and runs their tests: the Qt-free core and typesetter, the store,
# the history and the services. Any sanitizer report fails the test it happens in.
# Usage: scripts/sanitize.sh [ctest options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
started=$SECONDS
bash scripts/configure-asan.sh
cmake --build $build --parallel "$(nproc)"
echo "sanitize: built in $((SECONDS - started)) s"

ran=$SECONDS
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt
cd $build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 \
  -L '^(core|mathlabel|storage|history|services)$' "$@"
echo "sanitize: tests ran in $((SECONDS - ran)) s"
