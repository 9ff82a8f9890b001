#!/usr/bin/env bash
# Wall time per iteration of compSteadySolver against rhoSimpleFoam on a heated laminar channel
# of 200,000 cells (1000 x 200, 2D).
# Run by hand: openfoam/solvers/tests/benchmark-compSteadySolver.sh <build dir> [iterations]
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
iters=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/duvane-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
export WM_PROJECT_DIR=/usr/share/openfoam
export LD_LIBRARY_PATH="$build/lib/openfoam${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export DUVANE_FOAM_BIN="$build/bin" DUVANE_FOAM_LIB="$build/lib/openfoam"

python3 - "$work" "$iters" <<PY
import sys
sys.path.insert(0, "$here")
from test_convergedResults import ConvergedResults
t = ConvergedResults("test_channel_against_rhoSimpleFoam")
t.tmp = sys.argv[1]
for name in ("compSteadySolver", "rhoSimpleFoam"):
    c, _, _ = t.channel(name, name)
    path = c.path("system", "blockMeshDict")
    text = open(path).read().replace("(40 10 1)", "(1000 200 1)")
    open(path, "w").write(text)
    c.run("blockMesh")
    c.set("system/controlDict", "endTime", sys.argv[2])
    c.set("system/controlDict", "writeInterval", "100000")
    c.remove("system/fvSolution", "SIMPLE/residualControl")
    c.set("system/fvSolution", "solvers/p", "{ solver GAMG; smoother GaussSeidel; tolerance 1e-7; relTol 0.01; }")
PY

per_iter() {
  local prog=$1 case=$2
  shift 2
  local start end
  start=$(date +%s.%N)
  "$prog" -case "$work/$case" "$@" > "$work/log.$case" 2>&1
  end=$(date +%s.%N)
  python3 -c "print(($end - $start) / $iters)"
}
r=$(per_iter rhoSimpleFoam rhoSimpleFoam)
c=$(per_iter "$build/bin/compSteadySolver" compSteadySolver -rotatingVelocityFields)
echo "rhoSimpleFoam:    $r s/iteration"
echo "compSteadySolver: $c s/iteration"
python3 -c "print('ratio: %.3f (goal <= 1.05)' % ($c / $r))"
