#!/usr/bin/env bash
# Builds and runs every test: the release build (tests needing a display run under Xvfb), the browser
# build in headless Chromium, then the unit tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz targets over their seeds and kept findings and for a fixed
# number of runs (tools/fuzz.sh --ci).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tools/setup.sh

jobs=$(nproc)
echo "== release tests"
(cd build && ctest --output-on-failure -j "$jobs" -LE display)
if ctest --test-dir build -N -L display | grep -q 'Total Tests: [1-9]'; then
  echo "== display tests (Xvfb)"
  (cd build && xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -L display)
fi

echo "== browser tests (headless Chromium, beside the native game under Xvfb)"
tools/web.sh
# The test driver from npm at the locked version; it uses Debian's Chromium and downloads no browser.
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
(cd tests/web && xvfb-run -a -s "-screen 0 1920x1080x24" node --test)

echo "== sanitizer tests (ASan + UBSan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DUPNEST_SANITIZE=ON -DUPNEST_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j "$jobs" -LE 'display|slow')
echo "== fuzz targets (clang 14, libFuzzer, ASan + UBSan): seeds, kept findings and a fixed run"
tools/fuzz.sh --ci
echo "== all tests passed"
