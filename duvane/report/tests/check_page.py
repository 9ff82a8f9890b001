#!/usr/bin/python3
"""Checks of the single-case report page: xsltproc turns a data file (a golden one or one edited
from it) into the page, an HTML5 parser reads it, and the checks look at ids, classes and texts.

    check_page.py <source dir> <scratch dir> <case>

Cases: see CASES at the end. Exit status 0 when every check of the case holds."""
import copy
import re
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import html5lib

NBSP = "\u00a0"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def equal(got, want, what):
    if got != want:
        failures.append("%s: got %r, want %r" % (what, got, want))


class Page:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.root = html5lib.parse(f, treebuilder="etree", namespaceHTMLElements=False)
        self.path = path

    def all(self, tag="*"):
        return list(self.root.iter(tag))

    def by_id(self, ident):
        return [e for e in self.root.iter() if e.get("id") == ident]

    def one(self, ident):
        found = self.by_id(ident)
        equal(len(found), 1, "elements with id %s" % ident)
        return found[0] if found else ET.Element("missing")

    def with_class(self, cls, tag="*"):
        return [e for e in self.root.iter(tag) if e.get("class") == cls]


def text(e):
    return "".join(e.itertext()) if e is not None else ""


def norm(s):
    return " ".join(s.replace(NBSP, " ").split())


def sections(page):
    return [s for s in page.all("section") if (s.get("class") or "").startswith("main style")]


def heading(section):
    h2 = section.find(".//h2")
    return norm(text(h2)) if h2 is not None else ""


def table_rows(table):
    rows = []
    for tr in table.iter("tr"):
        rows.append([norm(text(c)) for c in tr if c.tag in ("td", "th")])
    return rows


def section_table(page, title):
    for s in sections(page):
        for cell in s.iter("div"):
            if cell.get("class") == "6u 12u$(medium)":
                h2 = cell.find(".//h2")
                if h2 is not None and norm(text(h2)) == title:
                    return cell.find(".//table")
    failures.append("no table headed %s" % title)
    return ET.Element("table")


# ---------------------------------------------------------------- data files

def load(source, name):
    return ET.parse(os.path.join(source, "duvane/report/tests/fixtures/golden", name + "-report-data.xml"))


def case_of(tree):
    return tree.getroot().find("case")


def set_sections(case, names):
    sections = case.find("report/sections")
    for child in list(sections):
        sections.remove(child)
    for name in names:
        ET.SubElement(sections, name)


def speedline_parents(case):
    """Every element whose speedline children are per-speedline data."""
    parents = [case]
    for name in ("yPlus", "efficiency", "forces", "cavitation", "interface"):
        parents += case.findall(name)
    return parents


def keep_speedlines(case, n):
    for parent in speedline_parents(case):
        for extra in parent.findall("speedline")[n:]:
            parent.remove(extra)


def add_speedlines(case, n):
    for parent in speedline_parents(case):
        lines = parent.findall("speedline")
        last = lines[-1]
        at = list(parent).index(last)
        for k in range(n - len(lines)):
            parent.insert(at + 1 + k, copy.deepcopy(last))


def set_points(case, speedline, values, name="efficiencyAvg"):
    """Speedline s of efficiency gets one point per value (copies of its first point)."""
    line = case.findall("efficiency/speedline")[speedline - 1]
    first = copy.deepcopy(line.find("point"))
    for p in line.findall("point"):
        line.remove(p)
    for v in values:
        p = copy.deepcopy(first)
        p.find(name).text = v
        line.append(p)


def render(tree, scratch, name, source):
    data = os.path.join(scratch, name + ".xml")
    page = os.path.join(scratch, name + ".html")
    tree.write(data, encoding="UTF-8", xml_declaration=True)
    stylesheet = os.path.join(source, "duvane/report/assets/data/report-stylesheet-single.xsl")
    run = subprocess.run(["xsltproc", "-o", page, stylesheet, data], capture_output=True, text=True)
    if run.returncode != 0:
        failures.append("xsltproc %s: %s" % (name, run.stderr))
        sys.exit(report())
    return Page(page)


def report():
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


# ---------------------------------------------------------------- cases

