#!/usr/bin/env bash
# "0" typed into Reference Density as a user types it, in a ParaView GUI started without a script
# under Xvfb on the example's setup file: PHYSICS, the panel widened, "Fluid properties", a click
# into the field, ctrl+a, the key and Tab. A density cannot be 0: while typed the field shows the
# text in red; after Tab it holds 1.2 again, and the Output Messages show one refusal in red.
# Screenshots "typed.png" and "refused.png" go to the picture folder:
# zero_refused_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
drive <<'SH'
start_paraview
open_fluid_properties
shot fluid
click 265 1056
xdotool key ctrl+a
xdotool type --delay 80 -- "0"
sleep 1
shot typed
typed=$(marked typed 100 1046 420 1066)
xdotool key Tab
sleep 2
settle
shot refused
after=$(marked refused 100 1046 420 1066)
first=$(red refused 440 935 1100 958) second=$(red refused 440 958 1100 981)
echo "marked pixels of the field typed: $typed, after Tab: $after; red pixels of the Output Messages' lines: $first, $second"
[ "$typed" -gt 100 ] || fail "the typed 0 is not marked red"
[ "$after" -lt 20 ] || fail "the field is still marked after Tab"
[ "$first" -gt 100 ] || fail "no refusal in the Output Messages"
[ "$second" -lt 20 ] || fail "more than one message for the refusal"
alive || fail "ParaView ended"
kill "$pv"
SH
