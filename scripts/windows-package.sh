#!/usr/bin/env bash
# Makes the Windows installer and the portable ZIP of the desktop program on Debian:
#   build-windows/orbimalla-<version>-setup.exe      (NSIS; per-user, no administrator rights)
#   build-windows/orbimalla-<version>-windows-x64.zip
# building Qt for Windows first when its cache is missing (scripts/qt-windows.sh).
#   scripts/windows-package.sh [--probar] [--si-hay-qt]
# --probar then installs the installer silently into a fresh Wine prefix, starts the installed
# program, uninstalls it silently and checks that no installed file is left.
# --si-hay-qt skips, saying so in one line, when the Qt for Windows cache is missing (CI).
set -euo pipefail
probar=0 si_hay_qt=0
while (($#)); do
  case $1 in
    --probar) probar=1 ;;
    --si-hay-qt) si_hay_qt=1 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
cd "$(dirname "$0")/.."
raiz=$PWD
dir=$raiz/${WINDOWS_BUILD_DIR:-build-windows}

if ((si_hay_qt)) && [[ ! -f $(scripts/qt-windows.sh --prefijo)/.completo ]]; then
  echo "windows-package: SKIPPED, no Qt for Windows in $(scripts/qt-windows.sh --prefijo); build it once with scripts/qt-windows.sh (about an hour on two cores), then the installer is made and tested under Wine on every run"
  exit 0
fi
./scripts/windows-desktop.sh --sin-pruebas
origen=$dir/instalado
version=$(sed -n 's/^project(ORBIMALLA VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
letra=$(sed -n 's/^set(ORBIMALLA_VERSION_TEXTO "\${PROJECT_VERSION}\(.*\)")/\1/p' CMakeLists.txt)
[[ -n $version ]] || { echo "no version in CMakeLists.txt" >&2; exit 1; }

# What the installer writes, and the same files, one by one, for the uninstaller.
gen=$dir/nsis
mkdir -p "$gen"
: >"$gen/archivos.nsh"; : >"$gen/borrar.nsh"
while IFS= read -r -d '' sub; do
  rel=${sub#$origen}; rel=${rel#/}; win=${rel//\//\\}
  echo "SetOutPath \"\$INSTDIR${win:+\\$win}\"" >>"$gen/archivos.nsh"
  while IFS= read -r -d '' f; do
    nombre=$(basename "$f")
    echo "File \"$f\"" >>"$gen/archivos.nsh"
    echo "Delete \"\$INSTDIR${win:+\\$win}\\$nombre\"" >>"$gen/borrar.nsh"
  done < <(find "$sub" -maxdepth 1 -type f -print0 | sort -z)
done < <(find "$origen" -type d -print0 | sort -z)
while IFS= read -r -d '' sub; do
  rel=${sub#$origen/}
  echo "RMDir \"\$INSTDIR\\${rel//\//\\}\"" >>"$gen/borrar.nsh"
done < <(find "$origen" -mindepth 1 -type d -print0 | sort -rz)

instalador=$dir/orbimalla-$version-setup.exe
makensis -V2 -DVERSION="$version" -DVERSION_TEXTO="$version$letra" -DORIGEN="$origen" \
  -DICONO="$dir/escritorio/src/gui/orbimalla.ico" -DSALIDA="$instalador" \
  -DARCHIVOS="$gen/archivos.nsh" -DBORRAR="$gen/borrar.nsh" packaging/windows/orbimalla.nsi
zip=$dir/orbimalla-$version-windows-x64.zip
rm -rf "$gen/zip" "$zip"; mkdir -p "$gen/zip"
cp -r "$origen" "$gen/zip/ORBIMALLA-$version"
(cd "$gen/zip" && cmake -E tar cf "$zip" --format=zip "ORBIMALLA-$version")
echo "installer: $instalador ($(du -h "$instalador" | cut -f1))"
echo "zip: $zip ($(du -h "$zip" | cut -f1))"

((probar)) || exit 0
echo "== The installer under Wine"
export WINEPREFIX=$(mktemp -d)/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
wineboot --init >/dev/null 2>&1
# /D= takes the rest of the command line unquoted, and Wine quotes an argument with a space: the
# test folder has none.
destino='C:\ORBIMALLA-prueba'
unix=$WINEPREFIX/drive_c/ORBIMALLA-prueba
antes=$(cd "$WINEPREFIX/drive_c" && find . | sort)
timeout 300 wine "$instalador" /S "/D=$destino"; wineserver -w
instalados=$( (cd "$unix" && find . -type f | sort) 2>/dev/null || true)
esperados=$( (cd "$origen" && find . -type f | sort; echo ./uninstall.exe) | sort)
fallos=0
if [[ "$instalados" == "$esperados" ]]; then
  echo "   installed: $(wc -l <<<"$instalados") files, the deployed folder and the uninstaller"
else
  echo "   FAILED: the installed files differ from the deployed folder"; diff <(echo "$esperados") <(echo "$instalados") | head || true
  fallos=$((fallos + 1))
fi
menu=$(find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/ORBIMALLA/ORBIMALLA.lnk' | head -n 1)
[[ -n $menu ]] && echo "   Start-menu entry: ${menu#$WINEPREFIX/}" || { echo "   FAILED: no Start-menu entry"; fallos=$((fallos + 1)); }
scripts/windows-despliegue.sh "$unix" ${CAPTURA_INSTALADO:+"$CAPTURA_INSTALADO"} || fallos=$((fallos + 1))
timeout 300 wine "$unix/uninstall.exe" /S; wineserver -w; sleep 2; wineserver -w
despues=$(cd "$WINEPREFIX/drive_c" && find . | sort)
sobra=$(comm -13 <(echo "$antes") <(echo "$despues") | grep -viE '/(temp|appdata/local/temp)(/|$)|\.reg$' || true)
if [[ -z $sobra && ! -d $unix ]]; then
  echo "   uninstalled: nothing of the installation is left"
else
  echo "   FAILED: left after uninstalling:"; echo "$sobra" | head -n 20; fallos=$((fallos + 1))
fi
[[ $fallos -eq 0 ]]
