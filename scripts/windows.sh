#!/usr/bin/env bash
# Kobalog for Windows, cross-built on Debian with MinGW-w64 and run with Wine.
#   scripts/windows.sh BUILD package   kobalog.exe, the portable zip and the installer in BUILD
#   scripts/windows.sh BUILD test      the core and window tests under Wine, then the smoke test
# The Windows Qt is KOBALOG_QT_WINDOWS: an unpacked Qt, or a tarball unpacked into BUILD (by
# default ../shared/windows/qt-6.4.2-mingw64.tar.xz beside the checkout).
set -euo pipefail

build=$1
action=$2
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build"
build=$(cd "$build" && pwd)
qt_given=${KOBALOG_QT_WINDOWS:-$root/../shared/windows/qt-6.4.2-mingw64.tar.xz}

# Prints the folder of the Windows Qt, unpacking the tarball once; fails when there is none.
qt_folder() {
  if [ -f "$qt_given/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "$qt_given"
    return
  fi
  [ -f "$qt_given" ] || return 1
  local unpacked="$build/qt"
  if [ ! -f "$unpacked/.unpacked" ] || [ "$qt_given" -nt "$unpacked/.unpacked" ]; then
    rm -rf "$unpacked"
    mkdir -p "$unpacked"
    tar xf "$qt_given" -C "$unpacked"
    touch "$unpacked/.unpacked"
  fi
  local folder
  folder=$(dirname "$(dirname "$(dirname "$(dirname "$(ls "$unpacked"/*/lib/cmake/Qt6/qt.toolchain.cmake)")")")")
  echo "$folder"
}

if ! qt=$(qt_folder); then
  echo "Windows tests skipped: no Windows Qt at $qt_given (set KOBALOG_QT_WINDOWS)"
  [ "$action" = test ] && exit 0
  exit 1
fi

# The cross compiler, Wine to run the result, NSIS for the installer, Xvfb for the smoke test,
# the fonts of the window tests.
"$root/scripts/setup.sh" g++-mingw-w64-x86-64-posix wine wine64 nsis zip unzip xvfb fonts-noto-core

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DKOBALOG_WERROR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" "${launcher[@]}" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
jobs=$(nproc)

package() {
  cmake --build "$build" -j "$jobs" --target kobalog kobalog_catalogues
  local name="kobalog-$version-windows-x64"
  local stage="$build/$name"
  rm -rf "$stage" "$build/$name.zip"
  cmake --install "$build" --prefix "$stage" --strip >/dev/null
  (cd "$build" && zip -q -r -9 -X "$name.zip" "$name")
  # The uninstaller removes what the installer put there, file by file, and no other file.
  local files="$build/uninstall-files.nsh"
  (cd "$stage" &&
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|^|Delete "$INSTDIR\\|; s|$|"|' &&
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|^|RMDir "$INSTDIR\\|; s|$|"|') \
    >"$files"
  makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
    -DOUTFILE="$build/kobalog-$version-setup.exe" "$root/packaging/windows/kobalog.nsi"
  ls -l "$build/$name.zip" "$build/kobalog-$version-setup.exe"
}

case "$action" in
  package) package ;;
  test)
    cmake --build "$build" -j "$jobs" --target core_tests app_tests
    package
    "$root/tests/windows/run_tests.sh" "$build" "$qt" "$version"
    ;;
  *) echo "usage: $0 BUILD package|test" >&2; exit 2 ;;
esac
