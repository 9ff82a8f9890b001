"""The full annulus of a sector study, built from the sector's own mesh with v1912's tools: each
component's cells (subsetMesh of its cell zone) copied around the axis as many times as it has
segments (transformPoints), the copies merged (mergeMeshes), every seam where two copies meet
coupled by cyclicAMI without transform, and the interface between the components coupled by
cyclicAMI over the whole circumference. The study's written system/, constant/ and 0/ files serve
the full annulus with the flows, counts and multipliers of one segment set to the whole machine."""

import os
import re
import shutil

from bccase import Case

CONTROL = """
application incSteadySolver;
startFrom latestTime; startTime 0; stopAt endTime; endTime 1; deltaT 1;
writeControl timeStep; writeInterval 1; writeFormat binary; writePrecision 12;
timeFormat general; timePrecision 6; runTimeModifiable false;
"""

# A boundary-file patch block at its indentation: name, body.
BLOCK = re.compile(r"\n    (\S+)\n    \{\n(.*?)\n    \}", re.S)


def read_patches(boundary):
    with open(boundary) as f:
        return [(m.group(1), m.group(2)) for m in BLOCK.finditer(f.read())]


def write_patches(boundary, patches):
    """Rewrites the boundary file's patch list; patches: (name, {entry: value}) in order."""
    with open(boundary) as f:
        text = f.read()
    m = re.search(r"\n\d+\s*\n\(", text)
    body = "\n%d\n(\n" % len(patches)
    for name, entries in patches:
        body += "    %s\n    {\n%s    }\n" % (name, "".join(
            "        %-15s %s;\n" % (k, v) for k, v in entries.items()))
    with open(boundary, "w") as f:
        f.write(text[:m.start()] + body + text[text.rindex(")"):])


def entries_of(body):
    return dict(re.findall(r"^\s*(\w+)\s+([^;]*);", body, re.M))


def plain(boundary, renames=None):
    """Makes every coupled patch of a mesh a plain patch (no partner to look up while the mesh is
    cut and merged), renaming those in renames."""
    renames = renames or {}
    patches = []
    for name, body in read_patches(boundary):
        entries = entries_of(body)
        keep = {"type": entries["type"] if entries["type"] in ("wall", "patch") else "patch",
                "nFaces": entries["nFaces"], "startFace": entries["startFace"]}
        patches.append((renames.get(name, name), keep))
    write_patches(boundary, patches)


def build_mesh(sector, work, components, shared):
    """The full-annulus mesh in work/full from the sector case's mesh. components: (name,
    segments); the periodic sides of component c are c_periodic1_ami (at angle 0) and
    c_periodic2_ami (at its pitch); shared: {zone: component zone} for the zones (the rotating
    frame's) that hold the same cells as a component's. Returns the full case and the seams as
    (patch, partner) pairs."""
    source = Case(os.path.join(work, "source"))
    shutil.copytree(os.path.join(sector, "constant", "polyMesh"),
                    source.path("constant", "polyMesh"))
    source.write("system/controlDict", CONTROL)
    for name in ("fvSchemes", "fvSolution"):
        shutil.copy(os.path.join(sector, "system", name), source.path("system"))
    plain(source.path("constant", "polyMesh", "boundary"))
    full = None
    seams = []
    for component, segments in components:
        part = Case(os.path.join(work, component))
        shutil.copytree(source.root, part.root)
        part.run("subsetMesh", "-zone", component + "_zone", "-overwrite")
        pitch = 360.0 / segments
        for k in range(segments):
            # copy k spans k to k + 1 pitches; seam j lies at j pitches
            copy = Case(os.path.join(work, "%s%d" % (component, k)))
            shutil.copytree(part.root, copy.root)
            lower = "%s_seam%d_a_ami" % (component, k)
            upper = "%s_seam%d_b_ami" % (component, (k + 1) % segments)
            plain(copy.path("constant", "polyMesh", "boundary"),
                  {component + "_periodic1_ami": lower, component + "_periodic2_ami": upper})
            if k:
                copy.run("transformPoints", "-rotate-angle", "((0 0 1) %.12g)" % (k * pitch))
            if full is None:
                full = copy
            else:
                full.run("mergeMeshes", full.root, copy.root, "-overwrite")
        seams += [("%s_seam%d_a_ami" % (component, j), "%s_seam%d_b_ami" % (component, j))
                  for j in range(segments)]
    # the zones that share their cells with a component's zone are lost by the subsets: again
    actions = []
    for zone, cells in shared.items():
        actions.append("{ name %s_cells; type cellSet; action new; source zoneToCell; zone %s; }\n"
                       "{ name %s; type cellZoneSet; action new; source setToCellZone; "
                       "set %s_cells; }"
                       % (zone, cells, zone, zone))
    full.write("system/topoSetDict", "actions (\n%s\n);\n" % "\n".join(actions))
    full.run("topoSet")
    target = Case(os.path.join(work, "full"))
    shutil.copytree(full.path("constant", "polyMesh"), target.path("constant", "polyMesh"),
                    ignore=shutil.ignore_patterns("sets"))
    return target, seams


