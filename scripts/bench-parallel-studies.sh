#!/usr/bin/env bash
# Benchmark, run by hand on an idle machine: two 2-process studies at once against one alone. The
# example study is written and meshed once with "processors 2", then calculated (Duvane -calc) on
# copies of the meshed case: one alone, then two at once. Prints each run's wall and CPU time, the
# cores each solver rank may run on (taskset -p, sampled while both run) and the ratio of the
# slower concurrent run to the one alone (goal <= 1.2).
# Usage: scripts/bench-parallel-studies.sh [build directory] [iterations per point, default 300]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
iterations=${2:-300}
export WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
work=$(mktemp -d "${TMPDIR:-/tmp}/duvane-bench-mpi-XXXXXX")
trap 'rm -rf "$work"' EXIT

cd "$root"
python3 examples/axialFan/make-geometry.py > /dev/null
cp -r examples/axialFan/geometry "$work/geometry"
sed -e 's/^processors .*/processors 2/' -e "s/^1_iterations .*/1_iterations $iterations $iterations/" \
    examples/axialFan/axialFan.nyra > "$work/fan.nyra"
"$build/bin/Duvane" -setup "$work/fan.nyra" -dir "$work/meshed" -write -mesh > "$work/mesh.log" 2>&1 ||
    { tail -n 30 "$work/mesh.log"; exit 1; }

# One calculation on a fresh copy of the meshed case; prints "<wall> <cpu>" in seconds into $2.
calc() {
    local name=$1
    cp -r "$work/meshed" "$work/$name"
    local start
    start=$(date +%s.%N)
    # CPU time of the whole job (Duvane, mpiexec and the ranks) from the shell's children times.
    ( "$build/bin/Duvane" -setup "$work/fan.nyra" -dir "$work/$name" -calc > "$work/$name.log" 2>&1 < /dev/null
      times > "$work/$name.times" ) ||
        { tail -n 30 "$work/$name.log"; exit 1; }
    python3 - "$start" "$(date +%s.%N)" "$work/$name.times" > "$work/$name.result" <<'PY'
import re, sys
wall = float(sys.argv[2]) - float(sys.argv[1])
lines = open(sys.argv[3]).read().split("\n")
cpu = 0.0
for part in re.findall(r"(\d+)m([\d.]+)s", lines[1]):
    cpu += 60 * int(part[0]) + float(part[1])
print("%.2f %.2f" % (wall, cpu))
PY
}

# The cores each running solver rank of these case directories may use.
placement() {
    for pid in $(pgrep -x incSteadySolver || true); do
        local dir
        dir=$(readlink "/proc/$pid/cwd" 2>/dev/null || true)
        case "$dir" in "$work"/*)
            echo "  rank $pid in ${dir#"$work"/}: mask $(taskset -p "$pid" | sed 's/.*: //'), cpus $(taskset -cp "$pid" | sed 's/.*: //'), on cpu $(ps -o psr= -p "$pid" | tr -d ' ')" ;;
        esac
    done
}

calc alone
read -r aloneWall aloneCpu < "$work/alone.result"
echo "one study alone: wall $aloneWall s, CPU $aloneCpu s"

calc first &
one=$!
calc second &
two=$!
# Sample the placement once both solvers have run a while.
for _ in $(seq 1 600); do
    [ "$(placement | wc -l)" -ge 4 ] && break
    sleep 0.2
done
sleep 5
echo "solver ranks while both run:"
placement
wait $one $two
read -r firstWall firstCpu < "$work/first.result"
read -r secondWall secondCpu < "$work/second.result"
echo "two studies at once: wall $firstWall s and $secondWall s, CPU $firstCpu s and $secondCpu s"
python3 - "$aloneWall" "$firstWall" "$secondWall" <<'PY'
import sys
alone, a, b = map(float, sys.argv[1:])
print("slower concurrent run / alone: %.2f (goal <= 1.2)" % (max(a, b) / alone))
PY
