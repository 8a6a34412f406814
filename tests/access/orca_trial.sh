#!/bin/bash
# A whole job by keys alone with the Orca screen reader listening: a virtual display, a D-Bus
# session, the accessibility bus, a window manager, Orca writing what it would say to a debug
# file, and Kobalog in an empty folder driven by xdotool. Writes to the output folder
# transcript.txt (each step, its keys and what Orca said), events.txt (every accessibility
# event Kobalog sent) and orca-debug.txt. No sound is needed.
#
# Usage: tests/access/orca_trial.sh [kobalog program] [output folder]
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
    sleep 1
    DISPLAY=$display dbus-run-session -- "$0" --inside "$program" "$out"
    echo "transcript: $out/transcript.txt"
    exit 0
fi

program=$2
out=$3
home=$out/home
export HOME=$home XDG_RUNTIME_DIR=$out/run XDG_CONFIG_HOME=$home/.config
mkdir -p "$home" "$XDG_RUNTIME_DIR" "$out/folder"
chmod 700 "$XDG_RUNTIME_DIR"
debug=$out/orca-debug.txt
events=$out/events.txt
transcript=$out/transcript.txt
started=()
stop_all() {
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap stop_all EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
started+=($!)
openbox >"$out/openbox.log" 2>&1 &
started+=($!)
sleep 1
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

# step TITLE KEY...: presses the keys (a KEY "type:TEXT" types TEXT, "sleep:S" waits) and writes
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

step "Ctrl+Shift+Tab to Data input" ctrl+shift+Tab
step "type the callsign" type:oh2xyz
step "Tab" Tab
step "Shift+Tab back to Callsign" shift+Tab
step "Tab to Contest (8 Tabs)" Tab Tab Tab Tab Tab Tab Tab Tab
step "Tab to Category" Tab
step "Down in Category" Down
step "Up in Category" Up
step "Tab to Mult" Tab
step "Down in Mult" Down
step "Ctrl+Tab to Log input" ctrl+Tab
step "type a frequency" type:3550
for column in Time RST TNr MSG "Call Worked"; do
    step "Enter" Return
done
step "type a call" type:oh1aa
step "Enter" Return
step "Enter" Return
step "type a number" type:12
step "Enter" Return
step "type a region" type:uu
step "Enter (next row)" Return
step "Enter on the next row" Return
step "type in a cell, then Esc" type:oh sleep:0.5 Escape
step "Ctrl+Tab to Cabrillo log" ctrl+Tab
step "Ctrl+Shift+Tab back to the sheet" ctrl+shift+Tab
step "F6 to the next pane" F6
step "Tab" Tab
step "Tab" Tab
step "Tab" Tab
step "Tab" Tab
step "Space: show the logging window" space
step "Tab" Tab
step "Tab to Call" Tab
step "type a call" type:oh3bb
step "Tab to Exchange" Tab
step "type the exchange" type:"15 uu"
step "Tab to Time" Tab
step "type a time" type:1412
step "Tab to the time switch" Tab
step "Space on the time switch" space
step "Space on the time switch" space
step "Shift+Tab x2 to Exchange" shift+Tab shift+Tab
step "Enter: log the QSO" Return
step "Alt+S (Setup menu)" alt+s sleep:1
step "Enter on Realtime" Return
step "Tab x3 to the time switch" Tab Tab Tab
step "Alt+S (Setup menu)" alt+s sleep:1
step "Enter on Realtime" Return
step "F6 back to the sheet" F6
step "Alt+F (File menu)" alt+f sleep:1
for _ in 1 2 3 4 5 6 7; do
    step "Down" Down
done
step "Esc" Escape
step "Esc" Escape
step "F7" F7
step "Esc" Escape
step "Ctrl+S (Save As)" ctrl+s sleep:1
step "Enter in the file dialog" Return
step "Ctrl+N (New)" ctrl+n
for round in 1 2; do
    step "Ctrl+O (Open)" ctrl+o sleep:1
    step "type the file name, Enter" type:OH2XYZ_CW.log sleep:1 Return
    step "Down in the sheet" Down
    step "Ctrl+N (New)" ctrl+n
done
step "Ctrl+O (Open)" ctrl+o sleep:1
step "type the file name, Enter" type:OH2XYZ_CW.log sleep:1 Return
step "Alt+F, Down x6: Export ADIF" alt+f sleep:1 Down Down Down Down Down Down
step "Enter" Return
step "Enter in the file dialog" sleep:1 Return
step "Enter" Return

rows=$out/thousand-rows.txt
for ((i = 1; i <= 1000; i++)); do
    printf '3550\t0702\t599\t%03d\tPP\tOH%dZZ\t599\t7\tXX\n' "$i" $((i % 10))
done >"$rows"
xclip -selection clipboard -i "$rows"
step "Ctrl+Home" ctrl+Home
step "Right" Right
step "Ctrl+V: paste of 1,000 rows" ctrl+v
step "Ctrl+Z: its undo" ctrl+z
step "Ctrl+V again" ctrl+v sleep:0.5
lag "Down 0.5 s after the paste" Down
