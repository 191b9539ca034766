#!/usr/bin/env bash
# Cross-builds the engine, orbimalla-cli and the engine's tests for 64-bit Windows with MinGW-w64,
# then runs the tests and a few commands of orbimalla-cli under Wine. Everything it needs comes
# from Debian's packages (scripts/windows-prefijo.sh makes the prefix it links against).
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
inicio=$SECONDS

dir=$raiz/${WINDOWS_BUILD_DIR:-build-windows}
prefijo=$dir/prefijo
# The packages and the prefix with GoogleTest, pugixml and the header-only libraries.
./scripts/windows-prefijo.sh
cadena=$raiz/cmake/mingw-w64-x86_64.cmake
comun=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$cadena" -DCMAKE_BUILD_TYPE=Release
       -DORBIMALLA_PREFIJO_WINDOWS="$prefijo" -DCMAKE_INSTALL_PREFIX="$prefijo")
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

echo "== ORBIMALLA engine, orbimalla-cli and engine tests for Windows"
cmake -S . -B "$dir/proyecto" "${comun[@]}" "${launcher[@]}" -DORBIMALLA_GUI=OFF -DORBIMALLA_BENCH=OFF >/dev/null
cmake --build "$dir/proyecto" --parallel "$(nproc)" >/dev/null
echo "   built in $((SECONDS - inicio)) s"

# Wine in a prefix of its own, quiet, in UTF-8 so command-line words keep their letters.
export WINEPREFIX=$dir/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8
[[ -d $WINEPREFIX ]] || wineboot --init >/dev/null 2>&1
fallos=0 pruebas=0
for t in "$dir"/proyecto/tests/*/test_*.exe "$dir"/proyecto/tests/engine/*/test_*.exe; do
  [[ -f $t ]] || continue
  nombre=$(basename "$t" .exe)
  bien=0
  salida=$(cd "$dir" && wine "$t" --gtest_brief=1 2>&1) && bien=1
  # Wine's own server can drop a client on a loaded machine; that says nothing of the test, which
  # runs once more, and the log says so. A test that reported a failure is never run again.
  if ((!bien)) && grep -q 'wine client error' <<<"$salida" && ! grep -q '\[  FAILED  \]' <<<"$salida"; then
    echo "   $nombre: Wine's server dropped the test program ($(grep -m1 'wine client error' <<<"$salida")); running it again"
    wineserver -k >/dev/null 2>&1 || true
    salida=$(cd "$dir" && wine "$t" --gtest_brief=1 2>&1) && bien=1
  fi
  if ((bien)); then
    n=$(sed -n 's/.*\[  PASSED  \] \([0-9]*\) test.*/\1/p' <<<"$salida" | tail -n 1)
    echo "   $nombre: ${n:-?} passed"
    pruebas=$((pruebas + ${n:-0}))
  else
    echo "$salida" | tail -n 40
    echo "   $nombre: FAILED"
    fallos=$((fallos + 1))
  fi
done

echo "== orbimalla-cli.exe under Wine, with names no code page holds"
cli=$dir/proyecto/src/cli/orbimalla-cli.exe
trabajo=$dir/cli
rm -rf "$trabajo"; mkdir -p "$trabajo/Año"
base="$trabajo/Año/ñandú €.xml"
apuestas="$trabajo/Año/Łukasz σύστημα.txt"
cp tests/fixtures/cli/siete_suma_reducida.xml "$base"
comprobar() {  # description, expected text, command...
  local que=$1 espera=$2; shift 2
  local s
  if s=$("$@" 2>&1) && grep -q -- "$espera" <<<"$s"; then
    echo "   $que: ok"
  else
    echo "   $que: FAILED"; echo "$s" | tail -n 10; fallos=$((fallos + 1))
  fi
}
comprobar "--version" "orbimalla-cli" wine "$cli" --version
comprobar "calc" '"conditioned":12' wine "$cli" calc "$base" --json --bets-out "$apuestas"
comprobar "bets written" "01 02 03" cat "$apuestas"
comprobar "import" '"distinct"' wine "$cli" import "$apuestas" --json
comprobar "check" '"categories"' wine "$cli" check "$apuestas" --winning 1,2,3,4,5,1,2 --json

echo "windows-check: $pruebas engine tests passed under Wine, $fallos failures, $((SECONDS - inicio)) s"
[[ $fallos -eq 0 ]]
