#!/usr/bin/python3
"""Checks of the comparative report page and chart script: merged data files are composed from the
golden report data files (edited per case), xsltproc applies the two stylesheets, an HTML5 parser
reads the page, and the checks look at ids, widths and texts, or at the script's lines.

    check_merged_page.py <source dir> <scratch dir> <case>

Exit status 0 when every check of the case holds."""
import copy
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

import html5lib

from check_page import chromium

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def equal(got, want, what):
    if got != want:
        failures.append("%s: got %r, want %r" % (what, got, want))


def golden(source, name):
    return ET.parse(os.path.join(source, "duvane/report/tests/fixtures/golden", name)).getroot().find("case")


def merged(scratch, cases, name="merged-data.xml"):
    """Writes the merged data file of (case element, folder) pairs as the merge step does."""
    root = ET.Element("nyra")
    for k, (case, folder) in enumerate(cases, 1):
        out = ET.SubElement(root, "case")
        ET.SubElement(out, "reportName").text = "REPORT%d" % k
        ET.SubElement(out, "reportDir").text = folder
        for child in case:
            out.append(child)
    path = os.path.join(scratch, name)
    ET.ElementTree(root).write(path, encoding="UTF-8", xml_declaration=True)
    return path


def transform(source, scratch, sheet, data, out):
    target = os.path.join(scratch, out)
    subprocess.run(["xsltproc", "-o", target, os.path.join(source, "duvane/report/assets/data", sheet), data],
                   check=True)
    return target


def page(source, scratch, cases):
    path = transform(source, scratch, "report-stylesheet-compare.xsl", merged(scratch, cases), "merged-report.html")
    with open(path, "rb") as f:
        return html5lib.parse(f, treebuilder="etree", namespaceHTMLElements=False)


def single_page(source, scratch, case, name):
    """The single-case page of a case element, as the report of that case makes it."""
    root = ET.Element("nyra")
    ET.SubElement(root, "case").extend(list(case))
    data = os.path.join(scratch, name + ".xml")
    ET.ElementTree(root).write(data, encoding="UTF-8", xml_declaration=True)
    path = transform(source, scratch, "report-stylesheet-single.xsl", data, name + ".html")
    with open(path, "rb") as f:
        return html5lib.parse(f, treebuilder="etree", namespaceHTMLElements=False)


def by_id(root, ident):
    found = [e for e in root.iter() if e.get("id") == ident]
    equal(len(found), 1, "elements with id %s" % ident)
    return found[0] if found else ET.Element("missing")


def enclosing(root, element, tag):
    """The nearest ancestor of the element with the tag."""
    up = {child: parent for parent in root.iter() for child in parent}
    element = up.get(element)
    while element is not None and element.tag != tag:
        element = up.get(element)
    return element if element is not None else ET.Element(tag)


NUMBER = re.compile(r"-?\d+(?:\.\d+)?(?:\s*\u00d7\s*10(-?\d+))?")


def numbers(cell):
    """The cell with its numbers written alike: the single page keeps trailing zeros, this page drops them."""
    def one(m):
        value = float(m.group(0).split("\u00d7")[0]) * (10 ** int(m.group(1)) if m.group(1) else 1)
        return "%.6g" % value
    return NUMBER.sub(one, cell)


def rows(table):
    """The texts of a table's rows and cells (nested tables included), numbers written alike."""
    return [[numbers(text(c)) for c in tr if c.tag in ("td", "th")] for tr in table.iter("tr")]


def ids(root):
    return [e.get("id") for e in root.iter() if e.get("id")]


def text(e):
    return " ".join("".join(e.itertext()).split())


