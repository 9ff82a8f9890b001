#!/usr/bin/env bash
# "-3" and then "1e400" typed into Reference Density as a user types them, in a ParaView GUI
# started without a script under Xvfb on the example's setup file: PHYSICS, the panel widened,
# "Fluid properties", a click into the field, ctrl+a, the keys and Tab. While typed the field shows
# the text in red; after Tab it holds its value again, and the Output Messages show one refusal per
# text in red (one line each, no second message). Screenshots "typed.png" and "refused.png" go to the
# picture folder: number_limits_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
drive <<'SH'
start_paraview
shot opened
open_fluid_properties
shot fluid
n=0
for text in "-3" "1e400"; do
  n=$((n + 1))
  click 265 1056
  xdotool key ctrl+a
  xdotool type --delay 80 -- "$text"
  sleep 1
  shot typed$n
  # The guard's mark over a wide rectangle: the field moves sideways when the panel scrolls to it.
  typed=$(marked typed$n 100 1046 420 1066)
  xdotool key Tab
  sleep 2
  settle
  shot refused$n
  after=$(marked refused$n 100 1046 420 1066)
  echo "$text: marked pixels of the field typed: $typed, after Tab: $after"
  [ "$typed" -gt 300 ] || fail "the typed text $text is not marked red"
  [ "$after" -lt 20 ] || fail "the field is still marked after Tab"
done
cp "$pictures/typed1.png" "$pictures/typed.png"
cp "$pictures/refused2.png" "$pictures/refused.png"
# One line per refusal in the Output Messages, nothing after them.
first=$(red refused2 440 935 1100 958) second=$(red refused2 440 958 1100 981) third=$(red refused2 440 981 1100 1004)
echo "red pixels of the Output Messages' lines: $first, $second, $third"
[ "$first" -gt 100 ] && [ "$second" -gt 100 ] || fail "not one warning per refusal in the Output Messages"
[ "$third" -lt 20 ] || fail "more than one message per refusal"
alive || fail "ParaView ended"
kill "$pv"
SH