def one_speedline(source, scratch):
    tree = load(source, "fan")
    keep_speedlines(case_of(tree), 1)
    page = render(tree, scratch, "one", source)
    links = page.with_class("button scrolly", "a")
    equal([(norm(text(a)), a.get("href")) for a in links], [("Discover", "#speedline1")], "navigation")
    equal([s.get("id") for s in page.all("section") if s.get("id") == "one" and s.get("class") == "main style1"
           and heading(s) == ""], [], "no summary section")
    equal(len(page.by_id("header")), 1, "only the page header, no speedline header")
    stats = page.one("speedline1")
    equal(heading(stats), "Simulation Stats", "section speedline1")
    check("SPEEDLINE #1" in open(page.path).read(), "speedline comment")
    # The golden points have efficiencies of 10 and 20 and more mass out than in: each point's
    # warnings, once, in its speedline.
    warnings = [norm(text(e)) for e in stats.iter() if e.get("class") == "point-warning"]
    equal([w.split(",")[0] for w in warnings],
          ["Warning: Point #1 of speedline 1 has an efficiency of 10",
           "Warning: Point #1 of speedline 1 has a mass flow of 30 kg/s out against 20 kg/s in at its end",
           "Warning: Point #2 of speedline 1 has an efficiency of 20",
           "Warning: Point #2 of speedline 1 has a mass flow of 60 kg/s out against 40 kg/s in at its end"],
          "point warnings")


def three_speedlines(source, scratch):
    tree = load(source, "fan")
    case = case_of(tree)
    add_speedlines(case, 3)
    set_sections(case, ["simulationStats", "efficiency", "totalPressureRatio"])
    page = render(tree, scratch, "three", source)
    links = page.with_class("button scrolly", "a")
    equal([(norm(text(a)), a.get("href")) for a in links],
          [("Speedline #%d" % s, "#speedline%d" % s) for s in (1, 2, 3)], "navigation")
    summary = page.all("section")[1]
    equal((summary.get("id"), summary.get("class")), ("one", "main style1"), "summary section")
    equal([s.get("id") for s in summary.iter("span") if s.get("class") == "image fit print"],
          ["flowRateVsEfficiencyAll-1", "flowRateVsTotalPressureRatioAll-1"], "summary charts")
    equal([c.get("class") for c in summary.find(".//div[@class='row 150%']")],
          ["6u 12u$(medium)", "6u$ 12u$(medium) important(medium)"], "summary cells")
    headers = page.by_id("header")
    equal(len(headers), 4, "page header and three speedline headers")
    second = headers[2]
    equal([a.get("name") for a in second.iter("a")], ["speedline2"], "anchor of speedline 2")
    equal(norm(text(second.find(".//h1"))), "Speedline #2", "speedline header")
    equal(norm(text(second.find(".//h1/b"))), "2", "speedline number in bold")
    for s in (1, 2, 3):
        equal(heading(page.one("speedline%d" % s)), "Simulation Stats", "speedline%d" % s)
        page.one("flowRateVsEfficiency-%d" % s)
        page.one("yPlus-%d" % s)


def transient(source, scratch):
    tree = load(source, "transient-multiphase")
    page = render(tree, scratch, "transient", source)
    h1 = norm(text(page.by_id("header")[0].find(".//h1")))
    check("Hi, this is transient CFD simulation report of:" in h1, "transient header: " + h1)
    check("(light)" not in h1, "full report")
    imgs = [i.get("src") for i in page.all("img")]
    check("images/plotFlowRateT-1.png" in imgs, "plotFlowRateT-1")
    check("images/flowRateVsEfficiencyT-1.png" in imgs, "flowRateVsEfficiencyT-1")
    check(not any("residuum" in i for i in imgs), "no residual chart in a transient report")
    check(not any(i.startswith("images/plotFlowRate-") for i in imgs), "no stationary chart names")
    window = "Averages over the last 1 revolution of each point (its newest half when the window is longer than half of it)"
    check(any(norm(text(h)) == window for h in page.all("h5")), "the averaging window stated")
    clipped = "The value axes of the charts over time span the rows the averages cover: the start of a point beyond them is clipped."
    check(any(norm(text(h)) == clipped for h in page.all("h5")), "the clipped start stated")
    check(not [e for e in page.all("p") if e.get("class") == "point-ended-early"], "no point said to end early")

    # A point ended by "next": said once, in its speedline's stats, with the time reached and the
    # times its averages cover.
    tree = load(source, "transient-multiphase")
    point = case_of(tree).find("efficiency/speedline/point")
    for tag, value in (("averagedTimes", "0.00522 to 0.0104444 s"), ("endedEarly", "0.0104444 s of its 0.04 s")):
        element = ET.SubElement(point, tag)
        element.text = value
    page = render(tree, scratch, "transient-next", source)
    ended = [norm(text(e)) for e in page.all("p") if e.get("class") == "point-ended-early"]
    equal(ended, ['Point #1 ended early, at 0.0104444 s of its 0.04 s (command "next" or the convergence check): '
                  'its averages cover its times 0.00522 to 0.0104444 s.'], "the point ended early")


