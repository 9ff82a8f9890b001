#!/usr/bin/env python3
"""The example fan as a water pump with multiphase cavitation on the moving mesh, end to end
through Duvane: a point at 0.5 m^3/s as a steady point and a transient point of a quarter
revolution from it, at 10 bar, where no cell falls to the vapour pressure, and at 1 atm, where
cells cavitate at the blade tips beside the shroud (a wall at rest inside the rotor's mesh, whose
faces fluid crosses as they turn).

- The liquid fraction stays within [0, 1] at the end of every step.
- Mass is conserved at the end of the point and over it: what enters less what leaves equals the
  change of the mass inside, the volume integrals of the phase fractions (v1912's volFieldValue)
  times the phase densities, within 0.5% of the flow.
- At 10 bar the fraction is 1 at the point's end, in and out agree within 0.5%, and the transient
  point's efficiency and head are within 5% of its steady point's."""

import os
import re
import shutil

from foamcase import FoamTestCase, main, require_built
from test_transientStart import (EXAMPLE, ROOT, pump, read_table, run_study,
                                 steady_minimum_pressure)

RHO_LIQUID, RHO_VAPOUR = 998.0, 0.02308  # kg/m^3: water and the vapour's default density
VAPOUR_PRESSURE = 2300.0  # Pa, the model's default pSat
P_REF = 1e6


def setup_text(pressure):
    with open(EXAMPLE) as f:
        text = pump(f.read(), pressure)
    edits = ((r"^transient no$", "transient yes\ntimeStep adaptive\nCo 20\n"
                                 "transientWindow 0.05_revolutions"),
             (r"^1_numberOfPoints .*$", "1_numberOfPoints 1"),
             (r"^1_iterations .*$", "1_iterations 80\n1_transientTimes 0.25_revolutions"),
             (r"^averagingWindow .*$", "averagingWindow 20"),
             (r"^(1_(?:in|out)letBoundaryCondition-1_\w+) (\S+) \S+$", r"\1 \2"))
    for pattern, replacement in edits:
        text, n = re.subn(pattern, replacement, text, flags=re.M)
        assert n >= 1, pattern
    return text


def liquid_fractions(log):
    """(min, max) of the liquid fraction after the last phase-fraction solution of every step."""
    steps, last = [], None
    with open(log) as f:
        for line in f:
            if line.startswith("Time = ") and last:
                steps.append(last)
            m = re.match(r"Liquid phase volume fraction = \S+  Min\(alpha.water\) = (\S+)  "
                         r"Max\(alpha.water\) = (\S+)", line)
            if m:
                last = (float(m.group(1)), float(m.group(2)))
    steps.append(last)
    return steps


def phase_volumes(path):
    """{time: liquid volume} and the domain volume from the phases' volume integrals."""
    volumes, total = {}, None
    with open(path) as f:
        for line in f:
            if line.startswith("# Volume"):
                total = float(line.split(":")[1])
            elif line.strip() and not line.startswith("#"):
                cells = line.split()
                volumes[float(cells[0])] = float(cells[1])
    return volumes, total


