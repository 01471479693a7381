#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: in the release
# build and in the build with AddressSanitizer and UndefinedBehaviorSanitizer. The window tests
# run on Qt's offscreen platform, so no display is needed. Then the readers of our files are
# fuzzed for FUZZ_SECONDS (default 60) each, and last the Debian package is built and checked
# (installed and purged again when run as root). JOBS limits the parallel jobs of the builds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

for preset in release asan; do
  echo "=== $preset build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset tests ==="
  ctest --preset "$preset" -j "$jobs"
done

JOBS="$jobs" bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
bash scripts/package.sh
