#!/usr/bin/env bash
# Installs what is missing, builds everything, then writes, meshes and calculates the axial fan
# example study and makes its report: Duvane -setup examples/axialFan/axialFan.nyra -dir <case> -write -exec -report
# The case directory is the first argument, a relative path taken from the folder the script is
# called from (default: build/axialFan-case in the checkout).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
case_dir=$root/build/axialFan-case
if [ $# -gt 0 ]; then
    case "$1" in
    /*) case_dir=$1 ;;
    *) case_dir=$PWD/$1 ;;
    esac
fi
cd "$root"

bash scripts/install-deps.sh
source scripts/build-env.sh
jobs=$(nproc)

foam_src=$(bash scripts/fetch-openfoam-src.sh)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUVANE_FOAM_SRC="$foam_src"
cmake --build build -j"$jobs"

python3 examples/axialFan/make-geometry.py
# Duvane makes the case folder itself but not the folders above it.
mkdir -p "$(dirname "$case_dir")"
export WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
build/bin/Duvane -setup examples/axialFan/axialFan.nyra -dir "$case_dir" -write -exec -report
