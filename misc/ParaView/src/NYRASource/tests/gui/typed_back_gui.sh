#!/usr/bin/env bash
# A number typed back in another form is no change where each key reaches the setup (a
# per-speedline field) and in a table cell, in a ParaView GUI started without a script on the
# example's setup file (a directed inlet with a meridional angle of 0.5, a probe at x 0.2), under
# Xvfb, driven with the mouse and keys: BOUNDARY CONDITIONS > Inlet, "0.50", "5e-1" and ".5" typed
# over the angle, each finished with Tab: Apply stays grey ("angle.png"); 0.6 lights it. Reset;
# POST-PROCESSING > Samples, "0.20", "2e-1" and ".2" typed into the probe's X coor cell, each
# finished with Return: Apply stays grey ("cell.png"); 0.3 lights it.
# typed_back_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
sed -i -e 's/^1_inletBoundaryCondition-type volumetricFlowRate$/1_inletBoundaryCondition-type directedVolumetricFlowRate\n1_inletBoundaryCondition-1_meridionalAngle 0.5/' "$work/fan/axialFan.nyra"
printf 'numberOfProbes 1\n1_probe-location 0.2 0 0\n1_probe-fields p U\n' >> "$work/fan/axialFan.nyra"
grep -q "meridionalAngle 0.5" "$work/fan/axialFan.nyra"
drive <<'SH'
apply_lit() { greenish "$1" 10 297 186 316; }
# The text $3 typed over the field at x $1 y $2, finished with Tab.
type_over() {
  click "$1" "$2"
  xdotool key ctrl+a
  xdotool type --delay 50 -- "$3"
  xdotool key Tab
  sleep 1; settle
  xdotool mousemove 1300 1180; sleep 1
}
start_paraview
open_wide_panel
# BOUNDARY CONDITIONS, Inlet: the meridional angle of speedline 1 holds 0.5.
click 106 627
click 51 667
xdotool mousemove 1300 1180; sleep 1
shot inlet
[ "$(apply_lit inlet)" -lt 20 ] || fail "Apply is lit before anything was typed"
n=0
for form in 0.50 5e-1 .5; do
  n=$((n + 1))
  type_over 479 901 "$form"
  shot angle$n
  lit=$(apply_lit angle$n)
  echo "green pixels of Apply after $form typed for the angle 0.5: $lit"
  [ "$lit" -lt 20 ] || fail "Apply lit for $form typed into the meridional angle 0.5"
done
cp "$pictures/angle1.png" "$pictures/angle.png"
type_over 479 901 0.6
shot angle-changed
[ "$(apply_lit angle-changed)" -gt 200 ] || fail "Apply is not lit for another angle"
# Reset, Inlet and BOUNDARY CONDITIONS closed; POST-PROCESSING.
click 281 306
sleep 2; settle
click 51 667
click 106 627
click 84 654
# Samples: the probe table.
click 58 775
xdotool mousemove 1300 1180; sleep 1
shot samples
[ "$(apply_lit samples)" -lt 20 ] || fail "Apply is lit after Reset"
# The probe's X coor cell (0.2): a double click, the text typed over it, Return.
type_cell() {
  xdotool mousemove 212 920 click --repeat 2 --delay 100 1; sleep 1
  xdotool key ctrl+a
  xdotool type --delay 50 -- "$1"
  xdotool key Return
  sleep 1; settle
  xdotool mousemove 1300 1180; sleep 1
}
n=0
for form in 0.20 2e-1 .2; do
  n=$((n + 1))
  type_cell "$form"
  shot cell$n
  lit=$(apply_lit cell$n)
  echo "green pixels of Apply after $form typed for the X coor 0.2: $lit"
  [ "$lit" -lt 20 ] || fail "Apply lit for $form typed into the X coor cell 0.2"
done
cp "$pictures/cell1.png" "$pictures/cell.png"
type_cell 0.3
shot cell-changed
[ "$(apply_lit cell-changed)" -gt 200 ] || fail "Apply is not lit for another X coor"
alive || fail "ParaView ended"
kill "$pv"
SH
