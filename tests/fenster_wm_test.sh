#!/usr/bin/env bash
# The window under a real window manager (Xvfb 1920 x 1080 and openbox): "--zoom 2", "--zoom passend"
# and a stored "passend" keep the whole frame, title bar and lower lamps, on the screen; leaving full
# screen (F11 twice) puts the window back where it stood, its title bar on the screen.
#
#   tests/fenster_wm_test.sh PROGRAM [SHOTS_FOLDER]
#
# Exit status 77 (skipped) when Xvfb, openbox or xdotool is missing. SHOTS_FOLDER keeps a picture of
# the screen for each case.
set -euo pipefail
cd "$(dirname "$0")/.."
programm="$(realpath "$1")"
bilder="${2:-}"
for werkzeug in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing: skipped"; exit 77; }
done
# shellcheck source=../tools/fenster_hilfe.sh
source tools/fenster_hilfe.sh
ordner="$(mktemp -d)"
WMPID=""
trap '{ [ -n "$WMPID" ] && kill "$WMPID"; } 2>/dev/null || true; beende_alles; rm -rf "$ordner"' EXIT
export XDG_RUNTIME_DIR="$ordner" XDG_DATA_HOME="$ordner/daten"
XVFB_BILDSCHIRM=1920x1080x24 starte_xvfb
openbox --sm-disable >/dev/null 2>&1 &
WMPID=$!
# openbox owns the screen once it has set _NET_SUPPORTING_WM_CHECK.
for i in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done

# The frame of the main window on the root window: "LEFT TOP RIGHT BOTTOM" (exclusive), or nothing.
rahmen() {
    local x y b h l r o u
    read -r x y b h < <(xwininfo -id "$FENSTER" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { b = $2 } /Height:/ { h = $2 } END { print x, y, b, h }')
    read -r l r o u < <(xprop -id "$FENSTER" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - l)) $((y - o)) $((x + b + r)) $((y + h + u)) $b $h"
}

fehler=0
# Waits until the frame stands still, then checks that it lies on the 1920 x 1080 screen.
pruefe() {
    local name="$1" vorher="" i
    jetzt=""
    for i in $(seq 1 40); do
        sleep 0.25
        jetzt="$(rahmen)"
        [ "$jetzt" = "$vorher" ] && break
        vorher="$jetzt"
    done
    read -r l o r u b h <<<"$jetzt"
    echo "$name: frame $l,$o to $r,$u; client area with menu bar $b x $h"
    [ -n "$bilder" ] && import -window root "$bilder/$name.png" 2>/dev/null || true
    if [ "$l" -lt 0 ] || [ "$o" -lt 0 ] || [ "$r" -gt 1920 ] || [ "$u" -gt 1080 ]; then
        echo "$name: the frame runs off the 1920 x 1080 screen" >&2
        fehler=1
    fi
}

fall() {
    local name="$1"; shift
    starte_quorvel "$programm" "$@"
    pruefe "$name"
    kill "$QPID" && wait "$QPID" 2>/dev/null || true
    QPID=""
}

export XDG_CONFIG_HOME="$ordner/leer"
fall zoom2 --zoom 2
fall zoompassend --zoom passend
export XDG_CONFIG_HOME="$ordner/gespeichert"
mkdir -p "$XDG_CONFIG_HOME/quorvel"
printf '[anzeige]\ngroesse=passend\n' >"$XDG_CONFIG_HOME/quorvel/quorvel.conf"
fall gespeichert

# Full screen and back: the same place as before, title bar on the screen.
export XDG_CONFIG_HOME="$ordner/vollbild"
starte_quorvel "$programm" --zoom 2
pruefe vorher
vorher="$jetzt"
taste F11
sleep 1.5
taste F11
pruefe nachher
if [ "$jetzt" != "$vorher" ]; then
    echo "after full screen the window stands at $jetzt, before at $vorher" >&2
    fehler=1
fi
exit "$fehler"
