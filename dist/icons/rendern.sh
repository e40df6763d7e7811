#!/bin/sh
# Renders the desktop icon's PNG sizes for the hicolor theme from the SVG (librsvg2-bin); run after changing the SVG, commit the output.
set -eu
cd "$(dirname "$0")"
for groesse in 16 22 24 32 48 64 128 256; do
    mkdir -p "${groesse}x${groesse}"
    rsvg-convert -w "$groesse" -h "$groesse" de.quorvel.quorvel.svg -o "${groesse}x${groesse}/de.quorvel.quorvel.png"
done
