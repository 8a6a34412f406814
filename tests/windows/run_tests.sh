#!/usr/bin/env bash
# Runs the Windows build's tests under Wine: the core tests and the window tests (offscreen), a
# silent install and uninstall, then the smoke test of the real kobalog.exe on a virtual X server.
#   tests/windows/run_tests.sh BUILD QT VERSION
set -euo pipefail

build=$1
qt=$2
version=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

# A prefix of the build's own, made once (a first wineboot takes a while); no Mono or Gecko
# installers asked for, no debug chatter.
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver_stop() { wineserver -k 2>/dev/null || true; }
trap wineserver_stop EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  start=$(date +%s)
  wineboot --init >/dev/null 2>&1
  wineserver -w
  echo "Wine prefix made in $(($(date +%s) - start)) s"
fi

# The test programs find the Qt and MinGW runtime DLLs beside them, Qt's plugins through
runtime=("$qt"/bin/Qt6*.dll
  "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"
  "$(x86_64-w64-mingw32-g++-posix -print-file-name=libgcc_s_seh-1.dll)"
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
cp -u "${runtime[@]}" "$build/tests/"
cp -u "${runtime[@]}" "$build/src/app/"
# The window tests take their catalogues and country names from the zip's own folders, through
# its qt.conf, as kobalog.exe does.
stage="$build/kobalog-$version-windows-x64"
rm -rf "$build/tests/iso-codes" "$build/tests/translations"
cp -r "$stage/iso-codes" "$stage/translations" "$stage/qt.conf" "$build/tests/"
# Windows' offscreen platform reads its fonts from one folder: Debian's Noto Sans, and the
# Liberation fonts, twins of Arial's and Courier New's metrics.
fonts="$build/tests/fonts"
rm -rf "$fonts"
mkdir -p "$fonts"
ln -s /usr/share/fonts/truetype/noto/NotoSans-{Regular,Bold,Italic,BoldItalic}.ttf \
  /usr/share/fonts/truetype/liberation2/Liberation{Sans,Mono}-{Regular,Bold}.ttf "$fonts/"
# QT_PLUGIN_PATH. Wine hands a Windows program no QT_ variable, but a WINEQT_ one without its WINE.
export WINEQT_PLUGIN_PATH="Z:$qt/plugins"

# Runs one gtest program under Wine, ended after `limit` seconds.
run_tests() {
  local program=$1 limit=$2
  shift 2
  local start status=0
  start=$(date +%s)
  (cd "$build/tests" && timeout -k 10 "$limit" wine "$program" --gtest_brief=1 "$@") || status=$?
  echo "$(basename "$program") under Wine: $(($(date +%s) - start)) s, status $status"
  if [ "$status" -ne 0 ]; then
    wineserver_stop
    return "$status"
  fi
}

fail() {
  echo "FAIL: $*" >&2
  status=1
}

status=0
run_tests "$build/tests/core_tests.exe" 600 || status=1
WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="Z:$fonts" run_tests "$build/tests/app_tests.exe" 900 || status=1

linux_build=${LINUX_BUILD:-$root/build}
window_check="$linux_build/tests/display/kobalog_window_check"
smoke="$linux_build/tests/display/kobalog_windows_smoke"
if [ ! -x "$window_check" ] || [ ! -x "$smoke" ]; then
  echo "Windows smoke test skipped: the Debian build in $linux_build has no display tests"
  exit $status
fi

# The installer, silently, then Kobalog from its Start-menu place: an installed copy started in
# its own folder works in Documents\Kobalog. The uninstaller takes every installed file and
# leaves that folder with the log in it.
user_folder=$(ls -d "$WINEPREFIX/drive_c/users/"*/AppData/Local | grep -v /Public/ | head -n 1)
user_folder=${user_folder%/AppData/Local}
installed="$user_folder/AppData/Local/Programs/Kobalog"
documents="$user_folder/Documents/Kobalog"
shortcut="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kobalog.lnk"
rm -rf "$installed" "$documents"
timeout -k 10 300 wine "$build/kobalog-$version-setup.exe" /S && wineserver -w ||
  fail "the silent install failed"
[ -f "$installed/kobalog.exe" ] && [ -f "$installed/platforms/qwindows.dll" ] ||
  fail "the installer put no kobalog.exe with its plugins in $installed"
[ -f "$shortcut" ] || fail "no Start-menu entry"
[ -d "$documents" ] || fail "the installer made no Documents\\Kobalog"
wrapper="$build/installed-kobalog"
printf '#!/bin/sh\nexec wine "%s/kobalog.exe" "$@"\n' "$installed" >"$wrapper"
chmod +x "$wrapper"
"$window_check" "$installed" "$wrapper" WINEQT_QPA_PLATFORM=windows >/dev/null ||
  fail "the installed kobalog.exe did not start and end"
[ -f "$documents/Bak.log" ] || fail "the installed copy did not work in Documents\\Kobalog"
[ ! -e "$installed/Bak.log" ] || fail "the installed copy worked in its own folder"
timeout -k 10 300 wine "$installed/Uninstall Kobalog.exe" /S && wineserver -w ||
  fail "the silent uninstall failed"
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 3)"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry"
[ -f "$documents/Bak.log" ] || fail "the uninstaller took the user's log"

# The portable zip's kobalog.exe against the Debian build: the same files, byte for byte.
portable="$build/portable"
rm -rf "$portable"
mkdir -p "$portable"
unzip -q "$build/kobalog-$version-windows-x64.zip" -d "$portable"
timeout -k 10 900 "$smoke" "$linux_build/src/app/kobalog" \
  "$portable/kobalog-$version-windows-x64/kobalog.exe" "$root/tests/display/sample.log" ||
  fail "the smoke test of kobalog.exe failed"
wineserver -w
exit $status
