"""The setup file format as docs/setup-format.md, from the tables the panel's help texts come from
and the document's own notes (format_notes.py): every keyword the reader accepts, grouped as the
panel groups its settings, with what it sets, its unit, its default or that it is required, the
words or the range it takes and the record it belongs to. generate.py writes it with the files it
generates; the plain defaults are those the reader takes for a keyword left out
(reader_defaults.nyra, kept current by a test of the setup reader)."""
import os
import re
import shlex

import docs
import format_notes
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
  name and `<type>` for a patch type (inlet, outlet, wall, blade, ...: the list follows the patch
  record below).
- A keyword with several values takes them separated by blanks: `1_backgroundMeshSize 0.1 0.1 0.1`,
  `1_probe-fields p U`. A comma does not separate values (`p,U` is one value).
- Values per speedline and operating point are lists: one value per point, in point order.
  A value of such a list may be given relative to the first absolute value of the list, with the
  unit `+%` after the `_`: `0.5_m^3/s 10_+% -20_+%` gives 0.5, 0.55 and 0.4 m^3/s; a list needs
  at least one absolute value, and `+10_%` or `+10%` is refused.
- Where a table says so, the transient run of a point may take its boundary value over time from a
  CSV table instead: the keyword followed by `-p_csv` names the table of point p
  (`1_inletBoundaryCondition-1_volumetricFlowRate-2_csv flow2.csv`, relative to the setup's
  directory). Each row is the time in s and the value, separated by commas (`0.01,0.55`; a velocity
  takes three values, `0.01,0,0,12`), in the unit of the point's own value; the times rise, and
  lines before the first row whose time is no number (a header) are passed over.
