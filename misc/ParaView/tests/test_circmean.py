"""CircMean in pvpython on the annulus fixture: averaged arrays, slice geometry, messages."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import annulus  # noqa: E402
from harness import Captured, check, finish, near, workdir  # noqa: E402

from paraview.simple import CircMean, Delete, IntegrateVariables, XMLUnstructuredGridReader  # noqa: E402
from paraview import servermanager  # noqa: E402
from vtkmodules.vtkIOXML import vtkXMLUnstructuredGridWriter  # noqa: E402

work = workdir()


def volume_file(name, **kw):
    path = os.path.join(work, name)
    w = vtkXMLUnstructuredGridWriter()
    w.SetFileName(path)
    w.SetInputData(annulus.make_annulus(**kw)[0])
    w.Write()
    return XMLUnstructuredGridReader(FileName=[path])


plain = volume_file("annulus.vtu")


def run(source=plain, **props):
    f = CircMean(Input=source)
    for k, v in props.items():
        setattr(f, k, v)
    with Captured() as c:
        f.UpdatePipeline()
        data = servermanager.Fetch(f)
        area = servermanager.Fetch(IntegrateVariables(Input=f))
    Delete(f)
    a = area.GetCellData().GetArray("Area")
    return data, c, (a.GetValue(0) if a and a.GetNumberOfTuples() else 0.0)


def check_slice(data, area, what, placed=True, dz=0.0):
    cd = data.GetCellData()
    names = [cd.GetArrayName(i) for i in range(cd.GetNumberOfArrays())]
    for n in ("weight", "p", "U", "magU"):
        check(n in names, "%s: cell array %s in %s" % (what, n, names))
    check(data.GetPointData().GetArray("SurfaceDistance") is not None, what + ": point array SurfaceDistance")
    w, p, u, m = (cd.GetArray(n) for n in ("weight", "p", "U", "magU"))
    up = (0, 0, 1) if placed else (0, 1, 0)
    worst_p = worst_m = worst_u = 0.0
    lo, hi = 1e30, -1e30
    for i in range(data.GetNumberOfCells()):
        if w.GetValue(i) > 0:
            lo, hi = min(lo, w.GetValue(i)), max(hi, w.GetValue(i))
            worst_p = max(worst_p, abs(p.GetValue(i) - 2))
            worst_m = max(worst_m, abs(m.GetValue(i) - math.sqrt(2)))
            worst_u = max(worst_u, max(abs(a - b) for a, b in zip(u.GetTuple3(i), up)))
    near(worst_p, 0, 1e-5, what + ": p = 2, worst")
    near(worst_m, 0, 1e-5, what + ": magU = sqrt 2, worst")
    near(worst_u, 0, 1e-5, what + ": U = %s, worst" % (up,))
    check(lo == 36 and hi == 144, "%s: weight 36...144, is %s...%s" % (what, lo, hi))
    b = data.GetBounds()
    if placed:
        near(b[2], 0, 1e-9, what + ": y min")
        near(b[3], 0, 1e-9, what + ": y max")
        near(b[4], dz, 0.02, what + ": z from")
        near(b[5], dz + 1, 0.02, what + ": z to")
    else:
        near(b[2], 0, 0.02, what + ": y (axial) from")
        near(b[3], 1, 0.02, what + ": y (axial) to")
    near(b[0], 1, 0.02, what + ": x from")
    near(b[1], 2, 0.02, what + ": x to")
    near(area, 1, 0.03, what + ": area")


data, c, area = run()
check_slice(data, area, "Resolution 100")
check("Rectilinear grid has" in c.out and "Filter finished" in c.out, "status lines printed")
for name in ("0-mesh-plotted.txt", "1-clipout.txt", "2-filtered.txt", "3-inner-contour.txt"):
    check(not os.path.exists(os.path.join(work, name)), "no %s without Debug output" % name)

data, c, area = run(Positionintogeometry=0)
check_slice(data, area, "not placed", placed=False)

data, c, area = run(Axis=[0, 0, 2])
check_slice(data, area, "Axis (0, 0, 2)")

moved = volume_file("moved.vtu", dz=5.0)
data, c, area = run(moved, Origin=[0, 0, 5])
check_slice(data, area, "moved by 5 with Origin (0, 0, 5)", dz=5.0)

data, c, area = run(Outerradius=1.5)
b = data.GetBounds()
near(b[1], 1.5, 0.02, "outer radius 1.5: x to")
data, c, area = run(Innerradius=1.5)
b = data.GetBounds()
near(b[0], 1.5, 0.02, "inner radius 1.5: x from")

data, c, area = run(Debugoutput=1)
check(os.path.exists(os.path.join(work, "3-inner-contour.txt")), "plots with Debug output")

data, c, area = run(Resolution=5)
check("Please raise the number of samples to at least 10." in c.err, "Resolution 5 refused: " + c.err[-200:])
check(data.GetNumberOfCells() == 0, "Resolution 5: empty output")

data, c, area = run(Axis=[0, 0, 0])
check("Axis must be a non-zero direction vector." in c.err, "zero axis refused")

finish()
