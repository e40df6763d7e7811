#!/usr/bin/env bash
# The desktop game under Xvfb: start-up to its first shown window, and its CPU use while a game runs and while paused.
#
#   bench/fenster_messen.sh [PROGRAM] [SECONDS] [ZOOM]
#
# PROGRAM defaults to build/ui/quorvel; each CPU figure is taken over SECONDS (default 60); ZOOM
# (default 1) is the window's size, given as --zoom: a factor such as 2 or 1.4, or passend (the X
# screen is 3840 x 2160 then, unless XVFB_BILDSCHIRM names another, such as 1920x1080x24).
# The game starts with empty settings of its own. Needs Xvfb and xdotool. CPU is given in percent
# of one core, for the game and for the X server that shows its pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle="$PWD"
programm="$(realpath "${1:-build/ui/quorvel}")"
sekunden="${2:-60}"
zoom="${3:-1}"
optionen=()
if [ "$zoom" != 1 ]; then
    optionen=(--zoom "$zoom")
    export XVFB_BILDSCHIRM="${XVFB_BILDSCHIRM:-3840x2160x24}"
fi
# shellcheck source=../tools/fenster_hilfe.sh
source tools/fenster_hilfe.sh
ordner="$(mktemp -d)"
trap 'beende_alles; rm -rf "$ordner"' EXIT
export XDG_RUNTIME_DIR="$ordner" XDG_CONFIG_HOME="$ordner/config"
# The games it plays are recorded: into the temporary folder, never the player's records.
export XDG_DATA_HOME="$ordner/daten"
starte_xvfb

# Start-up: from starting the program to its main window shown, ten times after one warm-up.
zeiten=()
for lauf in $(seq 0 10); do
    beginn=$(date +%s%N)
    starte_quorvel "$programm" "${optionen[@]}"
    ende=$(date +%s%N)
    [ "$lauf" -gt 0 ] && zeiten+=($(( (ende - beginn) / 1000000 )))
    kill "$QPID" && wait "$QPID" 2>/dev/null || true
done
sortiert=($(printf '%s\n' "${zeiten[@]}" | sort -n))
echo "zoom ${zoom}x"
echo "start-up to the first shown window: median ${sortiert[5]} ms (min ${sortiert[0]}, max ${sortiert[9]}, 10 runs)"

# A level whose pad 2 stands below the taxi's start: the taxi lands on it with its passenger
# and the game runs on, a tick every 50 ms, over the example's picture.
printf '[Level]\nBitmap=%s\n[2]\nLeft=350\ntop=40\n[Kollision]\nAnzahl=-1\n' "$quelle/examples/beispiel.jpg" \
    > "$ordner/messen.qv"
starte_quorvel "$programm" "${optionen[@]}"
lade_level "$ordner/messen.qv" || { echo "the level did not load" >&2; exit 1; }
taste ctrl+s
sleep 5

miss() {
    local q0 x0 q1 x1
    q0=$(cpu_sekunden "$QPID"); x0=$(cpu_sekunden "$XPID")
    sleep "$sekunden"
    q1=$(cpu_sekunden "$QPID"); x1=$(cpu_sekunden "$XPID")
    awk -v was="$1" -v s="$sekunden" -v q0="$q0" -v q1="$q1" -v x0="$x0" -v x1="$x1" 'BEGIN {
        printf "CPU %s: game %.2f %% of one core, X server %.2f %% (over %d s)\n", was, 100 * (q1 - q0) / s, 100 * (x1 - x0) / s, s }'
}
miss "while a game runs, the taxi standing on its pad"

# Left and right in turn: the taxi, still counted as landed, glides to and fro on its pad's
# height and moves in every tick, as in flight.
(
    while :; do
        for pfeil in Left Right; do
            xdotool windowfocus "$FENSTER" 2>/dev/null || true
            xdotool keydown "$pfeil"
            sleep 0.3
            xdotool keyup "$pfeil"
            sleep 0.7
        done
    done
) &
pendel=$!
sleep 2
miss "while a game runs, the taxi moving in every tick"
kill "$pendel" && wait "$pendel" 2>/dev/null || true
sleep 2
taste ctrl+p
sleep 2
miss "while paused"