def light(source, scratch):
    tree = load(source, "fan")
    case = case_of(tree)
    case.find("report/content").text = "light"
    page = render(tree, scratch, "light", source)
    h1 = norm(text(page.by_id("header")[0].find(".//h1")))
    equal(h1, "Hi, this is steady-state CFD simulation (light) report of: fan", "light header")
    check("images/residuum-1.png" in [i.get("src") for i in page.all("img")], "stationary residual chart")


def section_order(source, scratch):
    tree = load(source, "compressible")
    case = case_of(tree)
    keep_speedlines(case, 1)
    order = ["efficiency", "forceXYZ", "simulationStats", "unknownSection", "totalTemperatureDifference",
             "torque", "forces"]
    set_sections(case, order)
    page = render(tree, scratch, "order", source)
    got = [(heading(s), s.get("class"), s.get("id")) for s in sections(page)]
    equal(got, [("Efficiency", "main style1", "one"), ("Forces X Y Z", "main style2", "one"),
                ("Simulation Stats", "main style1", "speedline1"),
                ("Total Temperature Difference", "main style1", "one"), ("Torque", "main style2", "one"),
                ("Force Coefficients", "main style1", "one")], "sections")
    torque = sections(page)[4]
    equal([norm(text(h)) for h in torque.iter("h2")], ["Torque", "Axial Force"], "two torque tables")
    forces = section_table(page, "Forces X Y Z")
    rows = table_rows(forces)
    equal(rows[0], ["Setup Nr.", "Point Nr.", "Fx [ N ]", "Fy [ N ]", "Fz [ N ]"], "forces header")
    equal([r[:2] for r in rows[1:]], [["1", "1"], ["1", "2"], ["2", "1"], ["2", "2"]], "forces rows")
    equal([norm(text(h)) for h in sections(page)[1].iter("h5")], ["#1: 2:blade", "#2: 2:hub, 2:blade"],
          "force setups")
    efficiency = table_rows(section_table(page, "Efficiency"))
    equal(efficiency[0], ["Point Nr.", "Flow Rate [ kg/s ]", "Efficiency [ – ]"], "mass flow with temperature")
    sub = sections(page)[0].find(".//h5")
    check(sub is not None and "\u2014" in text(sub), "efficiency subtitle with an em dash")


def interfaces(source, scratch):
    tree = load(source, "fan")
    case = case_of(tree)
    keep_speedlines(case, 1)
    set_sections(case, ["totalPressurePerInterfaces", "circumferentialMeridionalAngle"])
    page = render(tree, scratch, "interfaces", source)
    names = [text(i.find("interfaceName")) for i in case.findall("interface")]
    selects = page.all("select")
    equal(len(selects), 4, "two selectors per section")
    for sel in selects:
        check(sel.get("onchange") == "switchSelect(this)" and sel.get("autocomplete") == "off", "select attributes")
        equal([norm(text(o)) for o in sel.iter("option")], names, "one option per interface")
    first = [o.get("value") for o in selects[0].iter("option")]
    equal(first, ["flowRateVsTotalPressurePerInterfaces-%s-1" % n for n in names], "option values")
    for k, value in enumerate(first):
        fig = page.one(value)
        equal(fig.get("class"), "image fit print", "figure class")
        equal(fig.get("style"), None if k == 0 else "display:none", "visibility of " + value)
        equal(page.one(value + "-large").get("class"), "lightbox", "large twin")
    page.one("totalPressureProfile-1")
    rows = table_rows(section_table(page, "Total Pressure per Interfaces"))
    equal(rows[0], ["Point Nr.", "Interface Name", "Flow Rate [ m3/s ]", "Total Pressure [ Pa ]"], "header")
    equal(len(rows) - 1, 2 * len(names), "a row per point and interface")
    equal(rows[1][:2], ["1", names[0]], "point-major order")
    equal(rows[2][:2], ["1", names[1]], "point-major order")
    check("N/A" in rows[len(names) + 1], "N/A kept")
    angles = table_rows(section_table(page, "Circumferential and Meridional Angle"))
    rotating = [i.find("rotating") is not None for i in case.findall("interface")]
    check(any(rotating) and not all(rotating), "the golden has rotating and fixed interfaces")
    for k, row in enumerate(angles[1:len(names) + 1]):
        star = rotating[k]
        check(row[-1].endswith("*") == star and row[-2].endswith("*") == star, "angle marks %s" % row)
    # One interface: one option, its picture shown.
    for extra in case.findall("interface")[1:]:
        case.remove(extra)
    page = render(tree, scratch, "one-interface", source)
    sel = page.all("select")[0]
    equal(len(list(sel.iter("option"))), 1, "one option")
    equal(page.one(sel.find("option").get("value")).get("style"), None, "its picture visible")


