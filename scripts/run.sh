#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -x build/bin/egd-app ]; then
  exec build/bin/egd-app "$@"
fi
exec build/bin/egd solve --mode percentage --growth 20 --n0 1000 --t 5
