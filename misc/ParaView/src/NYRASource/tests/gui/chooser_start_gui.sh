#!/usr/bin/env bash
# A component's Fluent mesh chosen with its "..." button in a ParaView GUI started without a script
# on the example's setup file (its working folder another), under Xvfb: COMPONENTS + MESH >
# Components, geometry source "External Fluent mesh", the path of meshes/old.msh typed, "...": the
# dialog opens in meshes/, beside old.msh ("dialog.png"); "new.msh" typed there and OK, then Save:
# the setup file names meshes/new.msh. Screenshots in the picture folder:
# chooser_start_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
mkdir -p "$work/fan/meshes"
echo "this is not a mesh" > "$work/fan/meshes/old.msh"
echo "this is not a mesh" > "$work/fan/meshes/new.msh"
drive <<'SH'
start_paraview
open_wide_panel
# COMPONENTS + MESH, Components, the geometry source's list, "External Fluent mesh".
click 100 573
click 100 607
click 432 724
click 230 801
sleep 2; settle
click 400 754
xdotool key ctrl+a
xdotool type --delay 20 "$work/fan/meshes/old.msh"
xdotool key Tab
sleep 3; settle
shot typed
# "..." beside the field, until its dialog is shown.
click_dialog 704 753
shot dialog
xdotool type --delay 40 "new.msh"
sleep 1
# Return closes the name's completion list (and may take the name); OK takes it.
xdotool key Return
sleep 2
click 630 347
sleep 2
# A dialog that did not take the name (it lists another folder) is closed.
for _ in 1 2 3; do xdotool key Escape; sleep 1; done
settle
shot picked
# Save.
click 478 459
sleep 2; settle
saved=$(grep -c '^1_meshPath  *"meshes/new.msh"' "$work/fan/axialFan.nyra" || true)
echo "the saved setup names meshes/new.msh: $saved"
[ "$saved" -eq 1 ] || fail "the dialog did not open beside the field's file: $(grep meshPath "$work/fan/axialFan.nyra")"
alive || fail "ParaView ended"
kill "$pv"
SH
