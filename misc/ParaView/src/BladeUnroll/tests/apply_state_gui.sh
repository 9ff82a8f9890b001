#!/usr/bin/env bash
# BladeUnroll on an OpenFOAM case read by ParaView's own reader, in a ParaView GUI started without
# a script under Xvfb: a copy of the example written, meshed and calculated by Duvane (two points
# of 30 iterations, results at 30 and 60); case.foam opened with all its mesh regions, BladeUnroll
# from Filters > Turbomachinery with internalMesh to unwrap and the rotor's hub patch, Apply. Then
# the last time step: the filter runs for it, and Apply stays grey (nothing of the filter changed);
# a press of Apply does not run it again. A hub patch unchecked lights Apply, whose press runs it.
# The filter's runs are counted by its "-> Output has"
# lines in ParaView's output. Screenshots go to the picture folder:
# apply_state_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
(
  cd "$work/fan"
  python3 make-geometry.py > /dev/null
  sed -i 's/^1_iterations .*/1_iterations 30 30/; s/^averagingWindow .*/averagingWindow 10/' axialFan.nyra
  PATH="$build/bin:$PATH" LD_LIBRARY_PATH="$build/lib/openfoam:${LD_LIBRARY_PATH:-}" \
    "$build/bin/Duvane" -setup axialFan.nyra -dir case -write -exec > "$work/duvane.log" 2>&1
) || { tail -30 "$work/duvane.log"; echo "FAILED: Duvane -write -exec"; exit 1; }
[ -d "$work/fan/case/60" ] || { echo "FAILED: no results at 60"; exit 1; }
drive <<'SH'
start_paraview "$work/fan/case/case.foam"
runs() { grep -c -- "-> Output has" "$work/paraview.log" || true; }
# The Apply button lit (green) or grey.
lit() { shot "$1"; [ "$(greenish "$1" 12 570 86 588)" -gt 50 ]; }
# The reader: every mesh region by the list's header, Apply.
click 20 869
click 48 578
sleep 3; settle
alive || fail "ParaView ended when the case was read"
# Filters, "T&urbomachinery" by its letter, its first entry BladeUnroll.
click 215 10
xdotool key u; sleep 1
xdotool key Return; sleep 3; settle
alive || fail "ParaView ended when BladeUnroll was created"
shot created
# internalMesh in the "Unwrap mesh" tree, rotor_hub_wall in the "Hub" one, Apply.
click 62 711
click 82 1076
click 48 578
sleep 3; settle
alive || fail "ParaView ended at Apply"
lit applied && fail "Apply is still green after Apply"
[ "$(runs)" -eq 1 ] || fail "the filter ran $(runs) times at the first Apply"
# The last time step: one run for it, nothing to apply.
click 657 42
sleep 3; settle
echo "runs after the time step: $(runs)"
[ "$(runs)" -eq 2 ] || fail "the filter ran $(runs) times by the new time step, not twice in all"
lit new-time && fail "Apply turned green at a new time step, with nothing changed"
click 48 578
sleep 3; settle
echo "runs after a press of Apply: $(runs)"
[ "$(runs)" -eq 2 ] || fail "a press of Apply ran the filter again with nothing changed"
# A change of the chosen blocks is one to apply.
click 82 1076
lit unchecked || fail "Apply stays grey when the hub patch is unchecked"
click 48 578
sleep 3; settle
lit reapplied && fail "Apply is still green after the changed blocks were applied"
echo "runs after the hub patch was unchecked and applied: $(runs)"
[ "$(runs)" -eq 3 ] || fail "the changed blocks' Apply ran the filter $(runs) times in all, not three"
kill "$pv"
SH