def case_widths(source, scratch):
    fan = lambda: golden(source, "fan-report-data.xml")
    for n, width in ((2, "100%"), (3, "150%")):
        root = page(source, scratch, [(fan(), "/r%d/" % k) for k in range(n)])
        header = [t for t in root.iter("table") if "%" in (t.get("style") or "") and t.find(".//img") is not None]
        check(header, "a header table with pictures")
        if header:
            equal(header[0].get("style"), "width:" + width, "header table of %d cases" % n)
        shots = [i.get("src") for i in header[0].iter("img")] if header else []
        equal(shots, ["report%d/images/screenshot.png" % k for k in range(1, n + 1)], "screenshots")
    # The first case's two speedlines decide the page; the second case has one.
    one = fan()
    one.remove(one.findall("speedline")[1])
    eff = one.find("efficiency")
    eff.remove(eff.findall("speedline")[1])
    root = page(source, scratch, [(fan(), "/a/"), (one, "/b/")])
    found = ids(root)
    for ident in ("meshDetails-1-1", "meshDetails-2-2", "yPlus-2-1", "componentGraph-2", "efficiency-1-2",
                  "efficiency-2-2-large", "flowRateVsEfficiency-2", "flowRateVsEfficiencyAll"):
        check(ident in found, "id %s" % ident)
    equal(len([c for c in root.iter() if c.tag == "h1" and "Speedline #" in text(c)]), 2, "speedline headers")
    calls = [a.get("onclick") for a in root.iter("a") if a.get("onclick")]
    for call in ("jsMeshDetails('2-1'); return false;", "jsYPlus('1-2'); return false;",
                 "document.getElementById('componentGraph-2').style.display='block'; return false;"):
        check(call in calls, "call %s" % call)
    equal(root.find(".//tr[@id='yPlus-1-1']").get("style"), "display:none", "y+ details hidden")
    # Speedline 2 of the second case: its efficiency table holds the header row only.
    tables = [t for t in root.iter("table") if t.find("thead") is not None and "Efficiency [ - ]" in text(t.find("thead"))]
    equal(len(tables), 4, "efficiency tables: two cases, two speedlines")
    if len(tables) == 4:
        equal(len(tables[3].find("tbody").findall("tr")), 0, "rows of case 2, speedline 2")
        equal(len(tables[2].find("tbody").findall("tr")), 2, "rows of case 1, speedline 2")
    # A section the second case lists alone does not appear.
    two = fan()
    ET.SubElement(two.find("report/sections"), "head")
    root = page(source, scratch, [(fan(), "/a/"), (two, "/b/")])
    check("flowRateVsHead-1" not in ids(root), "a section of the second case only is left out")


def case_units(source, scratch):
    fan = golden(source, "fan-report-data.xml")
    kpa = golden(source, "fan-report-data.xml")
    unit = kpa.find("report/units/pressure")
    unit.text = "kPa"
    unit.set("factor", "1000")
    root = page(source, scratch, [(fan, "/a/"), (kpa, "/b/")])
    tables = [t for t in root.iter("table") if t.find("thead") is not None and "Interface Name" in text(t.find("thead"))]
    equal(len(tables), 4, "interface tables")
    if len(tables) >= 2:
        check("Total Pressure [ Pa ]" in text(tables[0].find("thead")), "case 1 pressure unit")
        check("Total Pressure [ kPa ]" in text(tables[1].find("thead")), "case 2 pressure unit")
        check("Flow Rate [ m3/s ]" in text(tables[1].find("thead")), "interface flow header: the page's volume flow")
        first = [text(td) for td in tables[0].find("tbody").find("tr").findall("td")]
        second = [text(td) for td in tables[1].find("tbody").find("tr").findall("td")]
        equal(first[-1], "101325", "case 1 total pressure")
        equal(second[-1], "101.325", "case 2 total pressure, converted with its own factor")
    # Interface selectors: the comparative one over case 1's interfaces, per case its own ids.
    options = [o.get("value") for o in root.iter("option")]
    check("flowRateVsTotalPressurePerInterfaces-duct-in-1" in options, "comparative interface option")
    check("totalPressurePerInterfaces-duct-in-1-2" in options, "per-case interface option of case 2")


def case_stages(source, scratch):
    root = page(source, scratch, [(golden(source, "fan-report-data.xml"), "/a/"),
                                  (golden(source, "transient-multiphase-report-data.xml"), "/b/")])
    found = ids(root)
    for ident in ("plotFlowRate-1-1", "plotFlowRateT-1-2", "residuum-1-1", "efficiencyT-1-2", "flowRateVsEfficiency-1"):
        check(ident in found, "id %s" % ident)
    check("residuum-1-2" not in found, "no residual chart of the transient case")
    compare = [i.get("src") for i in root.iter("img") if (i.get("src") or "").startswith("images/flowRateVs")]
    check(compare and not [s for s in compare if re.search(r"flowRateVs\w*T-", s)], "comparative pictures without T")
    # The transient case's multiphase section is left out: the first case decides the sections.
    check(not [h for h in root.iter("h2") if text(h) == "Multiphase Cavitation"], "sections of the first case only")
    root = page(source, scratch, [(golden(source, "transient-multiphase-report-data.xml"), "/b/"),
                                  (golden(source, "fan-report-data.xml"), "/a/")])
    check([h for h in root.iter("h2") if text(h) == "Multiphase Cavitation"], "multiphase heading")
    tables = [t for t in root.iter("table") if t.find("thead") is not None and "Cavitating Volume [ % ]" in text(t.find("thead"))]
    if tables:
        cells = [text(td) for td in tables[0].find("tbody").find("tr").findall("td")]
        equal(cells[-1], "10", "cavitating percentage of the first point")
    else:
        failures.append("no multiphase table")
    check("cavitationRiskT-1-1" in ids(root), "transient per-case cavitation picture")


