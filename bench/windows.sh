#!/usr/bin/env bash
# The same benchmarks built for Linux and for Windows, run one after the other on this machine
# (the Windows build under Wine), and the ratio of their times: what a player on Windows loses.
#   bench/windows.sh [FILTER]   (default: the full 50-number "4 (n-1)" reduction and the
#                                guarantees of 10,000 bets over every draw)
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
filtro=${1:-'Completo50|BM_GarantiasRapido/10000'}
./scripts/setup.sh >/dev/null
cmake --build build --target bench_reduccion bench_garantias >/dev/null

dir=$raiz/${WINDOWS_BUILD_DIR:-build-windows}
./scripts/windows-prefijo.sh --benchmark
prefijo=$dir/prefijo
lanzador=()
command -v ccache >/dev/null && lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir/bench" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$raiz/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DORBIMALLA_PREFIJO_WINDOWS="$prefijo" -DORBIMALLA_GUI=OFF \
  -DORBIMALLA_TESTS=OFF -DORBIMALLA_BENCH=ON "${lanzador[@]}" >/dev/null
cmake --build "$dir/bench" --parallel "$(nproc)" --target bench_reduccion bench_garantias >/dev/null

export WINEPREFIX=$dir/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[[ -d $WINEPREFIX ]] || wineboot --init >/dev/null 2>&1
echo "load before: $(uptime)"
declare -A linux=() windows=()
for b in bench_reduccion bench_garantias; do
  for plataforma in linux windows; do
    if [[ $plataforma == linux ]]; then
      salida=$(build/bench/$b --benchmark_filter="$filtro" --benchmark_format=csv 2>/dev/null)
    else
      salida=$(cd "$dir" && wine "$dir/bench/bench/$b.exe" --benchmark_filter="$filtro" --benchmark_format=csv 2>/dev/null)
    fi
    # name,iterations,real_time,cpu_time,time_unit,...
    while IFS=, read -r nombre _ real _ unidad _; do
      nombre=${nombre//\"/}
      [[ $nombre == name || -z $nombre || -z $real ]] && continue
      if [[ $plataforma == linux ]]; then linux[$nombre]="$real $unidad"; else windows[$nombre]="$real $unidad"; fi
    done < <(tr -d '\r' <<<"$salida" | grep -E '^"')
  done
done
echo "load after: $(uptime)"
printf '%-40s %16s %16s %8s\n' benchmark Linux "Windows (Wine)" ratio
for n in "${!linux[@]}"; do
  read -r l u <<<"${linux[$n]}"; read -r w _ <<<"${windows[$n]:-0 x}"
  printf '%-40s %13.3f %s %13.3f %s %8.2f\n' "$n" "$l" "$u" "$w" "$u" "$(awk -v a="$w" -v b="$l" 'BEGIN{print a/b}')"
done
