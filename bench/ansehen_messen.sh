#!/usr/bin/env bash
# Watching a flight in the real window under Xvfb: the time from the main window shown to the win window, at each speed.
#
#   bench/ansehen_messen.sh [PROGRAM] [SCRIPT] [TEMPO ...]
#
# PROGRAM defaults to build/ui/quorvel, SCRIPT to levels/01-weite-sieg.txt (a script that wins),
# TEMPO to 8. Each run is "quorvel --ansehen SCRIPT --tempo TEMPO" with data and settings in a
# temporary folder; it prints the game's own time (its ticks at 50 ms), the time watched and
# their ratio. Needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
programm="$(realpath "${1:-build/ui/quorvel}")"
skript="$(realpath "${2:-levels/01-weite-sieg.txt}")"
shift $(( $# > 2 ? 2 : $# ))
tempi=("${@:-8}")
[ ${#tempi[@]} -gt 0 ] || tempi=(8)
# shellcheck source=../tools/fenster_hilfe.sh
source tools/fenster_hilfe.sh
ordner="$(mktemp -d)"
trap 'beende_alles; rm -rf "$ordner"' EXIT
export XDG_RUNTIME_DIR="$ordner" XDG_DATA_HOME="$ordner/daten" XDG_CONFIG_HOME="$ordner/einstellungen"
starte_xvfb

takte=$(awk '$1 == "tick" { n += ($2 ~ /^[0-9]+$/) ? $2 : 1 } END { print n + 0 }' "$skript")
spielzeit_ms=$(( takte * 50 ))
echo "$(basename "$skript"): $takte ticks, $(( spielzeit_ms / 1000 )).$(( spielzeit_ms % 1000 / 10 )) s of the game's time"
for tempo in "${tempi[@]}"; do
    QT_QPA_PLATFORM=xcb "$programm" --ansehen "$skript" --tempo "$tempo" >/dev/null 2>"$ordner/fehler" &
    QPID=$!
    FENSTER=$(warte_auf_fenster '^Quorvel  1\.0$' 30) ||
        { echo "the main window did not appear" >&2; cat "$ordner/fehler" >&2; exit 1; }
    beginn=$(date +%s%N)
    # The win window is titled like the program.
    warte_auf_fenster '^Quorvel$' $(( spielzeit_ms * 3 / tempo / 1000 + 30 )) >/dev/null ||
        { echo "tempo $tempo: no win window" >&2; cat "$ordner/fehler" >&2; exit 1; }
    ende=$(date +%s%N)
    ms=$(( (ende - beginn) / 1000000 ))
    awk -v t="$tempo" -v ms="$ms" -v spiel="$spielzeit_ms" 'BEGIN {
        printf "tempo %d: win window after %.2f s; the game time / %d is %.2f s; ratio %.3f (1/%d = %.3f)\n",
               t, ms / 1000, t, spiel / t / 1000, ms / spiel, t, 1 / t }'
    kill "$QPID" 2>/dev/null || true
    wait "$QPID" 2>/dev/null || true
    QPID=""
done
