#!/usr/bin/env bash
# Peak memory and time of the whole replay program loading a level whose background is a huge JPEG.
#
#   bench/spitzenspeicher.sh [BUILD]
#
# Writes baseline JPEGs of 750 x 500 and 20000 x 20000 pixels in coloured bands, and of
# 20000 x 2000 pixels of noise (the most data a row can hold), with BUILD/bench/quorvel-testjpeg
# (BUILD defaults to build), a level naming each, and runs "load" of that level through
# BUILD/tools/quorvel-replay under /usr/bin/time -v: the maximum resident set size is the peak
# memory of the whole program.
set -euo pipefail
cd "$(dirname "$0")/.."
bau="$(realpath "${1:-build}")"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT

for fall in 750x500 20000x20000 20000x2000:noise; do
    groesse="${fall%:*}"
    muster=""
    [ "$fall" != "$groesse" ] && muster="${fall#*:}"
    "$bau/bench/quorvel-testjpeg" "${groesse%x*}" "${groesse#*x}" "$ordner/$groesse.jpg" $muster
    printf '[Level]\nBitmap=%s.jpg\n' "$groesse" > "$ordner/$groesse.qv"
    printf 'load %s.qv\n' "$groesse" > "$ordner/$groesse.txt"
    /usr/bin/time -v "$bau/tools/quorvel-replay" "$ordner/$groesse.txt" > "$ordner/aus.json" 2> "$ordner/zeit.txt"
    grep -q '"background":true' "$ordner/aus.json" || { echo "$groesse: the background did not load" >&2; exit 1; }
    awk -v g="$groesse${muster:+ $muster}" -v bytes="$(stat -c %s "$ordner/$groesse.jpg")" -F': ' '
        /Maximum resident set size/ { kb = $2 }
        /Elapsed \(wall clock\)/ { wand = $2 }
        END { printf "%s JPEG (%.1f MB file): peak memory %.1f MB, wall time %s\n", g, bytes / 1048576, kb / 1024, wand }' "$ordner/zeit.txt"
done
