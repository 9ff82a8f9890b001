#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
source scripts/build-env.sh

foam_src=$(bash scripts/fetch-openfoam-src.sh)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUVANE_FOAM_SRC="$foam_src"
cmake --build build -j"$(nproc)"
ctest --test-dir build -j"$(nproc)" --output-on-failure --timeout 600
