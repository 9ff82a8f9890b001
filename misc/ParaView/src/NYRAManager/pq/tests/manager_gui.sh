#!/usr/bin/env bash
# The case manager in the ParaView GUI under Xvfb on a copy of the example: the Settings table of
# its setup, the manager with an output path, "Write case", then "Run all" clicked in the panel, the
# residuals chart and the report view; writes screenshots while it runs:
# manager_gui.sh <build dir> <picture folder> [seconds to watch]
# The clicks are at the panel positions of a 1600x1200 screen.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
pictures=$(mkdir -p "$2" && cd "$2" && pwd)
watch=${3:-120}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$here/../../../../../../examples/axialFan" "$work/fan"
mkdir -p "$work/cases"
cat > "$work/gui.py" <<PY
from paraview.simple import *
for name in ("NYRASource", "NYRAManager", "NYRACompare"):
    LoadPlugin("$build/lib/plugins/%s/%s.so" % (name, name), remote=False, ns=globals())
SCRIPT = r'''
import vtk
out = self.GetOutput()
keys = vtk.vtkStringArray(); keys.SetName("keyword")
values = vtk.vtkStringArray(); values.SetName("value")
for line in open("$work/fan/axialFan.nyra").read().splitlines():
    if not line.strip() or line.startswith("#"):
        continue
    key, _, value = line.partition(" ")
    keys.InsertNextValue(key)
    values.InsertNextValue(value)
out.AddColumn(keys)
out.AddColumn(values)
d = vtk.vtkStringArray(); d.SetName("SetupFileDir"); d.InsertNextValue("$work/fan")
out.GetFieldData().AddArray(d)
'''
s = ProgrammableSource(OutputDataSetType="vtkTable", Script=SCRIPT)
RenameSource("Settings of axialFan.nyra", s)
s.UpdatePipeline()
m = NYRAManager(Input=s)
m.SetPropertyWithName("Path", "$work/cases")
m.UpdatePipeline()
GetActiveViewOrCreate("RenderView")
layout = GetLayout()
chart = CreateView("XYChartView")
AssignViewToLayout(view=chart, layout=layout, hint=0)
Show(OutputPort(m, 3), chart)
html = CreateView("HTMLView")
AssignViewToLayout(view=html, layout=layout, hint=0)
Show(OutputPort(m, 1), html)
SetActiveSource(m)
m.SMProxy.InvokeCommand("WriteCase")
open("$work/ready", "w").write("ready\n")
PY
cat > "$work/drive.sh" <<'SH'
set -u
work=$1 pictures=$2 watch=$3
shot() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$pictures/$1.png"; }
paraview --dr --script="$work/gui.py" > "$work/paraview.log" 2>&1 &
pv=$!
for _ in $(seq 60); do [ -f "$work/ready" ] && break; sleep 1; done
sleep 3
window=$(xdotool search --onlyvisible --name ParaView | head -1)
xdotool windowmove "$window" 0 0 windowsize "$window" 1600 1200
sleep 3
# "Write case" ran from the script; once the case is written, "Run all" in the panel.
for _ in $(seq 60); do [ -f "$work/cases/nyracase0/case-files.txt" ] && break; sleep 1; done
sleep 3
shot written
xdotool mousemove 139 729 click 1              # "Run all"
for i in $(seq 1 $((watch / 10))); do sleep 10; shot "run-$i"; done
kill "$pv"
SH
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$work/drive.sh" "$work" "$pictures" "$watch"
ls "$pictures"
