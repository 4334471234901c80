#!/usr/bin/env bash
# Times `egd solve`: one-shot runs (target: at most 5 ms each) and --batch throughput (target: at
# least 50,000 problems per second). Prints wall and CPU (user + system) time, since on a shared
# machine the wall time mostly measures the other processes.
# usage: scripts/bench-cli.sh [path/to/egd] [one-shot runs] [batch problems]
set -euo pipefail
egd=${1:-build/bin/egd}
runs=${2:-200}
problems=${3:-50000}
[ -x "$egd" ] || { echo "no executable at $egd (build first)" >&2; exit 64; }

TIMEFORMAT='%R %U %S'
report() { # label count unit seconds-wall user sys
  awk -v label="$1" -v n="$2" -v wall="$3" -v cpu="$(awk -v u="$4" -v s="$5" 'BEGIN { print u + s }')" \
    'BEGIN { printf "%s: %d, wall %.3f s (%.2f ms each, %.0f per second), cpu %.3f s (%.2f ms each, %.0f per second)\n",
             label, n, wall, wall * 1000 / n, n / wall, cpu, cpu * 1000 / n, n / cpu }'
}

read -r wall user sys < <({ time for ((i = 0; i < runs; i++)); do
  "$egd" solve --mode factor --n0 100 --nt 200 --t 5 --format json >/dev/null
done; } 2>&1)
report "one-shot runs" "$runs" "$wall" "$user" "$sys"

read -r wall user sys < <({ time for ((i = 0; i < runs; i++)); do /bin/true; done; } 2>&1)
report "baseline /bin/true" "$runs" "$wall" "$user" "$sys"

input=$(mktemp)
trap 'rm -f "$input"' EXIT
awk -v n="$problems" 'BEGIN {
  l[0] = "{\"mode\":\"factor\",\"n0\":\"100\",\"nt\":\"200\",\"t\":\"5\"}"
  l[1] = "{\"mode\":\"factor\",\"growth\":\"2\",\"nt\":\"800\",\"t\":\"3\"}"
  l[2] = "{\"mode\":\"rate\",\"growth\":\"0.05\",\"n0\":\"100\",\"t\":\"10\"}"
  l[3] = "{\"mode\":\"percentage\",\"growth\":\"5\",\"n0\":\"100\",\"nt\":\"200\"}"
  for (i = 0; i < n; i++) print l[i % 4] }' >"$input"
read -r wall user sys < <({ time "$egd" solve --batch "$input" >/dev/null; } 2>&1)
report "batch problems" "$problems" "$wall" "$user" "$sys"
