#!/usr/bin/env python3
"""End to end through Duvane -write -exec on the axial fan example: the rotor's shroud, a wall at
rest inside the rotating zone, heated by 5000 W/m2, in the heat-transfer fan (perfect gas,
heatSteadySolver, 1500 RPM; serial and on two processes) and in the compressor (compSteadySolver,
4500 RPM), and unheated in the incompressible example, two points each. The shroud's faces are
crossed in the rotating frame by -rho_f (Omega x r).S_f; at the end of each point the written
relative flux through every wall patch nets to less than 1e-6 of the through-flow and the mass
through the rotor is kept within 0.5%; for the gases the rise of the mass-flow-averaged total
temperature through the rotor is the shaft power of v1912's forces function object and the wall's
heat (the flux times the shroud's area from the mesh) over mass flow and Cp."""

import math
import os
import re
import shutil

import test_rotorEnergyBalance as balance
from foamcase import Case, FoamTestCase, main
from test_rotorEnergyBalance import (BOUSSINESQ, COMPRESSOR, CP, FORCES, ITERATIONS, ROTOR_IN,
                                     ROTOR_OUT, boundary, in_waves, read_list, run_duvane,
                                     setup_text)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
DUVANE = os.path.join(os.environ.get("DUVANE_FOAM_BIN", ""), "Duvane")

HEAT_FLUX = 5000.0
SHROUD = "rotor_shroud_wall"
HEATED_SHROUD = """
numberOfWallBoundaryConditions 2
1_wallBoundaryCondition-temperatureBCType fixedHeatFlux
1_wallBoundaryCondition-heatFlux %g
1_wallBoundaryCondition-patches 2:shroud
2_wallBoundaryCondition-temperatureBCType adiabaticWall
2_wallBoundaryCondition-patches 1:hub 1:shroud 2:hub 2:blade
""" % HEAT_FLUX

# The heat-transfer fan as a perfect gas
HEAT = tuple((pattern, replacement.replace("equationOfState Boussinesq\nBoussinesq-beta 3.4e-3",
                                           "equationOfState perfectGas"))
             for pattern, replacement in BOUSSINESQ)


def face_areas(root, patch):
    """The areas of a patch's faces from the mesh's points and faces."""
    def entries(name):
        with open(os.path.join(root, "constant", "polyMesh", name)) as f:
            text = f.read()
        body = text[text.index("FoamFile"):]
        body = body[body.index("}") + 1:]
        m = re.search(r"\n(\d+)\s*\(", body)
        return body[m.end():]

    points = [tuple(float(c) for c in p.split())
              for p in re.findall(r"\(([^()]*)\)", entries("points"))]
    faces = re.findall(r"\d+\(([^()]*)\)", entries("faces"))
    n, start = boundary(os.path.join(root, "constant", "polyMesh", "boundary"))[patch]
    areas = []
    for face in faces[start:start + n]:
        corners = [points[int(i)] for i in face.split()]
        area = [0.0, 0.0, 0.0]
        for a, b in zip(corners, corners[1:] + corners[:1]):
            area = [area[0] + 0.5 * (a[1] * b[2] - a[2] * b[1]),
                    area[1] + 0.5 * (a[2] * b[0] - a[0] * b[2]),
                    area[2] + 0.5 * (a[0] * b[1] - a[1] * b[0])]
        areas.append(math.sqrt(sum(c * c for c in area)))
    return areas


