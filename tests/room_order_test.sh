#!/usr/bin/env bash
# The rooms of the core and of the window depend one way: a file may include its own room and the
# rooms listed before it. The core includes no Qt and nothing of the window.
set -euo pipefail
status=0

# check_rooms FOLDER ROOM...: the rooms of FOLDER, lowest first.
check_rooms() {
  local top="$1"; shift
  local rooms=("$@")
  for i in "${!rooms[@]}"; do
    local room=${rooms[$i]}
    local allowed=("${rooms[@]:0:$((i + 1))}")
    for file in "$top/$room"/*; do
      [[ -f "$file" ]] || continue
      while IFS= read -r included; do
        local ok=0
        for a in "${allowed[@]}"; do [[ "$included" == "$a/"* ]] && ok=1; done
        # A room of the other layer (the window including the core) is not this check's concern.
        [[ "$included" == */* ]] || ok=1
        local first=${included%%/*}
        [[ " ${rooms[*]} " == *" $first "* ]] || ok=1
        if [[ $ok -eq 0 ]]; then
          echo "${file#"$top/"} includes $included: a room may not include a room above it"
          status=1
        fi
      done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
    done
  done
}

check_rooms "$1/src/core" text contest sheet formats fielddata check crosscheck
check_rooms "$1/src/app" texts platform widgets access grid station files checking window

if grep -rn '#include <Q' "$1/src/core"; then echo "the core includes Qt"; status=1; fi
if grep -rn '#include "\(texts\|platform\|widgets\|access\|grid\|station\|files\|checking\|window\)/' "$1/src/core"; then
  echo "the core includes the window"; status=1
fi
# Every file of the window lives in a room.
for file in "$1/src/app"/*.cpp "$1/src/app"/*.h; do
  [[ -e "$file" ]] && { echo "${file#"$1/"} lives in no room"; status=1; }
done
exit $status
