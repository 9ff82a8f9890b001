#!/usr/bin/env bash
# The report's Sections list of a fresh incompressible fan, in a ParaView GUI started without a
# script and without a file, under Xvfb, the source created through Sources > NYRA Sources > NYRA
# Source and applied, driven with the mouse and keys:
# - "Sections" typed into the panel's search, the list opened: the 8 sections the report can make
#   for the setup (no temperature sections, no Vortana, no ForceCoeffs), Efficiency and Torque
#   ticked ("popup.png"); FanCharacteristic ticked: the same 8 rows ("ticked.png");
# - PHYSICS > Fluid properties, Physical Model "Compressible" and back to "Incompressible": the
#   temperature sections the compressible case ticked are taken away again, each named in the
#   Output Messages ("dropped.png");
# - Save As... "saved.nyra": the file's sections are the three the list shows ticked.
# fresh_sections_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
drive <<'SH'
# The rows of the open Sections list in shot $1: the check boxes down the list's left edge.
list_rows() {
  python3 - "$work/$1.ppm" <<'PY'
import os, sys
sys.path.insert(0, os.path.dirname(sys.argv[1]))
from gui_ppm import read
pixels, width = read(sys.argv[1])
# A row's box: its left border, a grey run at least 8 pixels high at x 83.
runs, length = 0, 0
for y in range(548, 1000):
    grey = 180 <= max(pixels[3 * (y * width + 83):3 * (y * width + 83) + 3]) <= 200
    length = length + 1 if grey else 0
    runs += length == 8
print(runs)
PY
}
start_empty
# Sources, its last entry (the category NYRA Sources), the category's second entry (NYRA Source).
click 155 10
xdotool key Up; sleep 0.5
xdotool key Right; sleep 0.5
xdotool key Down; sleep 0.5
xdotool key Return; sleep 3; settle
open_wide_panel
click 98 306
sleep 3; settle
xdotool mousemove 1300 1180; sleep 1
shot applied

open_sections
shot popup
rows=$(list_rows popup)
echo "rows of the fresh fan's list: $rows"
[ "$rows" -eq 8 ] || fail "the fresh fan's list shows $rows sections, not the 8 its report can make"
# FanCharacteristic, the first row, ticked.
click 89 554
sleep 1
shot ticked
rows=$(list_rows ticked)
echo "rows after the tick: $rows"
[ "$rows" -eq 8 ] || fail "the list shows $rows sections after a tick"
close_sections
# PHYSICS, Fluid properties.
click 48 547
click 86 609
# Physical Model: Compressible (its second entry), then Incompressible (its first) again.
click 459 669
xdotool key Down Return
sleep 1; settle
shot compressible
click 459 669
xdotool key Up Return
sleep 1; settle
xdotool mousemove 1300 1180; sleep 1
shot dropped
save_messages "$work/dropped-messages.txt"
for name in TotalTemperatureDifference TotalTemperaturePerInterfaces; do
  grep -q "Report section \"$name\" is taken from the report sections: it needs a compressible case." \
    "$work/dropped-messages.txt" || fail "no message names $name as it goes"
done
[ "$(grep -c "Report section" "$work/dropped-messages.txt")" -eq 2 ] || fail "other sections were said to go"
open_sections
shot incompressible-list
rows=$(list_rows incompressible-list)
echo "rows after the case went back to incompressible: $rows"
[ "$rows" -eq 8 ] || fail "the list shows $rows sections after the case went back to incompressible"
close_sections

# Save As... "saved.nyra" (the dialog opens in ParaView's working folder).
save_as saved.nyra
[ -f "$work/saved.nyra" ] || fail "Save As did not write saved.nyra"
grep -n "^reportSections" "$work/saved.nyra"
saved=$(grep "^reportSections" "$work/saved.nyra" | grep -o '"[^"]*"' | tr -d '"' | tr '\n' ' ')
[ "$saved" = "FanCharacteristic Efficiency Torque " ] || fail "the saved sections are \"$saved\", not the three ticked"
alive || fail "ParaView ended"
kill "$pv"
SH
