"""The efficiency function object's parts in process (averager, sets, flows, averages, forces,
machine formulas), on the box with face zones, serial and on 2 ranks."""

from machinecase import FoamTestCase, foamcase, machine_box, main, mpirun


class EfficiencyUnitTest(FoamTestCase):

    def test_serial(self):
        case = machine_box(self)
        _, log = case.run("efficiencyUnitTest", check=False)
        self.assertIn("failures: 0", log, log[-3000:])

    def test_two_ranks_count_processor_zone_faces_once(self):
        case = machine_box(self)
        log = mpirun(case, "efficiencyUnitTest")
        self.assertIn("failures: 0", log, log[-3000:])


if __name__ == "__main__":
    main()
