#!/bin/sh
# Times `egd render`: one-shot renders of a step formula to PNG and SVG (wall time per call), and
# the same formula N times through one `--batch` call (wall time per formula). `egd` hands PNG and
# SVG to the Qt-free egd-render; the target is at most 20 ms a one-shot call on an idle machine.
# With perf installed, `perf stat -r 20 build/bin/egd render …` gives the spread as well.
# usage: scripts/bench-render.sh [egd] [runs]
set -eu
egd=${1:-build/bin/egd}
runs=${2:-50}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
latex='N\left(t\right) = 1000 \cdot \left(\frac{6}{5}\right)^{5} = 2488.32'
now() { date +%s%N; }
for format in png svg; do
    start=$(now)
    i=0
    while [ $i -lt "$runs" ]; do
        "$egd" render --latex "$latex" --size 32 -o "$out/f.$format"
        i=$((i + 1))
    done
    echo "one-shot $format: $(( ($(now) - start) / runs / 1000 )) us per call"
done
i=0
: >"$out/batch.jsonl"
while [ $i -lt "$runs" ]; do
    printf '{"latex":"N\\\\left(t\\\\right) = 1000 \\\\cdot \\\\left(\\\\frac{6}{5}\\\\right)^{5}","output":"%s/b%d.png","size":32}\n' "$out" $i >>"$out/batch.jsonl"
    i=$((i + 1))
done
start=$(now)
"$egd" render --batch "$out/batch.jsonl" >/dev/null
echo "batch png: $(( ($(now) - start) / runs / 1000 )) us per formula ($runs formulas, one process)"