def other_quantity(source, scratch):
    tree = load(source, "fan")
    case = case_of(tree)
    keep_speedlines(case, 1)
    case.find("reportQuantity").text = "pressure"
    set_sections(case, ["efficiency", "totalPressurePerInterfaces", "circumferentialMeridionalAngle"])
    page = render(tree, scratch, "quantity", source)
    equal(table_rows(section_table(page, "Efficiency"))[0], ["Point Nr.", "Flow Rate [ m3/s ]", "Efficiency [ – ]"],
          "flow tables keep Flow Rate")
    equal(table_rows(section_table(page, "Total Pressure per Interfaces"))[0],
          ["Point Nr.", "Interface Name", "Total Pressure [ Pa ]"], "no flow column")
    equal(len(table_rows(section_table(page, "Total Pressure per Interfaces"))[1]), 3, "no flow cell")
    case.find("reportQuantity").text = "velocity"
    page = render(tree, scratch, "velocity", source)
    equal(table_rows(section_table(page, "Efficiency"))[0],
          ["Point Nr.", "Velocity Magnitude [ m/s ]", "Efficiency [ – ]"], "velocity flow column")
    rows = table_rows(section_table(page, "Total Pressure per Interfaces"))
    equal(rows[0][2], "Velocity Magnitude [ m/s ]", "velocity header")
    equal(rows[1][2], "12.5000", "magUAvg of the interface")


def multiphase(source, scratch):
    tree = load(source, "transient-multiphase")
    case = case_of(tree)
    points = case.findall("cavitation/speedline")[0].findall("point")
    points[1].find("fluidVolume").text = "N/A"
    page = render(tree, scratch, "multiphase", source)
    rows = table_rows(section_table(page, "Multiphase cavitation"))
    equal(rows[0], ["Point Nr.", "Flow Rate [ m3/s ]", "Cavitating Volume [ m3 ]", "Cavitating Volume [ % ]"],
          "header")
    equal(rows[1][2:], ["0.100000", "10.0000"], "vapour volume and its share")
    equal(rows[2][2:], ["0.200000", "N/A"], "fluid volume N/A")
    page.one("flowRateVsCavitationRiskT-1")
    page.one("cavitationRiskT-2")
    # Speedline 2 has the vapour volume N/A.
    tables = [t for t in page.all("table") if table_rows(t) and table_rows(t)[0][:1] == ["Point Nr."]
              and "Cavitating Volume [ % ]" in table_rows(t)[0]]
    equal(len(tables), 2, "one table per speedline")
    equal([r[2:] for r in table_rows(tables[1])[1:]], [["N/A", "N/A"], ["N/A", "N/A"]], "vapour volume N/A")


