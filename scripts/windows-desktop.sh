#!/usr/bin/env bash
# Cross-builds the desktop program and its GUI tests for 64-bit Windows against Qt for Windows
# (scripts/qt-windows.sh), runs the GUI tests under Wine with the offscreen platform, installs the
# program's folder (build-windows/instalado) and checks it: every DLL that a shipped .exe or .dll
# imports is shipped or is Windows' own, and the program starts under Wine in a fresh prefix with
# no WINEPATH, on the real windows platform (Xvfb).
#   scripts/windows-desktop.sh            builds Qt for Windows first when its cache is missing
#   scripts/windows-desktop.sh --si-hay-qt  skips, saying so, when the cache is missing (CI)
#   scripts/windows-desktop.sh --sin-pruebas  builds and installs the folder only
set -euo pipefail
si_hay_qt=0 pruebas=1
for a in "$@"; do
  case $a in
    --si-hay-qt) si_hay_qt=1 ;;
    --sin-pruebas) pruebas=0 ;;
    *) echo "unknown option $a" >&2; exit 2 ;;
  esac
done
cd "$(dirname "$0")/.."
raiz=$PWD
inicio=$SECONDS

qt=$(scripts/qt-windows.sh --prefijo)
if [[ ! -f $qt/.completo ]]; then
  if ((si_hay_qt)); then
    echo "windows-desktop: SKIPPED, no Qt for Windows in $qt; build it once with scripts/qt-windows.sh (about an hour on two cores), then the desktop program is built and tested under Wine on every run"
    exit 0
  fi
  qt=$(scripts/qt-windows.sh | tail -n 1)
fi

dir=$raiz/${WINDOWS_BUILD_DIR:-build-windows}
./scripts/windows-prefijo.sh
prefijo=$dir/prefijo

# The manual is the host build's PDF (the same on every platform).
manual=$raiz/build/src/gui/ayudaOrbimalla.pdf
[[ -f $manual ]] || { ./scripts/setup.sh >/dev/null && cmake --build build --target manual >/dev/null; }

echo "== ORBIMALLA desktop program and GUI tests for Windows (Qt in $qt)"
lanzador=()
command -v ccache >/dev/null && lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
obra=$dir/escritorio
cmake -S . -B "$obra" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$raiz/cmake/mingw-w64-x86_64-dll.cmake" \
  -DCMAKE_BUILD_TYPE=Release "-DORBIMALLA_PREFIJO_WINDOWS=$qt;$prefijo" "-DCMAKE_PREFIX_PATH=$qt;$prefijo" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DORBIMALLA_BENCH=OFF -DORBIMALLA_MANUAL_PDF="$manual" -DCMAKE_INSTALL_PREFIX="$dir/instalado" \
  "${lanzador[@]}" >"$dir/escritorio.configure.log" 2>&1 || { tail -n 30 "$dir/escritorio.configure.log"; exit 1; }
cmake --build "$obra" --parallel "$(nproc)" >"$dir/escritorio.build.log" 2>&1 \
  || { grep -B2 -A8 -m5 'error' "$dir/escritorio.build.log" | head -n 60; exit 1; }
echo "   built in $((SECONDS - inicio)) s"

# The runtime DLLs for the tests in the build folder: Qt's and MinGW's, through WINEPATH.
gcc_dll=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_dll=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
fallos=0

if ((pruebas)); then
echo "== GUI tests under Wine (offscreen platform)"
# Tests that need what Windows does not have are named here with the reason.
declare -A fuera=()
export WINEPREFIX=$dir/wine-escritorio
[[ -d $WINEPREFIX ]] || wineboot --init >/dev/null 2>&1
ruta_wine="$(winepath -w "$qt/bin");$(winepath -w "$gcc_dll");$(winepath -w "$pthread_dll")"
for t in "$obra"/tests/gui/gui_*.exe; do
  nombre=$(basename "$t" .exe)
  if [[ -n ${fuera[$nombre]:-} ]]; then echo "   $nombre: not run (${fuera[$nombre]})"; continue; fi
  config=$dir/config-gui/$nombre
  rm -rf "$config"; mkdir -p "$config"
  if salida=$(cd "$dir" && WINEPATH="$ruta_wine" QT_PLUGIN_PATH="$qt/plugins" QT_QPA_PLATFORM=offscreen \
                 XDG_CONFIG_HOME="$config" timeout 600 wine "$t" 2>&1); then
    n=$(sed -n 's/^Totals: \([0-9]*\) passed.*/\1/p' <<<"$salida" | tail -n 1)
    echo "   $nombre: ${n:-?} passed"
  else
    echo "$salida" | grep -E 'FAIL|Totals|Loc:' | head -n 20
    echo "   $nombre: FAILED"
    fallos=$((fallos + 1))
  fi
done
fi

echo "== The program's folder"
rm -rf "$dir/instalado"
cmake --install "$obra" >"$dir/escritorio.install.log" 2>&1 || { tail -n 20 "$dir/escritorio.install.log"; exit 1; }
if ((pruebas)); then
  scripts/windows-despliegue.sh "$dir/instalado" || fallos=$((fallos + 1))
fi

echo "windows-desktop: $fallos failures, $((SECONDS - inicio)) s"
[[ $fallos -eq 0 ]]
