#!/usr/bin/env python3
"""The sector variant of the axial fan example study on 2 processes: the steady periodicAMI
coupling, and the steady mixing-plane point followed by the transient point whose mixing plane
becomes periodicAMI while the rotor turns (the same checks as test_sector_example.py)."""

from bccase import main
from test_sector_example import SectorExample


class SectorParallel(SectorExample):
    def test_two_processes(self):
        self.periodic(2)
        self.transient(2)


# run only the parallel case here; the serial ones belong to test_sector_example.py
for name in [n for n in vars(SectorExample) if n.startswith("test_")]:
    setattr(SectorParallel, name, None)
del SectorExample

if __name__ == "__main__":
    main()
