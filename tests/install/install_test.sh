#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that every file a desktop needs is there,
# and runs the validators of the menu entry and the AppStream metadata over the installed files.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail

build=$1
app_id=io.github.kobalog.Kobalog
work=$(mktemp -d "${TMPDIR:-/tmp}/kobalog-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/usr

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (make setup installs it)"
done

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in kobalog kobalog-desktop kobalog-crosscheck; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not an installed program"
done
files=(
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/doc/kobalog/LICENSE
  share/doc/kobalog/copyright
  share/doc/kobalog/changelog.Debian.gz
  share/man/man1/kobalog.1.gz
  share/man/man1/kobalog-desktop.1.gz
  share/man/man1/kobalog-crosscheck.1.gz
)
# The catalogue of every language the program speaks besides English.
for language in fi sv nb da et lv lt; do
  files+=("share/kobalog/translations/kobalog_$language.qm")
done
# Qt's own texts where Debian's catalogue lacks the language or has it only in part.
for language in sv nb et lt; do
  files+=("share/kobalog/translations/kobalog_qt_$language.qm")
done
for size in 16 24 32 48 64 128 256; do
  files+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${files[@]}"; do
  [ -s "$prefix/$file" ] || fail "$file is missing or empty"
done
for size in 16 24 32 48 64 128 256; do
  header=$(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | tr -d ' \n')
  printf -v expected '%08x%08x' "$size" "$size"
  [ "$header" = "$expected" ] || fail "the ${size}x${size} icon is not ${size} by ${size} pixels"
done

desktop=$prefix/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate found errors"
# The menu entry starts an installed program and names the installed icon.
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_program" ] || fail "Exec=$exec_program is not installed in bin"
grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry does not name the icon $app_id"
grep -qx 'Categories=HamRadio;Utility;' "$desktop" || fail "the categories are not HamRadio;Utility;"

appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli found errors in the metainfo file"
appstreamcli validate-tree --no-net "$work" || fail "appstreamcli found errors in the installed tree"
echo "installed files and validators: ok"
