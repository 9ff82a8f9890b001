"""The setup file format as docs/setup-format.md, from the tables the panel's help texts come from:
every keyword the reader accepts, grouped as the panel groups its settings, with what it sets, its
unit, its default, the words or the range it takes and the record it belongs to. generate.py writes
it with the files it generates; the defaults are those the reader gives a setup that names only
its machine type (reader_defaults.nyra, kept current by a test of the setup reader)."""
import os
import re
import shlex

import docs
import panel
import tables
import widget_hints

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULTS = os.path.join(HERE, "reader_defaults.nyra")

# What the records are, by their proxy, as the tables below name them.
RECORD_NAMES = {
    "RegionInfo": "component", "PatchData": "patch of a component",
    "RefinementRegionData": "refinement region of a component",
    "STLManipulationParameters": "component's STL manipulation",
    "CastellatedMeshParameters": "component's castellation", "SnapMeshParameters": "component's snapping",
    "LayerMeshParameters": "component's boundary layers", "MeshQualityParameters": "component's mesh quality",
    "ReferenceFrameData": "reference frame", "PassiveScalar": "passive scalar",
    "InletBoundaryCondition": "inlet condition", "OutletBoundaryCondition": "outlet condition",
    "WallBoundaryCondition": "wall condition", "InterfaceCondition": "interface condition",
    "InitialCondition": "speedline's initial condition", "UserDefinedFunction": "user-defined function",
    "EfficiencyProbe": "efficiency probe", "ForcesProbe": "forces probe",
    "AdditionalDataFile": "additional data file", "BladeToBladeView": "blade-to-blade view",
    "CircMean": "circumferential mean", "SurfaceSample": "surface sample", "Probe": "probe",
}

INTRO = """# The setup file format

<!-- Written by misc/ParaView/src/NYRASource/generator/generate.py from its tables, the source of
     the setup panel's help texts; a test fails when this file is stale. -->

A study is set up in one text file, `<name>.nyra`. `Duvane -setup <name>.nyra` reads it; the
NYRA Source panel in ParaView loads and saves it. The example `examples/axialFan/axialFan.nyra`
is a complete, commented setup.

## Syntax

- One keyword per line, followed by its values, separated by blanks or tabs.
- `#` starts a comment, to the end of the line.
- A value in double quotes is one value, blanks included (`"my case/geometry"`).
- A quantity joins its number and unit with `_`: `1500_RPM`, `0.3_kg/s`, `101325_Pa`. A quantity
  written without a unit is in SI units; the units each keyword takes are listed below.
- Indexed keywords put the number of their record and `_` before the name: `2_componentName` names
  the second component, `1_inletBoundaryCondition-2_massFlowRate` gives the mass flow rate of the
  first inlet condition on the second speedline. In the tables below the numbers are written as
  letters: n is the record's own number (the component's, unless the table says otherwise), m a
  refinement region's, i a speedline's, j a reference frame's, k a passive scalar's, c the
  neighbouring component's, p an operating point's; all count from 1. `<name>` stands for a patch's
  name and `<type>` for a patch type's keyword (inlet, outlet, wall, blade ...).
- Values per speedline and operating point are lists: one value per point, in point order.
  Where a table says so, a point may take its values over time from a CSV table instead: the
  keyword followed by `-p_csv` names the table of point p.
- A keyword may also be a regular expression that stands for several keys: `([0-9]+)_componentName`
  gives every component the same value; a keyword written out wins over an expression.
- A keyword given twice counts once, with its last values (and a warning); a keyword the reader
  does not take is named in a warning ("There are some unused entries in the input file").
- Defaults: a keyword left out takes its default. The installation's `etc/DuvaneDefaults.nyra`, in
  the same format, may set other defaults for every setup. The defaults below are those of a setup
  that names only `type fan`; some depend on the machine type, the physical model or the fluid.

## The case name

The case directory is the `-dir` argument of `Duvane` (or the first free `nyracase<N>`); the case
name is that directory's base name: `Duvane -setup fan.nyra -dir runs/fan-case -write` writes the
case `fan-case`, whose report is `report-steadystate-fan-case-efficiency1/fan-case.html` inside it.
`-clean` keeps the files the case writer wrote (listed in `case-files.txt`), what the folder held
before the case was first written into it and the case's newest log, and removes the rest; it needs
`-setup` on its command line too, although it does not read the setup:
`Duvane -setup fan.nyra -dir runs/fan-case -clean`.

"""


def keyword_pattern(keyword):
    """The keys a documented keyword stands for, as an expression."""
    out, i = "", 0
    while i < len(keyword):
        if keyword.startswith("<name>", i):
            out, i = out + "[^ ]+", i + 6
            continue
        if keyword.startswith("<type>", i):
            out, i = out + "[A-Za-z]+", i + 6
            continue
        c = keyword[i]
        starts = i == 0 or keyword[i - 1] in "_-"
        # A number is followed by "_"; only k ends a keyword ("-n" ends names such as "SchnerrSauer-n").
        ends = keyword[i + 1:i + 2] == "_" or (i + 1 == len(keyword) and c == "k")
        out += "[0-9]+" if starts and ends and c in "nmijkc" else re.escape(c)
        i += 1
    return re.compile(out + "$")


def reader_defaults():
    """Key -> values as the reader's defaults file holds them, in its order."""
    found = []
    if not os.path.exists(DEFAULTS):
        return found
    with open(DEFAULTS) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            try:
                words = shlex.split(line, comments=True)
            except ValueError:
                continue
            if words:
                found.append((words[0], words[1:]))
    return found


