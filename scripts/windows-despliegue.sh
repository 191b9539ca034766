#!/usr/bin/env bash
# Checks a deployed Windows folder of the desktop program:
#  1. every DLL that a shipped .exe or .dll imports is shipped in the folder or is one of Windows'
#     own (found in the system32 of a fresh Wine prefix);
#  2. orbimalla.exe starts under Wine in that fresh prefix, with no WINEPATH and no Qt variables,
#     on the real windows platform under Xvfb, and shows its main window.
#   scripts/windows-despliegue.sh FOLDER [SCREENSHOT.png]
set -euo pipefail
carpeta=$(realpath "$1")
captura=${2:-}
[[ -f $carpeta/orbimalla.exe ]] || { echo "no orbimalla.exe in $carpeta" >&2; exit 1; }
fallos=0

export WINEPREFIX=$(mktemp -d)/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
wineboot --init >/dev/null 2>&1
# The prefix's server was started without a display: the program starts a fresh one under Xvfb.
wineserver -k >/dev/null 2>&1 || true
sistema=$WINEPREFIX/drive_c/windows/system32

declare -A enviados=()
while IFS= read -r -d '' f; do enviados[$(basename "${f,,}")]=1; done \
  < <(find "$carpeta" -maxdepth 1 -iname '*.dll' -print0)
binarios=0
while IFS= read -r -d '' b; do
  binarios=$((binarios + 1))
  while read -r dll; do
    d=${dll,,}
    [[ -n ${enviados[$d]:-} ]] && continue
    # API sets are names Windows resolves to its own DLLs; no file carries them.
    [[ $d == api-ms-* || $d == ext-ms-* ]] && continue
    [[ -n $(find "$sistema" -maxdepth 1 -iname "$d" -print -quit) ]] && continue
    echo "   MISSING: ${b#$carpeta/} imports $dll, neither shipped nor Windows' own"
    fallos=$((fallos + 1))
  done < <(x86_64-w64-mingw32-objdump -p "$b" | awk '/DLL Name:/ {print $3}')
done < <(find "$carpeta" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
echo "   imports: $binarios binaries, ${#enviados[@]} shipped DLLs, $fallos missing"

# The program on the real windows platform: its main window must appear and stay.
arranque() {
  (cd "$carpeta" && wine orbimalla.exe >/dev/null 2>&1) &
  local pid=$! ventana=""
  for _ in $(seq 1 60); do
    sleep 1
    kill -0 "$pid" 2>/dev/null || break
    ventana=$(xwininfo -root -tree 2>/dev/null | grep -m1 '"ORBIMALLA' || true)
    [[ -n $ventana ]] && break
  done
  if [[ -n $ventana ]]; then
    sleep 3
    if kill -0 "$pid" 2>/dev/null; then
      echo "   started in a fresh prefix without WINEPATH: window$(sed 's/^[^"]*//; s/ *(.*//' <<<"$ventana" | head -c 80)"
      [[ -n ${CAPTURA:-} ]] && import -window root "$CAPTURA"
      wineserver -k >/dev/null 2>&1 || true
      return 0
    fi
  fi
  echo "   FAILED: orbimalla.exe showed no main window under Wine"
  wineserver -k >/dev/null 2>&1 || true
  return 1
}
export carpeta CAPTURA=$captura
# The function travels in the command itself: xvfb-run's shell drops exported bash functions.
xvfb-run -a -s "-screen 0 1366x768x24" bash -c "$(declare -f arranque); arranque" || fallos=$((fallos + 1))
[[ $fallos -eq 0 ]]
