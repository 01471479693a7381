#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# The game keeps its settings (tolbix.cfg) and finds its win sound (tada.wav) in the folder it
# runs in: here that is run/ in the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

mkdir -p run
[ -f run/tada.wav ] || cp build/release/tada.wav run/tada.wav

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "The game is built, but there is no display to show it on (DISPLAY is not set)."
  echo "Run it from a desktop session, or in a virtual display:"
  echo "  sudo apt-get install -y xvfb && cd run && xvfb-run -a -s '-screen 0 1920x1080x24' ../build/release/src/app/buzilki"
  exit 1
fi

cd run
exec ../build/release/src/app/buzilki "$@"
