#!/bin/sh
# Installs what fuzzing needs on top of the build's packages: clang with libFuzzer and llvm-cov.
set -eu
exec "$(dirname "$0")/install-deps.sh" clang-14 libclang-rt-14-dev llvm-14
