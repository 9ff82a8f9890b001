#!/usr/bin/env bash
# Creates a NYRA Source through Sources > NYRA Sources > NYRA Source in the ParaView GUI under
# Xvfb, applies it and writes the screenshot: nyrasource_gui.sh <build dir> <picture.png>
set -euo pipefail
build=$(cd "$1" && pwd)
picture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/ready.py" <<PY
open("$work/ready", "w").write("ready\n")
PY
cat > "$work/drive.sh" <<'SH'
set -u
work=$1 build=$2 picture=$3
paraview --dr --plugin-search-paths="$build/lib/plugins/NYRASource" --plugins=NYRASource \
  --script="$work/ready.py" > "$work/paraview.log" 2>&1 &
pv=$!
for _ in $(seq 60); do [ -f "$work/ready" ] && break; sleep 1; done
sleep 2
# A search can fail when another window goes while it runs: it is tried again.
for _ in $(seq 10); do
  window=$(xdotool search --onlyvisible --name ParaView 2> /dev/null | head -1)
  [ -n "$window" ] && break
  sleep 1
done
xdotool windowmove "$window" 0 0 windowsize "$window" 1600 1000
sleep 2
# Sources menu, its last entry (the category), the category's first entry; then Apply.
xdotool mousemove 155 10 click 1; sleep 1
xdotool key Up; sleep 0.5
xdotool key Right; sleep 0.5
xdotool key Return; sleep 3
xdotool mousemove 48 508 click 1; sleep 4
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$picture"
kill "$pv"
sleep 2
SH
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$work/drive.sh" "$work" "$build" "$picture"
echo "$picture"
