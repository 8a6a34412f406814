#!/usr/bin/env bash
# Installs what building, running and testing Kobalog needs on Debian, and nothing when all of it
# is already there. Extra package names may be passed as arguments.
set -euo pipefail

# hamradio-files brings the country file (cty.dat) that the log check reads callsigns' countries
# from; qt6-tools-dev and qt6-l10n-tools build the catalogues of the program's languages
# (lupdate, lrelease), qt6-translations-l10n holds Qt's own for its dialogs, iso-codes the
# country names in each language.
packages=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev libgtest-dev fonts-liberation2
  hamradio-files qt6-tools-dev qt6-l10n-tools qt6-translations-l10n iso-codes "$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
