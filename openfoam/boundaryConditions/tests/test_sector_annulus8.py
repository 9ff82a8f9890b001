#!/usr/bin/env python3
"""A 45 degree sector of an eight-bladed fan (the axial fan example's duct and rotor cut to 45
degrees, one blade in the rotor's middle) at the example's cell size against its full annulus,
as the 90 degree sector of test_sector_annulus: the sector's periodic sides pass the meshing run's
checks, and its torque, total-pressure rise, efficiency and full-machine flows are the annulus's
within 1%."""

import test_sector_annulus as quarter
from bccase import main


class SectorOfEight(quarter.SectorAnnulus):
    SEGMENTS = 8


if __name__ == "__main__":
    main()
