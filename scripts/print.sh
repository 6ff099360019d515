#!/usr/bin/env bash
# Prints one job through the plug-in on the embedded default printer with the
# stand-in driver core (installing and building what is missing first).
# Usage: scripts/print.sh [cadre-print options], e.g. --out job.prn --pages 3
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
bash "$here/scripts/install-deps.sh" >&2
cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target cadre-print -j"$(nproc)" >&2
exec "$build/driverhost/cadre-print" "$@"
