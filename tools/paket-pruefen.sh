#!/bin/sh
# Checks the Debian package as a distribution would: two builds from this commit in two build folders
# are byte for byte the same, and lintian, appstreamcli, desktop-file-validate and reuse find nothing.
# The packages stay in build-paket-1/ and build-paket-2/. Needs tools/install-package-deps.sh.
set -eu
cd "$(dirname "$0")/.."
rm -rf build-paket-1 build-paket-2
tools/paket-bauen.sh build-paket-1
tools/paket-bauen.sh build-paket-2

erstes=$(cd build-paket-1 && sha256sum quorvel_*.deb)
zweites=$(cd build-paket-2 && sha256sum quorvel_*.deb)
echo "build-paket-1: $erstes"
echo "build-paket-2: $zweites"
if [ "$erstes" != "$zweites" ]; then
    echo "paket-pruefen: the two builds differ; compare them with diffoscope (package diffoscope)" >&2
    exit 1
fi

als_root=""
[ "$(id -u)" -eq 0 ] && als_root="--allow-root"
lintian $als_root --fail-on error,warning --display-info build-paket-1/quorvel_*.deb
baum=build-paket-1/paket/debian/quorvel
appstreamcli validate-tree --pedantic --no-net "$baum"
desktop-file-validate "$baum"/usr/share/applications/*.desktop
reuse lint
echo "paket-pruefen: the package is reproducible and clean"
