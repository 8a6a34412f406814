#!/usr/bin/env bash
# The core's rooms depend one way: a file may include its own room and the rooms listed before it.
set -euo pipefail
core="$1/src/core"
rooms=(text contest sheet formats fielddata check)
status=0
for i in "${!rooms[@]}"; do
  room=${rooms[$i]}
  allowed=("${rooms[@]:0:$((i + 1))}")
  for file in "$core/$room"/*; do
    while IFS= read -r included; do
      ok=0
      for a in "${allowed[@]}"; do [[ "$included" == "$a/"* ]] && ok=1; done
      if [[ $ok -eq 0 ]]; then
        echo "${file#"$core/"} includes $included: a room may not include a room above it"
        status=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done
done
if grep -rn '#include <Q' "$core" ; then echo "the core includes Qt"; status=1; fi
exit $status
