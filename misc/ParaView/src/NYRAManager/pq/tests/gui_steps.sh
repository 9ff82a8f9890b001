# Steps of the GUI scripts that drive ParaView under Xvfb as a user does, sourced by their drivers.
# The caller sets work (its folder, holding fan/axialFan.nyra) and pictures.
gui_steps_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# For a test script (gui_case <build dir> <picture folder>): the folders made absolute, a work folder
# with a copy of the example as fan/ and these steps, removed at the end (ParaView's log is kept
# beside the pictures), the build's plug-ins on ParaView's path.
gui_case() {
  build=$(cd "$1" && pwd)
  pictures=$(mkdir -p "$2" && cd "$2" && pwd)
  work=$(mktemp -d)
  trap 'cp "$work/paraview.log" "$pictures/" 2>/dev/null; rm -rf "$work"' EXIT
  cp -r "$gui_steps_dir/../../../../../../examples/axialFan" "$work/fan"
  cp "$gui_steps_dir/gui_steps.sh" "$gui_steps_dir/gui_ppm.py" "$work/"
  export PV_PLUGIN_PATH="$build/lib/plugins" WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
}

# For a test script: the driver read from stdin run under Xvfb with these steps, as
# "drive.sh <work> <pictures> <more arguments>".
drive() {
  { echo 'set -u'; echo 'work=$1 pictures=$2'; echo 'source "$work/gui_steps.sh"'; cat; } > "$work/drive.sh"
  xvfb-run -a -s "-screen 0 1600x1200x24" bash "$work/drive.sh" "$work" "$pictures" "$@"
}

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

# The setup panel's Check Setup, the pointer moved off the panel.
check_setup() {
  click 404 489
  sleep 2; settle
  xdotool mousemove 1300 1180; sleep 1
}
# The report's Sections list found by the panel's search and opened; closed and the search
# cleared.
open_sections() {
  click 353 338
  xdotool key ctrl+a
  xdotool type --delay 40 "Sections"
  sleep 1; settle
  click 724 533
  sleep 1
}
close_sections() {
  xdotool key Escape
  sleep 1
  click 353 338
  xdotool key ctrl+a BackSpace
  sleep 1; settle
  xdotool mousemove 1300 1180; sleep 1
}

# The names of the windows shown, a line each.
shown_windows() { xdotool search --onlyvisible --name '.' 2> /dev/null | sort; }
# A click at x y that opens a dialog: until a window not shown before the click is shown, 120 s at
# most (a loaded machine opens it late, and ParaView starved of the processor looks idle).
click_dialog() {
  local before
  before=$(shown_windows)
  click "$1" "$2"
  for _ in $(seq 240); do
    if [ -n "$(comm -13 <(echo "$before") <(shown_windows))" ]; then
      sleep 1
      return
    fi
    sleep 0.5
  done
  fail "no dialog opened by the click at $1 $2"
}

# A panel button that opens a file dialog (at x y), a file name typed into it, OK; a dialog left
# open (the overwrite question, a name not in its folder) closed.
file_dialog() {
  click_dialog "$1" "$2"
  sleep 1
  xdotool type --delay 40 "$3"
  # Return closes the name's completion list (and may take the name); OK takes it.
  xdotool key Return
  sleep 2
  click 631 347
  sleep 3; settle
  for _ in 1 2; do xdotool key Escape; sleep 1; done
  settle
}
# The Output Messages saved into the file $1 through their "Save to File..." dialog.
save_messages() {
  click 1455 1147
  sleep 2
  xdotool type --delay 40 "$1"
  xdotool key Return
  sleep 2
  for _ in 1 2; do xdotool key Escape; sleep 1; done
  settle
  [ -f "$1" ] || fail "the Output Messages were not saved to $1"
  echo "Output Messages:"; cat "$1"; echo
}
# The setup panel's Save As... with a file name.
save_as() { file_dialog 651 459 "$1"; }

