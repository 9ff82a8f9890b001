# Steps of the GUI scripts that drive ParaView under Xvfb as a user does, sourced by their drivers.
# The caller sets work (its folder, holding fan/axialFan.nyra) and pictures.

shot() { xwd -root -silent | xwdtopnm 2>/dev/null > "$work/$1.ppm"; pnmtopng < "$work/$1.ppm" > "$pictures/$1.png"; }
alive() { kill -0 "$pv" 2>/dev/null; }
fail() { echo "FAILED: $*"; shot failed; alive && kill "$pv"; exit 1; }
# Until ParaView has been nearly idle for two seconds (it has done what the last action started;
# the case monitor's polls take a few ticks a second).
settle() {
  local last now quiet=0
  last=$(awk '{print $14 + $15}' "/proc/$pv/stat" 2>/dev/null) || return
  for _ in $(seq 240); do
    sleep 1
    now=$(awk '{print $14 + $15}' "/proc/$pv/stat" 2>/dev/null) || return
    if [ $((now - last)) -le 10 ]; then quiet=$((quiet + 1)); else quiet=0; fi
    last=$now
    [ $quiet -ge 2 ] && return
  done
}
click() { xdotool mousemove "$1" "$2" click 1; sleep 1; settle; }

# ParaView started without a script on the example's setup file (opened as a data file), its
# window placed at 1600x1200 once it has laid it out (it sizes it itself while it starts).
start_paraview() {
  cd "$work"
  paraview --dr "$work/fan/axialFan.nyra" > "$work/paraview.log" 2>&1 &
  pv=$!
  for _ in $(seq 120); do xdotool search --onlyvisible --name ParaView > /dev/null 2>&1 && break; sleep 1; done
  window=$(xdotool search --onlyvisible --name ParaView | head -1)
  [ -n "$window" ] || fail "no ParaView window"
  settle
  for _ in $(seq 10); do
    xdotool windowmove "$window" 0 0 windowsize "$window" 1600 1200
    sleep 2
    settle
    xdotool getwindowgeometry "$window" | grep -q "Geometry: 1600x1200" && break
  done
}

# Filters, its category "T&urbomachinery" by its shortcut letter, then "NYRA Manager", the
# category's last entry (the others need another input).
create_manager() {
  click 215 10
  xdotool key u
  sleep 1
  xdotool key Up
  sleep 1
  xdotool key Return
  sleep 5
  settle
  alive || fail "ParaView ended when the manager was created"
}

# "r g b" of one pixel of a screenshot: pixel <shot> <x> <y>.
pixel() {
  python3 - "$work/$1.ppm" "$2" "$3" <<'PY'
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
width = int(fields[1])
at = pos + 1 + 3 * (int(sys.argv[3]) * width + int(sys.argv[2]))
print(*data[at:at + 3])
PY
}

# How many pixels of a rectangle are strongly coloured (curves, not the grey of axes and grids):
# coloured <shot> <x0> <y0> <x1> <y1>; with a second shot, how many differ between the two.
coloured() {
  python3 - "$work/$1.ppm" "$2" "$3" "$4" "$5" "${6:+$work/$6.ppm}" <<'PY'
import sys
def read(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    return data[pos + 1:], int(fields[1])
a, width = read(sys.argv[1])
b = read(sys.argv[6])[0] if len(sys.argv) > 6 and sys.argv[6] else None
x0, y0, x1, y1 = map(int, sys.argv[2:6])
count = 0
for y in range(y0, y1):
    for x in range(x0, x1):
        at = 3 * (y * width + x)
        p = a[at:at + 3]
        if b is not None:
            count += p != b[at:at + 3]
        else:
            count += max(p) - min(p) > 80
print(count)
PY
}
