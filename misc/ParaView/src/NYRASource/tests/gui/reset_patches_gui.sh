#!/usr/bin/env bash
# Reset after another geometry source, as a user does it in a ParaView GUI started without a
# script under Xvfb on the example's setup file: COMPONENTS + MESH, Components, component1's
# "Geometry source" changed to "External OpenFOAM mesh" (its patch rows go), Reset. The patch table
# shows the applied rows again, coloured as used patches (light green), not "(not used)" rows, and
# Apply is grey.
# Screenshots "changed.png" and "reset.png" go to the picture folder:
# reset_patches_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
drive <<'SH'
# The first component's patch table, scrolled into view over the panel's scroll bar.
show_table() {
  xdotool mousemove 276 1000
  for _ in $(seq 5); do xdotool click 5; sleep 0.2; done
  sleep 1; settle
}
start_paraview
click 98 845
click 73 879
shot components
# Geometry source of component1: its list, two lines down, Return.
click 208 997
xdotool key Down; sleep 0.3
xdotool key Down; sleep 0.3
xdotool key Return; sleep 2; settle
show_table
shot changed
changed=$(green changed 140 540 290 1160)
# Reset, then the table again.
click 125 579
show_table
shot reset
reset=$(green reset 140 540 290 1160)
# The Apply button: green while there is something to apply, grey after Reset.
apply_changed=$(greenish changed 20 570 90 590) apply_reset=$(greenish reset 20 570 90 590)
echo "light green pixels of used patch rows: after the change $changed, after Reset $reset"
echo "green pixels of the Apply button: after the change $apply_changed, after Reset $apply_reset"
[ "$reset" -gt 1500 ] || fail "no used patch rows after Reset"
[ "$changed" -lt "$reset" ] || fail "the change of geometry source left the rows as they were"
[ "$apply_changed" -gt 300 ] || fail "Apply was not offered after the change"
[ "$apply_reset" -lt 50 ] || fail "Apply is still offered after Reset"
alive || fail "ParaView ended"
kill "$pv"
SH
