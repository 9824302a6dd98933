#!/usr/bin/env bash
# Builds the game and starts it; any options are passed to the executable (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/honeycomb "$@"
