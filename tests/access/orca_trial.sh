#!/bin/bash
# A whole job by keys alone with the Orca screen reader listening: a virtual display, a D-Bus
# session, the accessibility bus, a window manager, Orca writing what it would say to a debug
# file, and Kobalog in an empty folder driven by xdotool. Writes to the output folder
# transcript.txt (each step, its keys and what Orca said), events.txt (every accessibility
# event Kobalog sent) and orca-debug.txt. No sound is needed.
#
# Usage: tests/access/orca_trial.sh [kobalog program] [output folder] [steps]
# The steps (default: whole_job.steps beside this script) are a Bash file of `step` and `lag`
# lines, see below.
# Needs (Debian): orca at-spi2-core python3-pyatspi xdotool xvfb dbus openbox xclip
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --inside ]]; then
    program=$(realpath "${1:-$here/../../build/src/app/kobalog}")
    out=$(realpath -m "${2:-orca-trial}")
    for tool in orca xdotool Xvfb dbus-run-session openbox xclip /usr/bin/python3; do
        command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
    done
    /usr/bin/python3 -c 'import pyatspi' || { echo "missing: python3-pyatspi" >&2; exit 2; }
    # Orca refuses to start beside another Orca of the same user, whatever its session.
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "another Orca is running: end it first" >&2
        exit 2
    fi
    rm -rf "$out"
    mkdir -p "$out"
    display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.2
    done
    steps=$(realpath "${3:-$here/whole_job.steps}")
    DISPLAY=$display dbus-run-session -- "$0" --inside "$program" "$out" "$steps"
    echo "transcript: $out/transcript.txt"
    exit 0
fi

program=$2
out=$3
steps=$4
home=$out/home
export HOME=$home XDG_RUNTIME_DIR=$out/run XDG_CONFIG_HOME=$home/.config
mkdir -p "$home" "$XDG_RUNTIME_DIR" "$out/folder"
chmod 700 "$XDG_RUNTIME_DIR"
debug=$out/orca-debug.txt
events=$out/events.txt
transcript=$out/transcript.txt
started=()
stop_all() {
    local pid
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
    done
    sleep 2
    # Orca can hang in its own shutdown; xclip serves the clipboard from a process of its own.
    for pid in "${started[@]}" $(pgrep -f "xclip -selection clipboard -i $out/" || true); do
        kill -KILL "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap stop_all EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
started+=($!)
openbox >"$out/openbox.log" 2>&1 &
started+=($!)
sleep 1
kill -0 "${started[-1]}" || { echo "the window manager did not start" >&2; exit 2; }
# Orca writes its debug file through Python's block buffer, so a step's speech would show up
# steps later: it runs here with that file line-buffered.
/usr/bin/python3 - "$debug" >"$out/orca.log" 2>&1 <<'PY' &
import builtins, runpy, sys
debug, real_open = sys.argv[1], builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == debug:
        return real_open(file, mode, buffering=1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--debug-file", debug]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PY
started+=($!)
/usr/bin/python3 "$here/atspi_events.py" Kobalog "$events" >"$out/listener.log" 2>&1 &
started+=($!)
sleep 5

now_size() { stat -c %s "$debug"; }
launched=$(now_size)
(cd "$out/folder" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    exec "$program" >"$out/kobalog.log" 2>&1) &
started+=($!)
xdotool search --sync --name Kobalog >/dev/null

# Waits until Orca has dealt with every event for a second, at most 30 s. The clock's changes
# each second (with "Realtime" ticked) do not count: they are never spoken.
settle() {
    local from count before=-1
    from=$(now_size)
    for _ in $(seq 30); do
        sleep 1
        count=$(tail -c +$((from + 1)) "$debug" | grep -E "SPEECH OUTPUT|Dequeued|KEYBOARD_EVENT" |
            grep -cvE "Dequeued object:(text-changed|property-change:accessible-description)" || true)
        [[ $count == "$before" ]] && return
        before=$count
    done
}

# What Orca said after byte `from` of its debug file, one utterance a line after its time; the
# echo of the keys pressed left out.
spoken_since() {
    tail -c +$(($1 + 1)) "$debug" | { grep -v "SPEECH OUTPUT: '.*' \({\|None\)" || true; } |
        sed -nE "s/^([0-9:.]+) - SPEECH OUTPUT: '(.*)'( voice=[a-z]+)?(\[?\{.*|None)?$/\1 \2/p"
}

# step TITLE KEY...: presses the keys (a KEY "type:TEXT" types TEXT, "sleep:S" waits, "alt:K"
# holds Alt down while K is pressed, as slowly as a hand does) and writes
# what Orca said to the transcript, with the number of accessibility events sent meanwhile.
step() {
    local title=$1 from events_from key
    shift
    from=$(now_size)
    events_from=$(wc -l <"$events")
    for key in "$@"; do
        case $key in
            type:*) xdotool type --delay 150 "${key#type:}" ;;
            sleep:*) sleep "${key#sleep:}" ;;
            alt:*)
                xdotool keydown Alt_L
                sleep 0.3
                xdotool key "${key#alt:}"
                sleep 0.3
                xdotool keyup Alt_L
                sleep 0.3
                ;;
            *) xdotool key "$key"; sleep 0.3 ;;
        esac
    done
    settle
    {
        echo "## $title  [keys: $*]  [events: $(($(wc -l <"$events") - events_from))]"
        spoken_since "$from" | sed 's/^[0-9:.]* /    /'
    } >>"$transcript"
}

seconds() { date -d "$1" +%s.%N; }

# lag TITLE KEY: presses KEY and writes how long Orca took to speak after it, and what.
lag() {
    local title=$1 key=$2 from pressed first
    from=$(now_size)
    pressed=$(date +%s.%N)
    xdotool key "$key"
    for _ in $(seq 240); do
        first=$(spoken_since "$from" | head -1)
        [[ -n "$first" ]] && break
        sleep 0.25
    done
    if [[ -z "$first" ]]; then
        echo "## $title: nothing spoken within 60 s" >>"$transcript"
    else
        printf '## %s: spoken %.1f s after the key: %s\n' "$title" \
            "$(echo "$(seconds "${first%% *}") - $pressed" | bc)" "${first#* }" >>"$transcript"
    fi
    settle
}

echo "# Orca $(orca --version | cut -d' ' -f2) and $program, $(date -u '+%Y-%m-%d %H:%M UTC')" >"$transcript"
settle
{
    echo "## start"
    spoken_since "$launched" | sed 's/^[0-9:.]* /    /'
} >>"$transcript"

# shellcheck source=whole_job.steps
source "$steps"