def blade_to_blade(source, scratch):
    tree = load(source, "fan")
    case = case_of(tree)
    keep_speedlines(case, 1)
    set_points(case, 1, ["1", "2", "3"])
    set_sections(case, ["bladeToBladeView", "circMean"])
    for group in (True, False):
        view = ET.SubElement(case, "bladeToBladeView")
        for name, value in (("meshes", "rotor"), ("hubs", "hub"), ("shrouds", "shroud"), ("field", "p")):
            ET.SubElement(view, name).text = value
        for h in ("0.25", "0.75"):
            ET.SubElement(view, "height").text = h
        if group:
            ET.SubElement(view, "groupByPoint")
    mean = ET.SubElement(case, "circMean")
    ET.SubElement(mean, "meshes").text = "rotor"
    ET.SubElement(mean, "field").text = "U"
    page = render(tree, scratch, "b2b", source)
    for v, order in ((1, [(1, 1), (1, 2), (2, 1), (2, 2), (3, 1), (3, 2)]),
                     (2, [(1, 1), (2, 1), (3, 1), (1, 2), (2, 2), (3, 2)])):
        prefix = "bladeToBlade-1-%d" % v
        block = page.one(prefix + "-figures")
        equal(block.get("style"), "display:none; text-align:center", "hidden centred figures")
        equal([s.get("id") for s in block.iter("span") if s.get("class") == "image fit print"],
              ["bladeToBladeView-1-%d-%d-%d" % (p, v, h) for p, h in order], "figure order of setup %d" % v)
        for part in ("meshes", "hubs", "shrouds", "field", "heights"):
            row = page.one("%s-%s" % (prefix, part))
            equal((row.tag, row.get("style")), ("tr", "display:none"), "hidden row " + part)
        equal(norm(text(page.one(prefix + "-heights"))), "Span: 0.25 0.75", "spans")
        collapse = page.one(prefix + "-collapse")
        equal(norm(text(collapse)), "Collapse Setup #%d" % v, "collapse link")
        calls = collapse.find("a").get("onclick")
        for part in ("meshes", "hubs", "shrouds", "field", "heights"):
            check("jsToggle('%s-%s', 'table-row')" % (prefix, part) in calls, "toggle " + part)
        for part in ("figures", "collapse"):
            check("jsToggle('%s-%s', 'block')" % (prefix, part) in calls, "toggle " + part)
    equal([s.get("id") for s in page.one("circMean-1-1-figures").iter("span") if s.get("class") == "image fit print"],
          ["circMean-1-%d-1" % p for p in (1, 2, 3)], "circ mean figures")
    for part in ("meshes", "field"):
        equal(page.one("circMean-1-1-" + part).get("style"), "display:none", "circ mean row " + part)
    equal(sections(page)[1].get("class"), "main style2", "circ mean section")


def numbers(source, scratch):
    cases = [("0", "0"), ("0.001", "0.00100000"), ("12.5", "12.5000"), ("123456", "123456"),
             ("0.0001", "1.00000 × 10-4"), ("1234567", "1.23457 × 106"), ("1e+06", "1.00000 × 106"),
             ("1000", "1000.00"), ("-0.5", "-0.500000"), ("0.00123", "0.00123000"), ("N/A", "N/A"),
             ("999999", "999999"), ("100000", "100000"), ("999999.7", "1.00000 × 106"), ("9.9999996", "10.0000"),
             ("0.0999999996", "0.100000"), ("-9999996", "-1.00000 × 107")]
    want_sup = {"0.0001": "-4", "1234567": "6", "1e+06": "6", "999999.7": "6", "-9999996": "7"}
    for digits, table in ((None, cases), ("3", [("12.5", "12.5"), ("1234567", "1.23 × 106"), ("1000", "1000"),
                                               ("0.001", "0.00100")])):
        tree = load(source, "fan")
        case = case_of(tree)
        keep_speedlines(case, 1)
        if digits is None:
            case.find("report").remove(case.find("report/digits"))
        else:
            case.find("report/digits").text = digits
        set_sections(case, ["efficiency"])
        set_points(case, 1, [v for v, _ in table])
        page = render(tree, scratch, "numbers%s" % (digits or ""), source)
        rows = table_rows(section_table(page, "Efficiency"))[1:]
        for (value, want), row in zip(table, rows):
            equal(row[2], want, "dimless(%s), digits %s" % (value, digits or 6))
        tds = [tr.findall("td")[2] for tr in section_table(page, "Efficiency").iter("tr") if tr.findall("td")]
        for (value, _), td in zip(table, tds):
            sup = td.find("sup")
            if digits is None and value in want_sup:
                equal(text(sup) if sup is not None else None, want_sup[value], "exponent of %s" % value)
                check(("%s×%s10" % (NBSP, NBSP)) in text(td), "no-break spaces around the times sign")
            elif digits is None:
                check(sup is None, "no exponent for %s" % value)


