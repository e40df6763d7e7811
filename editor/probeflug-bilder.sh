#!/bin/sh
# docs/probeflug-vorher.png and docs/probeflug-nachher.png: a test flight over an obstacle just drawn over the open sky, before and after "Hindernisse malen".
#   editor/probeflug-bilder.sh BUILD_FOLDER [DOCS_FOLDER]      (needs xvfb, xdotool, imagemagick)
# The obstacle lies under the taxi's start: "Spiel starten" lets the taxi fall onto it.
set -eu
bau=$(cd "$1" && pwd)
ziel=$(cd "${2:-docs}" && pwd)
cd "$(dirname "$0")/.."
. tools/fenster_hilfe.sh
arbeit=$(mktemp -d)
SPIELE=""
aufraeumen() {
    for p in $SPIELE; do kill "$p" 2>/dev/null || true; done
    beende_alles
    rm -rf "$arbeit"
}
trap aufraeumen EXIT INT TERM
cp levels/04-stapel.qv levels/04-stapel.bmp "$arbeit/"

starte_xvfb
QT_QPA_PLATFORM=xcb "$bau/editor/quorvel-editor" "$arbeit/04-stapel.qv" >/dev/null 2>&1 &
QPID=$!
EDITOR=$(warte_auf_fenster '04-stapel\.qv' 30) || { echo "the editor's window did not appear" >&2; exit 1; }
FENSTER=$EDITOR
sleep 1
: "${FELD_X:=72}" "${FELD_Y:=124}"
zeichne() { # x0 y0 x1 y1 in playfield pixels: a drag in the view
    xdotool mousemove $((FELD_X + $1)) $((FELD_Y + $2)) mousedown 1
    xdotool mousemove $((FELD_X + ($1 + $3) / 2)) $((FELD_Y + ($2 + $4) / 2))
    xdotool mousemove $((FELD_X + $3)) $((FELD_Y + $4)) mouseup 1
}
flug() { # PNG: a test flight (F5), the game started in it (Ctrl+S), the taxi seen falling onto the obstacle
    xdotool windowfocus "$EDITOR" 2>/dev/null || true
    xdotool key F5
    SPIEL=$(warte_auf_fenster '^Quorvel  1\.0$' 30) || { echo "the game did not start" >&2; exit 1; }
    SPIELE="$SPIELE $(xdotool getwindowpid "$SPIEL")"
    xdotool windowmove "$SPIEL" 500 400
    sleep 1.5
    xdotool windowfocus "$SPIEL" 2>/dev/null || true
    xdotool key ctrl+s
    sleep "${FALLZEIT:-2.5}"
    import -window root -crop 1250x960+0+0 +repage -strip "$1"
    xdotool windowkill "$SPIEL" 2>/dev/null || true
    sleep 0.5
}

zeichne 320 70 430 95
sleep 0.5
flug "$ziel/probeflug-vorher.png"
# Bearbeiten → Hindernisse malen → Ausgewähltes als Fels (the new obstacle is still selected)
xdotool windowfocus "$EDITOR" 2>/dev/null || true
xdotool key alt+b
sleep 0.3
xdotool key m
sleep 0.3
xdotool key Down Down Down Return
sleep 0.5
flug "$ziel/probeflug-nachher.png"
echo "$ziel/probeflug-vorher.png $ziel/probeflug-nachher.png"
