#!/usr/bin/env bash
# Benchmark, run by hand: incTransientSolver against OpenFOAM's pimpleFoam per time step, on the
# pitzDaily tutorial refined 5 x 4 (244,500 cells), started from a steady field and its flux
# (simpleFoam, STEADY iterations), Δt 2e-5. The two solvers run in turn RUNS times on the same
# case; the time per step is taken from the solvers' own ExecutionTime lines (the start-up
# excluded). Prints each pair's ratio and the median (goal <= 1.05), and whether both residual
# histories are identical (the first differing lines of the first run when not).
# Usage: scripts/bench-transient-solver.sh [build directory] [STEPS (15)] [RUNS (3)] [STEADY (50)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
steps=${2:-15}
runs=${3:-3}
steady=${4:-50}
export WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
examples=/usr/share/doc/openfoam-examples/examples/incompressible
work=$(mktemp -d "${TMPDIR:-/tmp}/duvane-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
solver="$build/bin/incTransientSolver"
[ -x "$solver" ] || { echo "no $solver: build the project first" >&2; exit 1; }

case=$work/case
cp -r "$examples/pimpleFoam/RAS/pitzDaily" "$case"
find "$case" -name '*.gz' -exec gunzip {} +
cp -r "$case/system" "$work/transient-system"
rm -rf "$case/system"
cp -r "$examples/simpleFoam/pitzDaily/system" "$case/system"
cd "$case"
python3 - system/blockMeshDict <<'PY'
import re, sys
path = sys.argv[1]
text = open(path).read()
text = re.sub(r"\((\d+) (\d+) 1\)", lambda m: "(%d %d 1)" % (5 * int(m.group(1)), 4 * int(m.group(2))), text)
open(path, "w").write(text)
PY
blockMesh > log.blockMesh
cells=$(checkMesh -constant 2>/dev/null | awk '/^ *cells:/ {print $2; exit}')
echo "mesh: $cells cells; steady start: $steady simpleFoam iterations"
foamDictionary -entry endTime -set "$steady" system/controlDict > /dev/null
foamDictionary -entry writeInterval -set "$steady" system/controlDict > /dev/null
foamDictionary -entry SIMPLE/residualControl -remove system/fvSolution > /dev/null
simpleFoam > log.simpleFoam
# The start is the whole steady result, its flux included.
rm -rf 0 "$steady/uniform" && mv "$steady" 0
rm -rf system && cp -r "$work/transient-system" system
# incTransientSolver reads the gravity; none here, as for pimpleFoam.
cat > constant/g <<'G'
FoamFile { version 2.0; format ascii; class uniformDimensionedVectorField; object g; }
dimensions [0 1 -2 0 0 0 0];
value (0 0 0);
G
for entry in "startTime 0" "deltaT 2e-05" "endTime $(echo "$steps * 0.00002" | bc -l)" "writeControl timeStep" \
             "writeInterval 1000000" "adjustTimeStep no"; do
    set -- $entry
    foamDictionary -entry "$1" -set "$2" system/controlDict > /dev/null
done

# Seconds per step: the span of the ExecutionTime lines over the steps after the first.
per_step() {
    awk '/^ExecutionTime = / {t[n++] = $3} END {if (n < 2) exit 1; printf "%.6f\n", (t[n-1] - t[0]) / (n - 1)}' "$1"
}
solving() { grep -E "Solving for|time step continuity" "$1" | sed 's/ExecutionTime.*//'; }
counts() { grep -E "Solving for" "$1" | sed -E 's/^([^:]*):.*Solving for ([^,]*),.*No Iterations ([0-9]+)/\1 \2 \3/'; }
ratios=()
for run in $(seq "$runs"); do
    rm -rf 0.* [1-9]*
    pimpleFoam > "$work/log.pimpleFoam"
    rm -rf 0.* [1-9]*
    "$solver" > "$work/log.incTransientSolver"
    foam=$(per_step "$work/log.pimpleFoam")
    ours=$(per_step "$work/log.incTransientSolver")
    ratio=$(echo "$ours / $foam" | bc -l)
    ratios+=("$ratio")
    same=different
    cmp -s <(counts "$work/log.pimpleFoam") <(counts "$work/log.incTransientSolver") &&
        same="different (solvers and iteration counts identical)"
    if cmp -s <(solving "$work/log.pimpleFoam") <(solving "$work/log.incTransientSolver"); then
        same=identical
    elif [ "$run" = 1 ]; then
        diff <(solving "$work/log.pimpleFoam") <(solving "$work/log.incTransientSolver") > "$work/diff" || true
        grep -m 3 '^<' "$work/diff" || true
        grep -m 3 '^>' "$work/diff" || true
    fi
    printf 'run %d: incTransientSolver %.3f s/step, pimpleFoam %.3f s/step: ratio %.3f; residual history %s\n' \
        "$run" "$ours" "$foam" "$ratio" "$same"
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
printf 'median ratio incTransientSolver / pimpleFoam per step: %.3f (goal <= 1.05)\n' "$median"
