#!/usr/bin/env bash
# Benchmark, run by hand: a Fluent mesh of N^3 hexahedra (default 100, 1,000,000 cells) made by
# blockMesh and foamMeshToFluent, converted to a polyMesh by libDuvane and by fluentMeshToFoam.
# Usage: scripts/bench-fluent-mesh.sh [build directory] [N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
n=${2:-100}
export WM_PROJECT_DIR=/usr/share/openfoam
work=$(mktemp -d "${TMPDIR:-/tmp}/duvane-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target Duvane >/dev/null
g++ -std=c++17 -O2 -I"$root/duvane" "$root/scripts/bench/fluent_to_polymesh.cpp" -L"$build/lib" -lDuvane \
    -Wl,-rpath,"$build/lib" -o "$work/fluent_to_polymesh"

src=/usr/share/doc/openfoam-examples/examples/incompressible/icoFoam/cavity/cavity
mkdir -p "$work/source"
cp -r "$src/system" "$src/constant" "$work/source/"
cat > "$work/source/system/blockMeshDict" <<DICT
FoamFile { version 2.0; format ascii; class dictionary; object blockMeshDict; }
vertices ((0 0 0) (1 0 0) (1 1 0) (0 1 0) (0 0 1) (1 0 1) (1 1 1) (0 1 1));
blocks (hex (0 1 2 3 4 5 6 7) ($n $n $n) simpleGrading (1 1 1));
boundary ( walls { type wall; faces ((0 4 7 3) (2 6 5 1) (1 5 4 0) (3 7 6 2) (0 3 2 1) (4 5 6 7)); } );
DICT
echo "Making the mesh ($n^3 cells)..."
(cd "$work/source" && blockMesh > log.blockMesh && foamMeshToFluent > log.foamMeshToFluent)
msh="$work/source/fluentInterface/source.msh"
ls -l "$msh"

mkdir -p "$work/ours" "$work/foam"
cp -r "$work/source/system" "$work/ours/"
cp -r "$work/source/system" "$work/foam/"
echo "libDuvane:"
start=$(date +%s.%N)
"$work/fluent_to_polymesh" "$msh" "$work/ours"
ours=$(echo "$(date +%s.%N) - $start" | bc)
echo "fluentMeshToFoam:"
start=$(date +%s.%N)
(cd "$work/foam" && fluentMeshToFoam "$msh" > log.fluentMeshToFoam)
foam=$(echo "$(date +%s.%N) - $start" | bc)
printf 'libDuvane %.2f s, fluentMeshToFoam %.2f s, speed-up %.1fx\n' "$ours" "$foam" "$(echo "$foam / $ours" | bc -l)"
(cd "$work/ours" && checkMesh > log.checkMesh) && grep -E "cells:|Mesh OK" "$work/ours/log.checkMesh"
