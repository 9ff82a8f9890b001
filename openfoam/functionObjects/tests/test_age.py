"""The age function object on plug flow through a 2 m channel."""

from channel import FoamTestCase, add_function, append, channel, main

AGE = """age
{
    type            age;
    libs            ("libNYRAage.so");
    writeControl    writeTime;
    executeControl  writeTime;
    %s
}"""

SCHEMES = "\ndivSchemes { div(phi,%s) Gauss upwind; }\n"
SOLVER = "\nsolvers { %s { solver PBiCGStab; preconditioner DILU; tolerance 1e-12; relTol 0; } }\n"


class AgeTest(FoamTestCase):

    def run_age(self, entries="", field="age", name="channel"):
        case = channel(self, name=name)
        add_function(case, AGE % entries)
        # A second top-level dictionary merges into the first.
        append(case, "system/fvSchemes", SCHEMES % field)
        append(case, "system/fvSolution", SOLVER % field)
        _, log = case.run("simpleFoam")
        return case, log

    def test_plug_flow_age_grows_from_inlet_to_outlet(self):
        case, log = self.run_age()
        self.assertIn("Field age converged in 1 correctors\n\n", log)
        self.assertEqual(log.count("Solving for age"), 2)
        age = case.read_internal(1, "age")
        self.assertEqual(len(age), 20)
        # Upwind: every cell one cell-crossing time (0.1 s) older than its upstream neighbour.
        for i, a in enumerate(age):
            self.assertAlmostEqual(a, 0.1 * (i + 1), places=6)
        self.assertEqual(float(case.read_patch(1, "age", "inlet")), 0)
        self.assertAlmostEqual(float(case.read_patch(1, "age", "outlet")), 2.0, places=6)
        self.assertIn("Min/max age:0 2", log)
        with open(case.path("1/age")) as f:
            text = f.read()
        self.assertIn("[0 0 1 0 0 0 0]", text)
        self.assertRegex(text, r"walls\s*\{\s*type\s+zeroGradient;")
        self.assertRegex(text, r"inlet\s*\{\s*type\s+inletOutlet;")

    def test_log_word(self):
        for word, shown in (("debug", True), ("true", True), ("quiet", False)):
            with self.subTest(log=word):
                case, log = self.run_age("log %s;" % word, name="log_" + word)
                self.assertEqual("Min/max age:" in log, shown)
                self.assertAlmostEqual(float(case.read_patch(1, "age", "outlet")), 2.0, places=6)

    def test_no_sweep_writes_the_field_as_created(self):
        case, log = self.run_age("nCorr -1;")
        self.assertNotIn("Solving for age", log)
        self.assertEqual(case.read_internal(1, "age"), "0")

    def test_schemes_field_names_the_settings_and_diffusion_spreads(self):
        case, log = self.run_age("schemesField tracer; diffusion on; nCorr 0;", field="tracer")
        self.assertIn("Solving for age", log)
        self.assertEqual(log.count("Solving for age"), 1)
        age = case.read_internal(1, "age")
        self.assertTrue(all(b > a for a, b in zip(age, age[1:])))
        # Diffusion against the flow lowers the upstream ages below the pure convection values.
        self.assertNotAlmostEqual(age[-1], 2.0, places=3)


if __name__ == "__main__":
    main()