# launch_paraview [arguments]: ParaView started with these arguments, its window placed at 1600x1200.
launch_paraview() {
  cd "$work"
  paraview --dr "$@" > "$work/paraview.log" 2>&1 &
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
# start_paraview [file to open]: the example's setup unless another file is named.
start_paraview() { launch_paraview "${1:-$work/fan/axialFan.nyra}"; }
# ParaView started without a script and without a file.
start_empty() { launch_paraview; }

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

# The panel widened to 750 pixels by its edge, dragged from x $1 (297 when ParaView's own dock
# layout is as it starts).
widen_panel() {
  xdotool mousemove "${1:-297}" 600 mousedown 1; sleep 0.5
  xdotool mousemove 500 600; sleep 0.3
  xdotool mousemove 750 600; sleep 0.3
  xdotool mouseup 1; sleep 1; settle
}

# The setup panel widened to 750 pixels and as high as the pipeline browser lets it: the case
# manager's output dock (when its plug-in is loaded) beside the Output Messages is closed first,
# then the panel's edge is found beside the render view and dragged.
open_wide_panel() {
  shot start
  if [ "$(dark start 1110 910 1210 926)" -gt 20 ]; then
    click 1591 918
    sleep 2; settle
  fi
  # The edge as the shot shows it, dragged until the shot shows it widened: a loaded machine may
  # not have laid the window out yet, or miss the drag.
  local edge
  for _ in 1 2 3 4; do
    shot start
    edge=$(view_edge start 600)
    [ "$edge" -ge 700 ] && break
    widen_panel $((edge - 6))
    sleep 1
  done
  [ "$edge" -ge 700 ] || fail "the panel was not widened: its edge stays at x $edge"
  xdotool mousemove 300 506 mousedown 1; sleep 0.5
  xdotool mousemove 300 400; sleep 0.3
  xdotool mousemove 300 200; sleep 0.3
  xdotool mouseup 1; sleep 1; settle
}

# The setup panel's PHYSICS, the panel widened, "Fluid properties" (Reference Density at y 1056).
open_fluid_properties() {
  click 48 817
  widen_panel
  click 86 880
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

# After type_output_path: the directory name $1 typed into the open "Setup" group and applied,
# then a screenshot named $2.
apply_directory() {
  click 189 731
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Tab
  sleep 1
  click 47 578
  sleep 3
  settle
  alive || fail "ParaView ended when the directory name $1 was applied"
  shot "$2"
}

# Screenshot measures (PPM files in $work): "pixel <shot> <x> <y>" prints "r g b" of one pixel;
# "edge <shot> <y>" the first x of row y (from 200) where the render view's background starts (300
# when none); "<mode> <shot> <x0> <y0> <x1> <y1>" how many pixels of the rectangle are of a kind:
# coloured: strongly coloured (curves, not the grey of axes and grids), or with a second shot after
# it, how many differ; red: red (warning text); marked: the guard's red mark (255, 200, 200); green:
# the light green of used patch rows (200, 255, 200); greenish: clearly green (a lit Apply button);
# pale: the pale yellow of a tooltip; dark: dark text; orange: the orange of a setup problem's
# balloon and field (255, 170, 77), not the group headers' duller one.
measure() {
  python3 - "$@" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from gui_ppm import read
mode, work, shot = sys.argv[1:4]
a, width = read("%s/%s.ppm" % (work, shot))
numbers = [int(v) for v in sys.argv[4:8] if v.lstrip("-").isdigit()]
if mode == "pixel":
    at = 3 * (numbers[1] * width + numbers[0])
    print(*a[at:at + 3])
    sys.exit()
if mode == "edge":
    y = numbers[0]
    for x in range(200, 900):
        r, g, b = a[3 * (y * width + x):3 * (y * width + x) + 3]
        if r < 110 and g < 110 and 100 < b < 200 and b - r > 15:
            print(x)
            break
    else:
        print(300)
    sys.exit()
kinds = {
    "red": lambda r, g, b: r > 120 and g < 60 and b < 60,
    "marked": lambda r, g, b: r > 245 and abs(g - 200) < 10 and abs(b - 200) < 10,
    "green": lambda r, g, b: abs(r - 200) < 12 and g > 243 and abs(b - 200) < 12,
    "greenish": lambda r, g, b: g - r > 30 and g - b > 30,
    "pale": lambda r, g, b: r > 245 and g > 245 and 190 < b < 235,
    "dark": lambda r, g, b: max(r, g, b) < 100,
    "orange": lambda r, g, b: r > 245 and 160 < g < 180 and 60 < b < 95,
}
x0, y0, x1, y1 = numbers
other = read("%s/%s.ppm" % (work, sys.argv[8]))[0] if len(sys.argv) > 8 else None
count = 0
for y in range(y0, y1):
    for x in range(x0, x1):
        at = 3 * (y * width + x)
        p = a[at:at + 3]
        if mode in kinds:
            count += kinds[mode](*p)
        else:
            count += p != other[at:at + 3] if other is not None else max(p) - min(p) > 80
print(count)
PY
}
pixel() { measure pixel "$work" "$@"; }
view_edge() { measure edge "$work" "$@"; }
coloured() { measure coloured "$work" "$@"; }
red() { measure red "$work" "$@"; }
marked() { measure marked "$work" "$@"; }
green() { measure green "$work" "$@"; }
greenish() { measure greenish "$work" "$@"; }
pale() { measure pale "$work" "$@"; }
dark() { measure dark "$work" "$@"; }
orange() { measure orange "$work" "$@"; }
