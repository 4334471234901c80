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
headerPattern="^#include \"($(IFS='|'; echo "${upperHeaders[*]//./\\.}"))\""
typePattern="(^|[^A-Za-z0-9_.])($(IFS='|'; echo "${upperTypes[*]}"))[[:space:]]*\{"
for folder in "${below[@]}"; do
  [ -d "$ui/$folder" ] || continue
  while IFS= read -r hit; do
    echo "$hit: includes a header that lives above the folders below the screens"
    failures=$((failures + 1))
  done < <(find "$ui/$folder" \( -name '*.cpp' -o -name '*.h' \) -exec grep -nE "$headerPattern" {} +)
  while IFS= read -r hit; do
    echo "$hit: uses a QML type that lives above the folders below the screens"
    failures=$((failures + 1))
  done < <(find "$ui/$folder" -name '*.qml' -exec grep -nE "$typePattern" {} +)
done
if [ "$failures" != 0 ]; then
  exit 1
fi
echo "the folders below the screens use no screen"
