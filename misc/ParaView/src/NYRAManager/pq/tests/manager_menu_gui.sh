#!/usr/bin/env bash
# The case manager as a new user reaches it, in a ParaView GUI started without a script under
# Xvfb: the example's setup file opened as a data file, Filters > Turbomachinery > NYRA Manager,
# the output path typed into the panel, Apply, "Write case", "Run all", until the case log says
# "Report DONE!"; ParaView must still run then; then "Show" of the first component mesh; then a
# new directory name applied: the charts show that case, which has no results, empty. Writes
# screenshots into the picture folder ("report-done.png", "mesh-shown.png", the last one
# "moved.png"):
# manager_menu_gui.sh <build dir> <picture folder> [seconds to wait for the report at most]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_steps.sh"
gui_case "$1" "$2"
limit=${3:-900}
drive "$limit" <<'SH'
limit=$3
start_paraview
shot setup-opened
create_manager
shot manager-created
type_output_path
alive || fail "ParaView ended at Apply"
shot applied
click 139 761
for _ in $(seq 120); do [ -f "$work/cases/nyracase0/case-files.txt" ] && break; sleep 1; done
[ -f "$work/cases/nyracase0/case-files.txt" ] || fail "the case was not written"
sleep 3
settle
shot written
# The "Automatic Run" group opened, its "Run all".
click 70 847
shot run-all
click 139 876
done=""
for i in $(seq 1 $((limit / 10))); do
  sleep 10
  alive || fail "ParaView ended during the run"
  if grep -qs "Report DONE!" "$work"/cases/nyracase0/*.log; then done=yes; break; fi
  [ $((i % 6)) -eq 0 ] && shot "run-$i"
done
[ -n "$done" ] || fail "no \"Report DONE!\" within $limit s"
sleep 5
settle
alive || fail "ParaView ended after the report"
shot report-done
echo "Report DONE!, ParaView still running"
# The mesh table ("Manual Run : Preprocessing") and the "Show" of the first component: the
# camera goes to the mesh (the render view changes), the residual chart keeps its curves.
click 118 905
shot mesh-table
click 235 950
sleep 3
settle
alive || fail "ParaView ended when a mesh was shown"
shot mesh-shown
moved=$(coloured mesh-shown 303 200 620 530 mesh-table)
echo "render view pixels changed by the Show: $moved"
[ "$moved" -gt 1000 ] || fail "the render view did not change when the mesh was shown"
curves=$(coloured mesh-shown 705 350 820 490)
echo "coloured pixels of the residual curves: $curves"
[ "$curves" -gt 20 ] || fail "the residual chart lost its curves when the mesh was shown"
quantities=$(coloured mesh-shown 370 640 720 850)
echo "coloured pixels of the quantity curves: $quantities"
[ "$quantities" -gt 20 ] || fail "the quantity chart shows no curves after the run"
# Another directory name, applied: no case there, no curves.
apply_directory elsewhere moved
curves=$(coloured moved 705 350 820 490)
quantities=$(coloured moved 370 640 720 850)
echo "coloured pixels of the residual chart after the move: $curves, of the quantity chart: $quantities"
[ "$curves" -lt 20 ] && [ "$quantities" -lt 20 ] || fail "a chart still shows the old case's curves"
kill "$pv"
SH
