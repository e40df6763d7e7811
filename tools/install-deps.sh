#!/bin/sh
# Installs the Debian packages that building, playing and testing Quorvel need, only those missing.
set -eu

# Further packages may be named as arguments (tools/install-fuzz-deps.sh names its own).
# qt6-tools-dev, qt6-l10n-tools and linguist-qt6: lupdate and lrelease for the English translation;
# libsdl2-dev: gamepads through SDL's game controller API; libarchive-dev: level packs (zip archives) written; zlib1g-dev: read;
# xvfb, openbox, xdotool, x11-utils: the window under a real window manager (tests/fenster_wm_test.sh).
pakete="cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-translations-l10n fonts-liberation
libjpeg62-turbo-dev libgtest-dev libbenchmark-dev qt6-tools-dev qt6-l10n-tools linguist-qt6 libsdl2-dev libarchive-dev zlib1g-dev
xvfb openbox xdotool x11-utils $*"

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
