#!/usr/bin/env bash
# Idempotent set-up on Debian 12: installs the missing packages, then configures and
# builds the release build into build/ (the game binary is build/upnest).
# Usage: tools/setup.sh [extra cmake arguments]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

tools/install-packages.sh tools/debian-packages.txt

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j "$jobs"
