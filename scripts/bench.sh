#!/usr/bin/env bash
# Runs the benchmarks in an optimised native build without sanitizers and prints their reports.
set -euo pipefail
. "$(dirname "$0")/common.sh"
"$Root/scripts/deps.sh"
Bench=$Root/build/bench
cmake -S "$Root" -B "$Bench" -DCMAKE_BUILD_TYPE=Release -DKORRIN_SANITIZE=none >/dev/null
cmake --build "$Bench" -j "$Jobs"
for B in "$Bench"/tests/bench/*_bench; do
  [ -x "$B" ] && "$B" "$@"
done
