#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the desktop layout.
#   check-install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in egd egd-app; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program missing"
done
# The helpers egd calls live apart from the commands users type.
for program in egd-qt egd-render; do
  [ -x "$prefix/libexec/egd/$program" ] || fail "libexec/egd/$program missing"
  [ ! -e "$prefix/bin/$program" ] || fail "bin/$program installed among the commands"
done
"$prefix/bin/egd" --version | grep -q '^egd ' || fail "installed egd does not answer --version"
"$prefix/bin/egd-app" --version | grep -q '^egd-app ' || fail "installed egd-app does not answer --version"
"$prefix/bin/egd" --version | grep -q '^Licence: GPL-3.0-or-later' || fail "installed egd --version names no licence"
# egd hands `render` to its installed helper, and egd-render hands PDF on to egd-qt.
"$prefix/bin/egd" render --help >/dev/null || fail "installed egd cannot reach egd-render"
"$prefix/bin/egd" render --latex 'x^2' --output "$prefix/x.pdf" >/dev/null || fail "installed egd cannot write a PDF through egd-qt"
[ -s "$prefix/x.pdf" ] || fail "installed egd wrote no PDF"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "menu entry missing"
desktop-file-validate "$desktop" || fail "menu entry invalid"
grep -q "^Icon=$id$" "$desktop" || fail "menu entry names another icon"
grep -q '^Categories=.*Education;.*Math;' "$desktop" || fail "menu entry categories"
[ -f "$metainfo" ] || fail "metainfo missing"
appstreamcli validate --no-net "$metainfo" || fail "metainfo invalid"

icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/$id.svg" ] || fail "scalable icon missing"
for size in 16 22 24 32 48 64 128 256 512; do
  png=$icons/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "${size} px icon missing"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "${size} px icon has the wrong size"
done

man=$prefix/share/man/man1
for program in egd egd-app; do
  [ -f "$man/$program.1.gz" ] || fail "man page of $program missing (compressed)"
  page=$(gzip -dc "$man/$program.1.gz")
  # Every option the help lists is in the man page.
  for option in $("$prefix/bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -q -- "${option//-/\\\\-}" <<<"$page" || fail "man page of $program lacks $option"
  done
done
man -l "$man/egd.1.gz" >/dev/null 2>&1 || true

doc=$prefix/share/doc/egd
[ -f "$doc/copyright" ] || fail "copyright file missing"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "copyright file is not machine-readable"
for font in 'fonts/Lato-\*.ttf' 'egd/fonts/latinmodern-math.otf'; do
  grep -q "^Files: .*$font" "$doc/copyright" || fail "copyright file has no paragraph for $font"
done
gzip -dc "$doc/changelog.gz" | head -n1 | grep -q '^egd (' || fail "changelog.gz missing or not in Debian form"

completion=$prefix/share/bash-completion/completions/egd
[ -f "$completion" ] || fail "bash completion missing"
words=$(PATH="$prefix/bin:$PATH" bash -c "source '$completion'; COMP_WORDS=(egd so); COMP_CWORD=1; _egd; echo \${COMPREPLY[*]}")
[ "$words" = "solve" ] || fail "completion of 'egd so' gave '$words'"
words=$(PATH="$prefix/bin:$PATH" bash -c "source '$completion'; COMP_WORDS=(egd solve --form); COMP_CWORD=2; _egd; echo \${COMPREPLY[*]}")
[ "$words" = "--format" ] || fail "completion of 'egd solve --form' gave '$words'"
echo "install layout OK"
