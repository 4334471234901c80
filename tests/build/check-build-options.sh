#!/usr/bin/env bash
# Configures scratch build trees and checks what they would build, without building them.
# Usage: check-build-options.sh SOURCE_DIR SCRATCH_DIR CXX_COMPILER WITH_QT(0|1)
set -uo pipefail
src=$1 scratch=$2 cxx=$3 withQt=$4
failures=0
mkdir -p "$scratch"

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# configure NAME OPTIONS...: a tree configured without tests and benchmarks.
configure() {
  local dir=$scratch/$1
  shift
  rm -rf "$dir"
  if ! cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DEGD_WITH_TESTS=OFF \
    -DEGD_WITH_BENCH=OFF "$@" >"$dir.log" 2>&1; then
    fail "configure $* (see $dir.log)"
    tail -20 "$dir.log"
    return 1
  fi
}

# The inputs ninja would feed to an output of a tree.
inputs() { ninja -C "$1" -t query "$2" 2>/dev/null; }
# The command that links an output of a tree.
linkCommand() { ninja -C "$1" -t commands "$2" 2>/dev/null | tail -n 1; }

# The listed modules come with everything they need, whatever their order: egd-qt always has its
# render command and the typesetter, and egd-render is there.
if [ "$withQt" = 1 ]; then
  for list in "cli;core;mathlabel" "mathlabel;cli;core" "cli" "share;cli"; do
    name=only-$(echo "$list" | tr ';' '-')
    configure "$name" "-DEGD_ONLY=$list" || continue
    dir=$scratch/$name
    query=$(inputs "$dir" bin/egd-qt)
    grep -q 'RenderCommand\.cpp\.o' <<<"$query" || fail "EGD_ONLY=$list: egd-qt without its render command"
    grep -q 'libegd_mathlabel\.a' <<<"$query" || fail "EGD_ONLY=$list: egd-qt without the typesetter"
    grep -q 'libegd_mathlabel_layout\.a' <<<"$(inputs "$dir" bin/egd-render)" ||
      fail "EGD_ONLY=$list: no egd-render"
    grep -q 'egd-app' <<<"$(inputs "$dir" all)" && fail "EGD_ONLY=$list: builds the app, which was not asked for"
  done
fi
cmake -S "$src" -B "$scratch/only-unknown" -G Ninja -DEGD_WITH_TESTS=OFF -DEGD_WITH_BENCH=OFF \
  "-DEGD_ONLY=core;nosuchmodule" >"$scratch/only-unknown.log" 2>&1 &&
  fail "EGD_ONLY with an unknown module configures"

# egd links the system's C library by default (the C++ library linked in), fully statically with
# EGD_STATIC_CLI, and dynamically (or GCC refuses ASan) in a sanitizer build.
if configure default "-DEGD_WITH_QT=OFF"; then
  link=$(linkCommand "$scratch/default" bin/egd)
  grep -q -- ' -static ' <<<"$link" && fail "egd is linked -static by default: $link"
  grep -q -- '-static-libstdc++' <<<"$link" || fail "egd does not link the C++ library in by default: $link"
fi
if configure static "-DEGD_WITH_QT=OFF" "-DEGD_STATIC_CLI=ON"; then
  grep -q -- ' -static ' <<<"$(linkCommand "$scratch/static" bin/egd)" || fail "EGD_STATIC_CLI does not link egd -static"
  grep -q 'statically-linked-binary' "$scratch/static/cli/lintian-overrides" ||
    fail "a static egd comes without its lintian override"
fi
if configure sanitize "-DEGD_WITH_QT=OFF" "-DEGD_SANITIZE=address,undefined"; then
  link=$(linkCommand "$scratch/sanitize" bin/egd)
  grep -q -- ' -static' <<<"$link" && fail "a sanitizer build links egd -static: $link"
  grep -q -- '-fsanitize=address,undefined' <<<"$link" || fail "a sanitizer build links egd without ASan"
fi

# The batch JSON reader compiles with clang against GCC's standard library in C++20, where the
# recursive value type's members are instantiated early.
if command -v clang++ >/dev/null; then
  cat >"$scratch/json-reader.cpp" <<'CPP'
#include "JsonReader.h"
int main() {
    auto parsed = egd::cli::json::Reader::parse(R"({"a": [1, {"b": null}]})");
    egd::cli::json::Value copy = *parsed.value;
    return copy.find("a") ? 0 : 1;
}
CPP
  clang++ -std=c++20 -stdlib=libstdc++ -Wall -Wextra -Werror -I"$src/cli/json" \
    -o "$scratch/json-reader" "$scratch/json-reader.cpp" &&
    "$scratch/json-reader" || fail "cli/json/JsonReader.h does not build or run with clang"
else
  echo "clang++ not installed: the clang build of the JSON reader is not checked"
fi

[ "$failures" = 0 ] && echo "all build options behave" && rm -rf "$scratch"
exit $((failures > 0))
