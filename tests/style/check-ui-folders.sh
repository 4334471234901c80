#!/usr/bin/env bash
# The folders of ui/ below the screens (text, theme, platform, analytics, links, pictures,
# controls, overlays) use nothing from a screen, from navigation or from startup: no C++ include
# of a header that lives there, no QML type whose file lives there.
# Usage: check-ui-folders.sh [UI_DIR]   (default: ui/ beside this script's project)
set -euo pipefail
ui=${1:-$(dirname "$0")/../../ui}
below=(text theme platform analytics links pictures controls overlays)
above=(screens navigation startup)

mapfile -t upperHeaders < <(find "${above[@]/#/$ui/}" -name '*.h' -printf '%f\n' | sort -u)
mapfile -t upperTypes < <(find "${above[@]/#/$ui/}" -name '*.qml' -printf '%f\n' | sed 's/\.qml$//' | sort -u)
failures=0
for folder in "${below[@]}"; do
  [ -d "$ui/$folder" ] || continue
  while IFS= read -r file; do
    for header in "${upperHeaders[@]}"; do
      if grep -q "^#include \"$header\"" "$file"; then
        echo "$file includes $header, which lives above the folders below the screens"
        failures=$((failures + 1))
      fi
    done
  done < <(find "$ui/$folder" -name '*.cpp' -o -name '*.h')
  while IFS= read -r file; do
    for type in "${upperTypes[@]}"; do
      if grep -qE "(^|[^A-Za-z0-9_.])$type[[:space:]]*\{" "$file"; then
        echo "$file uses $type, which lives above the folders below the screens"
        failures=$((failures + 1))
      fi
    done
  done < <(find "$ui/$folder" -name '*.qml')
done
if [ "$failures" != 0 ]; then
  exit 1
fi
echo "the folders below the screens use no screen"
