#!/usr/bin/env python3
"""A 90 degree sector of the axial fan example against the full annulus meshed alike. The sector
study (duct and rotor as 90 degree sectors of 4 segments with rotationAMI sides, coupled by
periodicAMI) is written, meshed and calculated by the command-line program; the full annulus is
built from the sector's own mesh (4 rotated copies of each component, their seams coupled by
cyclicAMI without transform, the interface by cyclicAMI all round) and calculated by the same
solver with the study's written settings and iterations. Torque, total-pressure rise and
efficiency of both, as the report reads them and as v1912's forces, pressure and surfaceFieldValue
evaluate the written fields, agree within 1%; so do the full-machine flows; the sector's periodic
sides pass as much flow as they take."""

import math
import os
import re
import shutil

import annuluscase
from bccase import main, run_study
from foamcase import FOAM_BIN, Case, FoamTestCase, require_built, run_in_budget
from test_sector_example import EXAMPLE, sector_setup
from test_sector_misfit import geometry_module

SEGMENTS = 4
ITERATIONS = 150
INLET = 0.5  # m3/s through the whole machine
OMEGA = 1500 * 2 * math.pi / 60
# v1912's evaluation of the written fields: flows, flux-weighted total pressures, blade moment
CHECKS = """
functions
{
    pTotal { type pressure; libs ("libfieldFunctionObjects.so"); mode total; rho rhoInf;
             rhoInf 1.2; result pTotal; }
%s
    blades { type forces; libs ("libforces.so"); patches (rotor_blade_wall); rho rhoInf;
             rhoInf 1.2; CofR (0 0 0); log true; }
}
"""
SURFACE = "    %s { type surfaceFieldValue; libs (\"libfieldFunctionObjects.so\"); " \
          "regionType patch; name %s; operation %s; %s fields (%s); writeFields false; log true; }"


def evaluate(test, case, solver, flows):
    """v1912's figures from the last written fields of case: the flow through each patch of
    flows, the flux-weighted total pressure at the inlet and the outlet (Pa), the moment of the
    blades about the axis."""
    objects = [SURFACE % ("flow%d" % i, p, "sum", "", "phi") for i, p in enumerate(flows)]
    objects += [SURFACE % (n, p, "weightedAverage", "weightField phi;", "pTotal")
                for n, p in (("totalIn", "duct_inlet"), ("totalOut", "rotor_outlet"))]
    Case(case).write("system/checkFunctions", CHECKS % "\n".join(objects))
    code, out = run_in_budget(test, [os.path.join(FOAM_BIN, solver), "-case", case, "-postProcess",
                                     "-dict", "system/checkFunctions", "-latestTime"], case,
                              "the evaluation of " + case)
    test.assertEqual(code, 0, out[-3000:])
    flow = {p: float(v) for p, v in re.findall(r"sum\((\S+)\) of phi = (\S+)", out)}
    total = {p: float(v) for p, v in re.findall(r"weightedAverage\((\S+)\) of pTotal = (\S+)", out)}
    moment = re.search(r"Sum of moments\s*\n\s*Total\s*:\s*\(([^)]*)\)", out).group(1).split()
    return {"flows": flow, "pressureRise": total["rotor_outlet"] - total["duct_inlet"],
            "torque": -float(moment[2])}


def efficiency_rows(case):
    """The efficiency object's rows: {column: values by iteration}."""
    path = os.path.join(case, "postProcessing", "efficiency-0", "0", "efficiency.csv")
    with open(path) as f:
        header = [h.strip() for h in f.readline().lstrip("#").split(",") if h.strip()]
        rows = [[float(v) for v in l.split(",") if v.strip()] for l in f if l.strip()]
    return {h: [r[i] for r in rows] for i, h in enumerate(header)}


def boundary(case):
    with open(os.path.join(case, "constant", "polyMesh", "boundary")) as f:
        text = f.read()
    return text, {n: annuluscase.entries_of(b) for n, b in annuluscase.BLOCK.findall(text)}