- Regular expressions. A keyword of the installation's defaults file `etc/DuvaneDefaults.nyra`
  may be a regular expression that stands for several keys: there `([0-9]+)_componentName part{1}`
  names every component that the setup does not name `part<n>` (`{1}` is replaced by what the
  expression's first group caught), and a keyword written out wins over an expression. A setup
  file's own keywords are taken as they are written: `Duvane` builds a case's setup over the
  defaults file, whose expressions alone stand for other keys, so an expression in a setup file
  gives no key its value (it is named among the unused entries).
- A keyword given twice counts once, with its last values (and a warning); a keyword the reader
  does not take is named in a warning ("There are some unused entries in the input file").
- Defaults: a keyword left out takes its default; a keyword marked required has none, and a setup
  without it is refused ("Required keyword ... is missing in the setup file.", or an error naming
  it). The installation's `etc/DuvaneDefaults.nyra`, in the same format, may set other defaults for
  every setup. Some defaults depend on the machine type, the physical model or the fluid, as the
  Default column says; the first value given is that of a fan.
- Yes/no keywords take `yes` or `no` (also `true`, `false`, `on`, `off`, `1`, `0`).
- Values: the words a keyword takes, or the range of the panel's editor ("panel:") beside what the
  reader itself checks when it reads the setup ("the reader takes"); a value the reader takes
  outside the panel's range is used as it stands.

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


def default_of(keyword, switch=False):
    """The Default cell's text in backticks, or the words of format_notes where the reader requires
    the keyword or its default depends on the case."""
    if keyword in format_notes.REQUIRED:
        return format_notes.REQUIRED[keyword]
    if keyword in format_notes.DEFAULT_TEXT:
        return format_notes.DEFAULT_TEXT[keyword]
    plain = None
    if "<type>" not in keyword:  # a patch type's keyword lists patches: no default
        pattern = keyword_pattern(keyword)
        for key, values in DEFAULT_VALUES:
            if pattern.match(key):
                if switch and values in (["0"], ["1"]):
                    values = ["no" if values == ["0"] else "yes"]
                shown = " ".join('"%s"' % v if (not v or " " in v) else v for v in values)
                plain = shown if len(shown) <= 60 else shown[:57] + "..."
                break
    plain = plain or docs.DEFAULTS.get(keyword)
    return "`%s`" % plain if plain else ""


def cell(text):
    return text.replace("|", "\\|").replace("\n", " ")


def family_of(proxy, prop):
    rows = tables.SOURCE if proxy == "NYRASourceBase" else next(r for r in tables.RECORDS if r[0] == proxy)[4]
    return next((row[4] for row in rows if row[0] == prop), "")


def is_switch(proxy, prop, keyword):
    return family_of(proxy, prop) == "switch" or keyword in ("n_referenceFrame-rotating", "kOmegaSST-F3")


def reader_limit(keyword):
    """What the reader takes of a number, in words ("" where the document states nothing)."""
    limit = format_notes.READER_LIMITS.get(keyword)
    if not limit:
        return ""
    whole = limit.startswith("whole, ")
    bound = limit[len("whole, "):] if whole else limit
    kind = "whole numbers" if whole else "numbers"
    if bound == "any":
        return "the reader takes any %s" % ("whole number" if whole else "number")
    if bound.startswith("above ") and " to " in bound:
        low, high = bound[6:].split(" to ")
        return "the reader takes %s above %s up to %s" % (kind, low, high)
    if bound.startswith("above "):
        return "the reader takes %s above %s" % (kind, bound[6:])
    if bound.startswith("at least "):
        return "the reader takes %s from %s" % (kind, bound[9:])
    low, high = bound.split(" to ")
    return "the reader takes %s from %s to %s" % (kind, low, high)


def values_of(proxy, prop, keyword, h):
    words = choices(proxy, prop, keyword, h)
    reader = reader_limit(keyword)
    if not reader:
        return words
    return "panel: %s; %s" % (words, reader) if words else reader


def choices(proxy, prop, keyword, h):
    words = list(docs.CHOICES.get(keyword, []))
    if not words and proxy == "NYRASourceBase":
        domain = panel.DOMAINS.get(prop)
        if domain and domain[0] == "StringListDomain":
            words = [w for w, *_ in domain[2]]
    if not words and is_switch(proxy, prop, keyword):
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


def rows_of(proxy, props, help_parts, lists=()):
    """Table rows (keyword, meaning, unit, default, choices) of the properties, a keyword once; the
    help of a record list adds nothing to its count's row."""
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
                if keyword in format_notes.MEANINGS or prop in lists:
                    continue
                if h["range"] and not row[4]:
                    meaning += " (%s)" % choices(proxy, prop, keyword, h)
                if meaning not in row[1]:
                    row[1] += " " + meaning
                continue
            meaning = format_notes.MEANINGS.get(keyword, meaning)
            unit = ", ".join(h["units"]) + (" or +% (relative to the reference)" if h["relative"] else "")
            unit = format_notes.UNITS.get(keyword, unit)
            seen[keyword] = len(rows)
            rows.append([keyword, meaning, unit, default_of(keyword, is_switch(proxy, prop, keyword)),
                         values_of(proxy, prop, keyword, h)])
    return rows


def table(rows, numbers):
    out = ""
    if numbers:
        out += "Numbers in the keywords: %s.\n\n" % "; ".join("%s %s" % m for m in numbers)
    out += "| Keyword | Meaning | Unit | Default | Values |\n|---|---|---|---|---|\n"
    for keyword, meaning, unit, default, values in rows:
        out += "| `%s` | %s | %s | %s | %s |\n" % (keyword, cell(meaning), cell(unit), cell(default), cell(values))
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
    out += reader_only_table(reader_only(proxy))
    if proxy == "PatchData":
        out += patch_types(level + 1)
    out += format_notes.NOTES.get(proxy, "")
    for row in rows:
        if row[4].startswith("sublist:"):
            out += record_section(row[4].split(":", 1)[1], level + 1, help_parts)
    return out


def reader_only(group):
    return docs.READER_ONLY.get(group, []) + format_notes.READER_ONLY.get(group, [])


def reader_only_table(entries):
    if not entries:
        return ""
    out = "Also read from setup files, not set by the panel:\n\n"
    out += "| Keyword | Meaning | Default |\n|---|---|---|\n"
    for keyword, meaning in entries:
        out += "| `%s` | %s | %s |\n" % (keyword, cell(meaning), cell(default_of(keyword)))
    return out + "\n"


def patch_types(level):
    out = "%s Patch types\n\n" % ("#" * level) + format_notes.PATCH_TYPES_TEXT
    out += "| Type | Patch | Listed under |\n|---|---|---|\n"
    for word, meaning, listed in format_notes.PATCH_TYPES:
        out += "| `%s` | %s | %s |\n" % (word, cell(meaning), cell(listed))
    return out + "\n"


def text(help_parts):
    lists = {l[1]: l for l in tables.LISTS}
    out = INTRO
    for label, parent, members, _options in panel.GROUPS:
        scalars = [m for m in members if m in panel.SOURCE_BY_NAME or m in lists]
        rows = rows_of("NYRASourceBase", scalars, help_parts, lists)
        body = table(rows, []) if rows else ""
        body += reader_only_table(reader_only(label)) + format_notes.NOTES.get(label, "")
        for m in members:
            if m in lists:
                body += record_section(lists[m][8] or lists[m][0], 4, help_parts)
        if parent is None:
            out += "## %s\n\n" % (label[:1] + label[1:].lower()) + body
        elif body:
            # A group of the panel that sets no keyword (the components graph) has no section.
            out += "### %s\n\n" % label + body
    return out
