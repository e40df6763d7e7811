#!/bin/sh
# Regenerates every shipped level from levels/src: level file, picture and winning replay script.
#
#   tools/levelbau/make_levels.sh [BUILD_FOLDER]      (default: build)
#
# The tools come from BUILD_FOLDER, or from $QUORVEL_LEVELBAU and $QUORVEL_AUTOPILOT.
set -eu
cd "$(dirname "$0")/../.."
bau=${1:-build}
levelbau=${QUORVEL_LEVELBAU:-$bau/tools/levelbau/quorvel-levelbau}
autopilot=${QUORVEL_AUTOPILOT:-$bau/tools/quorvel-autopilot}
for werkzeug in "$levelbau" "$autopilot"; do
    [ -x "$werkzeug" ] || { echo "missing $werkzeug: build it first (cmake --build $bau)" >&2; exit 1; }
done

for beschreibung in levels/src/*.txt; do
    name=$(basename "$beschreibung" .txt)
    "$levelbau" "$beschreibung"
    # The script is replaced only when the pilot wins.
    "$autopilot" "levels/$name.qv" --wege "$beschreibung" > "levels/$name-sieg.txt.neu" \
        || { rm -f "levels/$name-sieg.txt.neu"; echo "the pilot cannot win levels/$name.qv" >&2; exit 1; }
    mv "levels/$name-sieg.txt.neu" "levels/$name-sieg.txt"
done
