#!/usr/bin/env bash
# Idempotent set-up and build of the browser build into build-web/: the page (index.html), the game's
# script, wasm and packaged data (upnest.js, upnest.wasm, upnest.data). Serve the folder with any static
# web server and open the page. The native build comes first: its tools make the packaged data.
# Usage: tools/web.sh [extra cmake arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/setup.sh >&2
tools/install-packages.sh tools/web-packages.txt
tools/web-sources.sh build-web/sources

# Debian's acorn, for emscripten's JavaScript optimizer, lives where this machine's Node.js does not look.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DUPNEST_WEB_SOURCES="$root/build-web/sources" -DUPNEST_WEB_DATA="$root/build/data" "$@"
cmake --build build-web -j "$jobs" --target upnest
