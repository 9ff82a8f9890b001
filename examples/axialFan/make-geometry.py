#!/usr/bin/env python3
"""Writes the STL surfaces of the axial fan example study: a stationary inlet duct and a rotor
with four flat blades, both annuli about the z axis between the hub and the shroud.

geometry/duct/  inlet, hub, shroud, toRotor   (z from -0.15 m to 0)
geometry/rotor/ fromDuct, outlet, hub, shroud, blade   (z from 0 to 0.1 m)

With --sector the script writes one periodic sector of each instead, to geometrySector/: a 60 degree
duct sector (6 segments) and a 90 degree rotor sector (4 segments) with one blade in its middle;
each adds the flat periodic sides periodic1 (at angle 0) and periodic2 (at the sector angle).

Each patch is one ASCII STL file named after it; running the script again gives the same files.
"""
import math
import os
import sys

HUB = 0.05        # hub radius, m
SHROUD = 0.15     # shroud radius, m
SEGMENTS = 48     # facets around the circumference
BLADES = 4
STAGGER = math.radians(35)  # angle of the blade chord against the axis, leaning back from the rotation
CHORD = 0.06
THICKNESS = 0.004


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normal(a, b, c):
    n = cross(sub(b, a), sub(c, a))
    length = math.sqrt(sum(x * x for x in n)) or 1.0
    return tuple(x / length for x in n)


def write_stl(path, name, triangles):
    with open(path, "w", newline="\n") as out:
        out.write("solid %s\n" % name)
        for a, b, c in triangles:
            out.write(" facet normal %.6g %.6g %.6g\n  outer loop\n" % normal(a, b, c))
            for v in (a, b, c):
                out.write("   vertex %.6g %.6g %.6g\n" % v)
            out.write("  endloop\n endfacet\n")
        out.write("endsolid %s\n" % name)


# Angular extent of the surfaces: the full circle, or one sector of it (set_sector).
ARC = 2 * math.pi
FACETS = SEGMENTS
CLOSED = True


def set_sector(segments):
    global ARC, FACETS, CLOSED
    ARC = 2 * math.pi / segments
    FACETS = max(1, SEGMENTS // segments)
    CLOSED = False


def ring(r, z):
    """Points around the axis: FACETS of a closed circle, or FACETS + 1 along an open arc."""
    count = FACETS if CLOSED else FACETS + 1
    return [(r * math.cos(ARC * k / FACETS), r * math.sin(ARC * k / FACETS), z) for k in range(count)]


def quads(lower, upper, flip):
    """Two triangles per quad between two rings of the same size."""
    triangles = []
    for k in range(FACETS):
        a, b = lower[k], lower[(k + 1) % len(lower)]
        c, d = upper[(k + 1) % len(upper)], upper[k]
        triangles += [(a, c, b), (a, d, c)] if flip else [(a, b, c), (a, c, d)]
    return triangles


def cylinder(r, z0, z1, outward):
    return quads(ring(r, z0), ring(r, z1), not outward)


def annulus(z, up):
    return quads(ring(HUB, z), ring(SHROUD, z), up)


def side(angle, z0, z1, forward):
    """The flat periodic side at one angle, from hub to shroud, facing along +angle when forward."""
    c, s = math.cos(angle), math.sin(angle)
    a, b = (HUB * c, HUB * s, z0), (SHROUD * c, SHROUD * s, z0)
    d, e = (HUB * c, HUB * s, z1), (SHROUD * c, SHROUD * s, z1)
    return [(a, e, b), (a, d, e)] if forward else [(a, b, e), (a, e, d)]


def blade(angle, z_centre):
    """A thin flat box from just inside the hub to a small tip gap below the shroud.

    The rotor turns at a positive speed about +z, its blades moving along et. The chord runs from
    the leading edge (upstream) back against that motion, along the relative inflow, so that the
    blades turn the air with the rotor and push it towards +z: the rotor works as a fan.
    """
    er = (math.cos(angle), math.sin(angle), 0.0)
    et = (-math.sin(angle), math.cos(angle), 0.0)
    chord = tuple(math.cos(STAGGER) * z - math.sin(STAGGER) * t for z, t in zip((0, 0, 1), et))
    thick = cross(er, chord)
    corners = []
    for r in (0.9 * HUB, 0.97 * SHROUD):
        for c in (-CHORD / 2, CHORD / 2):
            for t in (-THICKNESS / 2, THICKNESS / 2):
                corners.append(tuple(r * e + c * h + t * n + (z_centre if i == 2 else 0.0)
                                     for i, (e, h, n) in enumerate(zip(er, chord, thick))))
    # corners index: radial*4 + chord*2 + thickness
    faces = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
    triangles = []
    for a, b, c, d in faces:
        triangles += [(corners[a], corners[b], corners[c]), (corners[a], corners[c], corners[d])]
    return triangles


def sector_parts():
    set_sector(6)
    duct = {
        "inlet": annulus(-0.15, False),
        "hub": cylinder(HUB, -0.15, 0.0, False),
        "shroud": cylinder(SHROUD, -0.15, 0.0, True),
        "toRotor": annulus(0.0, True),
        "periodic1": side(0.0, -0.15, 0.0, False),
        "periodic2": side(ARC, -0.15, 0.0, True),
    }
    set_sector(4)
    rotor = {
        "fromDuct": annulus(0.0, False),
        "outlet": annulus(0.1, True),
        "hub": cylinder(HUB, 0.0, 0.1, False),
        "shroud": cylinder(SHROUD, 0.0, 0.1, True),
        "blade": blade(ARC / 2, 0.05),
        "periodic1": side(0.0, 0.0, 0.1, False),
        "periodic2": side(ARC, 0.0, 0.1, True),
    }
    return {"duct": duct, "rotor": rotor}


def main(target, sector=False):
    if sector:
        write_parts(target, "geometrySector", sector_parts())
        return
    parts = {
        "duct": {
            "inlet": annulus(-0.15, False),
            "hub": cylinder(HUB, -0.15, 0.0, False),
            "shroud": cylinder(SHROUD, -0.15, 0.0, True),
            "toRotor": annulus(0.0, True),
        },
        "rotor": {
            "fromDuct": annulus(0.0, False),
            "outlet": annulus(0.1, True),
            "hub": cylinder(HUB, 0.0, 0.1, False),
            "shroud": cylinder(SHROUD, 0.0, 0.1, True),
            "blade": sum((blade(2 * math.pi * k / BLADES, 0.05) for k in range(BLADES)), []),
        },
    }
    write_parts(target, "geometry", parts)


def write_parts(target, folder, parts):
    for component, patches in parts.items():
        directory = os.path.join(target, folder, component)
        os.makedirs(directory, exist_ok=True)
        for name, triangles in patches.items():
            write_stl(os.path.join(directory, name + ".stl"), name, triangles)


if __name__ == "__main__":
    args = [a for a in sys.argv[1:] if a != "--sector"]
    main(args[0] if args else os.path.dirname(os.path.abspath(__file__)), "--sector" in sys.argv[1:])