def case_forces(source, scratch):
    def single():
        case = golden(source, "compressible-report-data.xml")
        case.remove(case.findall("forces")[1])
        return case
    root = page(source, scratch, [(single(), "/a/"), (single(), "/b/")])
    heads = [text(h) for h in root.iter("h5") if text(h).startswith("(#")]
    check("(#1) 2:blade" in heads and "(#2) 2:blade" in heads, "force headings across cases: %r" % heads)
    tables = [t for t in root.iter("table") if t.find("thead") is not None and "Setup Nr." in text(t.find("thead"))]
    check(tables, "force tables")
    for t in tables:
        setups = {text(tr.findall("td")[1]) for tr in t.find("tbody").findall("tr")}
        equal(setups, {"1"}, "setup numbers of one case's table")
    check(any("Momt Coeff" in text(t.find("thead")) for t in tables), "Momt Coeff column")


def script(source, scratch, cases, name):
    path = transform(source, scratch, "report-gnuplot.xsl", merged(scratch, cases, name + ".xml"), name + ".gp")
    with open(path) as f:
        return f.read()


def case_charts(source, scratch):
    fan = golden(source, "fan-report-data.xml")
    gp = script(source, scratch, [(fan, "/a/"), (golden(source, "fan-report-data.xml"), "/b/")], "two")
    check("images/flowRateVsEfficiencyAll.%s" in gp, "all-speedline chart of two speedlines")
    for interface in ("duct-in", "duct-to-rotor"):
        check("images/flowRateVsTotalPressurePerInterfaces-%s-%%d.%%s" % interface in gp, "interface %s" % interface)
    check("'/b//data/duct-in/%d/interfaces-final.csv'" in gp, "interface data file of case 2")
    equal(gp.count("REPORT2: Efficiency"), 2, "efficiency series of case 2 (written once per case's sections)")
    one = golden(source, "fan-report-data.xml")
    one.remove(one.findall("speedline")[1])
    gp = script(source, scratch, [(one, "/a/")], "one")
    check("All" not in gp, "no all-speedline chart of one speedline")
    check("do for [speedline=1:1] {" in gp, "one speedline loop")
    # Two force sets of one case: three series per set from forces-0 and forces-1.
    gp = script(source, scratch, [(golden(source, "compressible-report-data.xml"), "/c/")], "forces")
    check("'/c//data/forces-0/%d/NYRAForceCoeffs-final.csv'" in gp, "force set 1 folder")
    check("'/c//data/forces-1/%d/NYRAForceCoeffs-final.csv'" in gp, "force set 2 folder")
    for title in ("Lift Coefficient #1", "Drag Coefficient #1", "Moment Coefficient #1", "Lift Coefficient #2",
                  "Fx #2", "Tz #1"):
        check("title 'REPORT1: %s'" % title in gp, "series %s" % title)
    # A folder is a single-quoted path: quotes and percent signs doubled, never decoded.
    odd = golden(source, "fan-report-data.xml")
    gp = script(source, scratch, [(odd, "/x/it's a%41 `id`/")], "odd")
    check("sprintf('/x/it''s a%%41 `id`//data/efficiency/%d/efficiency-final.csv',speedline)" in gp, "quoted folder")
    check('"/x/' not in gp, "no double-quoted folder")
    empty = os.path.join(scratch, "empty.xml")
    with open(empty, "w") as f:
        f.write('<?xml version="1.0"?>\n<nyra/>\n')
    path = transform(source, scratch, "report-gnuplot.xsl", empty, "empty.gp")
    with open(path) as f:
        gp = f.read()
    check("WIDTH = 1.0 * ARG2" in gp and "do for" not in gp and "stats" not in gp, "head only of no case")


