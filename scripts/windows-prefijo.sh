#!/usr/bin/env bash
# Makes the Windows prefix the cross builds link against (build-windows/prefijo): GoogleTest from
# the sources of Debian's libgtest-dev, pugixml from its Debian source package (static, built once
# each), and the header-only CLI11 and nlohmann-json. Installs the Windows package list first.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
PAQUETES=scripts/packages-windows.txt ./scripts/setup.sh --solo-paquetes

dir=$raiz/${WINDOWS_BUILD_DIR:-build-windows}
prefijo=$dir/prefijo
mkdir -p "$dir"
comun=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$raiz/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release
       -DORBIMALLA_PREFIJO_WINDOWS="$prefijo" -DCMAKE_INSTALL_PREFIX="$prefijo")
command -v ccache >/dev/null && comun+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

if [[ ! -f $prefijo/lib/cmake/GTest/GTestConfig.cmake ]]; then
  echo "== GoogleTest for Windows"
  cmake -S /usr/src/googletest -B "$dir/googletest" "${comun[@]}" >/dev/null
  cmake --build "$dir/googletest" --parallel "$(nproc)" >/dev/null
  cmake --install "$dir/googletest" >/dev/null
fi

if [[ ! -f $prefijo/lib/cmake/pugixml/pugixml-config.cmake ]]; then
  echo "== pugixml for Windows"
  fuente_pugixml=$(scripts/fuente-debian.sh "$dir" libpugixml-dev)
  cmake -S "$fuente_pugixml" -B "$dir/pugixml" "${comun[@]}" -DBUILD_SHARED_LIBS=OFF \
    -DPUGIXML_BUILD_TESTS=OFF >/dev/null
  cmake --build "$dir/pugixml" --parallel "$(nproc)" >/dev/null
  cmake --install "$dir/pugixml" >/dev/null
fi

if [[ ${1:-} == --benchmark && ! -f $prefijo/lib/cmake/benchmark/benchmarkConfig.cmake ]]; then
  echo "== Google Benchmark for Windows"
  fuente_benchmark=$(scripts/fuente-debian.sh "$dir" libbenchmark-dev)
  cmake -S "$fuente_benchmark" -B "$dir/benchmark" "${comun[@]}" -DBUILD_SHARED_LIBS=OFF \
    -DGIT_VERSION="$(dpkg-query -W -f='${Version}' libbenchmark-dev | sed 's/-.*//')" -DBENCHMARK_ENABLE_TESTING=OFF \
    -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF -DHAVE_STD_REGEX=1 -DHAVE_STEADY_CLOCK=1 >/dev/null
  cmake --build "$dir/benchmark" --parallel "$(nproc)" >/dev/null
  cmake --install "$dir/benchmark" >/dev/null
fi

# Their CMake files find the headers next to themselves, so a copy in the prefix points at the
# prefix, never at the host's /usr/include.
for paquete in CLI11:CLI nlohmann_json:nlohmann; do
  mkdir -p "$prefijo/share/cmake" "$prefijo/include"
  cp -r "/usr/share/cmake/${paquete%%:*}" "$prefijo/share/cmake/"
  ln -sfn "/usr/include/${paquete##*:}" "$prefijo/include/${paquete##*:}"
done
