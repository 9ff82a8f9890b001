#!/usr/bin/env python3
"""The entries the directed-inlet and total conditions write, in their order: the flux, density
and velocity names only where they differ from their defaults (always for the uniform
pressure-driven inlets), then the condition's own entries; a restart from them imposes the
same values."""

import shutil

from bccase import BcTestCase, main

TABLE = "inletDirection uniform (1 0 0); rCoor (0.5 1.5); circAng (30 30); merAng (0 0);"
AXIS = "axis (1 0 0); circAng 30; merAng 0;"

# (field, dimensions, entry, keywords as written)
CASES = [
    ("U", "U", "type turboDirectedInletVelocity; %s UMag (2 3); value uniform (0 0 0);" % TABLE,
     ["type", "circAng", "merAng", "rCoor", "inletDirection", "magU", "value"]),
    ("U", "U", "type turboMassFlowDirectedInletVelocity; flowRate 0.5; %s "
     "value uniform (0 0 0);" % TABLE,
     ["type", "flowRate", "circAng", "merAng", "rCoor", "inletDirection", "value"]),
    ("U", "U", "type turboMassFlowDirectedInletVelocity; rho rhoRef; flowRate 0.5; %s "
     "value uniform (0 0 0);" % TABLE,
     ["type", "rho", "flowRate", "circAng", "merAng", "rCoor", "inletDirection", "value"]),
    ("U", "U", "type turboPressureDirectedInletVelocity; rho rhoRef; %s value uniform (0 0 0);"
     % TABLE,
     ["type", "rho", "circAng", "merAng", "rCoor", "inletDirection", "value"]),
    ("U", "U", "type turboPressureUniformDirectedInletVelocity; %s value uniform (0 0 0);" % AXIS,
     ["type", "phi", "rho", "axis", "origin", "circAng", "merAng", "value"]),
    ("U", "U", "type turboPressureUniformDirectedInletOutletVelocity; %s value uniform (0 0 0);"
     % AXIS,
     ["type", "phi", "rho", "axis", "origin", "circAng", "merAng", "value"]),
    ("U", "U", "type turboMassFlowUniformDirectedInletVelocity; rho rhoRef; flowRate constant 0.5;"
     " %s value uniform (0 0 0);" % AXIS,
     ["type", "rho", "flowRate", "circAng", "merAng", "axis", "origin", "dynamic", "value"]),
    ("U", "U", "type turboRadialPressureDirectedInletVelocity; axis (1 0 0); "
     "inletDirection uniform (1 0 0); value uniform (0 0 0);",
     ["type", "axis", "cofr", "radAng", "inletDirection", "value"]),
    ("U", "U", "type temperatureDirectedInletVelocity; T TIn; cylindricalCS false; "
     "omega (0 0 0); T0 uniform 300; inletDirection uniform (1 0 0); value uniform (0 0 0);",
     ["type", "T", "cylindricalCS", "omega", "T0", "inletDirection", "value"]),
    ("p", "p", "type turboTotalPressure; psi none; gamma 1.4; rCoor (0.5 1.5); "
     "pTot0 (100 110);",
     ["type", "psi", "gamma", "pTot0", "rCoor", "value"]),
    ("p", "pa", "type turboTotalPressure; psi none; rho rho; gamma 1.4; rCoor (0.5 1.5); "
     "pTot0 (100 110);",
     ["type", "psi", "rho", "gamma", "pTot0", "rCoor", "value"]),
    ("T", "T", "type turboTotalTemperature; psi psi; gamma 1.4; rCoor (0.5 1.5); "
     "TTot0 (300 310);",
     ["type", "psi", "gamma", "value", "TTot0", "rCoor"]),
    ("p", "p", "type hydrostaticTotalPressure; pInletCenter 100;",
     ["type", "pInletCenter", "value"]),
]


class WrittenEntries(BcTestCase):
    def face(self, name, field, dims, entry):
        # One inlet face centred at (0, 0, 1), area 0.5, outward normal (-1 0 0), inflow
        case = self.box(n=(1, 1, 1), size=(1, 1, 0.5), origin=(0, -0.5, 0.75), name=name)
        if field != "U":
            self.field(case, "U", "vv", "U", (1, 0, 0), {})
        self.field(case, "phi", "ss", "phi", 0, {"inlet": "type calculated; value uniform -1;"})
        self.field(case, "rho", "vs", "rho", 1.2, {})
        self.field(case, "psi", "vs", "psi", 1e-5, {})
        self.field(case, field, "vs" if field != "U" else "vv", dims,
                   (0, 0, 0) if field == "U" else 0, {"inlet": entry})
        return case

    def drive_face(self, case, field):
        vv = [] if field == "U" else ["U"]
        return self.drive(case, [field], ["inlet"], vs=["rho", "psi"], vv=vv, ss=["phi"],
                          write=True)

    def test_keywords_in_their_order_and_a_restart(self):
        for i, (field, dims, entry, keywords) in enumerate(CASES):
            with self.subTest(entry=entry):
                case = self.face("case%d" % i, field, dims, entry)
                run = self.drive_face(case, field)
                _, out = case.run("foamDictionary", case.path("1", field), "-entry",
                                  "boundaryField/inlet", "-keywords")
                words = out.split()
                self.assertEqual(words[len(words) - 1 - words[::-1].index("type"):], keywords)
                # The written entry reads back to the same face value
                for other in ("phi", "rho", "psi", "U"):
                    if other != field:
                        shutil.copy(case.path("0", other), case.path("1", other))
                self.controlDict(case, startFrom="latestTime")
                again = self.drive_face(case, field)
                self.assertValues(again.get(field, "inlet", 1, 1), run.get(field, "inlet"),
                                  tol=1e-9)


if __name__ == "__main__":
    main()
