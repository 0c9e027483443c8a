#!/usr/bin/env bash
# Installs the Debian packages of a list (one a line, # comments) that are not installed yet.
# Usage: tools/install-packages.sh LIST
set -euo pipefail
wanted=$(grep -v '^\s*#' "$1" | grep -v '^\s*$')
missing=()
for pkg in $wanted; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
