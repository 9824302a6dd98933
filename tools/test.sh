#!/usr/bin/env bash
# Builds and runs every test: the unit, flow and app tests under AddressSanitizer + UndefinedBehaviorSanitizer,
# then the whole suite (unit, flow and end-to-end under Xvfb) on the release build, ten seconds of
# fuzzing per file reader, and the browser build in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)
# Four builds (sanitizers, release, fuzzing, browser) outgrow ccache's default 5 GB; with the
# cache evicting, a run rebuilds most of what the last one compiled.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --preset asan -L 'unit|flow|app' -j "$jobs"

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

bash tools/fuzz.sh 10

# The browser build: its libraries are built once per machine into a cache (tools/web/libs.sh).
bash tools/web.sh --build-only
(cd tests/web && node --test browser.test.mjs)
