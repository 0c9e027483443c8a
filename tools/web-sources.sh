#!/usr/bin/env bash
# Unpacks the Debian sources of the libraries the browser build compiles itself (emscripten's prebuilt
# cache has none of them) into DIR, one stable link per library: DIR/<library> -> the unpacked tree.
# Adds Debian's source indexes to apt's sources first, once.
# Usage: tools/web-sources.sh DIR
set -euo pipefail
dir=$1
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

source_list=/etc/apt/sources.list.d/upnest-deb-src.sources
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  # The machine's own Debian mirrors, for sources.
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -n '/^Types:.*deb/,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types:.*/Types: deb-src/' |
      $sudo tee "$source_list" >/dev/null
  else
    source_list=/etc/apt/sources.list.d/upnest-deb-src.list
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list | $sudo tee "$source_list" >/dev/null
  fi
  $sudo apt-get update
fi

mkdir -p "$dir"
cd "$dir"
# library name here, Debian source package
for entry in box2d:box2d bullet:bullet freetype:freetype libpng:libpng1.6 zlib:zlib; do
  name=${entry%%:*}
  package=${entry#*:}
  [ -e "$name/.unpacked" ] && continue
  rm -rf "$name" "$package"-download
  mkdir "$package"-download
  # A machine whose source indexes are missing or stale gets them fresh once.
  (cd "$package"-download && apt-get source --quiet "$package" >../"$package".log 2>&1) ||
    { $sudo apt-get update >/dev/null && (cd "$package"-download && apt-get source --quiet "$package" >../"$package".log 2>&1); } ||
    { cat "$package".log; exit 1; }
  tree=$(find "$package"-download -mindepth 1 -maxdepth 1 -type d | head -n 1)
  mv "$tree" "$name"
  rm -rf "$package"-download
  touch "$name/.unpacked"
done
