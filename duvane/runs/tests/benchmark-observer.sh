#!/bin/sh
# By hand: the stationary observer's cost beside a real solver run. Runs OpenFOAM's simpleFoam on a
# copy of the pitzDaily tutorial for ITERATIONS iterations (default 1000), then feeds its log to the
# observer (ObserverBenchmark in test_runs) and checks that the observer's CPU time stays below 1 %
# of the solver's.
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
/usr/bin/time -f '%U %S %e' -o "$work/time" simpleFoam >"$work/log" 2>&1
read user sys wall <"$work/time"
cpu=$(echo "$user + $sys" | bc)
echo "simpleFoam: $(grep -c '^Time = ' "$work/log") iterations, CPU $cpu s, wall $wall s"

cd "$here"
DUVANE_BENCH_LOG="$work/log" DUVANE_BENCH_SOLVER_CPU="$cpu" DUVANE_BENCH_SOLVER_WALL="$wall" \
  "$build/bin/test_runs" --gtest_also_run_disabled_tests --gtest_filter='ObserverBenchmark.*'
