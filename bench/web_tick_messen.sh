#!/usr/bin/env bash
# The game tick natively and as WebAssembly (node, with the browser's in-memory file system), timed by the
# CPU time of the whole process (user + system) so that a machine shared with other work doesn't distort it:
# each size runs TICKS ticks and once none, and the difference is divided by TICKS. Median of three.
#   bench/web_tick_messen.sh [BUILD [WEB_BUILD]]      (default build and build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
nativ="${1:-build}/bench/quorvel-tickmessung"
web="${2:-build-web}/quorvel-tickmessung.js"
for p in "$nativ" "$web"; do
    [ -e "$p" ] || { echo "missing: $p (build both: cmake --build --preset normal, cmake --build --preset web)" >&2; exit 2; }
done

# CPU seconds of one run of the command.
cpu() {
    local t
    t=$( { TIMEFORMAT='%U %S'; time "$@" > /dev/null; } 2>&1 )
    awk '{ print $1 + $2 }' <<< "$t"
}
# Microseconds per tick of the program (the command's words) on N obstacles over T ticks, median of three.
je_tick() {
    local n="$1" t="$2"; shift 2
    for _ in 1 2 3; do
        awk -v a="$(cpu "$@" "$n" "$t")" -v b="$(cpu "$@" "$n" 0)" -v t="$t" 'BEGIN { printf "%.3f\n", (a - b) * 1e6 / t }'
    done | sort -n | sed -n 2p
}

echo "| obstacles | native us/tick | WebAssembly us/tick | ratio |"
echo "|---|---|---|---|"
for paar in "10 400000" "1000 200000" "100000 3000"; do
    set -- $paar
    a=$(je_tick "$1" "$2" "$nativ")
    b=$(je_tick "$1" "$2" node "$web")
    awk -v n="$1" -v a="$a" -v b="$b" 'BEGIN { printf "| %d | %.2f | %.2f | %.2f |\n", n, a, b, b / a }'
done
