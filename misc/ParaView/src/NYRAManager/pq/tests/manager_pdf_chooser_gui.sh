#!/usr/bin/env bash
# The report view's "Open as PDF" where no PDF viewer can be started, and the Output path chooser,
# in a ParaView GUI started without a script under Xvfb whose PATH holds every program but
# xdg-open: the example's setup opened as a data file, Filters > Turbomachinery > NYRA Manager,
# the output path and the directory name of a case holding a report page typed and applied, then
# "Open as PDF": the PDF is written beside the page and a box says where it lies and that no
# viewer could be started ("no-viewer.png"). Then a path that is not there below cases/ typed into
# "Output path" and "...": the dialog opens in cases/ ("chooser.png"), "picked" chosen there and
# OK, Apply and "Write case": the case is written below cases/picked. Screenshots go to the
# picture folder: manager_pdf_chooser_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_steps.sh"
gui_case "$1" "$2"
report="$work/cases/nyracase0/report-steadystate-nyracase0-efficiency1"
mkdir -p "$report" "$work/cases/picked" "$work/bin"
cat > "$report/nyracase0.html" <<'HTML'
<html><head><title>nyracase0</title></head>
<body><h1>Axial fan</h1><p>Efficiency 0.50 at point 1.</p></body></html>
HTML
# Every program of the machine's PATH but the desktop's opener.
IFS=: read -r -a dirs <<< "$PATH"
for d in "${dirs[@]}"; do
  for f in "$d"/*; do
    name=$(basename "$f")
    [ "$name" = xdg-open ] || [ -e "$work/bin/$name" ] || ln -s "$f" "$work/bin/$name" 2> /dev/null || true
  done
done
export PATH="$work/bin"
command -v xdg-open > /dev/null && { echo "FAILED: xdg-open still on PATH"; exit 1; }
drive <<'SH'
start_paraview
create_manager
type_output_path
sleep 3; settle
apply_directory nyracase0 report-shown
# The report view's "Open as PDF".
click 1533 220
box=""
for _ in $(seq 120); do
  box=$(xdotool search --onlyvisible --name "^Open as PDF$" 2> /dev/null | head -1)
  [ -n "$box" ] && break
  sleep 1
done
sleep 2
shot no-viewer
[ -n "$box" ] || fail "no message after Open as PDF"
[ -s "$work/cases/nyracase0/report-steadystate-nyracase0-efficiency1/nyracase0.pdf" ] || fail "no PDF beside the report"
grep -q "No PDF viewer could be started to open it" "$work/paraview.log" ||
  fail "the message does not say that no viewer opened the PDF"
grep -q "The report was saved as PDF: $work/cases/nyracase0/report-steadystate-nyracase0-efficiency1/nyracase0.pdf" \
  "$work/paraview.log" || fail "the message does not name the PDF"
echo "Open as PDF: the PDF written, the box and the message name it and say no viewer started"
xdotool key Return
sleep 2; settle
alive || fail "ParaView ended after the PDF"
# "Output path": a folder that is not there yet, below cases/; then "...".
click 174 702
xdotool key ctrl+a
xdotool type --delay 20 "$work/cases/gone/deeper"
xdotool key Tab
sleep 1; settle
xdotool mousemove 260 702 click 1
sleep 3
shot chooser
# "picked" typed into the dialog's name field: Return closes the name's completion list, the next
# goes into that folder (Navigate), the last takes the folder shown (the dialog lies wherever the
# window manager put it: keys, not clicks).
xdotool type --delay 40 "picked"
sleep 1
xdotool key Return
sleep 1
xdotool key Return
sleep 2; settle
shot in-picked
xdotool key Return
sleep 2; settle
# A dialog that did not take the folder (it lists another one) is closed.
for _ in 1 2 3; do xdotool key Escape; sleep 1; done
settle
shot picked
click 47 578
sleep 3; settle
click 139 761
for _ in $(seq 60); do [ -f "$work/cases/picked/nyracase0/case-files.txt" ] && break; sleep 1; done
shot written
[ -f "$work/cases/picked/nyracase0/case-files.txt" ] ||
  fail "the case was not written below cases/picked: the chooser did not open at the field's path ($(ls "$work" "$work/cases" | tr '\n' ' '))"
echo "the chooser opened at cases/, the case was written below cases/picked"
kill "$pv"
SH
