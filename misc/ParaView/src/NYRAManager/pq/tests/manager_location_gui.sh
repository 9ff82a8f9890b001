#!/usr/bin/env bash
# The case manager in a ParaView GUI started without a script under Xvfb, on the example with
# long operating points: the output path typed into the panel, "Write case", "Run all"; while the
# solver runs the directory name is changed and applied, then "Abort calculation": the solver of
# the running case must end within 30 s and nothing be made at the new location. The old name
# applied again, "Run all" once more, and ParaView quit (ctrl+q) while the solver runs: ParaView
# must end normally and leave no process of the case. Screenshots in the picture folder
# ("moved-applied.png", "aborted.png", "before-quit.png"):
# manager_location_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_steps.sh"
gui_case "$1" "$2"
# Points that run to their end iteration: no early convergence.
sed -i 's/^1_iterations .*/1_iterations 5000 5000/' "$work/fan/axialFan.nyra"
echo "convergenceCheck no" >> "$work/fan/axialFan.nyra"
drive <<'SH'
# While a job runs ParaView is never idle for long: clicks then wait a fixed time.
quick() { xdotool mousemove "$1" "$2" click 1; sleep 2; }
solvers() {
  local p
  for p in $(pgrep -x incSteadySolver); do
    readlink "/proc/$p/cwd" 2>/dev/null | grep -q "^$work/cases/nyracase0" && echo "$p"
  done
}
wait_for_solver() {
  for _ in $(seq 400); do [ -n "$(solvers)" ] && return; sleep 1; done
  fail "no solver started"
}
directory_name() {
  quick 189 731
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Tab
  quick 47 578
}
start_paraview
create_manager
type_output_path
# "Write case".
click 139 761
for _ in $(seq 120); do [ -f "$work/cases/nyracase0/case-files.txt" ] && break; sleep 1; done
[ -f "$work/cases/nyracase0/case-files.txt" ] || fail "the case was not written"
sleep 3
settle
# "Automatic Run" opened, "Run all"; the new directory name applied while the solver runs.
click 70 847
quick 139 876
wait_for_solver
sleep 5
directory_name moved
sleep 3
shot moved-applied
# "Manual Run : Processing" opened with the advanced properties, "Abort calculation".
quick 120 932
quick 270 609
sleep 2
quick 139 1106
start=$(date +%s)
for _ in $(seq 30); do [ -z "$(solvers)" ] && break; sleep 1; done
[ -z "$(solvers)" ] || fail "the solver still runs 30 s after the abort"
echo "the solver ended $(($(date +%s) - start)) s after the abort"
sleep 5
shot aborted
[ ! -e "$work/cases/moved" ] || fail "something was made at the new location"
alive || fail "ParaView ended after the abort"
# Back to the case, "Run all" again, and ParaView quit while its solver runs.
directory_name nyracase0
sleep 3
quick 139 876
wait_for_solver
sleep 5
shot before-quit
xdotool key ctrl+q
status=
for _ in $(seq 60); do
  # An ended ParaView stays a zombie, which kill -0 still finds, until it is waited for.
  if ! alive || [ "$(awk '{print $3}' "/proc/$pv/stat" 2>/dev/null)" = Z ]; then
    wait "$pv"
    status=$?
    break
  fi
  sleep 1
done
[ -n "$status" ] || fail "ParaView did not end within 60 s of its quit"
echo "ParaView ended with $status"
[ "$status" -eq 0 ] || fail "ParaView ended with $status"
for _ in $(seq 10); do [ -z "$(solvers)" ] && break; sleep 1; done
[ -z "$(solvers)" ] || fail "a solver of the case runs after ParaView's quit"
echo "ParaView quit during the run, no process of the case left"
SH
