#!/usr/bin/env bash
# Builds the game for the browser into build/web/ and serves it on 127.0.0.1.
#
#   ./tools/web.sh                 # build, then serve (the URL is printed; Ctrl+C stops it)
#   ./tools/web.sh --build-only    # build only (what tools/test.sh runs before the browser test)
#   ./tools/web.sh --port 8080     # serve on another port (default 8000)
#
# Installs what it needs from Debian (emscripten, the font packages, chromium and npm for the
# browser test) and the test's npm packages, adds a deb-src entry for this machine's Debian
# archive when there is none (it says so), builds the libraries once into a cache outside the
# tree (tools/web/libs.sh) and the game with ccache.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port)
      port=${2:?--port needs a number}
      shift
      ;;
    *)
      echo "web.sh: unknown option $1 (use --build-only or --port N)" >&2
      exit 2
      ;;
  esac
  shift
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

packages=(
  emscripten dpkg-dev cmake ninja-build ccache python3
  nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libstb-dev
  fonts-comfortaa fonts-dejavu-core fonts-droid-fallback
  chromium
)
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  echo "web.sh: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  updated=1
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The libraries come from Debian's source packages, which need a deb-src entry for the same
# archive and suites the machine installs from.
if [ -z "$(apt-get source --print-uris libsdl2 2>/dev/null | grep '\.dsc')" ]; then
  [ "$updated" -eq 1 ] || "${sudo_cmd[@]}" apt-get update -qq
  if [ -z "$(apt-get source --print-uris libsdl2 2>/dev/null | grep '\.dsc')" ]; then
    list=/etc/apt/sources.list.d/honeycomb-web-src.sources
    uri=$(sed -n 's/^URIs: *\(.*debian\/*\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    echo "web.sh: adding the deb-src entry $list (${uri:-http://deb.debian.org/debian} $codename $codename-updates main)"
    printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n' \
      "${uri:-http://deb.debian.org/debian}" "$codename" "$codename" /usr/share/keyrings/debian-archive-keyring.gpg |
      "${sudo_cmd[@]}" tee "$list" >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
  fi
fi

# The browser test's packages, pinned by tests/web/package-lock.json; reinstalled when it changes.
lock_sum=$(sha256sum tests/web/package-lock.json | cut -d' ' -f1)
if [ "$(cat tests/web/node_modules/.lock-sum 2>/dev/null)" != "$lock_sum" ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  echo "$lock_sum" >tests/web/node_modules/.lock-sum
fi

prefix=$(bash tools/web/libs.sh | tail -n 1)
export HC_WEB_PREFIX="$prefix"
# Debian's emscripten runs its JavaScript tools with acorn from Debian's node modules folder.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Paths under the tree are hashed relative to it, so a fresh clone elsewhere still hits the cache.
export CCACHE_BASEDIR="$PWD"
cmake --preset web -DHC_WEB_PREFIX="$prefix" >/dev/null
cmake --build --preset web -j "$(nproc)"

[ "$build_only" -eq 1 ] && exit 0
echo "web.sh: serving build/web at http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec python3 -m http.server --bind 127.0.0.1 --directory build/web "$port"
