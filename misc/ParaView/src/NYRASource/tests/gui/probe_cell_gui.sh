#!/usr/bin/env bash
# "1,5" typed into a probe's X coor cell as a user types it, in a ParaView GUI started without a
# script under Xvfb on the example's setup file with one probe at (0.2, 0, 0): POST-PROCESSING,
# Samples, the panel scrolled to the probe table, a double click into the cell, ctrl+a, the keys
# 1 , 5 and Return. While typed the cell shows the text in red; after Return it shows 0.2 again and
# the Output Messages show the refusal in red. The same for "1e400". Screenshots "typed.png" and
# "refused.png" go to the picture folder: probe_cell_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
printf 'numberOfProbes 1\n1_probe-location 0.2 0 0\n1_probe-fields p U\n' >> "$work/fan/axialFan.nyra"
drive <<'SH'
start_paraview
# POST-PROCESSING, Samples, scrolled to the end over the labels.
click 82 926
click 58 1047
xdotool mousemove 40 1000
for _ in $(seq 10); do xdotool click 5; sleep 0.2; done
sleep 1; settle
shot probes
before=$(marked probes 190 695 245 720)
n=0
for text in "1,5" "1e400"; do
  n=$((n + 1))
  xdotool mousemove 212 707 click --repeat 2 --delay 100 1; sleep 1
  xdotool key ctrl+a
  xdotool type --delay 80 "$text"
  sleep 1
  shot typed$n
  typed=$(marked typed$n 190 695 245 720)
  xdotool key Return
  sleep 2; settle
  shot refused$n
  after=$(marked refused$n 190 695 245 720)
  red=$(red refused$n 310 940 1100 1010)
  echo "$text: marked pixels of the cell before $before, typed $typed, after Return $after; red pixels of the Output Messages $red"
  [ "$typed" -gt 100 ] || fail "the typed text $text is not marked red"
  [ "$after" -lt 20 ] || fail "the cell is still marked after Return"
  [ "$red" -gt 100 ] || fail "no warning in the Output Messages for $text"
done
cp "$pictures/typed1.png" "$pictures/typed.png"
cp "$pictures/refused1.png" "$pictures/refused.png"
alive || fail "ParaView ended"
kill "$pv"
SH
