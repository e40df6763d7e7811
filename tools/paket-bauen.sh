#!/bin/sh
# Builds Quorvel's Debian package, byte for byte the same from the same commit: tools/paket-bauen.sh BUILD_FOLDER
#
# Configures BUILD_FOLDER with dpkg-buildflags' hardened flags, builds the programs, installs them
# into BUILD_FOLDER/deb-baum/debian/quorvel (not paket/: that is the level packs library's build
# folder), adds the Debian files (copyright, changelog.gz, compressed manual pages, control with the
# dependencies dpkg-shlibdeps computes, md5sums) and writes
# BUILD_FOLDER/quorvel_VERSION_ARCH.deb. Every date in it is SOURCE_DATE_EPOCH: the last commit's
# (else the changelog's newest entry), unless set. Needs dpkg-dev (tools/install-package-deps.sh).
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_FOLDER" >&2
    exit 2
fi
quelle=$(cd "$(dirname "$0")/.." && pwd -P)
mkdir -p "$1"
bau=$(cd "$1" && pwd -P)
if [ "$bau" = "$quelle" ]; then
    echo "$0: the build folder must not be the source folder" >&2
    exit 2
fi

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$quelle" log -1 --format=%ct 2>/dev/null) ||
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$quelle/dist/debian/changelog" -STimestamp)
fi
export SOURCE_DATE_EPOCH
export LC_ALL=C.UTF-8 TZ=UTC
umask 022

# Debian's build flags with all hardening. dpkg-buildflags maps the current folder (the source tree)
# to "."; the build folder is mapped too, after it, so that it wins where it lies inside the source
# tree: no path of this machine stays in the programs or their debugging data.
cd "$quelle"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
pfade="-ffile-prefix-map=$bau=."
cmake -S "$quelle" -B "$bau" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF \
    -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags $pfade" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags $pfade" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$bau" -j"$(nproc)" --target quorvel quorvel-klaenge quorvel-replay quorvel-editor quorvel-autopilot

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
changelog_version=$(dpkg-parsechangelog -l "$quelle/dist/debian/changelog" -SVersion)
if [ "$version" != "$changelog_version" ]; then
    echo "$0: the project is version $version, dist/debian/changelog's newest entry $changelog_version" >&2
    exit 1
fi
arch=$(dpkg-architecture -qDEB_HOST_ARCH)

# The installed tree.
paket="$bau/deb-baum"
stufe="$paket/debian/quorvel"
rm -rf "$paket"
DESTDIR="$stufe" cmake --install "$bau" >/dev/null
for programm in "$stufe"/usr/games/* "$stufe"/usr/lib/quorvel/*.so; do
    strip --remove-section=.comment --remove-section=.note --strip-unneeded "$programm"
done
gzip -9n "$stufe"/usr/share/man/man6/*.6
doc="$stufe/usr/share/doc/quorvel"
mkdir -p "$doc"
cp "$quelle/dist/debian/copyright" "$doc/copyright"
gzip -9n -c "$quelle/dist/debian/changelog" >"$doc/changelog.gz"
find "$stufe" -type d -exec chmod 0755 {} +
find "$stufe" -type f -exec chmod 0644 {} +
chmod 0755 "$stufe"/usr/games/*

# The control file: dependencies from the programs' libraries, Installed-Size from the tree.
mkdir -p "$paket/debian" "$stufe/DEBIAN"
cp "$quelle/dist/debian/control" "$quelle/dist/debian/changelog" "$paket/debian/"
(
    cd "$paket"
    dpkg-shlibdeps -Tdebian/substvars debian/quorvel/usr/games/* debian/quorvel/usr/lib/quorvel/*.so
    dpkg-gencontrol -pquorvel -v"$version" -Pdebian/quorvel -Tdebian/substvars -fdebian/files
)
(cd "$stufe" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$stufe/DEBIAN/md5sums"
chmod 0644 "$stufe/DEBIAN/control" "$stufe/DEBIAN/md5sums"

find "$stufe" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
deb="$bau/quorvel_${version}_${arch}.deb"
rm -f "$bau"/quorvel_*.deb
dpkg-deb --root-owner-group --threads-max=1 -Zxz --build "$stufe" "$deb"
sha256sum "$deb"
