# Helpers for driving the desktop game under Xvfb with xdotool; sourced by tools/stress.sh and bench/fenster_messen.sh.
# Sets XPID (the X server), QPID (the game) and FENSTER (the main window's id).

# Starts Xvfb on a display it finds free itself and points DISPLAY at it once it takes
# connections; its screen is $XVFB_BILDSCHIRM (default 1280x1024x24). Xvfb picks the number
# (-displayfd), so that scripts running at the same time never share or steal a display.
starte_xvfb() {
    local nummer i
    nummer="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "${XVFB_BILDSCHIRM:-1280x1024x24}" -nolisten tcp 3>"$nummer" >/dev/null 2>&1 &
    XPID=$!
    for i in $(seq 1 200); do
        if [ -s "$nummer" ]; then
            DISPLAY=":$(head -n 1 "$nummer")"
            export DISPLAY
            rm -f "$nummer"
            return 0
        fi
        kill -0 "$XPID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$nummer"
    echo "Xvfb did not start" >&2
    return 1
}

# Waits until a visible window's name matches the pattern (xdotool's regular expression);
# prints its id. $2: seconds to wait at most (default 10); $3: a process whose end ends the wait.
warte_auf_fenster() {
    local bis=$(( $(date +%s%N) + ${2:-10} * 1000000000 )) w
    while [ "$(date +%s%N)" -lt "$bis" ]; do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        [ -n "${3:-}" ] && ! kill -0 "$3" 2>/dev/null && return 1
        sleep 0.01
    done
    return 1
}

# Starts the game ($1: the program, then its arguments) without sound card and waits for its
# main window. A busy X server now and then turns a new client away ("could not connect to
# display"), whatever the client: a program that ends before its window shows is started again,
# up to three times.
starte_quorvel() {
    local versuch
    for versuch in 1 2 3; do
        QT_QPA_PLATFORM=xcb "$@" >/dev/null 2>&1 &
        QPID=$!
        FENSTER=$(warte_auf_fenster '^Quorvel  1\.0$' 30 "$QPID") && return 0
        kill "$QPID" 2>/dev/null || true
        wait "$QPID" 2>/dev/null || true
    done
    echo "the main window did not appear" >&2
    return 1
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
