#!/usr/bin/env bash
# Time and peak memory of refusing a pack of 1.1 million entries from the command line.
#
#   bench/paket_messen.sh [BUILD]
#
# Writes two packs of 1,100,000 empty entries (some 86 MB): one as Python's zipfile writes it (zip64),
# one whose end record keeps only the low 16 bits of the count, and a pack of one level for the
# baseline; each is installed by BUILD/ui/quorvel --paket-installieren (BUILD defaults to build)
# under /usr/bin/time -v, with its own data folder: the maximum resident set size is the peak
# memory of the whole program.
set -euo pipefail
cd "$(dirname "$0")/.."
bau="$(realpath "${1:-build}")"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT

python3 -W ignore - "$ordner" <<'PY'
import struct, sys, zipfile
ordner = sys.argv[1]
n = 1_100_000
with zipfile.ZipFile(f'{ordner}/zip64.qvpaket', 'w') as z:
    for i in range(n):
        z.writestr(zipfile.ZipInfo('a'), b'')
# The same entries by hand, the end record's count cut to 16 bits as a writer without zip64 would.
lokal = struct.pack('<IHHHHHIIIHH', 0x04034b50, 20, 0, 0, 0, 0, 0, 0, 0, 1, 0) + b'a'
zentral = struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 0x314, 20, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0o100644 << 16, 0)
with open(f'{ordner}/gekappt.qvpaket', 'wb') as f:
    for i in range(n):
        f.write(lokal)
    cd = b''.join(zentral[:42] + struct.pack('<I', i * len(lokal)) + b'a' for i in range(n))
    f.write(cd)
    f.write(struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, n & 0xFFFF, n & 0xFFFF, len(cd), n * len(lokal), 0))
with zipfile.ZipFile(f'{ordner}/eins.qvpaket', 'w') as z:
    z.writestr('paket.ini', '[Paket]\nFormat=1\nKennung=eins\nAnzahl=1\n[Level1]\nDatei=eins.qv\n')
    z.writestr('eins.qv', '[2]\nLeft=100\n')
PY

for paket in eins zip64 gekappt; do
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$ordner/daten-$paket" /usr/bin/time -v \
        "$bau/ui/quorvel" --paket-installieren "$ordner/$paket.qvpaket" > "$ordner/aus.txt" 2> "$ordner/zeit.txt" || true
    awk -v p="$paket" -v bytes="$(stat -c %s "$ordner/$paket.qvpaket")" -F': ' '
        /^quorvel:|installed into/ { sub(/^.*(not installed|installed into)/, "&"); text = $0 }
        /Maximum resident set size/ { kb = $2 }
        /Elapsed \(wall clock\)/ { wand = $2 }
        END { printf "%s (%.1f MB): peak memory %.1f MB, wall time %s; %s\n", p, bytes / 1048576, kb / 1024, wand, text }' \
        "$ordner/aus.txt" "$ordner/zeit.txt"
done
