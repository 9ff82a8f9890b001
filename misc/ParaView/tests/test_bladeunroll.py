"""BladeUnroll in pvpython on the annulus fixture: unwrapped coordinates, vectors, messages."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import annulus  # noqa: E402
from harness import Captured, check, finish, near, workdir  # noqa: E402

from paraview.simple import BladeUnroll, Delete, XMLMultiBlockDataReader  # noqa: E402
from paraview import servermanager  # noqa: E402

work = workdir()
vtm = annulus.write(os.path.join(work, "annulus.vtm"))
reader = XMLMultiBlockDataReader(FileName=[vtm])


def run(source=reader, **props):
    f = BladeUnroll(Input=source)
    for k, v in props.items():
        setattr(f, k, v)
    with Captured() as c:
        f.UpdatePipeline()
        data = servermanager.Fetch(f)
    Delete(f)
    return data, c


# Volume, hub and shroud with a break off the x axis.
data, c = run(Unwrapmesh=[1], Hub=[2], Shroud=[3], Break=[1, 0.1, 0])
for line in ("Sampling grid has 1009 x 1009 faces.", "Dropping 20 naked cells.", "-> Output has 700 cells"):
    check(line in c.out, "printed: " + line)
check(data.GetNumberOfCells() == 700, "700 cells, not %d" % data.GetNumberOfCells())
pd, cd = data.GetPointData(), data.GetCellData()
theta, r, z = (pd.GetArray(n) for n in ("theta", "r", "z"))
worst = [0.0, 0.0, 0.0]
for i in range(data.GetNumberOfPoints()):
    x = data.GetPoint(i)
    angle = theta.GetValue(i) - math.atan(0.1) - math.pi
    while angle <= -math.pi:
        angle += 2 * math.pi
    while angle > math.pi:
        angle -= 2 * math.pi
    worst[0] = max(worst[0], abs(x[0] - angle))
    worst[1] = max(worst[1], abs(x[1] - z.GetValue(i)))
    worst[2] = max(worst[2], abs(x[2] - (r.GetValue(i) - 1)))
near(worst[0], 0, 1e-9, "angle = theta - atan(0.1) - pi, worst")
near(worst[1], 0, 0.005, "along = z, worst")
near(worst[2], 0, 0.005, "span = r - 1, worst")
names = [cd.GetArrayName(i) for i in range(cd.GetNumberOfArrays())]
for n in ("U", "UStream", "ULIC", "p"):
    check(n in names, "cell array " + n + " in " + str(names))
U, S, L = cd.GetArray("U"), cd.GetArray("UStream"), cd.GetArray("ULIC")
worst_u = worst_s = worst_l = 0.0
for c_id in range(data.GetNumberOfCells()):
    cell = data.GetCell(c_id)
    ids = [cell.GetPointId(k) for k in range(cell.GetNumberOfPoints())]
    cx = sum(r.GetValue(i) * math.cos(theta.GetValue(i)) for i in ids) / len(ids)
    cy = sum(r.GetValue(i) * math.sin(theta.GetValue(i)) for i in ids) / len(ids)
    rc = math.hypot(cx, cy)
    u, s, l = U.GetTuple3(c_id), S.GetTuple3(c_id), L.GetTuple3(c_id)
    worst_u = max(worst_u, abs(math.sqrt(sum(v * v for v in u)) - math.sqrt(2)))
    worst_s = max(worst_s, max(abs(s[0] - 1 / rc), abs(s[1] - 1), abs(s[2])))
    worst_l = max(worst_l, max(abs(a - b) for a, b in zip(l, u)))
near(worst_u, 0, 1e-5, "|U| = sqrt 2, worst")
near(worst_s, 0, 0.01, "UStream = (1/r_c, 1, 0), worst")
near(worst_l, 0, 1e-5, "ULIC = U where the stream moves, worst")
# Point vectors turn with the mesh: the circumferential unit vector becomes (1, 0, 0).
W = pd.GetArray("W")
check(W is not None and pd.GetVectors() is not None and pd.GetVectors().GetName() == "W", "point vectors W kept active")
worst_w = max(max(abs(a - b) for a, b in zip(W.GetTuple3(i), (1, 0, 0))) for i in range(data.GetNumberOfPoints()))
near(worst_w, 0, 1e-3, "W = (1, 0, 0), worst")
with open(os.path.join(work, "hub-contour.txt")) as f:
    check(f.readline() == "# rad\tax\n", "hub-contour.txt starts with its header")
check(not os.path.exists(os.path.join(work, "1-shroud-plotted.txt")), "no plot without Debug output")

# A longer axis and a break with an axial part give the same unwrapped points.
again, c = run(Unwrapmesh=[1], Hub=[2], Shroud=[3], Break=[1, 0.1, 0.7], Axis=[0, 0, 2])
check(again.GetNumberOfCells() == 700, "Axis (0, 0, 2), Break (1, 0.1, 0.7): 700 cells")
worst = max(max(abs(a - b) for a, b in zip(again.GetPoint(i), data.GetPoint(i))) for i in range(data.GetNumberOfPoints()))
near(worst, 0, 1e-9, "Axis (0, 0, 2), Break (1, 0.1, 0.7): same points, worst")

# With URel beside U every field array comes out, whichever ends as the active vectors: U and URel
# transformed (magnitudes kept), their Stream and LIC arrays, p, with and without split-cell removal.
with_urel = XMLMultiBlockDataReader(FileName=[annulus.write(os.path.join(work, "urel.vtm"), urel=True)])
for removal in (1, 0):
    what = "URel present, split-cell removal %d" % removal
    data, c = run(with_urel, Unwrapmesh=[1], Hub=[2], Shroud=[3], Removesplitcells=removal)
    cd = data.GetCellData()
    names = sorted(cd.GetArrayName(i) for i in range(cd.GetNumberOfArrays()))
    for n in ("U", "UStream", "ULIC", "URel", "URelStream", "URelLIC", "p"):
        check(n in names, "%s: cell array %s in %s" % (what, n, names))
    check(cd.GetVectors() is not None and cd.GetVectors().GetName() == "URel", what + ": URel the active vectors")
    check(data.GetNumberOfCells() == (700 if removal else 720), what + ": %d cells" % data.GetNumberOfCells())
    for n, magnitude in (("U", math.sqrt(2)), ("URel", 2.0)):
        a = cd.GetArray(n)
        if a is None:
            continue
        worst = max(abs(math.sqrt(sum(v * v for v in a.GetTuple3(i))) - magnitude)
                    for i in range(data.GetNumberOfCells()))
        near(worst, 0, 1e-5, "%s: |%s| = %g, worst" % (what, n, magnitude))
        # The transformed vector, not the input's: the LIC vector has its direction.
        lic = cd.GetArray(n + "LIC")
        if lic is not None:
            worst = max(max(abs(x - y) for x, y in zip(a.GetTuple3(i), lic.GetTuple3(i)))
                        for i in range(data.GetNumberOfCells()))
            near(worst, 0, 1e-5, "%s: %sLIC = %s, worst" % (what, n, n))

# 100 segments; the break removal off keeps every cell.
data, c = run(Unwrapmesh=[1], Hub=[2], Shroud=[3], Resolution=100, Removesplitcells=0)
check("Sampling grid has 109 x 109 faces." in c.out, "printed: 109 x 109")
check(data.GetNumberOfCells() == 720, "all 720 cells without split-cell removal")

# The volume alone: the profiles come from its boundary.
data, c = run(Unwrapmesh=[1], Resolution=200)
check("Extracting boundary of the volume mesh." in c.out, "volume path taken")
b = data.GetBounds()
near(b[2], 0, 0.02, "volume path: along from 0")
near(b[3], 1, 0.02, "volume path: along to 1")
near(b[4], 0, 0.02, "volume path: span from 0")
near(b[5], 1, 0.02, "volume path: span to 1")

# Refused settings: no output, a message naming what is wrong.
for props, message in (
        (dict(Unwrapmesh=[1], Break=[0, 0, 1]), "Break must be a non-zero direction vector not aligned with Axis."),
        (dict(Unwrapmesh=[1], Break=[0, 0, -3]), "Break must be a non-zero direction vector not aligned with Axis."),
        (dict(Unwrapmesh=[1], Axis=[0, 0, 0]), "Axis must be a non-zero direction vector."),
        (dict(), "No volume mesh selected."),
        (dict(Unwrapmesh=[1], Tolerance=1.0), "Matching tolerance (Tolerance) must lie between 0 and 1"),
        (dict(Unwrapmesh=[1], Iterations=1), "Matching iteration limit (MaxIter) must be at least 2"),
        (dict(Unwrapmesh=[1], Clipoutradius=5.0), "The selected unwrap mesh resulted in zero points."),
):
    data, c = run(**props)
    check(message in c.err, "%s: error %r in %r" % (props, message, c.err[-300:]))
    check(data.GetNumberOfCells() == 0, "%s: no output" % props)

finish()