def pressure_offset(source, scratch):
    tree = load(source, "fan")
    case = case_of(tree)
    keep_speedlines(case, 1)
    pressure = case.find("report/units/pressure")
    pressure.set("offset", "100000")
    pressure.set("factor", "1000")
    pressure.text = "kPa(g)"
    set_sections(case, ["totalPressureDifference", "totalPressurePerInterfaces"])
    page = render(tree, scratch, "offset", source)
    rows = table_rows(section_table(page, "Total Pressure Difference"))
    equal(rows[0][-1], "Total Pressure Difference [ kPa(g) ]", "unit text")
    equal([r[-1] for r in rows[1:]], ["0.170000", "0.340000"], "difference without the offset")
    rows = table_rows(section_table(page, "Total Pressure per Interfaces"))
    equal(rows[1][-1], "1.32500", "total pressure with the offset")


def frame(source, scratch):
    tree = load(source, "fan")
    page = render(tree, scratch, "frame", source)
    equal(norm(text(page.root.find(".//title"))), "fan CFD Simulation Resuls", "title")
    head = page.root.find(".//head")
    equal([l.get("href") for l in head.iter("link") if l.get("rel") == "stylesheet"],
          ["assets/css/main.css", "assets/css/lightbox.css"], "style sheets")
    check(any(l.get("href") == "images/tarnwell-icon-2.png" and "icon" in l.get("rel") for l in head.iter("link")),
          "shortcut icon")
    scripts = [s.get("src") for s in page.all("script")]
    equal(scripts, ["assets/js/nyra.js", "assets/js/jquery.min.js", "assets/js/jquery.scrolly.min.js",
                    "assets/js/skel.min.js", "assets/js/util.js", "assets/js/main.js"], "scripts")
    metas = {m.get("name") or m.get("http-equiv"): m.get("content") for m in head.iter("meta")}
    equal(metas.get("viewport"), "width=device-width, initial-scale=1", "viewport")
    check("NYRA" in metas.get("keywords", ""), "keywords")
    for e in page.all():
        for attr in ("src", "href"):
            v = e.get(attr)
            if v is not None:
                check("//" not in v and ":" not in v, "local %s %s" % (attr, v))
    created = [p for p in page.by_id("header")[0].iter("p") if "Created by" in text(p)]
    equal(norm(text(created[0])) if created else "", "Created by NYRA® 19.10 on Thu Dec 17 03:35:13 2026",
          "created line")
    footer = page.one("footer")
    equal(footer.tag, "section", "footer section")
    stats = page.one("speedline1")
    rows = table_rows(stats.find(".//table"))
    labels = [r[0] for r in rows if r]
    for label in ("Test Case Name", "Number of Points [ – ]", "Machine Type", "Rotation Speed [ rad/s ]",
                  "Wall-clock time [ hh:mm:ss ]", "Parallel Processors [ – ]", "Turbulence model"):
        check(label in labels, "stats row " + label)
    mesh = page.one("meshDetails-1")
    equal(mesh.get("style"), "display:none", "mesh details hidden")
    check(["1", "Warnings:", ""] in table_rows(mesh.find(".//table")), "warnings row")
    check(["2", "cellOpenness", "N/A", "N/A", "N/A"] in table_rows(mesh.find(".//table")), "mesh stats N/A")
    yplus = page.one("yPlus-1")
    equal(table_rows(yplus.find(".//table"))[1], ["1", "blade", "1.00000", "5.00000", "3.00000"], "y+ row")
    graph = page.one("componentGraph")
    equal(graph.get("class"), "lightbox", "component graph light-box")
    equal(graph.find("img").get("src"), "images/componentGraph.png", "component graph picture")
    size = [r for r in rows if r and r[0].startswith("Mesh Size")]
    equal(size[0][1] if size else "", "duct : 5000rotor : 7000Total : 12000", "mesh size")


