#!/usr/bin/env bash
# What the setup panel says is true, in a ParaView GUI started without a script on the example's
# setup file (its working folder another), under Xvfb, driven with the mouse and keys:
# - Load... opens beside the setup file: "heat.nyra" typed there loads the heat-transfer variant
#   (Boussinesq, beta -0.002, an unknown keyword that warns: "loaded-heat.png"); Load... of
#   "axialFan.nyra" then leaves no message of the file before ("loaded-example.png");
# - BOUNDARY CONDITIONS > Outlet, both pressures typed above the Maximal Pressure, Check Setup: a
#   balloon ("balloon.png"); Reset: no balloon, no orange ("reset.png");
# - SIMULATION > Controls (opened by the check), Non Ortho Correctors' 0 typed again: Apply stays
#   grey ("typed-back.png");
# - PHYSICS > Fluid properties, Physical Model "Heat Transfer", Save As... "saved.nyra": the file
#   holds the example's values and the defaults, not the Boussinesq fluid nor the inlet
#   temperatures of the file loaded before;
# setup_truth_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
sed -e 's/^physicalModel incompressible$/physicalModel heatTransfer\nequationOfState Boussinesq\nBoussinesq-beta -0.002\nreferenceTemperature 300_K\n1_inletBoundaryCondition-1_totalTemperature 300_K 300_K\nnoSuchKeyword 1/' \
  "$work/fan/axialFan.nyra" > "$work/fan/heat.nyra"
grep -q "^Boussinesq-beta" "$work/fan/heat.nyra"
drive <<'SH'
# Load... and a file name typed into its dialog, which opens where it opens, then OK.
load() {
  file_dialog 155 459 "$1"
  xdotool mousemove 1300 1180; sleep 1
}
# Physical Model (PHYSICS > Fluid properties open) set to its third entry, Heat Transfer.
heat_transfer() {
  click 459 669
  xdotool key Down Down Return
  sleep 1; settle
}
messages() { echo $(($(dark "$1" 765 940 1585 1125) + $(red "$1" 765 940 1585 1125))); }
apply_lit() { greenish "$1" 10 297 186 316; }
start_paraview
open_wide_panel
shot opened
load heat.nyra
shot loaded-heat
before=$(messages loaded-heat)
echo "dark pixels of the Output Messages after the heat-transfer file: $before"
[ "$before" -gt 50 ] || fail "Load... of heat.nyra beside the setup file showed no warning (the dialog opened elsewhere?)"
load axialFan.nyra
shot loaded-example
after=$(messages loaded-example)
echo "dark pixels of the Output Messages after the example: $after"
[ "$after" -lt 20 ] || fail "the messages of the file loaded before are still shown"

# BOUNDARY CONDITIONS, Outlet: both points' pressures typed up to 100000 Pa, above the Maximal
# Pressure of SIMULATION > Controls; Check Setup: the balloon; Reset: gone with its orange.
click 106 627
click 51 690
for y in 839 869; do
  click 428 "$y"
  xdotool key ctrl+a
  xdotool type --delay 50 -- "100000"
  xdotool key Tab
  sleep 1
done
settle
check_setup
shot balloon
lit=$(orange balloon 0 280 1600 1180)
echo "orange pixels after the check: $lit"
[ "$lit" -gt 3000 ] || fail "no balloon for the outlet pressure above the maximal one"
click 280 306
sleep 3; settle
xdotool mousemove 1300 1180; sleep 1
shot reset
left=$(orange reset 0 280 1600 1180)
echo "orange pixels after Reset: $left"
[ "$left" -lt 50 ] || fail "the balloon or its orange is left after Reset of the outlet pressures"
# The check opened SIMULATION > Controls at the balloon's field: Non Ortho Correctors' 0 typed
# again as it stands.
shot applied
[ "$(apply_lit applied)" -lt 20 ] || fail "Apply is lit before anything was typed"
click 469 808
xdotool key ctrl+a
xdotool type --delay 50 "0"
xdotool key Tab
sleep 1; settle
shot typed-back
lit=$(apply_lit typed-back)
echo "green pixels of Apply after the value typed back: $lit"
[ "$lit" -lt 20 ] || fail "Apply lit for a value typed back as it stood"
# SIMULATION closed; PHYSICS, Fluid properties, Heat Transfer.
click 60 601
click 48 546
click 86 609
# Save As... "saved.nyra".
heat_transfer
save_as saved.nyra
shot saved
[ -f "$work/fan/saved.nyra" ] || fail "Save As did not write fan/saved.nyra"
grep -n "equationOfState\|Boussinesq\|physicalModel\|reportSections" "$work/fan/saved.nyra" || true
! grep -q "Boussinesq" "$work/fan/saved.nyra" || fail "the saved setup holds the Boussinesq fluid of the file loaded before"
grep -q '^physicalModel  *"heatTransfer"' "$work/fan/saved.nyra" || fail "the saved setup is not the heat-transfer one"
# The example sets no inlet temperature: both points at the default, none at the 300 K loaded before.
grep -n "totalTemperature" "$work/fan/saved.nyra" || true
grep -q '^1_inletBoundaryCondition-1_totalTemperature  *"293.15_K" "293.15_K"$' "$work/fan/saved.nyra" ||
  fail "the saved setup holds inlet temperatures of the file loaded before"

alive || fail "ParaView ended"
kill "$pv"
SH
