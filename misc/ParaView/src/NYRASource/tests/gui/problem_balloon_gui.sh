#!/usr/bin/env bash
# A setup problem's balloon in a ParaView GUI started without a script on the example's setup
# file, under Xvfb, driven with the mouse and keys: SIMULATION > Controls, "-100" typed into
# Maximal Pressure (below the outlet's 0 Pa), Check Setup: the balloon points at the orange field
# ("balloon.png"). Reset takes the value back: no balloon, no orange ("reset.png"). The same
# problem checked again, then mended elsewhere (the outlet's pressures typed down to -200 Pa under
# BOUNDARY CONDITIONS > Outlet) and checked: "Case setup OK!" with no balloon ("passed.png"), and
# the field is not orange ("field.png"):
# problem_balloon_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
drive <<'SH'
maximal_pressure() {
  click 466 921
  xdotool key ctrl+a
  xdotool type --delay 50 -- "$1"
  xdotool key Tab
  sleep 1; settle
}
# No balloon and no orange field on the screen of shot $1 (below the toolbars), else fail with $2.
no_orange() {
  local left
  left=$(orange "$1" 0 280 1600 1180)
  echo "orange pixels in $1: $left"
  [ "$left" -lt 50 ] || fail "$2"
}
start_paraview
open_wide_panel
shot opened
# SIMULATION, Controls.
click 60 601
click 58 663
maximal_pressure -100
check_setup
shot balloon
field=$(orange balloon 220 910 720 932) balloon=$(orange balloon 700 935 1500 995)
echo "orange pixels of the field: $field, of the balloon: $balloon"
[ "$field" -gt 3000 ] && [ "$balloon" -gt 10000 ] || fail "no balloon at the orange field after the check"

# Reset: the field shows 50000 again.
click 281 306
xdotool mousemove 1300 1180; sleep 1
shot reset
no_orange reset "balloon or orange left after Reset"

# The problem again, mended in the outlet's pressures, checked.
maximal_pressure -100
check_setup
shot again
[ "$(orange again 700 935 1500 995)" -gt 10000 ] || fail "no balloon for the problem checked again"
# Controls and SIMULATION closed, BOUNDARY CONDITIONS, Outlet, both points' pressures.
click 58 663
click 60 606
click 106 627
click 51 690
for y in 839 869; do
  click 428 "$y"
  xdotool key ctrl+a
  xdotool type --delay 50 -- "-200"
  xdotool key Tab
  sleep 1
done
settle
check_setup
shot passed
ok=$(greenish passed 800 935 1000 955)
echo "green text of \"Case setup OK!\": $ok"
[ "$ok" -gt 50 ] || fail "the check did not pass"
no_orange passed "the balloon is left after \"Case setup OK!\""
# Back at the field: not orange.
click 106 627
click 60 601
click 58 663
xdotool mousemove 1300 1180; sleep 1
shot field
no_orange field "the field is still orange"
alive || fail "ParaView ended"
kill "$pv"
SH
