#!/bin/sh
# Checks the Debian package as a distribution would: two builds from this commit in two build folders
# are byte for byte the same, and lintian, appstreamcli, desktop-file-validate and reuse find nothing.
# The packages stay in build-paket-1/ and build-paket-2/. With --einmal (CI) it builds once and skips
# the comparison. Needs tools/install-package-deps.sh.
set -eu
cd "$(dirname "$0")/.."
einmal=false
case "${1:-}" in
    --einmal) einmal=true ;;
    "") ;;
    *) echo "usage: $0 [--einmal]" >&2; exit 2 ;;
esac
rm -rf build-paket-1 build-paket-2
tools/paket-bauen.sh build-paket-1
if ! $einmal; then
    tools/paket-bauen.sh build-paket-2
    erstes=$(cd build-paket-1 && sha256sum quorvel_*.deb)
    zweites=$(cd build-paket-2 && sha256sum quorvel_*.deb)
    echo "build-paket-1: $erstes"
    echo "build-paket-2: $zweites"
    if [ "$erstes" != "$zweites" ]; then
        echo "paket-pruefen: the two builds differ; compare them with diffoscope (package diffoscope)" >&2
        exit 1
    fi
fi

als_root=""
[ "$(id -u)" -eq 0 ] && als_root="--allow-root"
lintian $als_root --fail-on error,warning --display-info build-paket-1/quorvel_*.deb
baum=build-paket-1/deb-baum/debian/quorvel
appstreamcli validate-tree --pedantic --no-net "$baum"
desktop-file-validate "$baum"/usr/share/applications/*.desktop
reuse lint
if $einmal; then
    echo "paket-pruefen: the package is clean (built once, not compared)"
else
    echo "paket-pruefen: the package is reproducible and clean"
fi
