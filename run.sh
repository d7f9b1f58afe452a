#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and its asset pack, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHC_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/handclinic "$@"
