#!/usr/bin/env bash
# "1,5" typed into Reference Density as a user types it, in a ParaView GUI started without a script
# under Xvfb on the example's setup file: PHYSICS, the panel widened, "Fluid properties", a click
# into the field, ctrl+a, the keys 1 , 5 and Tab. While typed the field shows the text in red; after
# Tab it holds its value again and the Output Messages show the refusal in red. Screenshots
# "typed.png" and "refused.png" go to the picture folder:
# number_entry_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
drive <<'SH'
start_paraview
shot opened
open_fluid_properties
shot fluid
before=$(pixel fluid 300 1056)
click 265 1056
xdotool key ctrl+a
xdotool type --delay 80 "1,5"
sleep 1
shot typed
typed=$(pixel typed 300 1056)
xdotool key Tab
sleep 2
settle
shot refused
after=$(pixel refused 240 1056)
echo "field before: $before, typed: $typed, after: $after"
set -- $typed
[ "$1" -ge 240 ] && [ "$2" -le 215 ] && [ "$3" -le 215 ] || fail "the typed text is not marked red"
set -- $after
[ "$1" -ge 240 ] && [ "$2" -ge 240 ] && [ "$3" -ge 240 ] || fail "the field is still marked after Tab"
red=$(red refused 440 935 1100 960)
echo "red pixels of the warning in the Output Messages: $red"
[ "$red" -gt 100 ] || fail "no warning in the Output Messages"
alive || fail "ParaView ended"
kill "$pv"
SH
