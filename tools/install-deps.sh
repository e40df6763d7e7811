#!/bin/sh
# Installs the Debian packages that building, playing and testing Quorvel need, only those missing.
set -eu

# Further packages may be named as arguments (tools/install-fuzz-deps.sh names its own).
pakete="cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-translations-l10n fonts-liberation
libjpeg62-turbo-dev libgtest-dev libbenchmark-dev $*"

fehlend=""
for paket in $pakete; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
        fehlend="$fehlend $paket"
    fi
done
[ -z "$fehlend" ] && exit 0

als_root=""
[ "$(id -u)" -ne 0 ] && als_root="sudo"
echo "Installing:$fehlend"
$als_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive $als_root apt-get install -y -qq --no-install-recommends $fehlend
