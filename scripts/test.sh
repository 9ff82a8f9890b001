#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh
source scripts/build-env.sh
jobs=$(nproc)

# The threaded runtime under ThreadSanitizer first: a background job while messages are drained,
# and the case manager's job threads on its scripted library.
{ cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUVANE_TSAN=ON &&
  cmake --build build-tsan -j"$jobs" --target test_runtime test_nyramanager; } > build-tsan.log 2>&1 ||
  { cat build-tsan.log; exit 1; }
TSAN_OPTIONS="halt_on_error=1 exitcode=66" build-tsan/bin/test_runtime \
  --gtest_filter='RunningJobs.BackgroundJobWhileMessagesAreDrained:CaseLog.*' --gtest_brief=1
TSAN_OPTIONS="halt_on_error=1 exitcode=66" build-tsan/bin/test_nyramanager --gtest_brief=1

foam_src=$(bash scripts/fetch-openfoam-src.sh)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUVANE_FOAM_SRC="$foam_src"
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure --timeout 600
