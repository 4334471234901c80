#!/usr/bin/env bash
# Times `egd solve`: the wall time of one-shot runs and the throughput of --batch.
# usage: scripts/bench-cli.sh [path/to/egd] [one-shot runs] [batch problems]
set -euo pipefail
egd=${1:-build/bin/egd}
runs=${2:-200}
problems=${3:-50000}
[ -x "$egd" ] || { echo "no executable at $egd (build first)" >&2; exit 64; }

now_ns() { date +%s%N; }

start=$(now_ns)
for ((i = 0; i < runs; i++)); do
  "$egd" solve --mode factor --n0 100 --nt 200 --t 5 --format json >/dev/null
done
end=$(now_ns)
awk -v ns=$((end - start)) -v n="$runs" \
  'BEGIN { printf "one-shot: %d runs, %.2f ms per run (wall, including the shell loop)\n", n, ns / n / 1e6 }'

input=$(mktemp)
trap 'rm -f "$input"' EXIT
lines=(
  '{"mode":"factor","n0":"100","nt":"200","t":"5"}'
  '{"mode":"factor","growth":"2","nt":"800","t":"3"}'
  '{"mode":"rate","growth":"0.05","n0":"100","t":"10"}'
  '{"mode":"percentage","growth":"5","n0":"100","nt":"200"}'
)
awk -v n="$problems" -v a="${lines[0]}" -v b="${lines[1]}" -v c="${lines[2]}" -v d="${lines[3]}" \
  'BEGIN { split(a "\n" b "\n" c "\n" d, l, "\n"); for (i = 0; i < n; i++) print l[i % 4 + 1] }' >"$input"
start=$(now_ns)
"$egd" solve --batch "$input" >/dev/null
end=$(now_ns)
awk -v ns=$((end - start)) -v n="$problems" \
  'BEGIN { printf "batch: %d problems in %.3f s, %.0f problems per second\n", n, ns / 1e9, n / (ns / 1e9) }'
