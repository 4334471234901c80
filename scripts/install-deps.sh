#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs to build, run and test.
# Quick when everything is already there: it only calls apt-get for missing packages.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-qpa-plugins libqt6svg6 libgl-dev libxkbcommon-dev libxcb1-dev libfontconfig-dev
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qtcharts qml6-module-qttest
  qml6-module-qt-labs-platform qml6-module-qtcore
  qt6-webengine-dev qml6-module-qtwebengine
  libharfbuzz-dev libpng-dev fonts-lmodern fonts-lato
  fonts-noto-cjk fonts-noto-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev poppler-utils
  python3 xdg-utils clang-format dbus-daemon xvfb
  desktop-file-utils appstream file dpkg-dev man-db lintian
  ccache clang-14 libclang-rt-14-dev llvm-14
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi
