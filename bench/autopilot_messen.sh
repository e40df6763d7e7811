#!/usr/bin/env bash
# Time, memory and states of the autopilot's search on every shipped level, without waypoints.
#
#   bench/autopilot_messen.sh [BUILD] [AUTOPILOT OPTIONS...]
#
# Runs BUILD/tools/quorvel-autopilot (BUILD defaults to build) on each levels/*.qv under
# /usr/bin/time, plays the script it prints with BUILD/tools/quorvel-replay and checks that the
# game ends in the win window. One line per level: wall time, CPU time (user + system), peak
# memory, states expanded, ticks of the flight. Further options go to the autopilot (for example
# --zeit 120). Note the machine's load beside the figures: the load average is printed first.
set -euo pipefail
cd "$(dirname "$0")/.."
bau="$(realpath "${1:-build}")"
shift || true
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
printf '%-14s %6s %6s %7s %9s %6s %s\n' level wall_s cpu_s peak_MB expanded ticks result
fehler=0
for level in levels/*.qv; do
    name="$(basename "$level" .qv)"
    skript="$ordner/$name.txt"
    status=0
    /usr/bin/time -f '%e %U %S %M' -o "$ordner/zeit" "$bau/tools/quorvel-autopilot" "$level" "$(realpath "$level")" \
        --bericht "$@" > "$skript" 2> "$ordner/bericht" || status=$?
    read -r wand user sys kb < "$ordner/zeit"
    expandiert=$(grep -o '[0-9]* states expanded' "$ordner/bericht" | awk '{ s += $1 } END { print s + 0 }')
    takte=$(awk '$1 == "tick" { s += $2 } END { print s + 0 }' "$skript")
    if [ "$status" -ne 0 ]; then
        ergebnis="FAILED: $(tail -n 1 "$ordner/bericht")"
        fehler=1
    elif "$bau/tools/quorvel-replay" "$skript" | tail -n 1 | grep -q '"sound 2","win window"\]}$'; then
        ergebnis="wins"
    else
        ergebnis="FAILED: the script does not win"
        fehler=1
    fi
    printf '%-14s %6.1f %6.1f %7.0f %9d %6d %s\n' "$name" "$wand" "$(echo "$user + $sys" | bc)" "$(echo "$kb / 1024" | bc)" \
        "$expandiert" "$takte" "$ergebnis"
done
exit "$fehler"
