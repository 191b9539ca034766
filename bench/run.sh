#!/usr/bin/env bash
# Builds and runs every benchmark (or those named: ./bench/run.sh bench_core ...).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh >/dev/null
names=("$@")
if ((${#names[@]} == 0)); then
  for f in bench/bench_*.cpp; do names+=("$(basename "$f" .cpp)"); done
fi
for n in "${names[@]}"; do
  echo "== $n"
  ./build/bench/"$n" --benchmark_counters_tabular=true
done
