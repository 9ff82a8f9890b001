#!/usr/bin/env bash
# The charts while the manager's own calculation runs, in a ParaView GUI started without a script
# under Xvfb, on the example with points of 40 and 400 iterations: the setup opened as a data file,
# Filters > Turbomachinery > NYRA Manager, the output path typed, "Write case", "Run all"; in the
# second point "Abort calculation", then "Run calculation", which resumes the second point from
# its start at iteration 40. At iteration ~60 of the resumed run its solver is held (SIGSTOP)
# and the charts are taken ("live.png"); then the solver is ended (SIGKILL) and the charts are
# taken again once the manager draws them from the case's files after the run ("after.png"). The
# live charts must be those: every row written so far, the first point's rows of the aborted run
# included (a chart of the monitor's samples would hold a few points from iteration 41 on).
# Screenshots in the picture folder: manager_live_charts_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_steps.sh"
gui_case "$1" "$2"
(cd "$work/fan" && python3 make-geometry.py > /dev/null)
# Points that run to their end iteration: no early convergence.
sed -i 's/^1_iterations .*/1_iterations 40 400/; s/^averagingWindow .*/averagingWindow 10/' "$work/fan/axialFan.nyra"
echo "convergenceCheck no" >> "$work/fan/axialFan.nyra"
drive <<'SH'
# While a job runs ParaView is never idle for long: clicks then wait a fixed time.
quick() { xdotool mousemove "$1" "$2" click 1; sleep 2; }
case_dir="$work/cases/nyracase0"
solvers() {
  local p
  for p in $(pgrep -x incSteadySolver); do
    readlink "/proc/$p/cwd" 2>/dev/null | grep -q "^$case_dir" && echo "$p"
  done
}
# The iteration of the last "Time = " line the solver log gained after its first $1 bytes (0
# before the first).
iteration() {
  { tail -c +$((${1:-0} + 1)) "$case_dir/logRun/all.log" 2>/dev/null | grep -E '^Time = [0-9]+$' || echo "Time = 0"; } |
    tail -1 | cut -d' ' -f3
}
# wait_for_iteration <iteration> [bytes of the log before]
wait_for_iteration() {
  for _ in $(seq 600); do [ "$(iteration "${2:-0}")" -ge "$1" ] && return; alive || fail "ParaView ended"; sleep 0.5; done
  fail "the solver did not reach iteration $1 (at $(iteration "${2:-0}"))"
}
wait_without_solver() {
  for _ in $(seq 60); do [ -z "$(solvers)" ] && return; sleep 1; done
  fail "the solver still runs"
}
start_paraview
create_manager
type_output_path
# "Write case".
click 139 761
for _ in $(seq 120); do [ -f "$case_dir/case-files.txt" ] && break; sleep 1; done
[ -f "$case_dir/case-files.txt" ] || fail "the case was not written"
sleep 3
settle
# "Automatic Run" opened, "Run all"; while the case is meshed "Manual Run : Processing" opened
# with the advanced properties; in the second point "Abort calculation".
click 70 847
quick 139 876
quick 120 932
quick 270 609
wait_for_iteration 44
quick 139 1106
wait_without_solver
stopped=$(iteration)
echo "aborted at iteration $stopped"
[ "$stopped" -gt 40 ] && [ "$stopped" -lt 440 ] || fail "the abort did not stop the second point"
sleep 5
shot aborted
# "Run calculation": the second point resumes from its start.
before=$(stat -c %s "$case_dir/logRun/all.log")
quick 139 961
wait_for_iteration 60 "$before"
pids=$(solvers)
[ -n "$pids" ] || fail "no solver of the resumed run"
kill -STOP $pids
held=$(iteration "$before")
sleep 6
shot live
echo "the resumed run's solver held at iteration $held"
kill -KILL $pids
wait_without_solver
sleep 6; settle
shot after
alive || fail "ParaView ended"
residuals=$(coloured live 650 215 935 515)
quantities=$(coloured live 330 600 920 860)
echo "coloured pixels of the live charts: residuals $residuals, quantities $quantities"
[ "$residuals" -gt 100 ] && [ "$quantities" -gt 20 ] || fail "a live chart shows no curves"
for region in "650 215 935 515" "330 600 920 860"; do
  differ=$(coloured live $region after)
  echo "pixels of the chart at $region that differ between the live chart and the case's files: $differ"
  [ "$differ" -lt 300 ] || fail "the live chart at $region is not what the case's files hold"
done
kill "$pv"
SH
