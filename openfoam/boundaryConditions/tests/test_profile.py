#!/usr/bin/env python3
"""turboFixedValue: scalar and vector profiles over the radius or the axial position."""

import shutil

from bccase import BcTestCase, main


class Profile(BcTestCase):
    def run_profile(self, centres, entry, kind="vs", x0=0.0, z=(-0.5, 0.5), **kw):
        case = self.strip(centres, x0=x0, z=z)
        name, dims = ("p", "p") if kind == "vs" else ("U", "U")
        zero = 0 if kind == "vs" else (0, 0, 0)
        value = "uniform 0" if kind == "vs" else "uniform (0 0 0)"
        self.field(case, name, kind, dims, zero,
                   {"inlet": "type turboFixedValue; %s value %s;" % (entry, value)})
        return case, self.drive(case, [name], ["inlet"], **kw)

    def test_scalar_tables(self):
        cases = [
            # radius about z: the axial position (z = 5) does not count
            ([0.05, 0.15, 0.25, 0.35], (4.5, 5.5), 0.0,
             "axis (0 0 1); r (0.1 0.2); values (100 200);", [100, 150, 200, 200]),
            # nearest point; halfway between the last two points takes the last value
            ([0.5, 0.75, 1.2, 1.5, 5], (-0.5, 0.5), 0.0,
             "axis (0 0 1); r (0 1 2); values (10 20 30); interpolation constant;",
             [10, 20, 20, 30, 30]),
            # over the axis position; the length of the axis does not matter
            ([4], (0, 0.5), 3.0, "axis (0 0 2); h (0 1); values (0 10);", [2.5]),
            # an inner table point gives its own value
            ([1, 2], (-0.5, 0.5), 0.0, "axis (0 0 1); r (0 1 3); values (0 7 9);", [7, 8]),
            # one entry gives it everywhere; with r and h both, r is used
            ([0.5, 3], (-0.5, 0.5), 0.0, "axis (0 0 1); r (1); h (0); values (4);", [4, 4]),
        ]
        for centres, z, x0, entry, expected in cases:
            _, run = self.run_profile(centres, entry, z=z, x0=x0)
            self.assertValues(run.get("p", "inlet"), expected, msg=entry)

    def test_vector_components(self):
        rows = "((10 0 5) (10 0 5))"
        _, run = self.run_profile(
            [-3, 0, 2], "axis (1 0 0); r (1 5); values %s;" % rows, kind="vv")
        # axial 10, circumferential 5 along axis x radial; on the axis the axial part only
        self.assertValues(run.get("U", "inlet"), [(10, 0, -5), (10, 0, 0), (10, 0, 5)])

        hrows = "((1 2 3) (1 2 3))"
        _, run = self.run_profile([0, 2], "axis (0 0 1); h (-1 1); values %s;" % hrows, kind="vv")
        self.assertValues(run.get("U", "inlet"), [(1, 2, 3), (1, 2, 3)])
        _, run = self.run_profile([0, 2], "axis (0 0 1); h (-1 1); artTransform on; values %s;"
                                  % hrows, kind="vv")
        self.assertValues(run.get("U", "inlet"), [(0, 0, 1), (-3, 2, 1)])

    def test_write_read_and_assignment(self):
        entry = "axis (0 0 1); r (0.1 0.2); h (0 1); values (100 200);"
        case, run = self.run_profile([0.05, 0.15], entry, write=True, assign={"p": 7.0})
        self.assertValues(run.get("p", "inlet", 0, 0), [0, 0])
        self.assertValues(run.get("p", "inlet"), [100, 150])
        # operator= keeps the profile, whatever is assigned
        self.assertValues(run.get("p", "inlet", 1, 2), [100, 150])
        with open(case.path("1", "p")) as f:
            text = f.read()
        self.assertIn("\n        axis    ( 0 0 1 );\n", text)
        entry = self.patch_entry(case, 1, "p", "inlet")
        self.assertRegex(entry, r"\n\s*r\s+2\s*\(\s*0.1 0.2\s*\);")
        self.assertNotRegex(entry, r"\n\s*h\s")
        self.controlDict(case, startFrom="latestTime")
        again = self.drive(case, ["p"], ["inlet"])
        self.assertValues(again.get("p", "inlet", 0, 0), [100, 150])
        self.assertValues(again.get("p", "inlet", 1, 1), [100, 150])

    def test_errors(self):
        ctor = "turboFixedValueFvPatchField::turboFixedValueFvPatchField(fvPatch const & p, " \
               "DimensionedField<Type,volMesh> const & iF, dictionary const & dict)"
        cases = [
            ("axis (0 0 1); r (0 1); values (1 2); interpolation cubic;", ctor,
             'Provided value of "interpolation" parameter is: cubic. Parameter "interpolation" '
             'should be "linear" or "constant"!'),
            ("axis (0 0 1); r (0 1); values (1 2); artTransform yes;", ctor,
             'Provided value of "artTransform" parameter is: yes. Parameter "artTransform" '
             'should be "on" or "off"!'),
            ("axis (0 0 1); values (1 2);", ctor, "Please supply either 'h' or 'r'"),
            ("axis (0 0 1); r (0 1 2); values (1 2);", ctor,
             "Provided array of coordinates and array of values have diffent length \n"
             "Size of coordinates array = 3\nSize of values array = 2."),
            ("axis (0 0 1); h (0 2 1); values (1 2 3);", None,
             "Entry 'h' is not strictly ascending at index 2: 2 then 1"),
            ("axis (0 0 1); r (); values ();", None, "Entry 'r' holds no coordinate"),
            ("axis (0 0 0); r (0 1); values (1 2);", "turboFixedValueFvPatchField::updateCoeffs()",
             "Rotation axis must be a non-zero vector!"),
            ("r (0 1); values (1 2);", None, "'axis'"),
        ]
        for entry, origin, text in cases:
            _, run = self.run_profile([0.5], entry, check=False)
            self.assertNotEqual(run.code, 0, entry)
            self.assertIn(text, run.log, entry)
            if origin:
                self.assertIn(origin, run.log, entry)


if __name__ == "__main__":
    main()
