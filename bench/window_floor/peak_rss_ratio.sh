#!/usr/bin/env bash
# Peak resident memory of the windowed game against the bare window, in one X server, three times:
#   xvfb-run -a -s "-screen 0 720x1280x24" bench/window_floor/peak_rss_ratio.sh build/release
# Prints both peaks in KB and their ratio per pass.
set -euo pipefail
build=${1:-build/release}
frames=${FRAMES:-300}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
for pass in 1 2 3; do
  floor=$(peak "$build/bench/window_floor/window_floor" --frames "$frames")
  rm -rf "$data/d"
  game=$(peak "$build/honeycomb" --data-dir "$data/d" --frames "$frames")
  awk -v p="$pass" -v f="$floor" -v g="$game" 'BEGIN { printf "pass %d: floor %d KB, game %d KB, %.2fx\n", p, f, g, g / f }'
done
