#!/usr/bin/env bash
# A saved setup reads back without a warning the panel did not give, in a ParaView GUI started
# without a script on the example's setup file (a fan, incompressible, without blade-to-blade
# views or circumferential means), under Xvfb, driven with the mouse and keys:
# - Check Setup: "Case setup OK!" ("checked-loaded.png");
# - "Sections" typed into the panel's search, the report's Sections list opened: what the setup
#   can have, all ticked, no Vortana and no temperature sections ("popup.png"); FanCharacteristic
#   unticked: the same rows ("unticked.png");
# - the search cleared, Check Setup: the Output Messages (saved to a file) say "Case setup OK!";
# - Save As... "saved.nyra", Reload: no warning in the Output Messages; "Duvane -setup saved.nyra
#   -write" warns of nothing either.
# report_sections_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
drive <<'SH'
start_paraview
open_wide_panel
check_setup
shot checked-loaded
save_messages "$work/loaded-messages.txt"
grep -q "Case setup OK!" "$work/loaded-messages.txt" || fail "the example does not check OK"

# The report's Sections list found by the search, opened, its first row unticked.
open_sections
shot popup
click 89 554
sleep 1
shot unticked
close_sections

check_setup
shot checked
save_messages "$work/checked-messages.txt"
grep -q "Case setup OK!" "$work/checked-messages.txt" ||
  fail "the chosen report sections do not check OK"

# Save As... "saved.nyra", then Reload.
save_as saved.nyra
[ -f "$work/fan/saved.nyra" ] || fail "Save As did not write fan/saved.nyra"
grep -n "^reportSections" "$work/fan/saved.nyra"
grep -q '^reportSections .*"Efficiency"' "$work/fan/saved.nyra" || fail "the choice of sections was not saved"
! grep -q '^reportSections .*\("Vortana"\|"TotalTemperature\|"FanCharacteristic"\)' "$work/fan/saved.nyra" ||
  fail "the saved sections hold one the panel did not show ticked or the setup cannot have"
click 321 460
sleep 3; settle
xdotool mousemove 1300 1180; sleep 1
shot reloaded
save_messages "$work/reloaded-messages.txt"
! grep -q "Report section" "$work/reloaded-messages.txt" || fail "the saved setup warns when reloaded"

alive || fail "ParaView ended"
kill "$pv"
SH
# The case processor reads the saved setup as the panel saved it.
(cd "$work/fan" && "$build/bin/Duvane" -setup saved.nyra -write) > "$pictures/duvane.log" 2>&1 ||
  { cat "$pictures/duvane.log"; echo "FAILED: Duvane -setup saved.nyra -write"; exit 1; }
if grep -n "Warning\|Report section" "$pictures/duvane.log"; then
  echo "FAILED: Duvane warns when it reads the saved setup"
  exit 1
fi
echo "Duvane reads the saved setup without a warning"
