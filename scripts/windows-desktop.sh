#!/usr/bin/env bash
# Cross-builds the desktop program and its GUI tests for 64-bit Windows against Qt for Windows
# (scripts/qt-windows.sh), runs the GUI tests under Wine with the offscreen platform, installs the
# program's folder (build-windows/instalado) and checks it: every DLL that a shipped .exe or .dll
# imports is shipped or is Windows' own, and the program starts under Wine in a fresh prefix with
# no WINEPATH, on the real windows platform (Xvfb).
#   scripts/windows-desktop.sh            builds Qt for Windows first when its cache is missing
#   scripts/windows-desktop.sh --si-hay-qt  skips, saying so, when the cache is missing (CI)
#   scripts/windows-desktop.sh --sin-pruebas  builds and installs the folder only
#   scripts/windows-desktop.sh --capturas DIR  also runs the screenshot test on the real windows
#                                              platform under Xvfb, its pictures into DIR
set -euo pipefail
si_hay_qt=0 pruebas=1 capturas=""
while (($#)); do
  case $1 in
    --si-hay-qt) si_hay_qt=1 ;;
    --sin-pruebas) pruebas=0 ;;
    --capturas) capturas=$(realpath -m "$2"); shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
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
# Wine hands no QT_* variable of the host to Windows programs (they would be the host Qt's), so
# the offscreen platform is set in the test prefix's own environment (HKCU\Environment); Qt finds
# its plugins beside its own DLLs, and Qt's Spanish texts in translations/ beside the tests, as in
# the deployed folder. QtTest's report is written to a file: a console program's output does not
# reach the pipe under Wine. Test functions that still fail on Windows only are named, with the
# reason, in tests/gui/BLACKLIST: they run, and their failures are reported as BFAIL.
# On Windows the settings and the recovery folder live in the user's AppData\Local, which every
# program of the prefix shares: each test program starts without what the one before left.
ajustes_wine() { rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/ORBIMALLA; }
# A host path as Wine's Z: drive shows it, without starting a Wine server (winepath would start one,
# and a server started outside Xvfb has no display for the windows of the programs that follow).
ruta_windows() { local p=$1; echo "Z:${p//\//\\}"; }
ruta_wine="$(ruta_windows "$qt/bin");$(ruta_windows "$gcc_dll");$(ruta_windows "$pthread_dll")"

if ((pruebas)); then
echo "== GUI tests under Wine (offscreen platform)"
# Tests that need what Windows does not have are named here with the reason.
declare -A fuera=()
export WINEPREFIX=$dir/wine-escritorio
[[ -d $WINEPREFIX ]] || wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d offscreen /f >/dev/null 2>&1
# The offscreen platform reads its fonts from a folder, not from Windows: Wine's Tahoma, the
# face Windows draws dialogs with, so that captions are measured as the windows platform draws them
# (with no font at all every letter is a wide empty box).
mkdir -p "$obra/tests/gui/fuentes"
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$obra/tests/gui/fuentes/"
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /d "$(ruta_windows "$obra/tests/gui/fuentes")" /f >/dev/null 2>&1
wineserver -w
mkdir -p "$obra/tests/gui/translations"
cp /usr/share/qt6/translations/qtbase_es.qm "$obra/tests/gui/translations/"
cp tests/gui/BLACKLIST "$obra/tests/gui/BLACKLIST"
for t in "$obra"/tests/gui/gui_*.exe; do
  nombre=$(basename "$t" .exe)
  if [[ -n ${fuera[$nombre]:-} ]]; then echo "   $nombre: not run (${fuera[$nombre]})"; continue; fi
  ajustes_wine
  informe=$dir/informes-gui/$nombre.txt
  mkdir -p "$dir/informes-gui"; rm -f "$informe"
  if (cd "$obra/tests/gui" && WINEPATH="$ruta_wine" timeout 600 wine "$t" \
        -o "$(ruta_windows "$informe"),txt" >/dev/null 2>&1); then
    n=$(sed -n 's/^Totals: \([0-9]*\) passed.*/\1/p' "$informe" 2>/dev/null | tail -n 1)
    echo "   $nombre: ${n:-?} passed"
  else
    grep -E 'FAIL|Totals|Loc:' "$informe" 2>/dev/null | head -n 20 || true
    echo "   $nombre: FAILED (report: $informe)"
    fallos=$((fallos + 1))
  fi
done
fi

if [[ -n $capturas ]]; then
  echo "== Screenshots on the real windows platform (Xvfb 1366x768) into $capturas"
  export WINEPREFIX=$dir/wine-escritorio
  [[ -d $WINEPREFIX ]] || wineboot --init >/dev/null 2>&1
  # Windows draws dialogs with its message font (Segoe UI); Wine names "MS Shell Dlg" there, a
  # substitute that Qt does not find among the installed faces, and Qt falls back to the first
  # face it knows, a serif one. Tahoma, Wine's own, is the nearest to Windows that Wine has: put
  # in the prefix's Fonts folder, where Windows keeps it (Wine does not offer it to Qt's font
  # list from its own folder), and named as the message font.
  cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  for metrica in MessageFont MenuFont StatusFont SmCaptionFont IconFont CaptionFont; do
    peso=90010000; [[ $metrica == CaptionFont ]] && peso=BC020000
    cara=$(printf 'Tahoma' | iconv -t UTF-16LE | od -An -tx1 | tr -d ' \n')
    cara=$cara$(printf '0%.0s' $(seq 1 $((128 - ${#cara}))))
    wine reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v $metrica /t REG_BINARY \
      /d "F5FFFFFF000000000000000000000000${peso}0000000000000022$cara" /f >/dev/null 2>&1
  done
  # A server started without a display cannot show windows: a fresh one under Xvfb.
  wineserver -k >/dev/null 2>&1 || true; wineserver -w
  ajustes_wine
  mkdir -p "$capturas"
  informe=$dir/informes-gui/capturas-windows.txt
  mkdir -p "$dir/informes-gui"; rm -f "$informe"
  (cd "$dir" && WINEPATH="$ruta_wine" ORBIMALLA_CAPTURAS="$(ruta_windows "$capturas")" \
     xvfb-run -a -s "-screen 0 1366x768x24" timeout 900 wine "$obra/tests/gui/gui_capturas_test.exe" -platform windows \
     -o "$(ruta_windows "$informe"),txt" >/dev/null 2>&1) || fallos=$((fallos + 1))
  grep -E 'FAIL|Totals' "$informe" 2>/dev/null | head -n 20 || true
  # The bets printed to PDF by the program, as pictures of their first and last pages.
  for pdf in "$capturas"/*.pdf; do
    [[ -f $pdf ]] || continue
    n=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    pdftoppm -png -r 60 -f 1 -l 1 "$pdf" "${pdf%.pdf}_pagina1"
    ((n > 1)) && pdftoppm -png -r 60 -f "$n" -l "$n" "$pdf" "${pdf%.pdf}_pagina$n"
    echo "   $(basename "$pdf"): $n pages"
  done
  echo "   $(find "$capturas" -name '*.png' | wc -l) pictures"
fi

echo "== The program's folder"
rm -rf "$dir/instalado"
cmake --install "$obra" >"$dir/escritorio.install.log" 2>&1 || { tail -n 20 "$dir/escritorio.install.log"; exit 1; }
if ((pruebas)); then
  scripts/windows-despliegue.sh "$dir/instalado" || fallos=$((fallos + 1))
fi

echo "windows-desktop: $fallos failures, $((SECONDS - inicio)) s"
[[ $fallos -eq 0 ]]
