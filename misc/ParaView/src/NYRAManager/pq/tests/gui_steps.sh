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
# A visible window named ParaView that still exists, or nothing.
main_window() {
  local w
  for w in $(xdotool search --onlyvisible --name ParaView 2> /dev/null); do
    xdotool getwindowgeometry "$w" > /dev/null 2>&1 && { echo "$w"; return; }
  done
}

start_paraview() {
  cd "$work"
  paraview --dr "$work/fan/axialFan.nyra" > "$work/paraview.log" 2>&1 &
  pv=$!
  # xdotool's search fails when another window goes while it runs (ParaView opens and closes
  # some as it starts): the window is looked up again until one is there, and before each resize.
  window=
  for _ in $(seq 120); do
    window=$(main_window)
    [ -n "$window" ] && break
    sleep 1
  done
  [ -n "$window" ] || fail "no ParaView window"
  settle
  for _ in $(seq 10); do
    window=$(main_window)
    if [ -n "$window" ]; then
      xdotool windowmove "$window" 0 0 windowsize "$window" 1600 1200 2> /dev/null
      sleep 2
      settle
      xdotool getwindowgeometry "$window" 2> /dev/null | grep -q "Geometry: 1600x1200" && break
    else
      sleep 1
    fi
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

# The manager's "Setup" group opened, the output path $work/cases typed into it, then Apply.
type_output_path() {
  click 60 674
  click 174 702
  xdotool key ctrl+a
  xdotool type --delay 20 "$work/cases"
  xdotool key Tab
  sleep 1
  click 47 578
}

# Screenshot measures (PPM files in $work): "pixel <shot> <x> <y>" prints "r g b" of one pixel;
# "coloured <shot> <x0> <y0> <x1> <y1>" how many pixels of the rectangle are strongly coloured
# (curves, not the grey of axes and grids); with a second shot after it, how many differ;
# "red <shot> <x0> <y0> <x1> <y1>" how many are red (warning text).
measure() {
  python3 - "$@" <<'PY'
import sys
def read(name):
    data = open(name, "rb").read()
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
mode, work, shot = sys.argv[1:4]
a, width = read("%s/%s.ppm" % (work, shot))
numbers = [int(v) for v in sys.argv[4:8] if v.lstrip("-").isdigit()]
if mode == "pixel":
    at = 3 * (numbers[1] * width + numbers[0])
    print(*a[at:at + 3])
    sys.exit()
x0, y0, x1, y1 = numbers
b = read("%s/%s.ppm" % (work, sys.argv[8]))[0] if len(sys.argv) > 8 else None
count = 0
for y in range(y0, y1):
    for x in range(x0, x1):
        at = 3 * (y * width + x)
        p = a[at:at + 3]
        if mode == "red":
            count += p[0] > 120 and p[1] < 60 and p[2] < 60
        else:
            count += p != b[at:at + 3] if b is not None else max(p) - min(p) > 80
print(count)
PY
}
pixel() { measure pixel "$work" "$@"; }
coloured() { measure coloured "$work" "$@"; }
red() { measure red "$work" "$@"; }
