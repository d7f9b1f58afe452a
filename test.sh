#!/usr/bin/env bash
# Sets up a fresh machine, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
jobs=$(nproc)
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DHC_SANITIZE=ON -DHC_BENCH=OFF >/dev/null
cmake --build build-test -j"$jobs"
# Headless: offscreen video, silent audio, and no shader cache on disk (its
# writer thread also upsets the leak checker at exit).
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true
cd build-test
ctest --output-on-failure -j"$jobs" "$@"
