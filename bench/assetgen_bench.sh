#!/usr/bin/env bash
# Times the asset pack: a full make on 8 workers into an empty folder, a second run with
# nothing changed, and a no-change build of the 'assets' target.
#   bench/assetgen_bench.sh [build-dir]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -d "$build" ] || cmake -S . -B "$build" -DHC_BENCH=OFF >/dev/null
cmake --build "$build" --target assetgen -j"$(nproc)" >/dev/null
gen="$build/tools/assetgen/assetgen"
pack=$(mktemp -d)
trap 'rm -rf "$pack"' EXIT

seconds() { local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null; t1=$(date +%s.%N); echo "$t1 - $t0" | bc; }

full=$(seconds "$gen" --manifest assets/manifest --out "$pack" --jobs 8)
again=$(seconds "$gen" --manifest assets/manifest --out "$pack" --jobs 8)
cmake --build "$build" --target assets >/dev/null
target=$(seconds cmake --build "$build" --target assets)
files=$(find "$pack" -maxdepth 1 -type f | wc -l)

printf 'asset pack: %d files\n' "$files"
printf '  full make, 8 workers:       %6.2f s  (limit 60 s)\n' "$full"
printf '  generator, nothing changed: %6.2f s  (limit 1 s)\n' "$again"
printf '  build of target "assets", nothing changed: %6.2f s  (limit 1 s)\n' "$target"
