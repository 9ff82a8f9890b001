"""The 3D-widget representations of the setup plug-in in a render view (pvbatch under xvfb-run):
the background-mesh preview, the bounding box with its arrows and the rotation axis, drawn through
their widget-representation proxies and found in the picture by colour."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import check, finish, workdir  # noqa: E402

from paraview import servermanager  # noqa: E402
from paraview.simple import CreateRenderView, Delete, Render, ResetCamera, SaveScreenshot  # noqa: E402
from vtkmodules.vtkIOImage import vtkPNGReader  # noqa: E402

work = workdir()


def widget(view, name, **props):
    proxy = servermanager.CreateProxy("utilities", name)
    check(proxy is not None, "proxy %s" % name)
    for key, val in props.items():
        prop = proxy.GetProperty(key)
        check(prop is not None, "%s exposes %s" % (name, key))
        for i, x in enumerate(val if isinstance(val, (list, tuple)) else [val]):
            prop.SetElement(i, x)
    proxy.UpdateVTKObjects()
    view.Representations.append(servermanager._getPyProxy(proxy))
    return proxy


def pixels(path, kind):
    """Pixels of a kind: the preview's pale yellow, the black lines, the grey-white lit arrows."""
    r = vtkPNGReader()
    r.SetFileName(path)
    r.Update()
    scalars = r.GetOutput().GetPointData().GetScalars()
    tests = {"yellow": lambda p: p[0] > 190 and p[1] > 190 and p[0] - p[2] > 25,
             "black": lambda p: max(p) < 40,
             "grey": lambda p: min(p) > 140 and max(p) - min(p) < 25}
    return sum(1 for i in range(scalars.GetNumberOfTuples()) if tests[kind](scalars.GetTuple(i)[:3]))


# One view for every picture: pvbatch tears several render views down badly at exit.
view = CreateRenderView()
view.ViewSize = [600, 450]
view.OrientationAxesVisibility = 0
try:
    view.UseColorPaletteForBackground = 0
except AttributeError:
    pass
view.Background = [0.2, 0.25, 0.35]


def picture(name, setup, camera):
    view.Representations = []
    setup(view)
    view.CameraPosition, view.CameraFocalPoint, view.CameraViewUp = camera
    ResetCamera(view)
    Render(view)
    path = os.path.join(work, name)
    SaveScreenshot(path, view, ImageResolution=[600, 450])
    return path


def cylinder(view, grading=(2, 1)):
    widget(view, "BackgroundMeshSizeWidgetRepresentation", CylindricalBackgroundMesh=1,
           BackgroundMeshSize=[0.1, 0.1, 0.25], ComponentBoundingBox=[-1, 1, -1, 1, 0, 1],
           ComponentBoundingCyl=[0, 1, 1], CylindricalAxis=[0, 0, 1], CylindricalOrigin=[0, 0, 0],
           CylindricalBackgroundMeshGrading=list(grading), CylindricalBackgroundMeshWarp=0.5)
    widget(view, "AxisOriginWidgetRepresentation", Axis=[0, 0, 1], Origin=[0, 0, 0],
           TotalBoundingBox=[-1, 1, -1, 1, 0, 1])


side = ([3, -4, 3], [0, 0, 0.5], [0, 0, 1])
path = picture("cylinder.png", cylinder, side)
check(pixels(path, "yellow") > 2000, "O-grid preview drawn: %d pale yellow pixels" % pixels(path, "yellow"))
check(pixels(path, "black") > 100, "axis drawn: %d black pixels" % pixels(path, "black"))

path = picture("no-grading.png", lambda v: cylinder(v, (0, 1)), side)
check(pixels(path, "yellow") == 0, "a grading of 0 draws no preview: %d pixels" % pixels(path, "yellow"))
check(pixels(path, "black") > 100, "the axis still drawn: %d black pixels" % pixels(path, "black"))


def box(view):
    widget(view, "BackgroundMeshSizeWidgetRepresentation", BackgroundMeshSize=[0.5, 0.5, 0.5],
           ComponentBoundingBox=[0.2, 2.3, 0.1, 1.4, 0.1, 0.9], EulerAlpha=20)
    widget(view, "BoundingBoxWidgetRepresentation", BoundingBox=1, BoundingBoxPoint1=[-1, -1, -1],
           BoundingBoxPoint2=[4, 3, 2], FlowDirection=0)


path = picture("box.png", box, ([6, -8, 6], [1, 0.5, 0.5], [0, 0, 1]))
check(pixels(path, "yellow") > 1500, "box preview drawn: %d pale yellow pixels" % pixels(path, "yellow"))
check(pixels(path, "black") > 300, "bounding box drawn: %d black pixels" % pixels(path, "black"))
check(pixels(path, "grey") > 200, "flow arrows drawn: %d grey pixels" % pixels(path, "grey"))
# The view goes before the interpreter does: torn down at exit, it dies on its closed display.
view.Representations = []
Delete(view)
del view
finish()