class SectorAnnulus(FoamTestCase):
    SEGMENTS = SEGMENTS

    def setUp(self):
        super().setUp()
        require_built(self, "Duvane", "incSteadySolver", "gridUnion", "meshStage")

    def sector(self):
        """The sector study written, meshed and calculated; returns its case and a copy of the
        files the case writer writes, before meshing changes them."""
        work = os.path.join(self.tmp, "sector")
        shutil.copytree(EXAMPLE, work)
        geometry = geometry_module(work)
        # the duct as a sector of the rotor's pitch too: the example's 60 degree duct sector cannot
        # carry the rotor's pattern, which the full annulus has all round
        segments = self.SEGMENTS
        pitch = geometry.set_sector
        geometry.set_sector = lambda _: pitch(segments)
        geometry.write_parts(work, "geometrySector", geometry.sector_parts())
        path = os.path.join(work, "axialFan.nyra")
        with open(path) as f:
            text = sector_setup(f.read(), False, False, 1)
        for old, new in [("\n1_numberOfPeriodicSegments 6\n", "\n1_numberOfPeriodicSegments %d\n" % segments),
                         ("\n2_numberOfPeriodicSegments 4\n", "\n2_numberOfPeriodicSegments %d\n" % segments),
                         # off the faces of the duct's background mesh
                         ("\n1_internalPoint 0.0866 0.05 -0.075\n",
                          "\n1_internalPoint 0.0871 0.0512 -0.0762\n"),
                         ("\n1_iterations 300\n", "\n1_iterations %d\n" % ITERATIONS)]:
            self.assertIn(old, text)
            text = text.replace(old, new)
        with open(path, "w") as f:
            f.write(text)
        run_study(self, work, "sector")
        code, out = run_in_budget(self, [os.path.join(FOAM_BIN, "Duvane"), "-setup",
                                         "axialFan.nyra", "-dir", "written", "-write"], work,
                                  "writing the study")
        self.assertEqual(code, 0, out[-3000:])
        return os.path.join(work, "case"), os.path.join(work, "written")

    def annulus(self, sector, written):
        """The full annulus from the sector's mesh, calculated as the study's point was."""
        zones = annuluscase.zone_sizes(os.path.join(sector, "constant", "polyMesh"))
        # the frames' zones are the components'
        self.assertEqual(zones["referenceFrame1"], zones["duct_zone"])
        self.assertEqual(zones["referenceFrame2"], zones["rotor_zone"])
        full, seams = annuluscase.build_mesh(
            sector, os.path.join(self.tmp, "annulus"),
            [("duct", self.SEGMENTS), ("rotor", self.SEGMENTS)],
            {"referenceFrame1": "duct_zone", "referenceFrame2": "rotor_zone"})
        annuluscase.couple(full.path("constant", "polyMesh", "boundary"), seams,
                           ("interface_duct_rotor_outlet_per", "interface_rotor_duct_inlet_per"))
        annuluscase.adapt_files(written, full.root, "duct_inlet", self.SEGMENTS, seams)
        self.seams = seams
        with open(os.path.join(sector, "logRun", "solve-out-02-incSteadySolver-1.log")) as f:
            command = re.search(r"\nExec\s*:\s*(\S+)([^\n]*)", f.read())
        self.assertTrue(command.group(1).endswith("/incSteadySolver"), command.group(0))
        full.run("renumberMesh", "-overwrite")
        code, out = run_in_budget(self, [command.group(1), "-case", full.root]
                                  + command.group(2).split(), full.root, "the full annulus")
        self.assertEqual(code, 0, out[-3000:])
        self.assertIn("\nEnd\n", out)
        return full.root

    def test_sector_matches_full_annulus(self):
        SEGMENTS = self.SEGMENTS
        sector, written = self.sector()
        full = self.annulus(sector, written)

        # The full annulus is the whole machine, coupled without transforms: SEGMENTS times the cells
        # and blade faces, no rotational side, the interface all round.
        text, patches = boundary(sector)
        self.assertEqual(text.count("transform       rotational;"), 4)
        self.assertEqual(patches["interface_rotor_duct_inlet_per"]["segments"], str(SEGMENTS))
        full_text, full_patches = boundary(full)
        self.assertNotIn("rotational", full_text)
        self.assertNotIn("periodicAMI", full_text)
        self.assertEqual(sum(1 for p in full_patches.values() if p["type"] == "cyclicAMI"),
                         2 * 2 * SEGMENTS + 2)
        for name in ("rotor_blade_wall", "interface_duct_rotor_outlet_per",
                     "interface_rotor_duct_inlet_per", "duct_inlet", "rotor_outlet"):
            self.assertEqual(int(full_patches[name]["nFaces"]),
                             SEGMENTS * int(patches[name]["nFaces"]), name)
        zones = annuluscase.zone_sizes(os.path.join(sector, "constant", "polyMesh"))
        full_zones = annuluscase.zone_sizes(os.path.join(full, "constant", "polyMesh"))
        self.assertEqual(full_zones, {z: SEGMENTS * n for z, n in zones.items()})

        # Both have settled: the figures move by less than a tenth of the tolerance over the last
        # third of the iterations.
        figures = {}
        for what, case in (("sector", sector), ("full", full)):
            rows = efficiency_rows(case)
            self.assertEqual(rows["time"][-1], ITERATIONS)
            for column in ("efficiency[-]", "torque[N.m]", "deltaPTot[Pa]"):
                last, before = rows[column][-1], rows[column][-1 - ITERATIONS // 3]
                self.assertLess(abs(last - before), 1e-3 * abs(last), (what, column, before, last))
            # what the report reads: the averages over the last iterations
            figures[what] = {c.split("[")[0]: rows[c.replace("[", "-avg[")][-1]
                             for c in ("efficiency[-]", "torque[N.m]", "deltaPTot[Pa]",
                                       "volFlowIn[m3/s]", "volFlowOut[m3/s]")}
        interfaces = ["interface_duct_rotor_outlet_per", "interface_rotor_duct_inlet_per"]
        sides = ["duct_periodic1_ami", "duct_periodic2_ami",
                 "rotor_periodic1_ami", "rotor_periodic2_ami"]
        ends = ["duct_inlet", "rotor_outlet"]
        own = evaluate(self, sector, "incSteadySolver", interfaces + sides + ends)
        other = evaluate(self, full, "incSteadySolver",
                         interfaces + ends + [p for seam in self.seams for p in seam])
        print("sector (report):", figures["sector"], "\nfull (report):", figures["full"])
        print("sector (v1912):", own, "\nfull (v1912):", other)

        def close(a, b, what):
            self.assertAlmostEqual(a, b, delta=0.01 * abs(b),
                                   msg="%s: %r against %r" % (what, a, b))

        # the report's figures: the sector's torque is already that of its segments
        for column in ("efficiency", "torque", "deltaPTot", "volFlowIn", "volFlowOut"):
            close(figures["sector"][column], figures["full"][column], column)
        close(figures["full"]["volFlowIn"], INLET, "the inflow")
        # v1912's: the sector's blade times its segments
        close(SEGMENTS * own["torque"], other["torque"], "blade torque")
        close(figures["sector"]["torque"], SEGMENTS * own["torque"], "the report's torque")
        close(own["pressureRise"], other["pressureRise"], "total-pressure rise")
        close(figures["sector"]["deltaPTot"], own["pressureRise"],
              "the report's total-pressure rise")
        # the fan's efficiency: flow times total-pressure rise over shaft power
        outflow = other["flows"]["rotor_outlet"]
        close(figures["sector"]["efficiency"],
              outflow * other["pressureRise"] / (other["torque"] * OMEGA), "efficiency")
        # the full-machine flows: through each side of the interface and out
        for patch in interfaces + ends:
            close(SEGMENTS * abs(own["flows"][patch]), abs(other["flows"][patch]), patch)
        close(abs(other["flows"]["duct_inlet"]), INLET, "the inflow")
        # The periodic sides: most of the sector's flow crosses the rotor's, the duct's carry a
        # little swirl; what leaves through one side enters through the other, as closely as
        # across the full annulus's seams, which join the same faces without a turn (sides meshed
        # unlike, as those of a 45 degree sector, lose a few tenths of a percent of what crosses
        # them in v1912's cyclicAMI, seams and sides alike).
        through = INLET / SEGMENTS
        for component, (one, two) in (("duct", sides[:2]), ("rotor", sides[2:])):
            a, b = own["flows"][one], own["flows"][two]
            seams = [abs(other["flows"][p] + other["flows"][q]) for p, q in self.seams
                     if p.startswith(component + "_")]
            print("%s sides: %.4g against %.4g, the seams' largest imbalance %.4g (mean %.4g)"
                  % (component, a, b, max(seams), sum(seams) / len(seams)))
            self.assertLess(abs(a + b), 1e-5 * through + 1.05 * max(seams), (one, a, two, b))
        self.assertGreater(abs(own["flows"]["rotor_periodic1_ami"]), 0.5 * through)


if __name__ == "__main__":
    main()