def case_screenshot(source, scratch):
    cases = [(golden(source, "fan-report-data.xml"), "/a/"), (golden(source, "fan-report-data.xml"), "/b/")]
    transform(source, scratch, "report-stylesheet-compare.xsl", merged(scratch, cases), "merged-report.html")
    shot = os.path.join(scratch, "page.png")
    subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" +
                    os.path.join(scratch, "profile"), "--window-size=1280,1600", "--screenshot=" + shot,
                    "file://" + os.path.join(scratch, "merged-report.html")],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    check(os.path.exists(shot) and os.path.getsize(shot) > 5000, "a screenshot of the page")


def case_views(source, scratch):
    def with_views(setups, field):
        case = golden(source, "fan-report-data.xml")
        sections = case.find("report/sections")
        for child in list(sections):
            sections.remove(child)
        ET.SubElement(sections, "bladeToBladeView")
        ET.SubElement(sections, "circMean")
        for v in range(setups):
            view = ET.SubElement(case, "bladeToBladeView")
            ET.SubElement(view, "meshes").text = "rotor"
            ET.SubElement(view, "field").text = field
            for h in ("0.25", "0.75"):
                ET.SubElement(view, "height").text = h
            ET.SubElement(ET.SubElement(case, "circMean"), "field").text = field
        return case
    root = page(source, scratch, [(with_views(1, "p"), "/a/"), (with_views(2, "U"), "/b/")])
    links = [text(a) for a in root.iter("a") if text(a).startswith("Report #")]
    equal(links, ["Report #1: Setup #1", "Report #2: Setup #1", "Report #2: Setup #2"] * 4,
          "setup links: two sections, two speedlines")
    found = ids(root)
    for ident in ("bladeToBlade-1-2-2-meshes", "bladeToBlade-1-2-2-figures", "circMean-2-1-1-collapse",
                  "bladeToBladeView-1-2-1-2-2", "bladeToBladeView-1-2-2-1-2-large", "circMean-2-2-2-2"):
        check(ident in found, "id %s" % ident)
    imgs = [i.get("src") for i in root.iter("img")]
    check("report2/images/bladeToBladeView-1-1-2-2.png" in imgs, "per-case blade-to-blade picture")


def case_numbers(source, scratch):
    one = golden(source, "fan-report-data.xml")
    two = golden(source, "fan-report-data.xml")
    one.find("efficiency/speedline/point/efficiencyAvg").text = "8.41243"
    two.find("efficiency/speedline/point/efficiencyAvg").text = "12.7603"
    root = page(source, scratch, [(one, "/a/"), (two, "/b/")])
    tables = [t for t in root.iter("table") if t.find("thead") is not None and "Efficiency [ - ]" in text(t.find("thead"))]
    cells = [text(t.find("tbody").find("tr").findall("td")[-1]) for t in tables[:2]]
    equal(cells, ["8.41243", "12.7603"], "efficiencies with six digits, no binary noise")
    one.find("report/digits").text = "3"
    two.find("report/digits").text = "6"
    root = page(source, scratch, [(one, "/a/"), (two, "/b/")])
    tables = [t for t in root.iter("table") if t.find("thead") is not None and "Efficiency [ - ]" in text(t.find("thead"))]
    cells = [text(t.find("tbody").find("tr").findall("td")[-1]) for t in tables[:2]]
    equal(cells, ["8.41", "12.8"], "the first case's digits govern every case")
    two.find("efficiency/speedline/point/efficiencyAvg").text = "999999.7"
    root = page(source, scratch, [(golden(source, "fan-report-data.xml"), "/a/"), (two, "/b/")])
    tables = [t for t in root.iter("table") if t.find("thead") is not None and "Efficiency [ - ]" in text(t.find("thead"))]
    equal(text(tables[1].find("tbody").find("tr").findall("td")[-1]), "1\u00d7106", "a rounding that carries to 10^6")


