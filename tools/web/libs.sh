#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, FreeType, SDL2_ttf, SDL2_mixer, Bullet, pugixml)
# from Debian's source packages with Debian's emscripten, and stages Debian's header-only libraries
# (nlohmann-json, glm, fmt, CLI11, stb) beside them. Emscripten's own ports would download from the
# internet; the Debian archive is all this build may rely on.
#
# The result is a prefix in a cache folder outside the build tree, named after a hash of this
# recipe, the source versions and the compiler, so clean clones and rebuilds reuse it and a change
# to any of them builds a new one. The prefix is printed as the last line.
#
#   tools/web/libs.sh            # build if missing, print the prefix
set -euo pipefail

home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache_root="${XDG_CACHE_HOME:-$home/.cache}/honeycomb-web"
sources=(libsdl2 freetype libsdl2-ttf libsdl2-mixer bullet pugixml)
headers=(nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libstb-dev)
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# The .dsc apt would fetch names the exact version; the recipe hash covers it.
source_version() {
  apt-get source --print-uris "$1" 2>/dev/null | sed -n "s/.* ${1}_\([^ ]*\)\.dsc .*/\1/p" | head -n 1
}

describe_inputs() {
  emcc --version | head -n 1
  for s in "${sources[@]}"; do
    local v
    v=$(source_version "$s")
    [ -n "$v" ] || { echo "libs.sh: no source package '$s' (is there a deb-src entry?)" >&2; return 1; }
    echo "$s $v"
  done
  for h in "${headers[@]}"; do dpkg-query -W -f='${Package} ${Version}\n' "$h"; done
}

inputs=$(describe_inputs)
hash=$( (cat "${BASH_SOURCE[0]}" && printf '%s\n' "$inputs") | sha256sum | cut -c1-16)
prefix="$cache_root/$hash"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/work.XXXXXX")
staging="$work/prefix"
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)
started=$(date +%s)
echo "libs.sh: building the browser libraries into $prefix (once per recipe)" >&2

# Runs one step with its output in a log; on failure the log's end says why.
step() {
  local name=$1
  shift
  if ! "$@" >"$work/$name.log" 2>&1; then
    echo "libs.sh: $name failed; the end of its log:" >&2
    tail -n 40 "$work/$name.log" >&2
    return 1
  fi
}

(cd "$work" && step fetch apt-get source --download-only "${sources[@]}")
for dsc in "$work"/*.dsc; do
  (cd "$work" && step unpack dpkg-source --no-check -x "$dsc")
done
src_dir() { find "$work" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

cmake_common=(
  -G Ninja
  -DCMAKE_TOOLCHAIN_FILE="$toolchain"
  -DCMAKE_BUILD_TYPE=Release
  "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG"
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
  -DCMAKE_INSTALL_PREFIX="$staging"
  -DCMAKE_PREFIX_PATH="$staging"
  -DCMAKE_FIND_ROOT_PATH="$staging"
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
  -Wno-dev
)

build() {
  local name=$1 dir=$2
  shift 2
  step "$name-configure" cmake -S "$dir" -B "$work/build-$name" "${cmake_common[@]}" "$@"
  step "$name-build" cmake --build "$work/build-$name" -j "$jobs"
  step "$name-install" cmake --install "$work/build-$name"
  echo "libs.sh: $name done ($(($(date +%s) - started)) s)" >&2
}

sdl2_chain() {
  build sdl2 "$(src_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  # The game's sounds and music are all WAV; every other decoder stays out.
  build sdl2-mixer "$(src_dir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
}
other_chain() {
  build freetype "$(src_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  # Single precision, like Debian's libbullet-dev.
  build bullet "$(src_dir bullet)" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON \
    -DINSTALL_CMAKE_FILES=OFF
  build pugixml "$(src_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF
}

# SDL's configure step runs its checks one at a time for minutes; the libraries that do not need
# SDL build beside it. SDL2_ttf needs both SDL and FreeType, so it comes last.
sdl2_chain &
sdl2_pid=$!
other_chain &
other_pid=$!
sdl2_ok=0 other_ok=0
wait "$sdl2_pid" || sdl2_ok=$?
wait "$other_pid" || other_ok=$?
[ "$sdl2_ok" -eq 0 ] && [ "$other_ok" -eq 0 ] || exit 1
build sdl2-ttf "$(src_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

# Header-only libraries: only their own folders, never the host's /usr/include as a whole.
for d in nlohmann glm fmt CLI stb; do cp -r "/usr/include/$d" "$staging/include/"; done

printf '%s\n' "$inputs" >"$staging/inputs.txt"
touch "$staging/.complete"
# A rename, so a build reading the prefix never sees half of it. Another run that finished first
# keeps its copy; a leftover without the mark is replaced.
if ! mv -T "$staging" "$prefix" 2>/dev/null && [ ! -f "$prefix/.complete" ]; then
  rm -rf "$prefix"
  mv -T "$staging" "$prefix"
fi
echo "libs.sh: libraries ready in $(($(date +%s) - started)) s" >&2
echo "$prefix"
