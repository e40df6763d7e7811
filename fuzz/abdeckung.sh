#!/usr/bin/env bash
# Line coverage that the fuzz inputs reach in our own sources, per target, with llvm-cov.
#
#   fuzz/abdeckung.sh [CORPUS_ROOT]
#
# Runs every input of fuzz/corpus/TARGET, fuzz/regression/TARGET and CORPUS_ROOT/TARGET (default:
# the corpus that fuzz/run.sh grew, BUILD/korpus) once through a coverage build of the target,
# without the fuzzing engine, and prints llvm-cov's report for the sources the target exercises.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle="$PWD"
fuzzbau="${QUORVEL_FUZZ_BUILD:-$quelle/build-fuzz}"
bau="$fuzzbau/abdeckung"
korpuswurzel="${1:-$fuzzbau/korpus}"
ziele="${QUORVEL_FUZZ_TARGETS:-profil bild level skript flug}"

cmake -S "$quelle" -B "$bau" -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
    -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null

declare -A quellen=(
    [profil]="level/ganzzahl.cpp level/profil.cpp level/levelleser.cpp"
    [bild]="bild level/datei.cpp"
    [level]="level bild game"
    [skript]="skript replay game level/leveldatei.cpp level/levelleser.cpp"
    [flug]="rekorde skript"
)
for ziel in $ziele; do
    cmake --build "$bau" -j"$(nproc)" --target "fuzz_${ziel}_einzeln" >/dev/null
    rm -rf "$bau/profile/$ziel" && mkdir -p "$bau/profile/$ziel"
    eingaben=("$quelle/fuzz/corpus/$ziel")
    for ordner in "$quelle/fuzz/regression/$ziel" "$korpuswurzel/$ziel"; do
        [ -d "$ordner" ] && eingaben+=("$ordner")
    done
    LLVM_PROFILE_FILE="$bau/profile/$ziel/%p.profraw" QT_LOGGING_RULES="*=false" \
        "$bau/fuzz/fuzz_${ziel}_einzeln" "${eingaben[@]}" 2>&1 | tail -n 1
    llvm-profdata-14 merge -sparse "$bau/profile/$ziel"/*.profraw -o "$bau/profile/$ziel.profdata"
    pfade=()
    for q in ${quellen[$ziel]}; do pfade+=("$quelle/$q"); done
    echo "== $ziel"
    llvm-cov-14 report "$bau/fuzz/fuzz_${ziel}_einzeln" -instr-profile="$bau/profile/$ziel.profdata" "${pfade[@]}"
done
