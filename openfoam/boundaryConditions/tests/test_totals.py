#!/usr/bin/env python3
"""Total pressure and total temperature conditions: turboTotalPressure, turboTotalTemperature,
uniformTotalTemperature."""

from bccase import BcTestCase, field_list, main

PSI = 1.0 / (287 * 300)


class Totals(BcTestCase):
    def inlet(self, field, dims, entry, U=100.0, phi=(-1, -1, 1, 0), psi=PSI, rho=1.2):
        """Four inlet faces at radii 0.05, 0.15 (x2) and 0.25 about the x axis."""
        case = self.box(n=(1, 4, 1), size=(1, 0.4, 0.01), origin=(0, -0.1, -0.005))
        self.field(case, "U", "vv", "U", (0, 0, 0),
                   {"inlet": "type fixedValue; value uniform (%g 0 0);" % U})
        self.field(case, "phi", "ss", "phi", 0,
                   {"inlet": "type calculated; value %s;" % field_list(list(phi))})
        self.field(case, "psi", "vs", "psi", psi, {})
        self.field(case, "rho", "vs", "rho", rho, {})
        self.field(case, field, "vs", dims, 0, {"inlet": entry})
        return case

    def run_inlet(self, case, field, **kw):
        return self.drive(case, [field], ["inlet"], vs=["psi", "rho"], vv=["U"], ss=["phi"], **kw)

    def test_turboTotalPressure_forms(self):
        table = "rCoor (0.1 0.2); pTot0 (100000 110000);"
        radius = None
        cases = [
            ("psi none; gamma 1.4;", 10.0, lambda p0, w: p0 - 0.5 * w * 100),
            ("psi none; rho rho; gamma 1.4;", 10.0, lambda p0, w: p0 - 0.5 * 1.2 * w * 100),
            ("psi psi; gamma 1.4;", 100.0,
             lambda p0, w: p0 / (1 + 0.5 * PSI * (0.4 / 1.4) * w * 1e4) ** (1.4 / 0.4)),
            ("psi psi; gamma 1;", 100.0, lambda p0, w: p0 / (1 + 0.5 * PSI * w * 1e4)),
        ]
        for names, U, formula in cases:
            case = self.inlet("p", "pa", "type turboTotalPressure; %s %s" % (names, table), U=U)
            run = self.run_inlet(case, "p", write=True)
            radius = [abs(c[1]) for c in run.centres("inlet")]
            p0 = [100000 if r < 0.1 else 110000 if r >= 0.2 else 100000 + (r - 0.1) * 1e5
                  for r in radius]
            w = [1, 1, 0, 1]
            self.assertValues(run.get("p", "inlet"), [formula(a, b) for a, b in zip(p0, w)],
                              msg=names)
            self.assertIn("Computing totalPressure distribution on patch: inlet ... done",
                          run.log)
        self.assertValues(sorted(radius), [0.05, 0.05, 0.15, 0.25])

    def test_turboTotalPressure_edge_numbers(self):
        case = self.inlet("p", "pa", "type turboTotalPressure; psi psi; gamma 1.4; "
                          "rCoor (0.1); pTot0 (101325);")
        run = self.run_inlet(case, "p")
        self.assertAlmostEqual(run.get("p", "inlet")[0], 95654.01, delta=0.01)
        self.assertValues([run.get("p", "inlet")[2]], [101325])
        case = self.inlet("p", "pa", "type turboTotalPressure; psi psi; gamma 1; "
                          "rCoor (0.1); pTot0 (101325);")
        self.assertAlmostEqual(self.run_inlet(case, "p").get("p", "inlet")[0], 95763.80,
                               delta=0.01)

    def test_turboTotalPressure_errors(self):
        for entry, text in [("rho rho; psi psi; gamma 1.4; rCoor (0.1); pTot0 (1);",
                             " rho or psi set inconsistently, rho = rho, psi = psi"),
                            ("psi none; gamma 1.4; rCoor (0.2 0.1); pTot0 (1 2);",
                             "Entry 'rCoor' is not strictly ascending"),
                            ("psi none; gamma 1.4; rCoor (0.1 0.2); pTot0 (1);",
                             "Entry 'pTot0' holds 1 values but 'rCoor' holds 2 radii")]:
            case = self.inlet("p", "pa", "type turboTotalPressure; " + entry)
            run = self.run_inlet(case, "p", check=False)
            self.assertNotEqual(run.code, 0, text)
            self.assertIn(text, run.log)

    def test_turboTotalTemperature(self):
        case = self.inlet("T", "T", "type turboTotalTemperature; psi psi; gamma 1.4; "
                          "rCoor (0.1 0.2); TTot0 (300 320);")
        run = self.run_inlet(case, "T", write=True)
        radius = [abs(c[1]) for c in run.centres("inlet")]
        T0 = [300 if r < 0.1 else 320 if r >= 0.2 else 300 + (r - 0.1) * 200 for r in radius]
        w = [1, 1, 0, 1]
        self.assertValues(run.get("T", "inlet"),
                          [t / (1 + 0.5 * PSI * (0.4 / 1.4) * wi * 1e4) for t, wi in zip(T0, w)])
        entry = self.patch_entry(case, 1, "T", "inlet")
        self.assertIn("psi", entry)
        self.assertIn("TTot0", entry)

    def test_uniformTotalTemperature(self):
        case = self.inlet("T", "T", "type uniformTotalTemperature; psi psi; gamma 2; "
                          "temperature constant 300;", U=10, psi=0.001)
        run = self.run_inlet(case, "T", write=True)
        self.assertValues(run.get("T", "inlet", 0, 0), [300] * 4)
        self.assertValues(run.get("T", "inlet"), [300 / 1.025, 300 / 1.025, 300, 300 / 1.025])
        self.assertAlmostEqual(run.get("T", "inlet")[0], 292.68, delta=0.005)
        entry = self.patch_entry(case, 1, "T", "inlet")
        self.assertIn("temperature", entry)

        case = self.inlet("T", "T", "type uniformTotalTemperature; psi psi; gamma 1.4; "
                          "temperature table ((0 300) (10 310)); value uniform 0;")
        run = self.run_inlet(case, "T", steps=2)
        self.assertValues(run.get("T", "inlet", 0, 0), [0] * 4)
        T1 = 301 / (1 + PSI * 0.5 * (0.4 / 1.4) * 1e4)
        self.assertValues(run.get("T", "inlet", 1), [T1, T1, 301, T1])
        self.assertAlmostEqual(300 / (1 + PSI * 0.5 * (0.4 / 1.4) * 1e4), 295.10, delta=0.005)
        self.assertValues(run.get("T", "inlet", 2)[2:3], [302])


if __name__ == "__main__":
    main()
