#!/usr/bin/env bash
# "1,5" typed into a probe's X coor cell as a user types it, in a ParaView GUI started without a
# script under Xvfb on the example's setup file with one probe at (0.2, 0, 0): POST-PROCESSING,
# Samples, the panel scrolled to the probe table, a double click into the cell, ctrl+a, the keys
# 1 , 5 and Return. While typed the cell shows the text in red; after Return it shows 0.2 again and
# the Output Messages show the refusal in red. The same for "1e400". Screenshots "typed.png" and
# "refused.png" go to the picture folder: probe_cell_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
pictures=$(mkdir -p "$2" && cd "$2" && pwd)
work=$(mktemp -d)
trap 'cp "$work/paraview.log" "$pictures/" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$here/../../../../../../examples/axialFan" "$work/fan"
printf 'numberOfProbes 1\n1_probe-location 0.2 0 0\n1_probe-fields p U\n' >> "$work/fan/axialFan.nyra"
cp "$here/../../../NYRAManager/pq/tests/gui_steps.sh" "$work/"
export PV_PLUGIN_PATH="$build/lib/plugins" WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
cat > "$work/drive.sh" <<'SH'
set -u
work=$1 pictures=$2
source "$work/gui_steps.sh"
# Pixels of the rectangle in the guard's red mark (255, 200, 200).
marked() {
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
x0, y0, x1, y1 = (int(v) for v in sys.argv[2:6])
count = 0
for y in range(y0, y1):
    for x in range(x0, x1):
        r, g, b = pixels[3 * (y * width + x):3 * (y * width + x) + 3]
        count += r > 245 and abs(g - 200) < 10 and abs(b - 200) < 10
print(count)
PY
}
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
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$work/drive.sh" "$work" "$pictures"
