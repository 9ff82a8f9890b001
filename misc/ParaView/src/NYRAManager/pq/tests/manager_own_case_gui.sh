#!/usr/bin/env bash
# The charts of the case the manager ran itself come from its files, in a ParaView GUI started
# without a script under Xvfb: the example's setup (two points of 30 iterations) opened as a data
# file, Filters > Turbomachinery > NYRA Manager, the output path typed and applied, "Write case",
# "Run all" until "Report DONE!"; then a new reference density applied in the setup source
# ("changed.png"), another directory name applied and then the case's again ("back.png"). A
# second session points a new manager at the same case ("fresh.png"): its residual chart, read
# from the case's files, is the one the first session shows after the change and after the way
# back; the quantity chart shows curves in both. Screenshots go to the picture folder:
# manager_own_case_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_steps.sh"
gui_case "$1" "$2"
(cd "$work/fan" && python3 make-geometry.py > /dev/null)
sed -i 's/^1_iterations .*/1_iterations 30 30/; s/^averagingWindow .*/averagingWindow 10/' "$work/fan/axialFan.nyra"
drive <<'SH'
start_paraview
create_manager
type_output_path
alive || fail "ParaView ended at Apply"
click 139 761
for _ in $(seq 120); do [ -f "$work/cases/nyracase0/case-files.txt" ] && break; sleep 1; done
[ -f "$work/cases/nyracase0/case-files.txt" ] || fail "the case was not written"
sleep 3; settle
# The "Automatic Run" group opened, its "Run all".
click 70 847
click 139 876
done=""
for _ in $(seq 60); do
  sleep 10
  alive || fail "ParaView ended during the run"
  if grep -qs "Report DONE!" "$work"/cases/nyracase0/*.log; then done=yes; break; fi
done
[ -n "$done" ] || fail "no \"Report DONE!\" within 600 s"
sleep 5; settle
shot run-done
# The setup source selected in the pipeline browser, "Fluid properties" of PHYSICS opened, a new
# reference density typed and applied; then the manager selected again.
click 88 196
click 48 817
click 86 880
click 233 1053
xdotool key ctrl+a
xdotool type --delay 20 1.3
xdotool key Tab
sleep 1
click 48 578
sleep 3; settle
alive || fail "ParaView ended when the setup change was applied"
shot changed
click 116 240
apply_directory elsewhere elsewhere
apply_directory nyracase0 back
kill "$pv"
sleep 2
# The second session: a new manager pointed at the case.
start_paraview
create_manager
type_output_path
apply_directory nyracase0 fresh
for picture in changed back fresh; do
  curves=$(coloured $picture 705 220 926 504)
  quantities=$(coloured $picture 330 600 920 860)
  echo "$picture: coloured pixels of the residual chart $curves, of the quantity chart $quantities"
  [ "$curves" -gt 20 ] && [ "$quantities" -gt 20 ] || fail "$picture: a chart shows no curves"
done
elsewhere=$(coloured elsewhere 705 220 926 504)
[ "$elsewhere" -lt 20 ] || fail "the residual chart of a case without results shows curves"
for picture in changed back; do
  differ=$(coloured $picture 650 215 935 515 fresh)
  echo "pixels of the residual chart that differ from the new manager's, $picture: $differ"
  [ "$differ" -lt 300 ] || fail "$picture: the residual chart is not the one of the case's files"
done
kill "$pv"
SH
