#!/bin/sh
# By hand: the cost of the output pump and the stationary observer beside a real solver run.
# ObserverBenchmark in test_runs runs OpenFOAM's simpleFoam on a copy of the pitzDaily tutorial for
# ITERATIONS iterations (default 1000) through the job runner, then feeds its log to the observer,
# and checks that pump and observer together stay below 0.5 % of the solver's CPU time.
#   duvane/runs/tests/benchmark-observer.sh <build dir> [iterations]
set -e
build=${1:?usage: $0 <build dir> [iterations]}
iterations=${2:-1000}
here=$(cd "$(dirname "$0")" && pwd)
export WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r /usr/share/doc/openfoam-examples/examples/incompressible/simpleFoam/pitzDaily "$work/case"
find "$work/case" -name '*.gz' -exec gunzip {} +
cd "$work/case"
foamDictionary -entry endTime -set "$iterations" system/controlDict >/dev/null
foamDictionary -entry writeInterval -set "$iterations" system/controlDict >/dev/null
# Converged residual controls would end the run early: keep every iteration.
foamDictionary -entry SIMPLE/residualControl -remove system/fvSolution >/dev/null
blockMesh >/dev/null

cd "$here"
DUVANE_BENCH_CASE="$work/case" DUVANE_BENCH_SOLVER=simpleFoam \
  "$build/bin/test_runs" --gtest_also_run_disabled_tests --gtest_filter='ObserverBenchmark.*'
