#!/usr/bin/env bash
# Builds the Debian package from build/, installs it, starts what it installed and removes it
# again. Installing needs root (as on CI); elsewhere the package is built and inspected only.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/egd_*.deb | head -n1)
[ -f "$deb" ] || fail "no package built"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6quick6 libharfbuzz0b libc6 qml6-module-qtquick-controls; do
  grep -q "$library" <<<"$depends" || fail "package does not depend on $library: $depends"
done
id=$(dpkg-deb -c "$deb" | grep -o 'applications/[^ ]*\.desktop' | head -n1)
[ -n "$id" ] || fail "package has no menu entry"

# Debian's own checker, as a packager runs it: no errors, and every warning that remains is
# explained in the README's packaging section.
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps.sh)"
report=$(lintian --tag-display-limit 0 "$deb" 2>&1) || true
[ -z "$report" ] || echo "$report"
if grep -q '^E: ' <<<"$report"; then
  fail "lintian finds errors in $deb"
fi
for tag in $(awk '/^W: / {print $3}' <<<"$report" | sort -u); do
  grep -q -- "\`$tag\`" README.md || fail "lintian warning $tag is not explained in README.md"
done

if [ "$(id -u)" -ne 0 ]; then
  echo "package built: $deb (not installed: needs root)"
  exit 0
fi
if dpkg-query -W -f='${Status}' egd 2>/dev/null | grep -q 'install ok installed'; then
  echo "package built: $deb (not installed: an egd package is already installed)"
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
# Another installer on the machine holds the package manager's lock for a while: wait for it
# instead of failing.
apt_wait=(-o DPkg::Lock::Timeout=600)
trap 'apt-get "${apt_wait[@]}" remove -y -qq egd >/dev/null 2>&1 || true' EXIT
apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "./$deb" >/dev/null ||
  fail "package does not install"
/usr/bin/egd --version | grep -q '^egd ' || fail "installed egd does not start"
# egd reaches its helpers where the package puts them.
scratch=$(mktemp -d)
/usr/bin/egd render --latex 'x^2' --output "$scratch/x.png" >/dev/null && [ -s "$scratch/x.png" ] ||
  fail "installed egd cannot reach egd-render"
rm -rf "$scratch"
# Start the app the way the menu does, with a throw-away home.
home=$(mktemp -d)
exec_line=$(sed -n 's/^Exec=//p' "/usr/share/$id")
env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
  timeout 60 $exec_line --screenshot "$home/shot.png" || fail "installed app does not start"
[ -s "$home/shot.png" ] || fail "installed app drew nothing"
rm -rf "$home"
echo "package OK: $deb"
