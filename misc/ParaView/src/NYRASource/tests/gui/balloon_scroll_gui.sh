#!/usr/bin/env bash
# A setup problem's balloon while the panel scrolls, in a ParaView GUI started without a script on
# the example's setup file, under Xvfb, driven with the mouse and keys: SIMULATION > Controls, "-100"
# typed into Maximal Pressure, Check Setup: the balloon points at the orange field ("balloon.png").
# BOUNDARY CONDITIONS opened below. The wheel over the labels scrolls the panel a notch, to its end
# and back: the balloon has moved with its field, its arrow still at the field ("scrolled.png",
# "setup-end.png", "back.png"); so it does when COMPONENTS + MESH opens above the field
# ("group-opened.png"). Its Components opened too push the field out of view: no balloon is left on
# the screen ("out-of-view.png"):
# balloon_scroll_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
drive <<'SH'
# "top bottom count" of the orange pixels (a problem's field and balloon) in a rectangle of shot $1.
orange_rows() {
  python3 - "$work/$1.ppm" "$2" "$3" "$4" "$5" <<'PY'
import os, sys
name, x0, y0, x1, y1 = sys.argv[1], *map(int, sys.argv[2:6])
sys.path.insert(0, os.path.dirname(name))
from gui_ppm import read
pixels, width = read(name)
rows = []
for y in range(y0, y1):
    n = 0
    for x in range(x0, x1):
        r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
        n += r > 245 and 160 < g < 180 and 60 < b < 95
    if n > 20:
        rows.append(y)
print(rows[0] if rows else 0, rows[-1] if rows else 0, len(rows))
PY
}
# The wheel turned $1 notches down over the setup's labels, or over x y (the contents move up).
wheel_down() {
  xdotool mousemove "${2:-40}" "${3:-800}"
  for _ in $(seq "$1"); do xdotool click 5; sleep 0.3; done
  sleep 1; settle
  xdotool mousemove 1300 1180; sleep 1
}
# The field's rows (left of its unit) and the balloon's (right of the panel) in shot $1.
measure_shot() {
  set -- $(orange_rows "$1" 220 360 600 1160) $(orange_rows "$1" 800 360 1500 1180)
  field_top=$1 field_bottom=$2 field_rows=$3 balloon_top=$4 balloon_rows=$6
}
start_paraview
open_wide_panel
# SIMULATION, Controls, Maximal Pressure below the outlet's pressure, Check Setup.
click 60 601
click 58 663
click 466 921
xdotool key ctrl+a
xdotool type --delay 50 -- "-100"
xdotool key Tab
sleep 1; settle
# BOUNDARY CONDITIONS opened below, so that the setup's own scroll area has room to scroll.
click 106 1153
click 398 489
sleep 2; settle
xdotool mousemove 1300 1180; sleep 1
shot balloon
measure_shot balloon
echo "before the scroll: field rows $field_top-$field_bottom ($field_rows), balloon from $balloon_top ($balloon_rows rows)"
[ "$field_rows" -gt 10 ] && [ "$balloon_rows" -gt 30 ] || fail "no balloon at the orange field after the check"
before_field=$field_top before_gap=$((balloon_top - field_top))

wheel_down 1
shot scrolled
measure_shot scrolled
echo "after one notch: field rows $field_top-$field_bottom ($field_rows), balloon from $balloon_top ($balloon_rows rows)"
[ "$field_rows" -gt 10 ] || fail "the field left the view after one notch of the wheel"
[ "$field_top" -lt $((before_field - 10)) ] || fail "the panel did not scroll"
[ "$balloon_rows" -gt 30 ] || fail "the balloon closed while its field is in view"
gap=$((balloon_top - field_top))
[ "$gap" -ge $((before_gap - 2)) ] && [ "$gap" -le $((before_gap + 2)) ] ||
  fail "the balloon did not move with its field (from the field's top: $before_gap before, $gap after)"

# On to the end of the setup's own scroll area: the balloon still at its field.
wheel_down 20
shot setup-end
measure_shot setup-end
echo "at the setup's end: field rows $field_top-$field_bottom ($field_rows), balloon from $balloon_top ($balloon_rows rows)"
[ "$field_rows" -gt 10 ] && [ "$balloon_rows" -gt 30 ] || fail "the balloon or its field left at the setup's end"
gap=$((balloon_top - field_top))
[ "$gap" -ge $((before_gap - 2)) ] && [ "$gap" -le $((before_gap + 2)) ] ||
  fail "the balloon did not move with its field to the setup's end ($before_gap before, $gap after)"

# Back at the top; then the setup's COMPONENTS + MESH opened above the field, which moves it down,
# and its Components, which push it out of view below.
xdotool mousemove 40 800
for _ in $(seq 25); do xdotool click 4; sleep 0.3; done
sleep 1; settle
xdotool mousemove 1300 1180; sleep 1
shot back
measure_shot back
echo "back at the top: field rows $field_top-$field_bottom ($field_rows), balloon from $balloon_top ($balloon_rows rows)"
[ "$field_top" -eq "$before_field" ] && [ "$((balloon_top - field_top))" -eq "$before_gap" ] ||
  fail "the balloon is not back at its field"
click 78 573
xdotool mousemove 1300 1180; sleep 1
shot group-opened
measure_shot group-opened
echo "COMPONENTS + MESH opened: field rows $field_top-$field_bottom ($field_rows), balloon from $balloon_top ($balloon_rows rows)"
[ "$field_rows" -gt 10 ] && [ "$field_top" -gt $((before_field + 10)) ] || fail "the field did not move down in view"
[ "$((balloon_top - field_top))" -eq "$before_gap" ] || fail "the balloon did not move with its field as the group opened"
# Its Components opened too: the field goes out of view below.
click 73 607
xdotool mousemove 1300 1180; sleep 1
shot out-of-view
measure_shot out-of-view
left=$(orange out-of-view 0 280 1600 1180)
echo "a group opened above: field rows $field_rows, balloon rows $balloon_rows, orange pixels on the screen $left"
[ "$field_rows" -eq 0 ] || fail "the field is still in view after the group above it opened"
[ "$left" -lt 50 ] || fail "a balloon is left pointing at a field out of view"
alive || fail "ParaView ended"
kill "$pv"
SH
