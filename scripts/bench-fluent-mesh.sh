#!/usr/bin/env bash
# Benchmark, run by hand: a Fluent mesh of N^3 hexahedra (default 100, 1,000,000 cells) made by
# blockMesh and foamMeshToFluent (ascii), converted to a polyMesh by libDuvane and by
# fluentMeshToFoam, in turn RUNS times (default 3); prints each run's wall time and peak memory and
# their ratios, the medians last. Both conversions write the same polyMesh, checked by checkMesh.
# With FORMAT binary, libDuvane reads the same mesh written with binary sections
# (bench/fluent_to_binary.py), fluentMeshToFoam (which reads no binary sections) its ascii twin.
# Usage: scripts/bench-fluent-mesh.sh [build directory] [N] [RUNS] [FORMAT (ascii)]
# MESH_DIR=dir keeps the made mesh there (dir/N.msh) and reuses it on the next call.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
n=${2:-100}
runs=${3:-3}
format=${4:-ascii}
export WM_PROJECT_DIR=/usr/share/openfoam
work=$(mktemp -d "${TMPDIR:-/tmp}/duvane-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target Duvane >/dev/null
g++ -std=c++17 -O2 -I"$root/duvane" "$root/scripts/bench/fluent_to_polymesh.cpp" -L"$build/lib" -lDuvane \
    -Wl,-rpath,"$build/lib" -o "$work/fluent_to_polymesh"

src=/usr/share/doc/openfoam-examples/examples/incompressible/icoFoam/cavity/cavity
mkdir -p "$work/source"
cp -r "$src/system" "$src/constant" "$work/source/"
msh=${MESH_DIR:+$MESH_DIR/$n.msh}
if [ -z "$msh" ] || [ ! -s "$msh" ]; then
    cat > "$work/source/system/blockMeshDict" <<DICT
FoamFile { version 2.0; format ascii; class dictionary; object blockMeshDict; }
vertices ((0 0 0) (1 0 0) (1 1 0) (0 1 0) (0 0 1) (1 0 1) (1 1 1) (0 1 1));
blocks (hex (0 1 2 3 4 5 6 7) ($n $n $n) simpleGrading (1 1 1));
boundary ( walls { type wall; faces ((0 4 7 3) (2 6 5 1) (1 5 4 0) (3 7 6 2) (0 3 2 1) (4 5 6 7)); } );
DICT
    echo "Making the mesh ($n^3 cells)..."
    (cd "$work/source" && blockMesh > log.blockMesh && foamMeshToFluent > log.foamMeshToFluent)
    made="$work/source/fluentInterface/source.msh"
    if [ -n "$msh" ]; then mkdir -p "$MESH_DIR" && mv "$made" "$msh"; else msh=$made; fi
fi
ours_msh=$msh
if [ "$format" = binary ]; then
    ours_msh=${msh%.msh}-binary.msh
    [ -s "$ours_msh" ] && [ "$ours_msh" -nt "$msh" ] || python3 "$root/scripts/bench/fluent_to_binary.py" "$msh" "$ours_msh"
fi
ls -l "$msh" "$ours_msh" | sort -u
cat "$msh" "$ours_msh" > /dev/null  # from the page cache for both

# One timed run: wall seconds and peak resident kilobytes into the named variables.
timed() {
    local -n wall=$1 peak=$2
    shift 2
    /usr/bin/time -f '%e %M' -o "$work/time" "$@"
    read -r wall peak < "$work/time"
}
ratios=()
memories=()
for run in $(seq "$runs"); do
    rm -rf "$work/ours" "$work/foam"
    mkdir -p "$work/ours" "$work/foam"
    cp -r "$work/source/system" "$work/ours/"
    cp -r "$work/source/system" "$work/foam/"
    timed ours oursPeak "$work/fluent_to_polymesh" "$ours_msh" "$work/ours" > "$work/ours/log"
    timed foam foamPeak sh -c 'cd "$1" && exec fluentMeshToFoam "$2" > log.fluentMeshToFoam' sh "$work/foam" "$msh"
    speed=$(echo "$foam / $ours" | bc -l)
    memory=$(echo "$oursPeak / $foamPeak" | bc -l)
    ratios+=("$speed")
    memories+=("$memory")
    printf 'run %d: libDuvane ('"$format"') %.2f s %d MB (%s), fluentMeshToFoam %.2f s %d MB: speed-up %.2fx, memory %.2fx\n' \
        "$run" "$ours" $((oursPeak / 1024)) "$(tail -n 1 "$work/ours/log")" "$foam" $((foamPeak / 1024)) "$speed" "$memory"
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
printf 'median speed-up %.2fx (goal >= 8), median memory %.2fx of fluentMeshToFoam (goal <= 0.4)\n' \
    "$(median "${ratios[@]}")" "$(median "${memories[@]}")"
(cd "$work/ours" && checkMesh > log.checkMesh) && grep -E "cells:|Mesh OK" "$work/ours/log.checkMesh"
