#!/usr/bin/env bash
# The comparison in the ParaView GUI under Xvfb: two reports merged, the merged page in the HTML
# report view, the "NYRA Output" dock and the panel; writes the screenshot:
# compare_gui.sh <build dir> <picture.png>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
picture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$here/../../../../../duvane/report/tests/fixtures/golden" "$work" <<'PY'
import os, sys
golden, work = sys.argv[1], sys.argv[2]
for case in ("fan", "duct"):
    folder = os.path.join(work, "cases", case, "report-steadystate-%s-efficiency1" % case)
    text = open(os.path.join(golden, "fan-report-data.xml")).read()
    text = text.replace("<caseName>fan</caseName>", "<caseName>%s</caseName>" % case)
    os.makedirs(os.path.join(folder, "data"), exist_ok=True)
    open(os.path.join(folder, "data", "report-data.xml"), "w").write(text)
    for s in (1, 2):
        d = os.path.join(folder, "data", "efficiency", str(s))
        os.makedirs(d, exist_ok=True)
        rows = (", ".join(str(r * c * s) for c in range(1, 61)) for r in range(1, 4))
        open(os.path.join(d, "efficiency-final.csv"), "w").write("\n".join(rows) + "\n")
    os.makedirs(os.path.join(folder, "images"), exist_ok=True)
    open(os.path.join(folder, case + ".html"), "w").write("<html><body>%s</body></html>" % case)
PY
cat > "$work/gui.py" <<PY
from paraview.simple import *
LoadPlugin("$build/lib/plugins/NYRASource/NYRASource.so", remote=False, ns=globals())
LoadPlugin("$build/lib/plugins/NYRAManager/NYRAManager.so", remote=False, ns=globals())
LoadPlugin("$build/lib/plugins/NYRACompare/NYRACompare.so", remote=False, ns=globals())
c = NYRACompare()
c.SetPropertyWithName("InputPaths", "$work/cases/fan/report-steadystate-fan-efficiency1/fan.html;"
                      "$work/cases/duct/report-steadystate-duct-efficiency1/duct.html")
c.SetPropertyWithName("OutputPath", "$work/compared")
GetActiveViewOrCreate("RenderView")
view = CreateView("HTMLView")
AssignViewToLayout(view=view, layout=GetLayout(), hint=0)
Show(c, view)
view.StillRender()
open("$work/ready", "w").write("ready\n")
PY
cat > "$work/drive.sh" <<'SH'
set -u
work=$1 picture=$2
paraview --dr --script="$work/gui.py" > "$work/paraview.log" 2>&1 &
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
sleep 8
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$picture"
kill "$pv"
sleep 1
SH
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$work/drive.sh" "$work" "$picture"
test -f "$work/compared/merged-report.html"
echo "$picture"
