#!/bin/sh
# The editor's picture in docs/editor.png: 04-stapel under Xvfb, the rock in the middle selected, the proof drawn.
#   editor/bildschirmfoto.sh BUILD_FOLDER [PNG]      (needs xvfb, xdotool, imagemagick)
set -eu
bau=$(cd "$1" && pwd)
ziel=${2:-docs/editor.png}
cd "$(dirname "$0")/.."
. tools/fenster_hilfe.sh
trap beende_alles EXIT INT TERM

starte_xvfb
QT_QPA_PLATFORM=xcb "$bau/editor/quorvel-editor" levels/04-stapel.qv >/dev/null 2>&1 &
QPID=$!
FENSTER=$(warte_auf_fenster '04-stapel\.qv' 30) || { echo "the editor's window did not appear" >&2; exit 1; }
sleep 1
# Window at 0,0 without a window manager: the view's playfield starts 40 + margin pixels in.
xdotool mousemove 447 560 click 1   # the rock in the middle: selected, with its handles
sleep 0.3
taste F6                            # Lösbarkeit prüfen
sleep 2
xdotool mousemove 600 400
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$FENSTER")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip "$ziel"
echo "$ziel: ${WIDTH}x${HEIGHT}"
