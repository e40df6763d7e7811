# Helpers for driving the desktop game under Xvfb with xdotool; sourced by tools/stress.sh and bench/fenster_messen.sh.
# Sets XPID (the X server), QPID (the game) and FENSTER (the main window's id).

# Starts Xvfb on the first free display from :90 on and points DISPLAY at it.
starte_xvfb() {
    local n
    for n in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XPID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 200); do
        [ -e "/tmp/.X11-unix/X$n" ] && return 0
        sleep 0.05
    done
    echo "Xvfb did not start on :$n" >&2
    return 1
}

# Waits until a visible window's name matches the pattern (xdotool's regular expression);
# prints its id. $2: seconds to wait at most (default 10).
warte_auf_fenster() {
    local bis=$(( $(date +%s%N) + ${2:-10} * 1000000000 )) w
    while [ "$(date +%s%N)" -lt "$bis" ]; do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.01
    done
    return 1
}

# Starts the game ($1: the program) without sound card and waits for its main window.
starte_quorvel() {
    QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1 &
    QPID=$!
    FENSTER=$(warte_auf_fenster '^Quorvel  1\.0$' 30) || { echo "the main window did not appear" >&2; return 1; }
}

# "Level laden" (Ctrl+L) and the level's absolute path typed into the file dialog; fails when
# the menu item is disabled and no dialog opens. A window just shown may miss the first key,
# so the shortcut is given up to three times.
lade_level() {
    local dialog="" versuch
    for versuch in 1 2 3; do
        xdotool windowfocus --sync "$FENSTER" 2>/dev/null || true
        xdotool key ctrl+l
        dialog=$(warte_auf_fenster '^Öffnen$' 2) && break
    done
    [ -n "$dialog" ] || return 1
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool type --delay 2 "$1"
    xdotool key Return
    local i
    for i in $(seq 1 300); do
        xdotool search --onlyvisible --name '^Öffnen$' >/dev/null 2>&1 || return 0
        sleep 0.01
    done
    return 1
}

# A menu shortcut or key sent to the main window.
taste() {
    xdotool windowfocus "$FENSTER" 2>/dev/null || true
    xdotool key "$@"
}

# CPU seconds (user + system) that a process has used so far.
cpu_sekunden() {
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f\n", ($14 + $15) / hz }' "/proc/$1/stat"
}

# Ends the game and the X server; safe under set -e (a killed process's status is not an error).
beende_alles() {
    if [ -n "${QPID:-}" ]; then
        kill "$QPID" 2>/dev/null || true
        wait "$QPID" 2>/dev/null || true
    fi
    if [ -n "${XPID:-}" ]; then
        kill "$XPID" 2>/dev/null || true
        wait "$XPID" 2>/dev/null || true
    fi
    QPID=""
    XPID=""
}
