#!/usr/bin/env bash
# Start-up of the game against a bare Qt 6 window with the same two menus, under Xvfb: the time from starting each program to its window mapped.
#
#   bench/start_messen.sh [BUILD] [RUNS] [WARM-UPS]
#
# The two programs (BUILD/ui/quorvel and BUILD/bench/quorvel-nacktes-fenster; BUILD defaults to
# build) start in turn, WARM-UPS times each unmeasured (default 2), then RUNS times each (default
# 10). BUILD/bench/quorvel-erstes-bild starts a program and reads from the X server when its
# window is mapped, and how much CPU the program had used by then. The game starts as on a fresh
# account: empty settings and records of its own, no sound card. Prints the medians of both
# figures and the game's as a multiple of the bare window's; the wall-clock figure is the one that
# counts, the CPU figure says how much of it was the programs' own work on a busy machine.
# Needs Xvfb and libxcb1-dev (for quorvel-erstes-bild).
set -euo pipefail
cd "$(dirname "$0")/.."
bau="$(realpath "${1:-build}")"
laeufe="${2:-10}"
aufwaermen="${3:-2}"
spiel="$bau/ui/quorvel"
nackt="$bau/bench/quorvel-nacktes-fenster"
messer="$bau/bench/quorvel-erstes-bild"
# shellcheck source=../tools/fenster_hilfe.sh
source tools/fenster_hilfe.sh
ordner="$(mktemp -d)"
trap 'beende_alles; rm -rf "$ordner"' EXIT
export XDG_RUNTIME_DIR="$ordner" XDG_CONFIG_HOME="$ordner/config" XDG_DATA_HOME="$ordner/daten"
export QT_QPA_PLATFORM=xcb
starte_xvfb

# One start of the program: the milliseconds to its window; a start that fails is tried again.
miss() {
    local versuch zeit
    for versuch in 1 2 3; do
        if zeit=$("$messer" 'Quorvel  1.0' "$1" 2>/dev/null); then
            echo "$zeit"
            return 0
        fi
    done
    echo "$1 did not show its window" >&2
    return 1
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{ z[NR] = $1 } END { print (NR % 2) ? z[(NR + 1) / 2] : (z[NR / 2] + z[NR / 2 + 1]) / 2 }'
}

for _ in $(seq 1 "$aufwaermen"); do
    miss "$spiel" >/dev/null
    miss "$nackt" >/dev/null
done
spiel_wand=(); spiel_cpu=(); nackt_wand=(); nackt_cpu=()
for _ in $(seq 1 "$laeufe"); do
    read -r w c <<<"$(miss "$spiel")"; spiel_wand+=("$w"); spiel_cpu+=("$c")
    read -r w c <<<"$(miss "$nackt")"; nackt_wand+=("$w"); nackt_cpu+=("$c")
done
echo "game:        ${spiel_wand[*]} ms (CPU ${spiel_cpu[*]})"
echo "bare window: ${nackt_wand[*]} ms (CPU ${nackt_cpu[*]})"
awk -v s="$(median "${spiel_wand[@]}")" -v n="$(median "${nackt_wand[@]}")" \
    -v sc="$(median "${spiel_cpu[@]}")" -v nc="$(median "${nackt_cpu[@]}")" \
    -v l="$laeufe" -v a="$aufwaermen" -v last="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
    printf "median of %d starts after %d warm-ups (load average %s):\n", l, a, last
    printf "  to the window mapped: game %.1f ms, bare window %.1f ms, game / bare window = %.3f\n", s, n, s / n
    printf "  CPU used by then:     game %.1f ms, bare window %.1f ms, game / bare window = %.3f\n", sc, nc, sc / nc }'
