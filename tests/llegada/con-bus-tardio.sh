#!/bin/sh
# Runs a test program on a session bus and an X server of its own, with no
# accessibility bus on it: the test starts that bus itself, when it wants
# the programs it runs to meet it.  The accessibility bus puts its socket in
# the runtime folder: each run has a folder of its own.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/con-bus-tardio.XXXXXX")
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime dbus-run-session -- \
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$@"