class CavitatingPump(FoamTestCase):
    def run_point(self, pressure):
        """Duvane writes and runs the pump at the given pressure; the efficiency table of the
        steady point, that of the transient point and its header's columns, the liquid fraction's
        (min, max) at the end of each step, and the mass inside at each step."""
        shutil.copytree(os.path.join(ROOT, "examples", "axialFan", "geometry"),
                        os.path.join(self.tmp, "geometry"), dirs_exist_ok=True)
        setup = os.path.join(self.tmp, "pump-%s.nyra" % pressure)
        with open(setup, "w") as f:
            f.write(setup_text(pressure))
        case = os.path.join(self.tmp, "pump-" + pressure)
        run_study(self, setup, case, "cavTransientSolver", 1)

        table = os.path.join("postProcessing", "efficiency-0", "0", "efficiency.csv")
        header, steady = read_table(os.path.join(case, table))
        col = {name: header.index(name) for name in
               ("time", "efficiency-avg[-]", "head-avg[m]", "massFlowIn[kg/s]", "massFlowOut[kg/s]")}
        tp = os.path.join(case, "transient", "1_1")
        _, rows = read_table(os.path.join(tp, table))
        logs = os.path.join(case, "logRun")
        log = [f for f in os.listdir(logs)
               if re.match(r"solve-out-\d+-cavTransientSolver-transient-1-1\.log$", f)]
        fractions = liquid_fractions(os.path.join(logs, log[0]))
        volumes, total = phase_volumes(os.path.join(tp, "postProcessing", "phases", "0",
                                                    "volFieldValue.dat"))
        mass = {t: (RHO_LIQUID - RHO_VAPOUR) * v + RHO_VAPOUR * total for t, v in volumes.items()}
        return case, steady, rows, col, fractions, mass, RHO_LIQUID * total

    def assert_point(self, pressure, rows, col, fractions, mass, full):
        """Fraction bounds at every step; mass in less mass out equals the change of the mass
        inside, at the end (the last step's change) and over the whole point."""
        print("%s: liquid fraction in [%g, %g]" % (
            pressure, min(a for a, _ in fractions), max(b for _, b in fractions)))
        for low, high in fractions:
            self.assertGreater(low, -1e-3)
            self.assertLess(high, 1 + 1e-3)

        end = rows[-1]
        times = sorted(mass)
        rate = (mass[times[-1]] - mass[times[-2]]) / (times[-1] - times[-2])
        flowIn, flowOut = end[col["massFlowIn[kg/s]"]], end[col["massFlowOut[kg/s]"]]
        imbalance = (flowIn - flowOut - rate) / flowIn
        entered, previous = 0.0, 0.0
        for row in rows:
            entered += (row[col["massFlowIn[kg/s]"]]
                        - row[col["massFlowOut[kg/s]"]]) * (row[0] - previous)
            previous = row[0]
        stored = mass[times[-1]] - full
        throughput = flowIn * previous
        print("%s: in %g, out %g, d(mass)/dt %g kg/s (%.3f%%); %g kg entered net, %g stored "
              "(%.3f%% of %g)" % (pressure, flowIn, flowOut, rate, 100 * imbalance, entered,
                                  stored, 100 * (entered - stored) / throughput, throughput))
        self.assertLess(abs(imbalance), 0.005)
        self.assertLess(abs(entered - stored), 0.005 * throughput)

    def test_without_cavitation(self):
        require_built(self, "Duvane")
        case, steady, rows, col, fractions, mass, full = self.run_point("10_bar")
        self.assert_point("10 bar", rows, col, fractions, mass, full)
        # No cell of the steady point at the vapour pressure; the vapour of the start's first
        # steps is gone at the point's end.
        self.assertGreater(steady_minimum_pressure(case, RHO_LIQUID, P_REF), VAPOUR_PRESSURE)
        self.assertEqual(fractions[-1], (1.0, 1.0))
        end = rows[-1]
        self.assertLess(abs(end[col["massFlowOut[kg/s]"]] / end[col["massFlowIn[kg/s]"]] - 1), 0.005)
        want = [r for r in steady if r[0] == 80][0]
        for name in ("efficiency-avg[-]", "head-avg[m]"):
            got = end[col[name]]
            print("10 bar: %s steady %g, transient %g" % (name, want[col[name]], got))
            self.assertLess(abs(got / want[col[name]] - 1), 0.05, name)

    def test_cavitating(self):
        require_built(self, "Duvane")
        _, _, rows, col, fractions, mass, full = self.run_point("1_atm")
        # Cells cavitate: vapour fills cells during the point and a share of the volume.
        self.assertLess(min(a for a, _ in fractions), 0.5)
        self.assertLess(min(mass.values()), full * (1 - 0.01))
        self.assert_point("1 atm", rows, col, fractions, mass, full)


if __name__ == "__main__":
    main()