def scripts(source, scratch):
    """nyra.js in Chromium: the toggles run on load and the dumped DOM shows their effect."""
    page = os.path.join(scratch, "toggles.html")
    js = os.path.join(source, "duvane/report/assets/assets/js/nyra.js")
    with open(page, "w") as f:
        f.write("""<!DOCTYPE html><html><head><script src="file://%s"></script></head>
<body onload="jsToggle('a','block'); jsToggle('b','block'); jsYPlus(1); jsMeshDetails(2); jsMeshDetails(3);
  jsMeshDetails(3); var s=document.getElementById('s'); s.selectedIndex=1; switchSelect(s);">
<div id="a" style="display:none">a</div><div id="b" style="display:block">b</div>
<table><tr id="yPlus-1" style="display:none"><td>y</td></tr><tr id="meshDetails-2" style="display:none"><td>m</td></tr>
<tr id="meshDetails-3" style="display:none"><td>n</td></tr></table>
<select id="s"><option value="p1">1</option><option value="p2">2</option><option value="p3">3</option></select>
<span id="p1">1</span><span id="p2" style="display:none">2</span><span id="p3" style="display:none">3</span>
</body></html>""" % js)
    dom = chromium(scratch, ["--dump-dom", "file://" + page]).stdout
    root = html5lib.parse(dom, treebuilder="etree", namespaceHTMLElements=False)
    style = {e.get("id"): (e.get("style") or "").replace(" ", "").rstrip(";") + ";" for e in root.iter() if e.get("id")}
    equal(style.get("a"), "display:block;", "jsToggle shows a hidden element")
    equal(style.get("b"), "display:none;", "jsToggle hides a shown element")
    equal(style.get("yPlus-1"), "display:table-row;", "jsYPlus")
    equal(style.get("meshDetails-2"), "display:table-row;", "jsMeshDetails")
    equal(style.get("meshDetails-3"), "display:none;", "jsMeshDetails twice")
    equal([style.get(p) for p in ("p1", "p2", "p3")], ["display:none;", "display:block;", "display:none;"],
          "switchSelect")


def example(source, folder):
    """The page of a calculated case in its report folder (called with the folder as scratch)."""
    name = os.path.basename(os.path.dirname(os.path.abspath(folder)))
    page = Page(os.path.join(folder, name + ".html"))
    equal(norm(text(page.root.find(".//head/title"))), name + " CFD Simulation Resuls", "title")
    figures = os.path.join(folder, "..", "figures")
    charts = os.path.isdir(figures) and any(f.endswith(".gp") for f in os.listdir(figures))
    pictures = set()
    for span in page.all("span"):
        if span.get("class") in ("image fit print", "lightbox") and span.get("id") != "componentGraph":
            pictures.update(i.get("src") for i in span.iter("img"))
    for e in page.all():
        for attr in ("src", "href"):
            v = e.get(attr)
            if v is None or v.startswith("#"):
                continue
            check("//" not in v and ":" not in v, "local %s %s" % (attr, v))
            if v in pictures and not charts:
                continue  # no chart scripts in the case: the assembly has no chart pictures to copy
            check(os.path.isfile(os.path.join(folder, v)), "file of %s %s" % (attr, v))
    top = os.path.realpath(folder)
    for sheet in ("assets/css/main.css", "assets/css/lightbox.css"):
        with open(os.path.join(folder, sheet)) as f:
            for ref in re.findall(r"url\(\s*[\"']?([^\"')]+)", f.read()):
                target = os.path.realpath(os.path.join(folder, os.path.dirname(sheet), ref))
                check(":" not in ref and target.startswith(top + os.sep) and os.path.isfile(target),
                      "%s refers to %s" % (sheet, ref))
    for title in ("Efficiency", "Total Pressure Difference"):
        rows = table_rows(section_table(page, title))[1:]
        equal(len(rows), 2, "rows of " + title)
        for row in rows:
            for cell in row[1:]:
                try:
                    float(cell)
                except ValueError:
                    failures.append("%s: %r is no number" % (title, cell))
    run = chromium(folder, ["--enable-logging=stderr", "--v=0", "--dump-dom",
                            "file://" + os.path.abspath(os.path.join(folder, name + ".html"))])
    for line in run.stderr.splitlines():
        check("Uncaught" not in line, "console: " + line)
    dom = html5lib.parse(run.stdout, treebuilder="etree", namespaceHTMLElements=False)
    body = dom.find(".//body")
    check(body is not None and "is-loading" not in (body.get("class") or ""), "loading state ended")
    check(body is not None and body.find(".//section[@id='footer']") is not None, "page drawn to its footer")