DEFAULT_VALUES = reader_defaults()


def default_of(keyword):
    pattern = keyword_pattern(keyword)
    for key, values in DEFAULT_VALUES:
        if pattern.match(key):
            shown = " ".join('"%s"' % v if (not v or " " in v) else v for v in values)
            return shown if len(shown) <= 60 else shown[:57] + "..."
    return docs.DEFAULTS.get(keyword)


def cell(text):
    return text.replace("|", "\\|").replace("\n", " ")


def family_of(proxy, prop):
    rows = tables.SOURCE if proxy == "NYRASourceBase" else next(r for r in tables.RECORDS if r[0] == proxy)[4]
    return next((row[4] for row in rows if row[0] == prop), "")


def choices(proxy, prop, keyword, h):
    words = list(docs.CHOICES.get(keyword, []))
    if not words and proxy == "NYRASourceBase":
        domain = panel.DOMAINS.get(prop)
        if domain and domain[0] == "StringListDomain":
            words = [w for w, *_ in domain[2]]
    if not words and family_of(proxy, prop) == "switch":
        words = ["yes", "no"]
    words = words or h["one_of"]
    if words:
        return "one of " + ", ".join("`%s`" % w for w in words)
    if h["range"]:
        import generate
        return "%s to %s" % (generate.range_number(h["range"][0]), generate.range_number(h["range"][1]))
    return limits_text(widget_hints.NUMBER_LIMITS.get(proxy, {}).get(prop, ""))


def limits_text(limits):
    """What the panel's number limits let through, in words ("" for none)."""
    whole = 'whole="1"' in limits
    if 'refuse_up_to="0"' in limits:
        return "a whole number, at least 1" if whole else "greater than 0"
    if 'refuse_below="0"' in limits:
        return "a whole number, 0 or more" if whole else "0 or more"
    return ""


def rows_of(proxy, props, help_parts):
    """Table rows (keyword, meaning, unit, default, choices) of the properties, a keyword once."""
    rows, seen = [], {}
    for prop in props:
        h = help_parts(proxy, prop)
        if h is None or not h["keywords"]:
            continue
        for keyword in h["keywords"]:
            meaning = h["text"]
            if keyword in seen:
                # Another part of the same keyword's values: its text, with its own range.
                row = rows[seen[keyword]]
                if h["range"] and not row[4]:
                    meaning += " (%s)" % choices(proxy, prop, keyword, h)
                if meaning not in row[1]:
                    row[1] += " " + meaning
                continue
            unit = ", ".join(h["units"]) + (" or +% (relative to the reference)" if h["relative"] else "")
            seen[keyword] = len(rows)
            rows.append([keyword, meaning, unit, default_of(keyword) or "", choices(proxy, prop, keyword, h)])
    return rows


def table(rows, numbers):
    out = ""
    if numbers:
        out += "Numbers in the keywords: %s.\n\n" % "; ".join("%s %s" % m for m in numbers)
    out += "| Keyword | Meaning | Unit | Default | Values |\n|---|---|---|---|---|\n"
    for keyword, meaning, unit, default, values in rows:
        out += "| `%s` | %s | %s | %s | %s |\n" % (keyword, cell(meaning), cell(unit),
                                               cell("`%s`" % default if default else ""), cell(values))
    return out + "\n"


def numbers_of(proxy, props, help_parts):
    marks = {}
    for prop in props:
        h = help_parts(proxy, prop)
        for m, what in (h or {}).get("numbers", []):
            marks.setdefault(m, what)
    return list(marks.items())


def record_section(proxy, level, help_parts):
    rows = next(r for r in tables.RECORDS if r[0] == proxy)[4]
    props = [row[0] for row in rows if not row[4].startswith("sublist:")]
    out = "%s Record: %s\n\n" % ("#" * level, RECORD_NAMES.get(proxy, proxy))
    out += table(rows_of(proxy, props, help_parts), numbers_of(proxy, props, help_parts))
    extra = docs.READER_ONLY.get(proxy)
    if extra:
        out += reader_only_table(extra)
    for row in rows:
        if row[4].startswith("sublist:"):
            out += record_section(row[4].split(":", 1)[1], level + 1, help_parts)
    return out


def reader_only_table(entries):
    out = "Also read from setup files, not set by the panel:\n\n"
    out += "| Keyword | Meaning | Default |\n|---|---|---|\n"
    for keyword, meaning in entries:
        default = default_of(keyword)
        out += "| `%s` | %s | %s |\n" % (keyword, cell(meaning), "`%s`" % cell(default) if default else "")
    return out + "\n"


def text(help_parts):
    lists = {l[1]: l for l in tables.LISTS}
    out = INTRO
    for label, parent, members, _options in panel.GROUPS:
        if parent is None:
            out += "## %s\n\n" % (label[:1] + label[1:].lower())
        else:
            out += "### %s\n\n" % label
        scalars = [m for m in members if m in panel.SOURCE_BY_NAME or m in lists]
        rows = rows_of("NYRASourceBase", scalars, help_parts)
        if rows:
            out += table(rows, [])
        extra = docs.READER_ONLY.get(label)
        if extra:
            out += reader_only_table(extra)
        for m in members:
            if m in lists:
                out += record_section(lists[m][8] or lists[m][0], 4, help_parts)
    return out
