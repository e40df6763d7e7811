#!/bin/sh
# Regenerates every shipped level from levels/src: level file, picture, winning replay script, and
# the par flight where a level has none yet.
#
#   tools/levelbau/make_levels.sh [--par] [BUILD_FOLDER]      (default: build)
#
# --par searches every level's par flight again (slow: minutes per level). The par flight is the
# fastest flight the autopilot finds within a generous budget ($QUORVEL_PAR_ZEIT seconds, default
# 150); CTest's level_par_NAME fails when a level changed and its par flight no longer wins.
# The tools come from BUILD_FOLDER, or from $QUORVEL_LEVELBAU and $QUORVEL_AUTOPILOT.
set -eu
cd "$(dirname "$0")/../.."
allePar=
if [ "${1:-}" = --par ]; then
    allePar=1
    shift
fi
bau=${1:-build}
levelbau=${QUORVEL_LEVELBAU:-$bau/tools/levelbau/quorvel-levelbau}
autopilot=${QUORVEL_AUTOPILOT:-$bau/tools/quorvel-autopilot}
parZeit=${QUORVEL_PAR_ZEIT:-150}
for werkzeug in "$levelbau" "$autopilot"; do
    [ -x "$werkzeug" ] || { echo "missing $werkzeug: build it first (cmake --build $bau)" >&2; exit 1; }
done

for beschreibung in levels/src/*.txt; do
    name=$(basename "$beschreibung" .txt)
    "$levelbau" "$beschreibung"
    # A script is replaced only when the pilot wins.
    "$autopilot" "levels/$name.qv" --wege "$beschreibung" > "levels/$name-sieg.txt.neu" \
        || { rm -f "levels/$name-sieg.txt.neu"; echo "the pilot cannot win levels/$name.qv" >&2; exit 1; }
    mv "levels/$name-sieg.txt.neu" "levels/$name-sieg.txt"
    if [ -n "$allePar" ] || [ ! -f "levels/$name-par.txt" ]; then
        "$autopilot" "levels/$name.qv" --bestzeit --zeit "$parZeit" --speicher 2048 > "levels/$name-par.txt.neu" \
            || { rm -f "levels/$name-par.txt.neu"; echo "the pilot finds no par flight for levels/$name.qv" >&2; exit 1; }
        mv "levels/$name-par.txt.neu" "levels/$name-par.txt"
    fi
done