def case_quantity(source, scratch):
    def flow_headers(cases):
        root = page(source, scratch, cases)
        gp = script(source, scratch, cases, "quantity")
        heads = [text(th) for th in root.iter("th") if text(th).startswith(("Flow Rate", "Velocity Magnitude"))]
        label = re.search(r"set xlabel '([^']*)'\nset ylabel 'Efficiency", gp)
        return sorted(set(heads)), label.group(1) if label else None
    # Case 1 reports by velocity, case 2 by flow rate: both tables and the charts show velocity.
    one = golden(source, "fan-report-data.xml")
    one.find("reportQuantity").text = "velocity"
    two = golden(source, "fan-report-data.xml")
    two.find("report/units/velocity").text = "km/h"
    heads, label = flow_headers([(one, "/a/"), (two, "/b/")])
    equal(heads, ["Velocity Magnitude [ km/h ]", "Velocity Magnitude [ m/s ]"], "velocity headers of both cases")
    equal(label, "Velocity Magnitude [ m/s ]", "chart axis")
    # Case 2 asks for velocity only: case 1 decides, volume flow.
    one = golden(source, "fan-report-data.xml")
    two = golden(source, "fan-report-data.xml")
    two.find("reportQuantity").text = "velocity"
    heads, label = flow_headers([(one, "/a/"), (two, "/b/")])
    check(heads and all(h.startswith("Flow Rate") for h in heads), "flow rate headers: %r" % heads)
    equal(label, "Flow Rate [ m^3/s ]", "chart axis")
    # A case without the velocity column: the page and the charts fall back to the flow rate.
    one = golden(source, "fan-report-data.xml")
    one.find("reportQuantity").text = "velocity"
    two = golden(source, "fan-report-data.xml")
    block = two.find("csvcol/efficiency")
    block.remove(block.find("magUIn"))
    heads, label = flow_headers([(one, "/a/"), (two, "/b/")])
    check(heads and all(h.startswith("Flow Rate") for h in heads), "fallback headers: %r" % heads)
    equal(label, "Flow Rate [ m^3/s ]", "fallback chart axis")


def case_stats(source, scratch):
    """Per case the single page's Simulation Stats table from that case's own elements, its detail rows,
    calls and light-box carrying the case number."""
    fan = golden(source, "fan-report-data.xml")
    pump = golden(source, "transient-multiphase-report-data.xml")
    pump.find("component/numberOfCells").text = "4321"
    patch = ET.SubElement(pump.find("yPlus/speedline/point"), "patch")
    for name, value in (("patchName", "runner"), ("minYp", "2"), ("maxYp", "42.5"), ("avgYp", "9")):
        ET.SubElement(patch, name).text = value
    compressor = golden(source, "compressible-report-data.xml")
    warnings = compressor.findall("component")[1].find("meshWarnings")
    for warning in ("***Error in face pyramids: 3 faces are incorrectly oriented.", "2 skew faces"):
        ET.SubElement(warnings, "warning").text = warning
    cases = [(fan, "/a/"), (pump, "/b/"), (compressor, "/c/")]
    root = page(source, scratch, cases)
    for c, (case, _) in enumerate(cases, 1):
        single = single_page(source, scratch, case, "single%d" % c)
        for s in range(1, len(case.findall("speedline")) + 1):
            what = "case %d, speedline %d" % (c, s)
            key = "%d-%d" % (c, s)
            want = enclosing(single, by_id(single, "meshDetails-%d" % s), "table")
            got = enclosing(root, by_id(root, "meshDetails-" + key), "table")
            equal(rows(got), rows(want), "Simulation Stats rows of " + what)
            equal(got.get("style"), want.get("style"), "table style of " + what)
            for ident in ("meshDetails-", "yPlus-"):
                equal(by_id(root, ident + key).get("style"), "display:none", ident + key + " hidden")
                equal(enclosing(root, by_id(root, ident + key), "table"), got, ident + key + " in the table of " + what)
            equal(sorted(a.get("onclick") for a in got.iter("a") if enclosing(root, a, "table") is got),
                  sorted(["document.getElementById('componentGraph-%d').style.display='block'; return false;" % c,
                          "jsMeshDetails('%s'); return false;" % key, "jsYPlus('%s'); return false;" % key]),
                  "links of " + what)
        graph = by_id(root, "componentGraph-%d" % c)
        equal((graph.tag, graph.get("class"), graph.get("onclick")), ("span", "lightbox", "this.style.display='none'"),
              "light-box of case %d" % c)
        equal([i.get("src") for i in graph.iter("img")], ["report%d/images/componentGraph.png" % c],
              "component graph of case %d" % c)
    details = [numbers(text(tr)) for tr in by_id(root, "meshDetails-3-1").iter("tr")]
    check("2 Warnings: ***Error in face pyramids: 3 faces are incorrectly oriented.2 skew faces" in details,
          "mesh warnings of case 3: %r" % details[-1:])
    for key in ("1-1", "1-2", "2-1"):
        check("face pyramids" not in text(by_id(root, "meshDetails-" + key)), "the warnings in case 3's tables only")
    check(["1", "runner", "2", "42.5", "9"] in rows(by_id(root, "yPlus-2-1")), "y+ of case 2")
    check(["1", "runner", "2", "42.5", "9"] not in rows(by_id(root, "yPlus-1-1")), "y+ of case 1 its own")
    # The residual charts stand under their stationary cases; the transient case's cell stays empty.
    residuals = enclosing(root, by_id(root, "residuum-1-1"), "tr")
    equal([[span.get("id") for span in td.iter("span") if "lightbox" not in span.get("class")]
           for td in residuals.findall("td")], [["residuum-1-1"], [], ["residuum-1-3"]], "residual charts per case")
    # The navigation finds the Simulation Stats section of each speedline.
    for s in (1, 2):
        equal(by_id(root, "speedline%d" % s).tag, "section", "navigation target speedline%d" % s)


