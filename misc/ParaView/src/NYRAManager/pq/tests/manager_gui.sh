#!/usr/bin/env bash
# The case manager in the ParaView GUI under Xvfb on a copy of the example: the Settings table of
# its setup, the manager with an output path, "Write case", then "Run all" once the panel shows the
# write done (both as the panel's buttons do, on the manager's proxy, so no click depends on screen
# positions), the residuals chart and the report view; writes screenshots while it runs and one of
# the whole screen when the calculation is done, with the first component mesh shown as its
# "Show" toggle does ("after-run-all.png"):
# manager_gui.sh <build dir> <picture folder> [seconds to watch at most]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
pictures=$(mkdir -p "$2" && cd "$2" && pwd)
watch=${3:-300}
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
render = GetActiveViewOrCreate("RenderView")
layout = GetLayout()
chart = CreateView("XYChartView")
AssignViewToLayout(view=chart, layout=layout, hint=0)
Show(OutputPort(m, 3), chart)
html = CreateView("HTMLView")
AssignViewToLayout(view=html, layout=layout, hint=0)
Show(OutputPort(m, 1), html)
SetActiveSource(m)

# The panel's monitor sets the progress properties on the GUI thread: "Run all" follows the end of
# the write as a click on the button would, and the end of the calculation is signalled to the
# screenshot driver.
state = {"run": False, "done": False}
def progress(caller, event):
    write = m.SMProxy.GetProperty("WriteProgress").GetElement(0)
    calc = m.SMProxy.GetProperty("CalcProgress").GetElement(0)
    if not state["run"] and write == "1|100|Done!":
        state["run"] = True
        open("$work/written", "w").write(write + "\n")
        m.UpdatePipeline()
        m.SMProxy.InvokeCommand("Allrun")
    elif state["run"] and not state["done"] and calc.startswith(("1|100|", "2|")):
        state["done"] = True
        # As the mesh table's "Show" of the first component does.
        import sys
        sys.path.append("$build/lib/python")
        import nyramanager.vtkNYRAManager
        m.GetClientSideObject().ShowComponent(0)
        Show(OutputPort(m, 0), render)
        ResetCamera(render)
        Render(render)
        open("$work/calculated", "w").write(calc + "\n")
m.SMProxy.AddObserver("PropertyModifiedEvent", progress)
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
# A search can fail when another window goes while it runs: it is tried again.
for _ in $(seq 10); do
  window=$(xdotool search --onlyvisible --name ParaView 2> /dev/null | head -1)
  [ -n "$window" ] && break
  sleep 1
done
xdotool windowmove "$window" 0 0 windowsize "$window" 1600 1200
sleep 3
for _ in $(seq 60); do [ -f "$work/written" ] && break; sleep 1; done
sleep 2
shot written
for i in $(seq 1 $((watch / 10))); do
  [ -f "$work/calculated" ] && break
  sleep 10
  shot "run-$i"
done
sleep 5
# The output window opens for every warning; moved aside so the panel and views show.
for w in $(xdotool search --onlyvisible --name "Output Messages" 2>/dev/null); do xdotool windowmove "$w" 1250 1000; done
sleep 1
shot after-run-all
cat "$work/calculated" 2>/dev/null || echo "the calculation did not end within $watch s"
kill "$pv"
SH
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$work/drive.sh" "$work" "$pictures" "$watch"
ls "$pictures"
