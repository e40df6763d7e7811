#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for SECONDS (default 60), one after another.
#
#   fuzz/run.sh [SECONDS]
#
# Needs clang-14 and libclang-rt-14-dev (tools/install-fuzz-deps.sh). The build goes to
# $QUORVEL_FUZZ_BUILD (default: build-fuzz beside this folder's parent). Each target starts from
# fuzz/corpus/TARGET and fuzz/regression/TARGET; what it finds new goes to BUILD/korpus/TARGET,
# and a crash, hang, leak or broken invariant to BUILD/funde/TARGET/ (replay one with
# BUILD/fuzz/fuzz_TARGET FILE). QUORVEL_FUZZ_TARGETS="profil bild" picks targets.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle="$PWD"
sekunden="${1:-60}"
bau="${QUORVEL_FUZZ_BUILD:-$quelle/build-fuzz}"
ziele="${QUORVEL_FUZZ_TARGETS:-profil bild level skript flug paket}"

# The "fuzz" preset of CMakePresets.json: assertions stay on (no NDEBUG), so that our own
# preconditions are checked while fuzzing too.
cmake --preset fuzz -S "$quelle" -B "$bau" >/dev/null
for ziel in $ziele; do
    cmake --build "$bau" -j"$(nproc)" --target "fuzz_$ziel"
done

# Inputs larger than this teach nothing more about each target.
declare -A max_laenge=([profil]=4096 [bild]=65536 [level]=65536 [skript]=32768 [flug]=32768 [paket]=65536)
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for ziel in $ziele; do
    korpus="$bau/korpus/$ziel"
    funde="$bau/funde/$ziel"
    mkdir -p "$korpus" "$funde"
    saat=("$quelle/fuzz/corpus/$ziel")
    [ -d "$quelle/fuzz/regression/$ziel" ] && saat+=("$quelle/fuzz/regression/$ziel")
    woerter=()
    [ -f "$quelle/fuzz/$ziel.dict" ] && woerter=(-dict="$quelle/fuzz/$ziel.dict")
    echo "== fuzz_$ziel for $sekunden s"
    if ! "$bau/fuzz/fuzz_$ziel" "$korpus" "${saat[@]}" "${woerter[@]}" \
        -max_total_time="$sekunden" -max_len="${max_laenge[$ziel]}" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$funde/" -print_final_stats=1; then
        echo "fuzz_$ziel found a fault: see $funde/"
        status=1
    fi
done
exit $status
