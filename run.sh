#!/usr/bin/env bash
# Installs what is missing, builds, and starts ORBIMALLA (or, with "cli", orbimalla-cli).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh >&2
if [[ "${1:-}" == "cli" ]]; then
  shift
  exec ./build/src/cli/orbimalla-cli "$@"
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${QT_QPA_PLATFORM:-}" != offscreen ]]; then
  echo "No display found. Run it under a virtual display, for example:" >&2
  echo "  xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec ./build/src/gui/orbimalla "$@"
