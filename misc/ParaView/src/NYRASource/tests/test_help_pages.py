"""The setup source's help as ParaView shows it: the pages of the plug-in's compiled help (the .qch the
plug-in embeds). The page of the source in the Sources menu lists every property of the panel, its
texts carry no markup as text, it has no placeholder rows and a choice's default reads as its words.
Arguments: the compiled help file, the proxy document. Runs with plain python3."""
import html.parser
import os
import sqlite3
import sys
import xml.etree.ElementTree as ET
import zlib

QCH, DOCUMENT = sys.argv[1], sys.argv[2]
PROPERTY_TAGS = ("StringVectorProperty", "IntVectorProperty", "DoubleVectorProperty", "ProxyProperty")

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def pages():
    """Every page of the compiled help by file name (stored zlib-compressed behind a 4-byte size)."""
    if not os.path.isfile(QCH):
        sys.exit("no compiled help at %s" % QCH)
    db = sqlite3.connect("file:%s?mode=ro" % QCH, uri=True)
    rows = db.execute("SELECT n.Name, d.Data FROM FileNameTable n JOIN FileDataTable d ON n.FileId = d.Id")
    return {name: zlib.decompress(bytes(data)[4:]).decode("utf-8") for name, data in rows if data}


class Table(html.parser.HTMLParser):
    """The rows of a page's property table as (label, description, default, restrictions) and all
    its text."""

    def __init__(self):
        super().__init__()
        self.rows, self.cells, self.cell, self.text = [], None, None, []

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.cells = []
        elif tag in ("th", "td") and self.cells is not None:
            self.cell = []

    def handle_endtag(self, tag):
        if tag in ("th", "td") and self.cell is not None:
            self.cells.append(" ".join("".join(self.cell).split()))
            self.cell = None
        elif tag == "tr" and self.cells is not None:
            if self.cells and self.cells[0] != "Property":
                self.rows.append(self.cells)
            self.cells = None

    def handle_data(self, data):
        self.text.append(data)
        if self.cell is not None:
            self.cell.append(data)


def table(page):
    parser = Table()
    parser.feed(page)
    return parser


all_pages = pages()
check("sources.NYRASource.html" in all_pages, "the help has a page for the NYRA Source")
root = ET.parse(DOCUMENT).getroot()
proxies = {(g.get("name"), p.get("name")): p for g in root for p in g}
base = proxies[("utilities", "NYRASourceBase")]

# The panel's properties with their labels and choices, the placeholders left out.
expected = []
for p in base:
    if p.tag not in PROPERTY_TAGS:
        continue
    hints = p.find("Hints")
    if hints is not None and hints.find("Placeholder") is not None:
        continue
    choices = {e.get("value"): e.get("text") for tag in ("EnumerationDomain", "ConditionalEnumerationDomain")
               for d in p.findall(tag) for e in d.findall("Entry")}
    expected.append((p.get("label") or p.get("name"), p.find("Documentation") is not None, choices,
                     p.get("default_values")))
check(len(expected) > 100, "the source has its properties (%d)" % len(expected))

for proxy in ("NYRASource", "NYRAReader"):
    name = "sources.%s.html" % proxy
    own = [p.get("label") or p.get("name") for p in proxies[("sources", proxy)] if p.tag in PROPERTY_TAGS]
    page = table(all_pages.get(name, ""))
    labels = [r[0] for r in page.rows]
    check(labels == [e[0] for e in expected] + own,
          "%s lists the panel's properties in order (%d rows, %d expected; first missing: %s)"
          % (name, len(labels), len(expected), next((e[0] for e in expected if e[0] not in labels), None)))
    rows = dict((r[0], r) for r in page.rows)
    for label, documented, choices, default in expected:
        row = rows.get(label)
        if row is None:
            continue
        if documented:
            check(len(row[1]) > 10, "%s: %s has its description" % (name, label))
        if choices and default in choices:
            check(row[2] == choices[default], "%s: %s's default reads %r, not %r" % (name, label, choices[default], row[2]))

# Transient and the inlet's condition type by their words; the inlet's choices listed.
source = dict((r[0], r) for r in table(all_pages.get("sources.NYRASource.html", "")).rows)
check(source.get("Transient", [None] * 3)[2] == "Steady state", "Transient's default is Steady state: %s" % source.get("Transient"))
inlet = dict((r[0], r) for r in table(all_pages.get("utilities.InletBoundaryCondition.html", "")).rows)
check(inlet.get("BC type", [None] * 3)[2] == "Total pressure", "BC type's default is Total pressure: %s" % inlet.get("BC type"))
check("Mass flow rate" in inlet.get("BC type", [""] * 4)[3], "BC type lists its choices: %s" % inlet.get("BC type"))
check("Setup keyword: n_inletBoundaryCondition-type" in inlet.get("BC type", [""] * 2)[1],
      "the keyword reads as a word: %s" % inlet.get("BC type"))

# No page shows markup or escapes as text, nor a placeholder row.
for name, text in sorted(all_pages.items()):
    if not name.endswith(".html"):
        continue
    page = table(text)
    shown = "".join(page.text)
    for mark in ("<b>", "</b>", "&lt;", "&gt;", "&amp;"):
        check(mark not in shown, "%s shows %r as text" % (name, mark))
    for row in page.rows:
        check(not row[0].startswith("Empty Property"), "%s has the placeholder row %s" % (name, row[0]))
patch = dict((r[0], r) for r in table(all_pages.get("utilities.PatchData.html", "")).rows)
check(any("n_<type>" in r[1] for r in patch.values()), "a keyword's <type> reads as text")

for f in failures:
    print("FAIL:", f)
print("%d pages, %d failures" % (len(all_pages), len(failures)))
sys.exit(1 if failures else 0)
