#!/usr/bin/env bash
# "-3" and then "1e400" typed into Reference Density as a user types them, in a ParaView GUI
# started without a script under Xvfb on the example's setup file: PHYSICS, the panel widened,
# "Fluid properties", a click into the field, ctrl+a, the keys and Tab. While typed the field shows
# the text in red; after Tab it holds its value again, and the Output Messages show one refusal per
# text in red (one line each, no second message). Screenshots "typed.png" and "refused.png" go to the
# picture folder: number_limits_gui.sh <build dir> <picture folder>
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
# Pixels of the rectangle in the guard's red mark (255, 200, 200): the field moves sideways when the
# panel scrolls to it.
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
shot opened
# PHYSICS, the panel widened to 750 pixels, "Fluid properties".
click 48 817
xdotool mousemove 297 600 mousedown 1; sleep 0.5
xdotool mousemove 500 600; sleep 0.3
xdotool mousemove 750 600; sleep 0.3
xdotool mouseup 1; sleep 1; settle
click 86 880
shot fluid
n=0
for text in "-3" "1e400"; do
  n=$((n + 1))
  click 265 1056
  xdotool key ctrl+a
  xdotool type --delay 80 -- "$text"
  sleep 1
  shot typed$n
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
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$work/drive.sh" "$work" "$pictures"
