#!/usr/bin/env bash
# Benchmark, run by hand: the example study's job (Duvane -setup examples/axialFan/axialFan.nyra
# -write -exec) against the run times of the programs it starts. The job runs under strace, which
# stops only at process starts and exits, so each program Duvane starts is timed from its start to
# its exit; the time covered by no program is Duvane's own share of the job's wall time (goal
# <= 3 %). Also prints the largest gap between one program's exit and the next one's start
# (goal <= 0.1 s).
# Usage: scripts/bench-example-study.sh [build directory]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
export WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
work=$(mktemp -d "${TMPDIR:-/tmp}/duvane-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

cd "$root"
python3 examples/axialFan/make-geometry.py > /dev/null
strace -f --seccomp-bpf -q -ttt -e trace=process -e signal=none -o "$work/trace" \
    "$build/bin/Duvane" -setup examples/axialFan/axialFan.nyra -dir "$work/case" -write -exec > "$work/log" 2>&1 ||
    { tail -n 30 "$work/log"; exit 1; }

python3 - "$work/trace" <<'PY'
import re, sys
# strace lines: PID TIME call(...) = RESULT, or PID TIME +++ exited with N +++.
line = re.compile(r"^(\d+) +([\d.]+) +(.*)$")
parent, start, end, name, process, pending = {}, {}, {}, {}, {}, {}
first = last = None
root = None
for text in open(sys.argv[1]):
    m = line.match(text)
    if not m:
        continue
    pid, t, rest = int(m.group(1)), float(m.group(2)), m.group(3).rstrip()
    root = pid if root is None else root
    first = t if first is None else first
    last = t
    # A call interrupted by another process's line is finished by a "resumed" line.
    if rest.endswith("<unfinished ...>"):
        pending[pid] = rest
        continue
    r = re.match(r"<\.\.\. \w+ resumed>(.*)$", rest)
    if r:
        rest = pending.pop(pid, "").replace("<unfinished ...>", "") + r.group(1)
    c = re.match(r"(clone3?|fork|vfork)\(.*\) = (\d+)", rest)
    if c:
        child = int(c.group(2))
        if "CLONE_THREAD" in rest:
            process[child] = process.get(pid, pid)
        else:
            parent[child] = process.get(pid, pid)
            start.setdefault(child, t)
    e = re.match(r'execve\("([^"]*)"', rest)
    if e and rest.rstrip().endswith("= 0"):
        name.setdefault(pid, e.group(1).rsplit("/", 1)[-1])
    if rest.startswith("+++ exited") or rest.startswith("+++ killed"):
        end[pid] = t
# The programs: processes started by Duvane (any of its threads) that executed a program.
programs = sorted((start[p], end.get(p, last), name[p]) for p in name if parent.get(p) == root and p in start)
covered, gaps, reach = 0.0, [], first
for s, e, n in programs:
    if s > reach and reach > first:
        gaps.append((s - reach, n))
    covered += max(0.0, e - max(s, reach))
    reach = max(reach, e)
wall = last - first
own = wall - covered
times = {}
for s, e, n in programs:
    times.setdefault(n, [0, 0.0])
    times[n][0] += 1
    times[n][1] += e - s
for n, (k, t) in sorted(times.items(), key=lambda x: -x[1][1]):
    print("  %-28s %3d run(s) %9.2f s" % (n, k, t))
print("from the job's start to its first program %.3f s, after its last program %.3f s" % (
    programs[0][0] - first, last - reach) if programs else "no program ran")
print("job wall time %.2f s, its programs %.2f s: Duvane's own share %.2f %% (goal <= 3 %%)" % (wall, covered, 100 * own / wall))
if gaps:
    g = max(gaps)
    print("largest gap between programs: %.3f s (before %s); gaps over 0.1 s: %d" % (g[0], g[1], sum(1 for x in gaps if x[0] > 0.1)))
PY
