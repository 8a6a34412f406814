#!/bin/sh
# Runs the tests of file permissions, which root passes by, as the unprivileged user nobody:
# CI runs as root, and these tests would otherwise only ever be skipped there. As another user
# they run directly. Fails when a test is skipped or none ran.
#   run_unprivileged.sh <core_tests binary>
set -eu
binary=$1
filter='TextFileOnDisk.CannotCreateFileOverAReadOnlyFile:TextFileOnDisk.CannotCreateFileInAWriteProtectedFolder'

if [ "$(id -u)" -eq 0 ]; then
    # A copy nobody can run and a temporary folder it may write, whatever the checkout allows.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    cp "$binary" "$work/core_tests"
    chmod 755 "$work/core_tests"
    mkdir "$work/tmp"
    chown nobody "$work/tmp"
    output=$(cd "$work" && TMPDIR="$work/tmp" setpriv --reuid=nobody --regid=nogroup \
        --clear-groups "$work/core_tests" --gtest_filter="$filter" 2>&1) || status=$?
else
    output=$("$binary" --gtest_filter="$filter" 2>&1) || status=$?
fi
printf '%s\n' "$output"
if [ "${status:-0}" -ne 0 ]; then
    exit "$status"
fi
if printf '%s\n' "$output" | grep -q '\[  SKIPPED \]'; then
    echo "a test of file permissions was skipped" >&2
    exit 1
fi
printf '%s\n' "$output" | grep -q '\[  PASSED  \] 2 tests' || {
    echo "the two tests of file permissions did not both run" >&2
    exit 1
}
