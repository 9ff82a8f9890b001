"""Blade-to-blade and circ-mean pictures of the annulus: both written, both showing the data."""
import os
import shutil
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
import annulus  # noqa: E402
from harness import check, finish, workdir  # noqa: E402
from vtkmodules.vtkIOImage import vtkPNGReader  # noqa: E402

work = workdir()
vtm = annulus.write(os.path.join(work, "annulus.vtm"))
pics = os.path.join(work, "pictures")
run = subprocess.run([shutil.which("pvbatch") or "pvbatch", os.path.join(here, "render_filters.py"), "--case", vtm,
                      "--meshes", "volume", "--hubs", "hub", "--shrouds", "shroud", "--output", pics],
                     capture_output=True, text=True)
err = run.stderr if len(run.stderr) <= 3000 else run.stderr[:1000] + "\n...\n" + run.stderr[-2000:]
check(run.returncode == 0, "render_filters.py: " + err)


def coloured_fraction(path):
    """Share of pixels that are neither white nor grey: the coloured data."""
    r = vtkPNGReader()
    r.SetFileName(path)
    r.Update()
    img = r.GetOutput()
    scalars = img.GetPointData().GetScalars()
    n = scalars.GetNumberOfTuples()
    coloured = 0
    for i in range(0, n, 7):
        px = scalars.GetTuple(i)[:3]
        if max(px) - min(px) > 60:
            coloured += 1
    return coloured * 7.0 / n


for name, least in (("blade-to-blade.png", 0.05), ("circ-mean.png", 0.2)):
    path = os.path.join(pics, name)
    check(os.path.exists(path), name + " written")
    if os.path.exists(path):
        share = coloured_fraction(path)
        check(share > least, "%s shows the data: %.3f of its pixels coloured" % (name, share))
finish()
