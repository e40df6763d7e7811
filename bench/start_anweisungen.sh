#!/usr/bin/env bash
# Start-up counted in instructions: the game and the bare Qt window under callgrind on Qt's offscreen platform, up to the first frame.
#
#   bench/start_anweisungen.sh [BUILD] [RUNS] [OUT-FOLDER]
#
# Each program (BUILD/ui/quorvel and BUILD/bench/quorvel-nacktes-fenster; BUILD defaults to
# build) runs under `valgrind --tool=callgrind` from its first instruction (the dynamic loader
# included); callgrind writes its counts when the first frame has gone to the screen (the first
# QWidgetRepaintManager::paintAndFlush returns) and the program is then stopped. The game starts
# as on a fresh account: empty settings and records of its own, no sound card. Prints both totals and their
# ratio, and keeps the profiles in OUT-FOLDER (default: a temporary folder, removed) for
# `callgrind_annotate --inclusive=yes OUT-FOLDER/spiel.out`. Instruction counts do not depend
# on the machine's load, unlike bench/start_messen.sh's wall clock, but they vary by some 0.3 M
# from run to run (the order in which events arrive): each program runs RUNS times (default 3)
# and the medians count; the profiles kept are the last run's. Under callgrind a program runs
# some fifty times slower, so that a timer set for a moment after start could fire before the
# first frame: whatever runs from a timer is subtracted (the inclusive count of
# QTimerInfoList::activateTimers). The game's own (the sounds' module, the gamepads) are set only
# once its first frame is painted.
set -euo pipefail
cd "$(dirname "$0")/.."
bau="$(realpath "${1:-build}")"
laeufe="${2:-3}"
ordner="$(mktemp -d)"
ziel="${3:-}"
trap 'rm -rf "$ordner"' EXIT
export XDG_RUNTIME_DIR="$ordner" XDG_CONFIG_HOME="$ordner/config" XDG_DATA_HOME="$ordner/daten"
export QT_QPA_PLATFORM=offscreen

# Runs $2 under callgrind until its first frame; the profile up to then in $ordner/$1.out.
zaehle() {
    local name="$1" programm="$2" pid i
    valgrind --tool=callgrind --callgrind-out-file="$ordner/$name.%p" \
        --dump-after='QWidgetRepaintManager::paintAndFlush*' "$programm" >/dev/null 2>"$ordner/$name.log" &
    pid=$!
    # The first dump is written as callgrind.out.PID.1 (here NAME.PID.1).
    for i in $(seq 1 1200); do
        [ -s "$ordner/$name.$pid.1" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    sleep 0.5
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ ! -s "$ordner/$name.$pid.1" ]; then
        echo "$programm did not paint a frame under callgrind (see its log below)" >&2
        cat "$ordner/$name.log" >&2
        return 1
    fi
    mv "$ordner/$name.$pid.1" "$ordner/$name.out"
}

# The instructions of a profile but those run from timers.
summe() {
    local alle zeitgeber
    alle="$(awk '/^summary:/ { print $2 }' "$1")"
    zeitgeber="$(callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk '/QTimerInfoList::activateTimers\(\)/ { gsub(",", "", $1); print $1; exit }')"
    echo $((alle - ${zeitgeber:-0}))
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{ z[NR] = $1 } END { print (NR % 2) ? z[(NR + 1) / 2] : (z[NR / 2] + z[NR / 2 + 1]) / 2 }'
}

spiel=(); nackt=()
for _ in $(seq 1 "$laeufe"); do
    zaehle spiel "$bau/ui/quorvel"
    spiel+=("$(summe "$ordner/spiel.out")")
    zaehle nackt "$bau/bench/quorvel-nacktes-fenster"
    nackt+=("$(summe "$ordner/nackt.out")")
done
echo "game:        ${spiel[*]}"
echo "bare window: ${nackt[*]}"
s="$(median "${spiel[@]}")"
n="$(median "${nackt[@]}")"
awk -v s="$s" -v n="$n" 'BEGIN {
    printf "median instructions up to the first frame: game %.1f M, bare window %.1f M, game / bare window = %.3f\n",
        s / 1e6, n / 1e6, s / n }'
if [ -n "$ziel" ]; then
    mkdir -p "$ziel"
    cp "$ordner/spiel.out" "$ordner/nackt.out" "$ziel/"
fi
