#!/usr/bin/env python3
"""A case using every condition of the three libraries by its type name, with the entries the case
writer writes for its four (fixedMeanValue, outletVent, turboMassFlowUniformDirectedInletVelocity,
uniformTotalTemperature), loads in v1912: foamDictionary reads every entry, rhoSimpleFoam starts
with zero iterations, runs one, and restarts from what it wrote."""

import os
import shutil

from bccase import BcTestCase, Case, main

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures", "exampleCase")

CONDITIONS = {
    "p": {"mean_outlet": "fixedMeanValue", "vent_outlet": "outletVent",
          "mass_outlet": "pressureFixedMassFlowRate", "prof_outlet": "turboFixedValue",
          "pdir_inlet": "turboTotalPressure", "puni_inlet": "hydrostaticTotalPressure"},
    "U": {"mf_inlet": "turboMassFlowUniformDirectedInletVelocity",
          "dir_inlet": "turboDirectedInletVelocity",
          "mfdir_inlet": "turboMassFlowDirectedInletVelocity",
          "pdir_inlet": "turboPressureDirectedInletVelocity", "prof_inlet": "turboFixedValue",
          "puni_inlet": "turboPressureUniformDirectedInletVelocity",
          "pio_inlet": "turboPressureUniformDirectedInletOutletVelocity",
          "rad_inlet": "turboRadialPressureDirectedInletVelocity",
          "temp_inlet": "temperatureDirectedInletVelocity"},
    "T": {"mf_inlet": "uniformTotalTemperature", "dir_inlet": "turboTotalTemperature",
          "mfdir_inlet": "isentropicTotalTemperature",
          "heated_wall": "externalHeatedWallHeatFluxTemperature"},
}


class CaseLoad(BcTestCase):
    def setUp(self):
        super().setUp()
        self.case = Case(os.path.join(self.tmp, "case"))
        shutil.copytree(FIXTURE, self.case.root)
        self.case.run("blockMesh")

    def types(self, time):
        for field, patches in CONDITIONS.items():
            for patch, typ in patches.items():
                _, out = self.case.run("foamDictionary", self.case.path(str(time), field),
                                       "-entry", "boundaryField/%s/type" % patch, "-value")
                self.assertEqual(out.strip().splitlines()[-1], typ, (time, field, patch))

    def solver(self, endTime, startFrom="startTime"):
        self.case.set("system/controlDict", "endTime", str(endTime))
        self.case.set("system/controlDict", "startFrom", startFrom)
        _, log = self.case.run("/usr/bin/rhoSimpleFoam")
        self.assertIn("\nEnd\n", log)
        self.assertNotIn("Unknown patchField type", log)
        for lib in ("turbo", "temperature", "pressure"):
            self.assertNotIn("libNYRA%sBoundaryConditions.so" % lib, log)
        return log

    def test_every_condition_loads(self):
        self.assertEqual(len({t for p in CONDITIONS.values() for t in p.values()}), 18)
        self.types(0)
        # the case writer's entries: tables over time and $internalField expand as v1912 reads them
        _, out = self.case.run("foamDictionary", self.case.path("0", "p"), "-entry",
                               "boundaryField/vent_outlet/value", "-value")
        self.assertEqual(out.strip().splitlines()[-1], "uniform 100000")

        self.solver(0)
        self.assertFalse(os.path.exists(self.case.path("1")))

        self.solver(1)
        self.types(1)
        # what the conditions wrote starts the run again
        self.solver(1, startFrom="latestTime")


if __name__ == "__main__":
    main()
