#!/usr/bin/env bash
# Installs what is missing, builds, creates the embedded demo store and
# Ayarlar.ini beside the program when they are absent, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh

bin=$PWD/build/bin
if [ ! -f "$bin/dernova-demo.db" ]; then
    echo "Creating the demo store $bin/dernova-demo.db ..."
    "$bin/dernova-admin" create --sqlite "$bin/dernova-demo.db" --demo
else
    # A store made by an older build gets the schema steps it misses.
    "$bin/dernova-admin" migrate --sqlite "$bin/dernova-demo.db"
fi
if [ ! -f "$bin/Ayarlar.ini" ]; then
    "$bin/dernova-admin" write-ini --ini "$bin/Ayarlar.ini" --sqlite "$bin/dernova-demo.db"
fi

if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: set DISPLAY (an X server, e.g. 'xvfb-run scripts/run-demo.sh')," >&2
    echo "or run without a screen with QT_QPA_PLATFORM=offscreen." >&2
    exit 1
fi
exec "$bin/dernova"