class WallFrameFlux(FoamTestCase):
    face_values = balance.RotorEnergyBalance.face_values
    through_rotor = balance.RotorEnergyBalance.through_rotor
    shaft_moments = balance.RotorEnergyBalance.shaft_moments

    def check_walls(self, case):
        """At the end of each point, the net flux through every wall patch against the flow
        into the rotor; returns the flows (in, out) of each point."""
        owner = read_list(case.path("constant", "polyMesh", "owner"))
        patches = boundary(case.path("constant", "polyMesh", "boundary"))
        with open(case.path("constant", "polyMesh", "boundary")) as f:
            walls = re.findall(r"(\w+)\s*\{\s*type\s+wall;", f.read())
        self.assertIn(SHROUD, walls)
        flows = []
        for time in (ITERATIONS, 2 * ITERATIONS):
            with self.subTest(case=os.path.basename(case.root), time=time):
                m_in = abs(sum(self.face_values(case, time, "phi", ROTOR_IN, owner, patches)))
                m_out = abs(sum(self.face_values(case, time, "phi", ROTOR_OUT, owner, patches)))
                for wall in walls:
                    phi = self.face_values(case, time, "phi", wall, owner, patches)
                    gross = sum(abs(f) for f in phi)
                    print("%s t=%d %s: net %.3e, gross %.3e, through-flow %.4f (out %.4f)"
                          % (os.path.basename(case.root), time, wall, sum(phi), gross, m_in, m_out))
                    self.assertLess(abs(sum(phi)), 1e-6 * m_in, wall)
                    if wall == SHROUD:
                        # the shroud is crossed: the balance is not that of a wall without flux
                        self.assertGreater(gross, 1e-4 * m_in)
                self.assertAlmostEqual(m_out / m_in, 1.0, delta=0.005)
                flows.append((m_in, m_out))
        return flows

    def check_points(self, case, omega):
        self.check_walls(case)
        heat = HEAT_FLUX * sum(face_areas(case.root, SHROUD))
        moments = self.shaft_moments(case)
        figures = []
        for time in (ITERATIONS, 2 * ITERATIONS):
            with self.subTest(case=os.path.basename(case.root), time=time):
                m_in, m_out, T0_in, T0_out = self.through_rotor(case, time)
                power = -omega * moments[time][3]
                self.assertGreater(power, 0)
                due = (power + heat) / (m_in * CP)
                rise = T0_out - T0_in
                print("%s t=%d: mdot %.4f / %.4f kg/s, rise %.4f K, shaft power %.2f W, wall heat "
                      "%.2f W, due %.4f K" % (os.path.basename(case.root), time, m_in, m_out, rise,
                                              power, heat, due))
                self.assertLessEqual(abs(rise - due), 0.1 * due, "rise %.4f K, due %.4f K"
                                     % (rise, due))
                figures.append((rise, power))
        return figures

    def test_heated_shroud_in_the_rotating_zone_passes_no_mass(self):
        self.assertTrue(os.path.exists(DUVANE), "Duvane is not built: " + DUVANE)
        shutil.copytree(os.path.join(ROOT, "examples", "axialFan", "geometry"),
                        os.path.join(self.tmp, "geometry"))
        studies = {"heat": (setup_text(HEAT) + HEATED_SHROUD, "101325", "heatSteadySolver", 1500, 1),
                   "heat-2": (setup_text(HEAT) + HEATED_SHROUD, "101325", "heatSteadySolver", 1500, 2),
                   "compressor": (setup_text(COMPRESSOR) + HEATED_SHROUD, "1e5",
                                  "compSteadySolver", 4500, 1)}
        cases = {}

        def run(name):
            text, pRef, solver, _, processors = studies[name]
            root, _ = run_duvane(self, name, text, processors)
            case = Case(root)
            times = "%d,%d" % (ITERATIONS, 2 * ITERATIONS)
            case.set("system/controlDict", "writeFormat", "ascii")
            case.run("foamFormatConvert", "-constant", "-time", times)
            case.write("system/energyCheckDict", FORCES % pRef)
            case.run(solver, "-postProcess", "-dict", "system/energyCheckDict", "-time", times)
            cases[name] = case

        def run_incompressible(name):
            root, _ = run_duvane(self, name, setup_text((), balance.COMMON[1:]), 1)
            case = Case(root)
            case.set("system/controlDict", "writeFormat", "ascii")
            case.run("foamFormatConvert", "-constant", "-time",
                     "%d,%d" % (ITERATIONS, 2 * ITERATIONS))
            cases[name] = case

        # Four processes at once, then the example itself
        in_waves(self, (("heat", "heat-2", "compressor"),), run)
        in_waves(self, (("incompressible",),), run_incompressible)
        figures = {name: self.check_points(cases[name], rpm * 2 * math.pi / 60)
                   for name, (_, _, _, rpm, _) in studies.items()}
        # The incompressible example's shroud: its frame flux -(Omega x r).S_f nets, over the
        # snapped faces, to 0.1% of the flow, unless balanced
        self.check_walls(cases["incompressible"])
        # the patch's sums span the processors: serial and on two processes alike
        for (rise1, power1), (rise2, power2) in zip(figures["heat"], figures["heat-2"]):
            self.assertAlmostEqual(rise2 / rise1, 1.0, delta=0.02)
            self.assertAlmostEqual(power2 / power1, 1.0, delta=0.02)


if __name__ == "__main__":
    main()
