#!/usr/bin/env bash
# Builds the Debian package of the build, checks it with lintian, unpacks it into a temporary root
# as dpkg installs it, and starts the installed program under a virtual X server until its window
# shows: once by the menu entry's command, once in an empty working folder.
# Usage: package_test.sh BUILD_DIR WINDOW_CHECK_PROGRAM
set -euo pipefail

build=$1
window_check=$2
app_id=io.github.kobalog.Kobalog
work=$(mktemp -d "${TMPDIR:-/tmp}/kobalog-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack did not build the package"; }
debs=("$work"/package/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "cpack made no single .deb"
fi
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "kobalog_0.75-1_${arch}.deb" ] ||
  fail "the package file is $(basename "$deb"), not a Debian-style name"
[ "$(dpkg-deb -f "$deb" Section)" = hamradio ] || fail "the section is not hamradio"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] ||
  fail "the dependencies do not come from the linked libraries: $depends"

# Debian's own checker passes the package without an error or a warning.
command -v lintian >/dev/null || fail "lintian is missing (make setup installs it)"
lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>"$work/lintian.err" ||
  { cat "$work/lintian.err" >&2; fail "lintian found errors or warnings"; }

# What dpkg installs: the package's files under a root of our own.
root=$work/root
dpkg-deb -x "$deb" "$root"
[ -x "$root/usr/bin/kobalog" ] || fail "the package holds no /usr/bin/kobalog"
[ -x "$root/usr/bin/kobalog-crosscheck" ] || fail "the package holds no /usr/bin/kobalog-crosscheck"
[ -f "$root/usr/share/applications/$app_id.desktop" ] || fail "the package holds no menu entry"
[ -s "$root/usr/share/kobalog/translations/kobalog_fi.qm" ] ||
  fail "the package holds no Finnish catalogue"
for page in kobalog kobalog-desktop kobalog-crosscheck; do
  man -l "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAME" ||
    fail "the package holds no readable manual page $page(1)"
done

# The menu entry's command, found in PATH as the desktop finds it, in the home folder.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$app_id.desktop")
mkdir -p "$work/home"
"$window_check" "$work/home" "$exec_line" "HOME=$work/home" "PATH=$root/usr/bin:$PATH" \
  "XDG_CONFIG_HOME=$work/home/.config" "XDG_DATA_HOME=$work/home/.local/share" ||
  fail "the menu entry's command did not show the window"
[ -f "$work/home/Documents/Kobalog/Bak.log" ] ||
  fail "a start from the menu did not keep Bak.log in ~/Documents/Kobalog"
[ ! -e "$work/home/Bak.log" ] || fail "a start from the menu left Bak.log in the home folder"

# The program itself, started in an empty folder: its backup lands there.
mkdir -p "$work/empty"
"$window_check" "$work/empty" "$root/usr/bin/kobalog" "HOME=$work/home" ||
  fail "the installed program did not show its window"
[ -f "$work/empty/Bak.log" ] || fail "the program did not keep Bak.log in its working folder"
echo "package, install and start: ok"
