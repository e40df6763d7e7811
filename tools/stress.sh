#!/usr/bin/env bash
# Stress run of the desktop game under Xvfb: random arrow keys and menu shortcuts, memory sampled throughout.
#
#   tools/stress.sh [SECONDS] [LEVEL.qv]
#
# Plays for SECONDS (default 600) on LEVEL (default examples/beispiel.qv): arrow keys held down
# and let go at random, now and then Pause (Ctrl+P) and Fortsetzen (Ctrl+F); a lost or won game
# is closed and the level loaded and started again. Every 10 seconds the game's resident memory
# (VmRSS and its anonymous part from /proc), threads and open files are written as CSV to
# $QUORVEL_STRESS_CSV (default stress.csv in the current folder). At the end the first sample
# after a one-minute warm-up (in a shorter run the first sample) is compared with the last: the
# run fails (exit 1) when resident memory grew by more than 2 MB or threads or open files grew.
# QUORVEL names the program (default build/ui/quorvel). Needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-600}"
level="$(realpath "${2:-examples/beispiel.qv}")"
programm="$(realpath "${QUORVEL:-build/ui/quorvel}")"
csv="$(realpath -m "${QUORVEL_STRESS_CSV:-stress.csv}")"
# shellcheck source=fenster_hilfe.sh
source tools/fenster_hilfe.sh
ordner="$(mktemp -d)"
trap 'beende_alles; rm -rf "$ordner"' EXIT
export XDG_RUNTIME_DIR="$ordner"
# The games it plays are recorded: into the temporary folder, never the player's records.
export XDG_DATA_HOME="$ordner/daten"

starte_xvfb
starte_quorvel "$programm"
lade_level "$level" || { echo "the level did not load" >&2; exit 1; }
taste ctrl+s

beginn=$(date +%s)
echo "seconds,rss_kb,rss_anon_kb,threads,open_files,games,pauses" > "$csv"
spiele=1
pausen=0
probe() {
    local rss anon threads
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$QPID/status")
    anon=$(awk '/^RssAnon:/ {print $2}' "/proc/$QPID/status")
    threads=$(awk '/^Threads:/ {print $2}' "/proc/$QPID/status")
    echo "$(( $(date +%s) - beginn )),$rss,$anon,$threads,$(ls "/proc/$QPID/fd" | wc -l),$spiele,$pausen" >> "$csv"
}
probe
naechste_probe=$(( beginn + 10 ))
naechste_pause=$(( beginn + 10 + RANDOM % 20 ))

while [ "$(date +%s)" -lt $(( beginn + sekunden )) ]; do
    kill -0 "$QPID" 2>/dev/null || { echo "the game has ended by itself" >&2; exit 1; }

    # "Verloren!" or the win window (both titled like the program): close it, then play again.
    if box=$(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null | head -n 1) && [ -n "$box" ]; then
        xdotool windowfocus --sync "$box" 2>/dev/null || true
        xdotool key Return
        sleep 0.3
        if xdotool search --onlyvisible --name '^Quorvel$' >/dev/null 2>&1; then
            xdotool mousemove --window "$box" 20 20 click 1 2>/dev/null || true
            sleep 0.3
        fi
        if lade_level "$level"; then
            taste ctrl+s
            spiele=$(( spiele + 1 ))
        fi
        continue
    fi

    # Some of the arrow keys held for a while, then let go.
    tasten=()
    for t in Left Right Up; do
        [ $(( RANDOM % 2 )) -eq 1 ] && tasten+=("$t")
    done
    if [ ${#tasten[@]} -gt 0 ]; then
        xdotool windowfocus "$FENSTER" 2>/dev/null || true
        xdotool keydown "${tasten[@]}"
        sleep "0.$(( 5 + RANDOM % 45 ))"
        xdotool keyup "${tasten[@]}"
    else
        sleep "0.$(( 5 + RANDOM % 20 ))"
    fi

    jetzt=$(date +%s)
    if [ "$jetzt" -ge "$naechste_pause" ]; then
        taste ctrl+p
        sleep "$(( 1 + RANDOM % 3 ))"
        taste ctrl+f
        pausen=$(( pausen + 1 ))
        naechste_pause=$(( jetzt + 10 + RANDOM % 20 ))
    fi
    if [ "$jetzt" -ge "$naechste_probe" ]; then
        probe
        naechste_probe=$(( naechste_probe + 10 ))
    fi
done
probe

# The first sample after the warm-up against the last, and the highest in between.
awk -F, 'NR == 2 { rss0 = $2; anon0 = $3; thr0 = $4; fd0 = $5; von = $1 }
         NR > 2 && $1 >= 60 && !erste { erste = 1; rss0 = $2; anon0 = $3; thr0 = $4; fd0 = $5; von = $1 }
         NR > 1 { rss = $2; anon = $3; thr = $4; fd = $5; if ($2 > hoechst) hoechst = $2; spiele = $6; pausen = $7; zeit = $1 }
         END {
             printf "after %d s: %d games, %d pauses\n", zeit, spiele, pausen
             printf "resident memory: %d kB at %d s, %d kB at the end (%+d kB), at most %d kB\n", rss0, von, rss, rss - rss0, hoechst
             printf "anonymous memory: %d kB at %d s, %d kB at the end (%+d kB)\n", anon0, von, anon, anon - anon0
             printf "threads: %d -> %d, open files: %d -> %d\n", thr0, thr, fd0, fd
             gewachsen = (rss - rss0 > 2048) || thr > thr0 || fd > fd0
             print (gewachsen ? "GROWN" : "nothing grew")
             exit gewachsen
         }' "$csv"