def interaction(source, scratch):
    """Clicks on a page with its assets in Chromium: light-box, setup toggles, interface selector."""
    tree = load(source, "fan")
    case = case_of(tree)
    keep_speedlines(case, 1)
    set_sections(case, ["simulationStats", "totalPressurePerInterfaces", "bladeToBladeView"])
    view = ET.SubElement(case, "bladeToBladeView")
    for name in ("meshes", "hubs", "shrouds", "field", "height"):
        ET.SubElement(view, name).text = "x"
    render(tree, scratch, "interaction", source)
    shutil.copytree(os.path.join(source, "duvane/report/assets/assets"), os.path.join(scratch, "assets"))
    shutil.copy("/usr/share/javascript/jquery/jquery.min.js", os.path.join(scratch, "assets/js"))
    page = os.path.join(scratch, "interaction.html")
    with open(page) as f:
        html = f.read()
    probe = """<script>
function shown(id) { var e = document.getElementById(id); return e.id + '=' + getComputedStyle(e).display; }
function record(text) { var p = document.createElement('pre'); p.className = 'probe'; p.textContent = text;
  document.body.appendChild(p); }
window.addEventListener('load', function() {
  var big = document.getElementById('plotFlowRate-1-large');
  record(shown('plotFlowRate-1-large') + ' ' + getComputedStyle(big).position + ' ' + getComputedStyle(big).zIndex);
  document.querySelector('#plotFlowRate-1 img').click();
  record(shown('plotFlowRate-1-large'));
  big.querySelector('img').click();
  record(shown('plotFlowRate-1-large'));
  record(shown('componentGraph') + ' ' + shown('meshDetails-1') + ' ' + shown('yPlus-1'));
  var links = Array.prototype.filter.call(document.querySelectorAll('a'), function(a) {
    return ['topology', 'details', 'Setup #1'].indexOf(a.textContent) >= 0; });
  links.forEach(function(a) { a.click(); });
  record(shown('componentGraph') + ' ' + shown('meshDetails-1') + ' ' + shown('yPlus-1') + ' ' +
         shown('bladeToBlade-1-1-meshes') + ' ' + shown('bladeToBlade-1-1-figures') + ' ' + shown('bladeToBlade-1-1-collapse'));
  document.getElementById('componentGraph').click();
  document.querySelector('#bladeToBlade-1-1-collapse a').click();
  record(shown('componentGraph') + ' ' + shown('bladeToBlade-1-1-meshes') + ' ' + shown('bladeToBlade-1-1-figures'));
  var select = document.querySelector('select');
  select.selectedIndex = 2;
  select.dispatchEvent(new Event('change'));
  record(Array.prototype.map.call(select.options, function(o) { return shown(o.value); }).join(' '));
});
</script></body>"""
    with open(page, "w") as f:
        f.write(html.replace("</body>", probe))
    run = chromium(scratch, ["--enable-logging=stderr", "--v=0", "--dump-dom", "file://" + page])
    for line in run.stderr.splitlines():
        check("Uncaught" not in line, "console: " + line)
    dom = html5lib.parse(run.stdout, treebuilder="etree", namespaceHTMLElements=False)
    got = [text(p) for p in dom.iter("pre") if p.get("class") == "probe"]
    names = [text(i.find("interfaceName")) for i in case.findall("interface")]
    options = " ".join("flowRateVsTotalPressurePerInterfaces-%s-1=%s" % (n, "block" if k == 2 else "none")
                       for k, n in enumerate(names))
    equal(got, ["plotFlowRate-1-large=none fixed 1", "plotFlowRate-1-large=block", "plotFlowRate-1-large=none",
                "componentGraph=none meshDetails-1=none yPlus-1=none",
                "componentGraph=block meshDetails-1=table-row yPlus-1=table-row bladeToBlade-1-1-meshes=table-row "
                "bladeToBlade-1-1-figures=block bladeToBlade-1-1-collapse=block",
                "componentGraph=none bladeToBlade-1-1-meshes=none bladeToBlade-1-1-figures=none", options],
          "display after the clicks")


def chromium(scratch, args):
    profile = tempfile.mkdtemp(prefix="chromium-profile-")
    command = ["timeout", "120", "chromium", "--headless", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--user-data-dir=" + profile, "--virtual-time-budget=2000"]
    if os.geteuid() == 0:
        command.append("--no-sandbox")
    try:
        return subprocess.run(command + args, capture_output=True, text=True)
    finally:
        subprocess.run(["rm", "-rf", profile])


CASES = {
    "one-speedline": one_speedline, "three-speedlines": three_speedlines, "transient": transient,
    "light": light, "section-order": section_order, "interfaces": interfaces, "other-quantity": other_quantity,
    "multiphase": multiphase, "blade-to-blade": blade_to_blade, "numbers": numbers,
    "pressure-offset": pressure_offset, "frame": frame, "scripts": scripts, "interaction": interaction,
    "example": example,
}

if __name__ == "__main__":
    source, scratch, name = sys.argv[1:4]
    os.makedirs(scratch, exist_ok=True)
    CASES[name](source, scratch)
    sys.exit(report())
