#!/usr/bin/env bash
# Runs every benchmark (on demand; not part of the tests).  Benchmarks that show
# windows get their own X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
for b in build/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$b" "$@"
done
