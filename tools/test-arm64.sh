#!/usr/bin/env bash
# Builds the rules core, the level reader, the replay runner and their tests for arm64 (Debian's
# cross compiler and multiarch packages) and runs them under qemu-user: the shipped levels' winning
# scripts must win there and print byte for byte what they print on x86-64. Installs what is
# missing (as root or with sudo). Usage: tools/test-arm64.sh [BUILD_FOLDER]   (default build-arm64)
# Its last line is CTest's summary; its exit status is not 0 when anything failed.
set -euo pipefail
cd "$(dirname "$0")/.."
ordner="${1:-build-arm64}"

als_root=""
[ "$(id -u)" -ne 0 ] && als_root="sudo"
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "Adding the architecture arm64 to dpkg"
    $als_root dpkg --add-architecture arm64
fi
tools/install-deps.sh g++-aarch64-linux-gnu qemu-user libgtest-dev:arm64

cmake -S . -B "$ordner" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" -DQUORVEL_NUR_KERN=ON
cmake --build "$ordner" -j"$(nproc)"

# CTest's summary ("100% tests passed, ...") is held back and printed as the very last line.
ctest --test-dir "$ordner" --output-on-failure -j"$(nproc)" 2>&1 |
    awk '/^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+/ { summe = $0; next }
         { print; fflush() }
         END { if (summe != "") print summe; else print "CTest printed no summary" }'
exit "${PIPESTATUS[0]}"