def case_summary(source, scratch):
    """The summary: the single page's cells, classes and conditions on the first case, comparative charts."""
    def with_sections(names, speedlines=2):
        case = golden(source, "fan-report-data.xml")
        sections = case.find("report/sections")
        for child in list(sections):
            sections.remove(child)
        for name in names:
            ET.SubElement(sections, name)
        for parent in [case] + case.findall("yPlus") + case.findall("efficiency") + case.findall("interface"):
            for extra in parent.findall("speedline")[speedlines:]:
                parent.remove(extra)
        return case
    wide, narrow = "6u 12u$(medium)", "6u$ 12u$(medium) important(medium)"
    table = [
        ("the example's sections", ["simulationStats", "efficiency", "torque"], ["totalPressureRatio"],
         [(wide, "flowRateVsEfficiencyAll")]),
        ("all three", ["efficiency", "totalPressureRatio", "totalPressureDifference"], [],
         [(wide, "flowRateVsEfficiencyAll"), (narrow, "flowRateVsTotalPressureDifferenceAll"),
          (narrow, "flowRateVsTotalPressureRatioAll")]),
        ("a ratio of the first case only", ["totalPressureRatio"], ["efficiency"],
         [(narrow, "flowRateVsTotalPressureRatioAll")]),
    ]
    for what, first, second, want in table:
        one, two = with_sections(first), with_sections(second)
        root = page(source, scratch, [(one, "/a/"), (two, "/b/")])
        summary = [s for s in root.iter("section") if s.get("class") == "main style1" and s.find(".//h2") is None]
        equal(len(summary), 1, what + ": one summary section")
        if not summary:
            continue
        equal(summary[0].get("id"), "one", what + ": summary id")
        cells = summary[0].findall("div/div/div")
        got = [(d.get("class"), d.find("span").get("id")) for d in cells]
        equal(got, want, what + ": summary cells")
        single = single_page(source, scratch, one, "summary")
        mine = [s for s in single.iter("section") if s.get("class") == "main style1" and s.find(".//h2") is None]
        equal([(d.get("class"), d.find("span").get("id")) for d in mine[0].findall("div/div/div")],
              [(c, i + "-1") for c, i in want], what + ": the single page's cells")
        for d in cells:
            span = d.find("span")
            ident = span.get("id")
            equal((span.get("class"), span.find("img").get("src")), ("image print", "images/%s.png" % ident),
                  what + ": comparative picture " + ident)
            equal(by_id(root, ident + "-large").find("img").get("src"), "images/%s-large.png" % ident,
                  what + ": enlarged " + ident)
    # A first case of one speedline has no summary, whatever the second has.
    root = page(source, scratch, [(with_sections(["efficiency"], 1), "/a/"), (with_sections(["efficiency"]), "/b/")])
    check(not [s for s in root.iter("section") if s.find(".//h2") is None and s.get("id") == "one"],
          "no summary for one speedline")
    check("flowRateVsEfficiencyAll" not in ids(root), "no all-speedline chart for one speedline")


