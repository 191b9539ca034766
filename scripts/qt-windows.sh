#!/usr/bin/env bash
# Builds Qt 6 for 64-bit Windows (MinGW-w64, POSIX threads) from Debian's own source packages of
# the Qt version the system has, into a cache outside the clone; prints the prefix on its last line.
# The host tools (moc, rcc, uic...) are Debian's, so host and target must be the same version.
# Only what the desktop program links: qtbase (Core, Gui, Widgets, Network over Schannel,
# PrintSupport, OpenGL, Test): the program draws its charts and icons itself, so neither Qt Svg nor
# Qt Charts is needed. It takes about an hour on an idle two-core machine the first time;
# afterwards, while the Qt version, the toolchain and the options below stay the same, it only
# prints the prefix.
#   scripts/qt-windows.sh [--prefijo]   (--prefijo: print the prefix it would use, build nothing)
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD

version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) \
  || { echo "qt6-base-dev is not installed: ./scripts/setup.sh --solo-paquetes" >&2; exit 1; }
version=${version#*:}; version=${version%%+*}; version=${version%%-*}
# Debian's +dfsg source lacks src/3rdparty/wintab and sqlite: no tablet events, no SQL.
# Schannel is the TLS backend (no OpenSSL to ship); OpenGL stays, loaded dynamically as Qt does on
# Windows.
opciones_base=(-DCMAKE_BUILD_TYPE=Release -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=OFF
  -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_fontconfig=OFF -DFEATURE_zstd=OFF
  -DFEATURE_openssl=OFF -DFEATURE_sql=OFF -DFEATURE_use_gold_linker_alias=OFF -DFEATURE_tabletevent=OFF)
# The cache is keyed by what decides the build (version, toolchain, options), so that editing the
# rest of this script does not cost an hour of rebuilding.
huella=$( { echo "$version"; cat cmake/mingw-w64-x86_64.cmake; printf '%s\n' "${opciones_base[@]}"; } \
          | sha256sum | cut -c1-12)
cache=${ORBIMALLA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orbimalla}
prefijo=$cache/qt-$version-mingw-$huella
if [[ ${1:-} == --prefijo ]]; then echo "$prefijo"; exit 0; fi
if [[ -f $prefijo/.completo ]]; then echo "$prefijo"; exit 0; fi

PAQUETES=scripts/packages-windows.txt ./scripts/setup.sh --solo-paquetes >&2
trabajo=$cache/qt-$version-mingw-$huella.obra
mkdir -p "$trabajo"
inicio=$SECONDS

# Qt builds DLLs: the project's toolchain without its static link flags.
cadena=$trabajo/toolchain.cmake
cat > "$cadena" <<CMAKE
include($raiz/cmake/mingw-w64-x86_64.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
CMAKE
lanzador=()
command -v ccache >/dev/null && lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
comun=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$cadena"
       -DORBIMALLA_PREFIJO_WINDOWS="$prefijo" -DCMAKE_INSTALL_PREFIX="$prefijo" -DCMAKE_PREFIX_PATH="$prefijo"
       -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${lanzador[@]}")

construir() {  # name, source folder, extra options...
  local nombre=$1 fuente=$2; shift 2
  echo "== Qt for Windows: $nombre ($fuente)" >&2
  cmake -S "$fuente" -B "$trabajo/$nombre" "${comun[@]}" "$@" >"$trabajo/$nombre.configure.log" 2>&1 \
    || { tail -n 40 "$trabajo/$nombre.configure.log" >&2; exit 1; }
  # Niced: the build takes long, and whatever else runs on the machine should not wait for it.
  nice -n 19 cmake --build "$trabajo/$nombre" --parallel "$(nproc)" >"$trabajo/$nombre.build.log" 2>&1 \
    || { tail -n 60 "$trabajo/$nombre.build.log" >&2; exit 1; }
  cmake --install "$trabajo/$nombre" >"$trabajo/$nombre.install.log" 2>&1
  echo "   $nombre built and installed, $((SECONDS - inicio)) s so far" >&2
}

base=$(scripts/fuente-debian.sh "$trabajo" qt6-base-dev)
construir qtbase "$base" "${opciones_base[@]}"

touch "$prefijo/.completo"
echo "Qt $version for Windows built in $((SECONDS - inicio)) s" >&2
echo "$prefijo"
