#!/usr/bin/env bash
# The setup panel in a ParaView GUI started without a script on the example's setup file, under
# Xvfb, driven with the mouse and keys:
# 1. PHYSICS > Rotation reference frames, the pointer held over "Rotating": its help shows
#    ("tooltip.png", the keyword with the frame's number, aligned left);
# 2. COMPONENTS + MESH > Components, "show background mesh wireframe" ticked, "time" typed into
#    the panel's search and cleared with Esc: the preview and its tick are back ("ticked.png",
#    "searching.png", "cleared.png");
# 3. Geometry source "External Fluent mesh" and the path of a file that is no mesh typed: one
#    warning naming it in the Output Messages and the reader's message once on the terminal
#    ("junk.png").
# setup_panel_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../NYRAManager/pq/tests/gui_steps.sh"
gui_case "$1" "$2"
echo "this is not a mesh" > "$work/junk.msh"
drive <<'SH'
# Pixels of the rectangle that differ between two shots.
changed() { measure changed "$work" "$1" "$3" "$4" "$5" "$6" "$2"; }
start_paraview
# The case manager's output dock (when its plug-in is loaded) beside the Output Messages keeps the
# panel narrow: it is closed by the button of its title bar.
shot start
if [ "$(dark start 1110 910 1210 926)" -gt 20 ]; then
  click 1591 918
  sleep 2; settle
fi
# The panel widened to 750 pixels (its edge found beside the render view) and given the height
# of the pipeline browser.
shot start
edge=$(view_edge start 600)
from=$((edge - 6))
echo "panel edge at $edge"
widen_panel "$from"
xdotool mousemove 300 506 mousedown 1; sleep 0.5
xdotool mousemove 300 400; sleep 0.3
xdotool mousemove 300 200; sleep 0.3
xdotool mouseup 1; sleep 1; settle
shot opened

# 1. The help of a reference frame's setting.
click 100 547
click 120 667
xdotool mousemove 300 1180; sleep 1
shot frames
xdotool mousemove 60 880; sleep 0.5
xdotool mousemove 62 881; sleep 3
shot tooltip
tip=$(pale tooltip 40 800 600 1000)
echo "tooltip pixels: $tip"
[ "$tip" -gt 3000 ] || fail "no help shown over Rotating"

# 2. The search cleared gives back the background-mesh preview.
click 100 547
click 100 573
click 100 607
click 155 1121
xdotool mousemove 1300 1180; sleep 1; settle
shot ticked
click 353 338
xdotool type --delay 80 "time"
sleep 2; settle
shot searching
xdotool key Escape
sleep 2; settle
shot cleared
hidden=$(changed ticked searching 760 200 1590 890)
back=$(changed ticked cleared 760 200 1590 890)
box=$(changed ticked cleared 145 1110 165 1132)
echo "view pixels changed while searching: $hidden, after Esc: $back; tick changed: $box"
[ "$hidden" -gt 20000 ] || fail "the preview did not go with its section while searching"
[ "$back" -lt 2000 ] || fail "the preview is not back after Esc"
[ "$box" -lt 20 ] || fail "the show box lost its tick"

# 3. A Fluent mesh path that names no mesh.
click 428 724
click 230 801
shot fluent
before=$(grep -c "" "$work/paraview.log" || true)
click 400 754
xdotool key ctrl+a
xdotool type --delay 20 "$work/junk.msh"
xdotool key Tab
sleep 3; settle
shot junk
warned=$(red junk 760 935 1590 1130)
# One line: nothing red below the first message's row.
more=$(red junk 760 958 1590 1130)
told=$(tail -n +"$((before + 1))" "$work/paraview.log" | grep -c "Failed to read the MSH file \"$work/junk.msh\"" || true)
echo "red pixels in the Output Messages: $warned, below its first row: $more; reader messages on the terminal: $told"
[ "$warned" -gt 100 ] || fail "no warning in the Output Messages"
[ "$more" -lt 20 ] || fail "more than one warning in the Output Messages"
[ "$told" -le 1 ] || fail "the file was read $told times"
alive || fail "ParaView ended"
kill "$pv"
SH
