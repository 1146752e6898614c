#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need (only the
# missing ones; nothing when all are there).
set -euo pipefail
packages=(qt6-base-dev libqt6sql6-sqlite libsqlite3-dev libzip-dev libxcb1-dev pkg-config
          libgtest-dev cmake g++ ccache xvfb xauth xdotool x11-utils imagemagick poppler-utils
          fonts-dejavu-core fonts-liberation2 sqlite3
          qt6-translations-l10n  # Qt's own texts (a text box's edit menu) in Spanish
          openbox  # the tests that look at windows under a window manager
          dbus at-spi2-core  # the tests of what a screen reader is told, on an accessibility bus
          libx11-data  # the compose tables by which a dead key types its accented letter
          cups-daemon printer-driver-cups-pdf cups-client)  # the print tests use a real CUPS queue
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