def case_footer(source, scratch):
    """The footer closes the page as on the single page and names every compared report."""
    cases = [(golden(source, "fan-report-data.xml"), "/a/"), (golden(source, "compressible-report-data.xml"), "/b/")]
    cases[1][0].find("report/timestamp").text = "Fri Dec 18 10:00:00 2026"
    root = page(source, scratch, cases)
    single = single_page(source, scratch, cases[0][0], "footer")
    footers = [by_id(page_root, "footer") for page_root in (root, single)]
    for footer, what in zip(footers, ("merged", "single")):
        equal((footer.tag, footer.find("div").get("class")), ("section", "inner"), what + " footer frame")
        links = [(a.get("href"), a.get("class")) for a in footer.iter("a")]
        check(("#header", "scrolly") in links, what + " footer: back to the top")
    body = root.find(".//body")
    equal([e.tag for e in body][-7:], ["section"] + ["script"] * 6, "the footer, then the scripts")
    equal(list(body).index(footers[0]), len(body) - 7, "the footer is the last section")
    lines = text(footers[0])
    for line in ("Report #1: fan, release 19.10, made on Thu Dec 17 03:35:13 2026",
                 "Report #2: compressor, release 19.10, made on Fri Dec 18 10:00:00 2026"):
        check(line in lines, "footer line %s in %r" % (line, lines))
    check(("data/merged-data.xml", None) in [(a.get("href"), a.get("class")) for a in footers[0].iter("a")],
          "footer link to the merged data")


def case_angles(source, scratch):
    """Per case the single page's angle table with the page's flow column, "*" behind the angles of the
    case's own rotating interfaces, the note once, the comparative and per-case interface selectors."""
    def angles(name, change=None):
        case = golden(source, name)
        ET.SubElement(case.find("report/sections"), "circumferentialMeridionalAngle")
        if change:
            change(case)
        return case

    def turned(case):
        interfaces = case.findall("interface")
        ET.SubElement(interfaces[0], "rotating")
        interfaces[2].remove(interfaces[2].find("rotating"))
        case.remove(interfaces[1])
        case.find("caseName").text = "turned"

    def in_kmh(case):
        unit = case.find("report/units/velocity")
        unit.text = "km/h"
        unit.set("factor", "0.277778")

    def velocity(case):
        case.find("reportQuantity").text = "velocity"
    table = [
        ("volume flow", [angles("fan-report-data.xml"), angles("fan-report-data.xml", turned),
                         angles("transient-multiphase-report-data.xml")], "flowRate", "0"),
        ("velocity of the first case", [angles("fan-report-data.xml", velocity), angles("fan-report-data.xml", in_kmh)],
         "velocity", "0"),
        ("mass flow", [angles("compressible-report-data.xml"), angles("fan-report-data.xml", turned)], "flowRate", "1"),
    ]
    for what, cases, quantity, mass in table:
        root = page(source, scratch, [(case, "/r%d/" % c) for c, case in enumerate(cases, 1)])
        sections = [s for s in root.iter("section")
                    if s.find(".//h2") is not None and text(s.find(".//h2")) == "Circumferential and Meridional Angle"]
        equal(len(sections), 2, what + ": a section per speedline")
        for s, section in enumerate(sections, 1):
            tables = [t for t in section.iter("table") if t.find("thead") is not None]
            equal(len(tables), len(cases), what + ": a table per case")
            for c, (case, got) in enumerate(zip(cases, tables), 1):
                # The single page of the case, had it reported the page's quantity.
                own = copy.deepcopy(case)
                own.find("reportQuantity").text = quantity
                own.find("withTemperature").text = mass
                single = single_page(source, scratch, own, "angles")
                want = [t for t in single.iter("table") if t.find("thead") is not None and
                        "Circumferential Angle" in text(t.find("thead"))]
                speedlines = len(case.find("efficiency").findall("speedline"))
                if s <= speedlines:
                    equal(rows(got), rows(want[s - 1]), "%s: rows of case %d, speedline %d" % (what, c, s))
                else:
                    equal(len(got.find("tbody").findall("tr")), 0, "%s: no rows of case %d, speedline %d" % (what, c, s))
                    equal(rows(got.find("thead")), rows(want[0].find("thead")), "%s: header of case %d" % (what, c))
            notes = [td for td in section.iter("td") if text(td) == "(*) Calculated from the relative velocity."]
            equal([td.get("colspan") for td in notes], [str(len(cases))], what + ": one note over all cases")
            selects = [[o.get("value") for o in select.iter("option")] for select in section.iter("select")]
            first = [text(i.find("interfaceName")) for i in cases[0].findall("interface")]
            want = [["flowRateVsCircumferentialAngle-%s-%d" % (name, s) for name in first]]
            for c, case in enumerate(cases, 1):
                stage = "T" if case.find("report/stage").text == "transient" else ""
                want.append(["circumferentialAngle%s-%s-%d-%d" % (stage, text(i.find("interfaceName")), s, c)
                             for i in case.findall("interface")])
            equal(selects, want, what + ": interface selectors of speedline %d" % s)
    # The marks of the turned case: its own rotating interfaces, both angles.
    root = page(source, scratch, [(angles("fan-report-data.xml"), "/a/"), (angles("fan-report-data.xml", turned), "/b/")])
    tables = [t for t in root.iter("table") if t.find("thead") is not None and "Circumferential Angle" in text(t.find("thead"))]
    for table, marked in ((tables[0], {"rotor-from-duct", "rotor-out"}), (tables[1], {"duct-in", "rotor-out"})):
        for row in rows(table.find("tbody")):
            equal((row[-2].endswith("*"), row[-1].endswith("*")), (row[1] in marked,) * 2, "marks of %s" % row)


