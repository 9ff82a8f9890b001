"""The comfort function object against a direct evaluation of EN ISO 7730's PMV and PPD."""

import math

from channel import FoamTestCase, add_function, channel, main

COMFORT = """comfort
{
    type            comfort;
    libs            ("libNYRAcomfort.so");
    writeControl    writeTime;
    executeControl  writeTime;
    %s
}"""

T_FIELD = """
dimensions [0 0 0 1 0 0 0];
internalField uniform %g;
boundaryField
{
    inlet  { type fixedValue; value uniform %g; }
    outlet { type zeroGradient; }
    walls  { type fixedValue; value uniform %g; }
}
"""


def reference(T, Tr, U, clo=0.0, met=0.8, work=0.0, rh=0.5, p_sat=0.0, tol=1e-4, max_iter=100):
    """(PMV, PPD, passes, converged) for one cell."""
    Icl = 0.155 * clo
    fcl = 1 + 1.29 * Icl if Icl <= 0.078 else 1.05 + 0.645 * Icl
    M, W = 58.15 * met, 58.15 * work
    hcf = 12.1 * math.sqrt(U)
    Tcl = prev = T
    i = 0
    while True:
        Tcl = prev = (Tcl + prev) / 2
        hc = max(hcf, 2.38 * abs(Tcl - T) ** 0.25)
        Tcl = 308.85 - 0.028 * (M - W) - Icl * fcl * 3.96e-8 * (Tcl ** 4 - Tr ** 4) - Icl * fcl * hc * (Tcl - T)
        if abs(Tcl - prev) < tol:
            converged = True
            break
        if i >= max_iter:
            converged = False
            break
        i += 1
    pa = rh * (p_sat or 1000 * math.exp(16.6536 - 4030.183 / (T - 38.15)))
    c = 0.42 if M - W >= 58.15 else 0
    pmv = (0.303 * math.exp(-0.036 * M) + 0.028) * (
        (M - W) - 0.00305 * (5733 - 6.99 * (M - W) - pa) - c * ((M - W) - 58.15)
        - 1.7e-5 * M * (5867 - pa) - 0.0014 * M * (307.15 - T)
        - 3.96e-8 * fcl * (Tcl ** 4 - Tr ** 4) - fcl * hc * (Tcl - T))
    ppd = 100 - 95 * math.exp(-0.03353 * pmv ** 4 - 0.2179 * pmv ** 2)
    return pmv, ppd, i + 1, converged


class ComfortTest(FoamTestCase):

    def run_comfort(self, entries, name="channel", T=(295, 295, 300)):
        case = channel(self, name=name)
        case.write("0/T", T_FIELD % T, cls="volScalarField")
        add_function(case, COMFORT % entries)
        _, log = case.run("postProcess", "-fields", "(T U)", "-time", "0")
        return case, log

    def check_cells(self, case, pmv, ppd):
        for field, value in (("PMV", pmv), ("PPD", ppd)):
            cells = case.read_internal(0, field)
            cells = [float(cells)] * 20 if isinstance(cells, str) else cells
            for v in cells:
                self.assertAlmostEqual(v, value, delta=1e-6 * max(1, abs(value)))

    def test_pmv_and_ppd_values(self):
        cases = [
            ("clothing 0.5; relHumidity 50; Trad 295;", dict(clo=0.5)),
            ("clothing 1.0; metabolicRate 1.2; extWork 0.1; Trad 300;", dict(clo=1.0, met=1.2, work=0.1)),
            ("clothing 0.5; pSat 1500; Trad 295;", dict(clo=0.5, p_sat=1500)),
            ("meanVelocity on; Trad 295;", dict()),
        ]
        for i, (entries, kw) in enumerate(cases):
            with self.subTest(entries=entries):
                case, log = self.run_comfort(entries, name="c%d" % i)
                self.assertIn("Calculating the predicted mean vote (PMV)\n", log)
                self.assertIn("Calculating the predicted percentage of dissatisfaction (PPD)\n", log)
                Tr = float(entries.split("Trad ")[1].split(";")[0])
                pmv, ppd, _, _ = reference(295, Tr, 1.0, **kw)
                self.check_cells(case, pmv, ppd)
                with open(case.path("0/PPD")) as f:
                    self.assertIn("[0 0 0 0 0 0 0]", f.read())

    def test_radiant_temperature_from_walls_and_its_range_warning(self):
        case, log = self.run_comfort("clothing 0.5;")
        self.assertNotIn("out of the", log)
        pmv, ppd, _, _ = reference(295, 300, 1.0, clo=0.5)
        self.check_cells(case, pmv, ppd)
        _, log = self.run_comfort("Trad 280;", name="cold")
        self.assertIn("The calculated mean wall radiation temperature is out of the\n"
                      "bounds specified in EN ISO 7730:2006\nValid range is 10 degC < T < 40 degC\n"
                      "The actual value is: ", log)

    def test_one_pass_without_convergence_warns(self):
        pmv, ppd, passes, converged = reference(295, 295, 1.0, clo=1.0, max_iter=0)
        self.assertFalse(converged)
        case, log = self.run_comfort("clothing 1.0; Trad 295; maxClothIter 0;")
        self.assertIn("The surface cloth temperature did not converge within 1 iterations", log)
        self.check_cells(case, pmv, ppd)


if __name__ == "__main__":
    main()
