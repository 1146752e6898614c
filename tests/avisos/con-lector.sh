#!/bin/sh
# Runs a test program where an assistive tool would find it: a session bus of
# its own with the accessibility bus on it, an X server of its own, and the
# toolkit's bridge to that bus switched on.
exec dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher >/dev/null 2>&1 &
  lanzador=$!
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  estado=$?
  kill "$lanzador" 2>/dev/null
  exit $estado
' sh "$@"
