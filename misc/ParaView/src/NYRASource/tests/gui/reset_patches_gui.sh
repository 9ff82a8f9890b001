#!/usr/bin/env bash
# Reset after another geometry source, as a user does it in a ParaView GUI started without a
# script under Xvfb on the example's setup file: COMPONENTS + MESH, Components, component1's
# "Geometry source" changed to "External OpenFOAM mesh" (its patch rows go), Reset. The patch table
# shows the applied rows again, coloured as used patches (light green), not "(not used)" rows, and
# Apply is grey.
# Screenshots "changed.png" and "reset.png" go to the picture folder:
# reset_patches_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
pictures=$(mkdir -p "$2" && cd "$2" && pwd)
work=$(mktemp -d)
trap 'cp "$work/paraview.log" "$pictures/" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$here/../../../../../../examples/axialFan" "$work/fan"
cp "$here/../../../NYRAManager/pq/tests/gui_steps.sh" "$work/"
export PV_PLUGIN_PATH="$build/lib/plugins" WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
cat > "$work/drive.sh" <<'SH'
set -u
work=$1 pictures=$2
source "$work/gui_steps.sh"
# Pixels of the rectangle in the light green of used patch rows (200, 255, 200); with "any" after
# the rectangle, every clearly green pixel (the Apply button's).
green() {
  python3 - "$work/$1.ppm" "$2" "$3" "$4" "$5" "${6:-}" <<'PY'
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
x0, y0, x1, y1 = (int(v) for v in sys.argv[2:6])
anyGreen = sys.argv[6] == "any"
count = 0
for y in range(y0, y1):
    for x in range(x0, x1):
        r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
        if anyGreen:
            count += g - r > 30 and g - b > 30
        else:
            count += abs(r - 200) < 12 and g > 243 and abs(b - 200) < 12
print(count)
PY
}
# The first component's patch table, scrolled into view over the panel's scroll bar.
show_table() {
  xdotool mousemove 276 1000
  for _ in $(seq 5); do xdotool click 5; sleep 0.2; done
  sleep 1; settle
}
start_paraview
click 98 845
click 73 879
shot components
# Geometry source of component1: its list, two lines down, Return.
click 208 997
xdotool key Down; sleep 0.3
xdotool key Down; sleep 0.3
xdotool key Return; sleep 2; settle
show_table
shot changed
changed=$(green changed 140 540 290 1160)
# Reset, then the table again.
click 125 579
show_table
shot reset
reset=$(green reset 140 540 290 1160)
# The Apply button: green while there is something to apply, grey after Reset.
apply_changed=$(green changed 20 570 90 590 any) apply_reset=$(green reset 20 570 90 590 any)
echo "light green pixels of used patch rows: after the change $changed, after Reset $reset"
echo "green pixels of the Apply button: after the change $apply_changed, after Reset $apply_reset"
[ "$reset" -gt 1500 ] || fail "no used patch rows after Reset"
[ "$changed" -lt "$reset" ] || fail "the change of geometry source left the rows as they were"
[ "$apply_changed" -gt 300 ] || fail "Apply was not offered after the change"
[ "$apply_reset" -lt 50 ] || fail "Apply is still offered after Reset"
alive || fail "ParaView ended"
kill "$pv"
SH
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$work/drive.sh" "$work" "$pictures"