def case_interaction(source, scratch):
    """Clicks in Chromium on the page with its assets: each case's topology link opens its own light-box
    at the first click, its details links their rows; a click on the light-box closes it."""
    cases = [(golden(source, "fan-report-data.xml"), "/a/"), (golden(source, "compressible-report-data.xml"), "/b/")]
    transform(source, scratch, "report-stylesheet-compare.xsl", merged(scratch, cases), "merged-report.html")
    shutil.copytree(os.path.join(source, "duvane/report/assets/assets"), os.path.join(scratch, "assets"))
    shutil.copy("/usr/share/javascript/jquery/jquery.min.js", os.path.join(scratch, "assets/js"))
    path = os.path.join(scratch, "merged-report.html")
    with open(path) as f:
        html = f.read()
    probe = """<script>
function shown(ids) { return ids.map(function(id) { var e = document.getElementById(id);
  return id + '=' + (e ? getComputedStyle(e).display : 'missing'); }).join(' '); }
function record(text) { var p = document.createElement('pre'); p.className = 'probe'; p.textContent = text;
  document.body.appendChild(p); }
var watched = ['componentGraph-1', 'componentGraph-2', 'meshDetails-1-1', 'meshDetails-2-1', 'yPlus-1-1', 'yPlus-2-1'];
window.addEventListener('load', function() {
  record(shown(watched));
  var table = document.getElementById('meshDetails-2-1').closest('table');
  Array.prototype.forEach.call(table.querySelectorAll('a'), function(a) {
    if (a.closest('table') === table) a.click(); });
  record(shown(watched));
  document.getElementById('componentGraph-2').click();
  record(shown(watched));
});
</script></body>"""
    with open(path, "w") as f:
        f.write(html.replace("</body>", probe))
    run = chromium(scratch, ["--enable-logging=stderr", "--v=0", "--dump-dom", "file://" + path])
    for line in run.stderr.splitlines():
        check("Uncaught" not in line, "console: " + line)
    dom = html5lib.parse(run.stdout, treebuilder="etree", namespaceHTMLElements=False)
    got = [text(p) for p in dom.iter("pre") if p.get("class") == "probe"]
    equal(got, ["componentGraph-1=none componentGraph-2=none meshDetails-1-1=none meshDetails-2-1=none "
                "yPlus-1-1=none yPlus-2-1=none",
                "componentGraph-1=none componentGraph-2=block meshDetails-1-1=none meshDetails-2-1=table-row "
                "yPlus-1-1=none yPlus-2-1=table-row",
                "componentGraph-1=none componentGraph-2=none meshDetails-1-1=none meshDetails-2-1=table-row "
                "yPlus-1-1=none yPlus-2-1=table-row"], "display after the clicks")


CASES = {"stats": case_stats, "summary": case_summary, "footer": case_footer, "angles": case_angles,
         "interaction": case_interaction, "quantity": case_quantity, "numbers": case_numbers, "views": case_views, "widths": case_widths, "units": case_units, "stages": case_stages, "forces": case_forces,
         "charts": case_charts, "screenshot": case_screenshot}

if __name__ == "__main__":
    source, scratch, name = sys.argv[1:4]
    CASES[name](source, scratch)
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)
