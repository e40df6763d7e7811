#!/usr/bin/env bash
# The window's size under Xvfb: "quorvel" on a fresh account opens at 750 x 541 plus the menu bar,
# "quorvel --zoom N" at N times that, every pixel of its client area an N x N block of the 1x picture.
#
#   tools/zoom-pruefen.sh [PROGRAM] [N]
#
# PROGRAM defaults to build/ui/quorvel, N to 2. Needs Xvfb, xdotool, xwininfo (x11-utils) and
# ImageMagick. The settings are read from an empty folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
programm="$(realpath "${1:-build/ui/quorvel}")"
n="${2:-2}"
# shellcheck source=fenster_hilfe.sh
source tools/fenster_hilfe.sh
ordner="$(mktemp -d)"
trap 'beende_alles; rm -rf "$ordner"' EXIT
export XDG_RUNTIME_DIR="$ordner" XDG_CONFIG_HOME="$ordner/config"
XVFB_BILDSCHIRM=3840x2160x24 starte_xvfb

# Each window's inner size and a shot of it, once it has painted.
schiesse() {
    local name="$1"; shift
    starte_quorvel "$programm" "$@"
    sleep 2
    xwininfo -id "$FENSTER" | awk '/Width:/ { b = $2 } /Height:/ { h = $2 } END { print b, h }' >"$ordner/$name.groesse"
    import -window "$FENSTER" "$ordner/$name.png"
    kill "$QPID" && wait "$QPID" 2>/dev/null || true
}
schiesse eins
schiesse gross --zoom "$n"

read -r b1 h1 <"$ordner/eins.groesse"
read -r bn hn <"$ordner/gross.groesse"
leiste=$((h1 - 541))
echo "quorvel: ${b1} x ${h1} (client area 750 x 541, menu bar $leiste)"
echo "quorvel --zoom $n: ${bn} x ${hn} (client area $((bn)) x $((hn - leiste)))"
fehler=0
[ "$b1" -eq 750 ] || { echo "1x: the window is $b1 wide, not 750" >&2; fehler=1; }
[ "$bn" -eq $((750 * n)) ] && [ "$((hn - leiste))" -eq $((541 * n)) ] ||
    { echo "${n}x: the client area is not $((750 * n)) x $((541 * n))" >&2; fehler=1; }

# The client area at N x against the 1x one enlarged without smoothing: no pixel may differ.
convert "$ordner/eins.png" -crop "750x541+0+$leiste" +repage -sample "$((100 * n))%" "$ordner/soll.png"
convert "$ordner/gross.png" -crop "$((750 * n))x$((541 * n))+0+$leiste" +repage "$ordner/ist.png"
anders=$(compare -metric AE "$ordner/soll.png" "$ordner/ist.png" null: 2>&1 || true)
echo "pixels of the ${n}x client area that are not ${n} x ${n} blocks of the 1x one: $anders"
[ "$anders" = "0" ] || fehler=1
exit "$fehler"
