#!/usr/bin/env bash
# Wall time per iteration of incSteadySolver against simpleFoam on a 200,000-cell channel box.
# Run by hand: openfoam/solvers/tests/benchmark-incSteadySolver.sh <build dir> [iterations]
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
from foamcase import FoamTestCase
t = FoamTestCase()
t.tmp = sys.argv[1]
c = t.box(n=(200, 100, 10), size=(2, 1, 0.1), endTime=int(sys.argv[2]), name="box")
c.set("system/controlDict", "writeInterval", "100000")
c.set("system/fvSolution", "solvers/p", "{ solver GAMG; smoother GaussSeidel; tolerance 1e-7; relTol 0.01; }")
c.set("system/fvSolution", "solvers/U", "{ solver smoothSolver; smoother symGaussSeidel; tolerance 1e-7; relTol 0.1; }")
PY

per_iter() {
  local prog=$1
  local start end
  start=$(date +%s.%N)
  "$prog" -case "$work/box" > "$work/log.$(basename "$prog")" 2>&1
  end=$(date +%s.%N)
  python3 -c "print(($end - $start) / $iters)"
}
s=$(per_iter simpleFoam)
i=$(per_iter "$build/bin/incSteadySolver")
echo "simpleFoam:      $s s/iteration"
echo "incSteadySolver: $i s/iteration"
python3 -c "print('ratio: %.3f (goal <= 1.05)' % ($i / $s))"
