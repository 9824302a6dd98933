#!/usr/bin/env bash
# The worst and the 99th-percentile frame of a headless autoplayed run against its own median:
#   bench/frame_stats_ratio.sh build/release/honeycomb [levels]
set -euo pipefail
game=${1:-build/release/honeycomb}
levels=${2:-10}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --autoplay "$levels" --data-dir "$dir/d" --frame-stats "$dir/f.txt" >/dev/null
sort -g "$dir/f.txt" | awk '{ v[NR] = $1 } END {
  median = v[int((NR + 1) / 2)]; p99 = v[int(NR * 0.99)]; worst = v[NR]
  printf "%d frames: median %.4f ms, p99 %.4f ms (%.1fx), worst %.3f ms (%.1fx)\n", NR, median, p99, p99 / median, worst, worst / median
}'
