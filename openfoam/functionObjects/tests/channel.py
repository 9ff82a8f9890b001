"""A 2 m plug-flow channel for the function-object tests, with the solvers' case helper."""

import os
import sys

sys.path.insert(0, os.environ.get("DUVANE_FOAM_TESTS",
                                  os.path.join(os.path.dirname(__file__), "../../solvers/tests")))
import foamcase  # noqa: E402,F401
from foamcase import Case, FoamTestCase, main  # noqa: E402,F401


def add_function(case, body):
    """Puts the function-object dictionary body into controlDict's functions."""
    path = case.path("system", "controlDict")
    with open(path) as f:
        text = f.read()
    with open(path, "w") as f:
        f.write(text.replace("functions {}", "functions\n{\n%s\n}\n" % body))


def append(case, rel, text):
    with open(case.path(rel), "a") as f:
        f.write(text)


def channel(test, n=20, name="channel"):
    """Plug flow at 1 m/s through a 2 m channel: slip walls, uniform initial velocity."""
    case = test.box(n=(n, 1, 1), size=(2, 0.1, 0.1), name=name)
    with open(case.path("0/U")) as f:
        text = f.read()
    text = text.replace("internalField uniform (0 0 0);", "internalField uniform (1 0 0);")
    text = text.replace("walls  { type noSlip; }", "walls  { type slip; }")
    with open(case.path("0/U"), "w") as f:
        f.write(text)
    return case
