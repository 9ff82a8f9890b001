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
build=$(cd "$1" && pwd)
pictures=$(mkdir -p "$2" && cd "$2" && pwd)
work=$(mktemp -d)
trap 'cp "$work/paraview.log" "$pictures/" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$here/../../../../../../examples/axialFan" "$work/fan"
cp "$here/../../../NYRAManager/pq/tests/gui_steps.sh" "$work/"
echo "this is not a mesh" > "$work/junk.msh"
export PV_PLUGIN_PATH="$build/lib/plugins" WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
cat > "$work/drive.sh" <<'SH'
set -u
work=$1 pictures=$2
source "$work/gui_steps.sh"
# Pixels of the rectangle that differ between two shots.
changed() { measure changed "$work" "$1" "$3" "$4" "$5" "$6" "$2"; }
# Pixels of the pale yellow of a tooltip.
pale() {
  python3 - "$work/$1.ppm" "$2" "$3" "$4" "$5" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
pixels, width = data[pos + 1:], int(fields[1])
x0, y0, x1, y1 = map(int, sys.argv[2:6])
count = 0
for y in range(y0, y1):
    for x in range(x0, x1):
        r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
        count += r > 245 and g > 245 and 190 < b < 235
print(count)
PY
}
# The first x of row y (from 200) where the render view's background starts.
view_edge() {
  python3 - "$work/$1.ppm" "$2" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
pixels, width, y = data[pos + 1:], int(fields[1]), int(sys.argv[2])
for x in range(200, 900):
    r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
    if r < 110 and g < 110 and 100 < b < 200 and b - r > 15:
        print(x)
        break
else:
    print(300)
PY
}
# Pixels of dark text in a rectangle.
dark() {
  python3 - "$work/$1.ppm" "$2" "$3" "$4" "$5" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
pixels, width = data[pos + 1:], int(fields[1])
x0, y0, x1, y1 = map(int, sys.argv[2:6])
print(sum(max(pixels[3 * (y * width + x):3 * (y * width + x) + 3]) < 100 for y in range(y0, y1) for x in range(x0, x1)))
PY
}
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
xdotool mousemove "$from" 600 mousedown 1; sleep 0.5
xdotool mousemove 500 600; sleep 0.3
xdotool mousemove 750 600; sleep 0.3
xdotool mouseup 1; sleep 1; settle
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
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$work/drive.sh" "$work" "$pictures"
