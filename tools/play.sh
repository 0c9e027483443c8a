#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game (see docs/console.md).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" >&2
exec "$root/build/upnest" "$@"
