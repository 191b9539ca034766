#!/usr/bin/env bash
# Builds the engine and GUI tests with sanitizers and runs them (CI runs this after ./test.sh).
#   ./scripts/sanitizers.sh [asan|tsan]...   (default: both)
# asan: AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/, every engine and GUI test.
# tsan: ThreadSanitizer in build-tsan/, the GUI tests that run the windows' background jobs and the
#       engine test of the exact odds, which count on every core (the rest of the engine's tests
#       would only run slower). The HTTP client's
#       loopback test is left out: its own test thread is joined through Qt, which ThreadSanitizer
#       cannot see.
# Any report fails the run. Benchmarks, tools and the command-line tests are not built.
set -euo pipefail
cd "$(dirname "$0")/.."
modos=("$@")
((${#modos[@]})) || modos=(asan tsan)
trabajos=${ORBIMALLA_JOBS:-2}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

configurar() {  # carpeta sanitizers
  local generator=()
  [[ -f "$1/CMakeCache.txt" ]] || generator=(-G Ninja)
  cmake -S . -B "$1" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DORBIMALLA_SANITIZE="$2" \
    -DORBIMALLA_BENCH=OFF -DORBIMALLA_TOOLS=OFF >/dev/null
}

export QT_QPA_PLATFORM=offscreen
# The whole ctest listing on failure, its summary otherwise.
probar() {  # carpeta [ctest options]
  local registro="$1/sanitizers.log"
  if ! ctest --test-dir "$@" --output-on-failure >"$registro" 2>&1; then
    cat "$registro"
    exit 1
  fi
  grep -E "tests passed|Total Test time" "$registro"
}
for modo in "${modos[@]}"; do
  inicio=$SECONDS
  case $modo in
    asan)
      configurar build-asan address,undefined
      # The test programs only (and what they link): not the desktop or command-line programs.
      mapfile -t objetivos < <(cmake --build build-asan --target help | sed -n 's/^\([a-z0-9_]*_test\|test_[a-z0-9_]*\): .*/\1/p')
      cmake --build build-asan --parallel "$trabajos" --target "${objetivos[@]}"
      ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        probar build-asan --parallel "$trabajos"
      ;;
    tsan)
      objetivos=(gui_trabajos_test gui_calculo_test gui_ficheros_test gui_garantias_test gui_escrutar_test
                 gui_sellado_test gui_analisis_test test_odds)
      configurar build-tsan thread
      cmake --build build-tsan --parallel "$trabajos" --target "${objetivos[@]}"
      # test_odds' cases are listed one by one under their suites' names.
      regex="^($(IFS='|'; echo "${objetivos[*]}")|Probabilidades\\..*|Rendimiento\\..*)\$"
      TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp" \
        probar build-tsan --parallel 1 -R "$regex"
      ;;
    *)
      echo "unknown mode: $modo (asan or tsan)" >&2
      exit 2
      ;;
  esac
  echo "== $modo: $((SECONDS - inicio)) s"
done
