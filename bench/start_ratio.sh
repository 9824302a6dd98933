#!/usr/bin/env bash
# Start-up against its floor, both measured in the same run with hyperfine:
#   bench/start_ratio.sh build/release            headless `--frames 1` against `--help`
#   xvfb-run -a -s "-screen 0 720x1280x24" bench/start_ratio.sh build/release window
#                                                  windowed `--frames 1` against the bare window
# The data folder is made by a first run, so what is timed is a returning player's start.
set -euo pipefail
build=${1:-build/release}
what=${2:-headless}
runs=${RUNS:-60}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
if [ "$what" = window ]; then
  floor="$build/bench/window_floor/window_floor --frames 1"
  game="$build/honeycomb --frames 1 --data-dir $data/d"
else
  floor="$build/honeycomb --help"
  game="$build/honeycomb --headless --frames 1 --data-dir $data/d"
fi
$game >/dev/null 2>&1
hyperfine -N -w 5 -r "$runs" --export-json "$data/t.json" "$floor" "$game" >/dev/null
python3 - "$data/t.json" <<'PY'
import json, sys
floor, game = (r for r in json.load(open(sys.argv[1]))["results"])
print(f"floor {floor['median'] * 1e3:.2f} ms, game {game['median'] * 1e3:.2f} ms (medians): {game['median'] / floor['median']:.2f}x")
PY
