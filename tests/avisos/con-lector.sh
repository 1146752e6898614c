#!/bin/sh
# Runs a test program where an assistive tool would find it: a session bus of
# its own with the accessibility bus on it, an X server of its own, and the
# toolkit's bridge to that bus switched on.  The accessibility bus puts its
# socket in the runtime folder: each run has a folder of its own, or runs
# side by side would take each other's bus.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/con-lector.XXXXXX")
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher >/dev/null 2>&1 &
  lanzador=$!
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  estado=$?
  kill "$lanzador" 2>/dev/null
  exit $estado
' sh "$@"
