#!/usr/bin/env bash
# Runs every benchmark (on demand; not part of the tests).  Benchmarks that show
# windows get their own X server.  Every benchmark runs, whatever the others
# gave; the ones that missed their target are listed at the end, and the run
# then ends in failure.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh || exit 1
missed=()
for b in build/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  case "$b" in
    # What a tool asks over an accessibility bus: one of its own, with its X server.
    */bench_rangos) tests/avisos/con-lector.sh "$b" "$@" || missed+=("$(basename "$b")") ;;
    *) xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$b" "$@" || missed+=("$(basename "$b")") ;;
  esac
done
if ((${#missed[@]})); then
  echo "== missed their target: ${missed[*]}"
  exit 1
fi
echo "== every benchmark met its target"
