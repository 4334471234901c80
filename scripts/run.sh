#!/usr/bin/env bash
# Installs what is missing, builds the app (not the tests or benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh egd-app
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  # Without a display the window cannot be shown: draw it once offscreen instead.
  QT_QPA_PLATFORM=offscreen build/bin/egd-app --screenshot build/egd-app.png "$@"
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): the app's first screen was drawn to build/egd-app.png."
  echo "Run under a desktop session (or xvfb-run) to use the app."
  exit 0
fi
exec build/bin/egd-app "$@"