def zone_sizes(mesh):
    """The cell zones of a mesh (ascii or binary) with their sizes."""
    with open(os.path.join(mesh, "cellZones"), "rb") as f:
        text = f.read()
    return {m.group(1).decode(): int(m.group(2)) for m in re.finditer(
        rb"\n(\w+)\s*\{\s*type\s+cellZone;\s*cellLabels\s+List<label>\s*(\d+)", text)}


def couple(boundary, pairs, interface):
    """Couples the seams (no transform) and the interface pair (the whole circumference) by
    cyclicAMI, with the sector's low-weight correction; drops the patches without faces."""
    partner = {}
    for a, b in list(pairs) + [interface]:
        partner[a], partner[b] = b, a
    patches = []
    for name, body in read_patches(boundary):
        entries = entries_of(body)
        if entries["nFaces"] == "0":
            # the other components' patches, carried along by the subsets
            continue
        keep = {"type": entries["type"], "nFaces": entries["nFaces"],
                "startFace": entries["startFace"]}
        if name in partner:
            keep = {"type": "cyclicAMI", "inGroups": "1(cyclicAMI)", "nFaces": entries["nFaces"],
                    "startFace": entries["startFace"], "matchTolerance": "0.0001",
                    "transform": "noOrdering", "neighbourPatch": partner[name],
                    "lowWeightCorrection": "0.2"}
        patches.append((name, keep))
    write_patches(boundary, patches)


def scale_tables(text, factor):
    """Multiplies the values of every (time value) table row by factor."""
    def row(m):
        return "( %s %.9g )" % (m.group(1), float(m.group(2)) * factor)
    return re.sub(r"\(\s*(\S+)\s+(\S+)\s*\)", row, text)


def adapt_files(written, target, inlet, factor, seams):
    """Copies the written system/, constant/ (without the mesh) and 0/ files of the sector study
    to target with the whole machine's figures: the flow rate of the inlet patch times factor,
    every segment count and multiplier 1, the interface patches (_per) coupled by cyclicAMI, the
    rotating zone's non-rotating patches with the seams in place of its sides."""
    for folder in ("system", "0"):
        shutil.copytree(os.path.join(written, folder), os.path.join(target, folder))
    for name in os.listdir(os.path.join(written, "constant")):
        if name != "polyMesh" and os.path.isfile(os.path.join(written, "constant", name)):
            shutil.copy(os.path.join(written, "constant", name), os.path.join(target, "constant"))
    for field in os.listdir(os.path.join(target, "0")):
        path = os.path.join(target, "0", field)
        if not os.path.isfile(path):
            continue
        with open(path) as f:
            text = f.read()
        text, count = re.subn(r'("\.\*_per"\s*\{\s*type\s+)periodicAMI;', r"\1cyclicAMI;", text)
        assert count == 1, "no interface entry in " + path
        if field == "U":
            m = re.search(r"\n    %s\n    \{.*?\n    \}" % inlet, text, re.S)
            scaled = scale_tables(m.group(0), factor)
            assert scaled != m.group(0), "no flow rate table in " + m.group(0)
            text = text[:m.start()] + scaled + text[m.end():]
        with open(path, "w") as f:
            f.write(text)
    for fun in os.listdir(os.path.join(target, "system")):
        if fun.endswith(".fun"):
            path = os.path.join(target, "system", fun)
            with open(path) as f:
                text = f.read()
            text = re.sub(r"\n(\s*)multiplier \S+;", r"\n\1multiplier 1;", text)
            # the per-patch segment counts of the efficiency probes
            text = re.sub(r"(PatchesDict\s*\{[^}]*\})",
                          lambda m: re.sub(r"(\n\s*\w+) \S+;", r"\1 1;", m.group(1)), text)
            with open(path, "w") as f:
                f.write(text)
    path = os.path.join(target, "constant", "MRFProperties")
    with open(path) as f:
        text = f.read()
    for component in set(a.split("_seam")[0] for a, _ in seams):
        sides = r"\s*%s_periodic[12]_ami\s*" % component
        names = " ".join(n for pair in seams for n in pair if n.startswith(component + "_seam"))
        text = re.sub(r"(%s)+" % sides, "\n        %s\n        " % names, text)
    assert "_periodic" not in text, text
    with open(path, "w") as f:
        f.write(text)
