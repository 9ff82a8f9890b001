"""The cavitation function object on a kinematic plug-flow channel (p about 0 everywhere)."""

import os
import re

from channel import FoamTestCase, add_function, channel, main

CAVITATION = """cavitation
{
    type            cavitation;
    functionObjectLibs ("libNYRAcavitation.so");
    writeControl    outputTime;
    cavitationRisk  %s;
    cavitationIndex %s;
    NPSH            %s;
    inletPatch      inlet;
    outletPatch     outlet;
    %s
}"""


def antoine(T):
    A, B, C = [(5.40221, 1838.675, -31.737), (5.20389, 1733.926, -39.485),
               (5.0768, 1659.793, -45.854), (5.08354, 1663.125, -45.622)][
        0 if T <= 303 else 1 if T <= 333 else 2 if T <= 353 else 3]
    return 10 ** (A - B / (T + C)) * 100000


def number(log, label):
    return float(re.search(re.escape(label) + r"\s*([-+0-9.eE]+)", log).group(1))


class CavitationTest(FoamTestCase):

    def run_cavitation(self, entries, switches=("on", "on", "on"), endTime=1, check=True, name="channel"):
        case = channel(self, name=name)
        add_function(case, CAVITATION % (switches + (entries,)))
        if endTime != 1:
            case.set("system/controlDict", "endTime", str(endTime))
        rc, log = case.run("simpleFoam", check=check)
        return case, rc, log

    def csv(self, case, name="cavitation.csv"):
        with open(case.path("postProcessing", "cavitation", "0", name)) as f:
            return f.read().splitlines()

    def test_antoine_vapour_pressure_by_temperature(self):
        for T in (293, 303, 373):
            with self.subTest(T=T):
                _, _, log = self.run_cavitation("temperature %d; rhoRef 1; pRef 0;" % T, name="T%d" % T)
                self.assertIn(" temperature = %d K\n" % T, log)
                pv = number(log, " saturated vapour pressure = ")
                self.assertAlmostEqual(pv, antoine(T), delta=1e-3 * pv)
                self.assertRegex(log, r" saturated vapour pressure = [0-9.e+]+ Pa/\(kg/m3\)\n")
        self.assertAlmostEqual(antoine(293), 2315, delta=1)
        _, _, log = self.run_cavitation("temperature 380; rhoRef 1; pRef 0;", name="T380")
        self.assertIn("From function Foam::functionObjects::cavitation::"
                      "getSaturatedVapourPressureFromTemperature(const dimensionedScalar)\n", log)
        self.assertIn("Unexpected value of temperature:\nTMin = 273\nTMax = 373\nT = 380\n", log)
        pv = number(log, " saturated vapour pressure = ")
        self.assertAlmostEqual(pv, antoine(380), delta=1e-3 * pv)

    def test_cavitating_channel_counts_numbers_and_field(self):
        case, _, log = self.run_cavitation("temperature 293; rhoRef 1000; pRef 2000; g 10;")
        pv = antoine(293)
        self.assertAlmostEqual(number(log, " saturated vapour pressure = "), pv / 1000, places=4)
        self.assertIn(" cavitatingPatches is empty, using all walls", log)
        self.assertIn(" number of cavitating cells [-] = 20\n", log)
        self.assertIn(" percentage of cavitating volume [%] = 100 %\n", log)
        self.assertIn(" number of cavitating faces [-] = 80\n", log)
        # Inlet: p about 0 (kinematic), |U| = 1; rho U^2 in the denominator.
        self.assertAlmostEqual(number(log, " cavitation number [-] = "), (2000 - pv) / 1000, places=2)
        self.assertAlmostEqual(number(log, " NPSH [m] = "), (0.5 * 1000 + 2000 - pv) / (1000 * 10), places=3)
        lines = self.csv(case)
        self.assertEqual(lines[0], "#" + "time,".rjust(12) + "".join(
            l.rjust(21) for l in ("cavitationgVol [m3],", "cavitationgVol [%],", "cavitationgSurf [m2],",
                                  "cavitationgSurf [%],", "cav. ind. [-],", "cav. ind. 0.1% [-],",
                                  "cav. ind. 0.5% [-],", "cav. ind. 1.0% [-],", "NPSH [m],")))
        cells = lines[1].split(",")
        self.assertEqual(len(cells), 11)
        self.assertEqual(cells[0], "1".rjust(12))
        self.assertTrue(all(len(c) == 20 for c in cells[1:10]))
        self.assertEqual(cells[-1], "")
        self.assertAlmostEqual(float(cells[1]), 0.02)
        self.assertAlmostEqual(float(cells[2]), 100)
        self.assertIn("Writing the cavitation field in region region0.", log)
        self.assertEqual(case.read_internal(1, "cavitation"), "1")

    def test_no_cavitation_above_the_vapour_pressure(self):
        case, _, log = self.run_cavitation("saturatedVapourPressure 2000; rhoRef 1000; pRef 101325;"
                                           " cavitatingPatches (walls);", switches=("on", "off", "off"))
        self.assertNotIn(" temperature = ", log)
        self.assertIn(" saturated vapour pressure = 2 Pa/(kg/m3)\n", log)
        self.assertIn(" cavitatingPatches are 1(walls)", log)
        self.assertIn(" number of cavitating cells [-] = 0\n", log)
        self.assertEqual(case.read_internal(1, "cavitation"), "0")

    def test_header_of_npsh_only_and_final_rows(self):
        case, _, _ = self.run_cavitation("temperature 293; rhoRef 1000; pRef 2000; finalWriteIntervals (1 2);",
                                         switches=("off", "off", "on"), endTime=3)
        lines = self.csv(case)
        self.assertEqual(lines[0], "#       time,            NPSH [m],")
        self.assertEqual([l.split(",")[0].strip() for l in lines[1:]], ["1", "2", "3"])
        final = self.csv(case, "cavitation-final.csv")
        self.assertEqual(final[0], lines[0])
        self.assertEqual(final[1:], [lines[1], lines[3]])
        self.assertFalse(os.path.exists(case.path("1", "cavitation")))

    def test_errors_leave_the_object_out(self):
        # OpenFOAM's function-object list reports a failing object and runs on without it.
        read = "Foam::functionObjects::cavitation::read(const dictionary&)"
        cases = [
            ("pRef 0; temperature 293;", "rhoRef is needed for incompressible calculation", read),
            ("rhoRef 1000; temperature 293;", "pRef is needed for incompressible calculation", read),
            ("rhoRef 1000; pRef 0;", "temperature or saturatedVapourPressure is needed for calculation",
             read),
            ("rhoRef 1000; pRef 0; temperature 293; cavitatingPatches (nope);",
             'Found no patch "nope" in region region0',
             "functionObjects::cavitation::read(const dictionary& dict)"),
            ("rhoRef 1000; pRef 0; temperature 293; inletPatch nope;", 'Found no patch matching "nope"',
             "void functionObjects::cavitation::read(const dictionary)"),
        ]
        for i, (entries, text, function) in enumerate(cases):
            with self.subTest(text=text):
                case, _, log = self.run_cavitation(entries, name="e%d" % i)
                self.assertIn(text, log)
                self.assertIn("From function " + function + "\n", log)
                self.assertFalse(os.path.exists(case.path("postProcessing")))


if __name__ == "__main__":
    main()
