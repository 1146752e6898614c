#!/usr/bin/env bash
# Installs what is missing, builds, makes a demo family environment in demo/
# (once), installs the program's tables into it, and starts the host program's
# stand-in and Mirdal.  Without a display it starts its own X server.
set -euo pipefail
cd "$(dirname "$0")"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
scripts/install-deps.sh
scripts/build.sh --target mirdal quessa brolin vuk
root=$PWD
if [ ! -f demo/windows/KORDA.INI ]; then
  build/vuk init demo
fi
export WINDIR="$root/demo/windows"
build/quessa || echo "quessa: the install reported a failure (see above)"

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:77
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
build/vuk host &
pids+=($!)
for _ in $(seq 50); do
  xdotool search --name '^Velorian$' >/dev/null 2>&1 && break
  sleep 0.1
done
build/mirdal "$@"
