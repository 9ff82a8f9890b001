"""The comparison source in pvpython: a missing output folder, two reports merged into
merged-report.html with the progress pair and the library's messages fetched as the client does,
an unchanged update starting nothing, a refused request and a failed merge (argument 1: the folder
of the golden report data files)."""
import fcntl
import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests"))
from harness import Captured, check, finish, workdir  # noqa: E402

from paraview import servermanager  # noqa: E402
from paraview.simple import Delete, NYRACompare  # noqa: E402

golden = sys.argv[1]
work = workdir()


def make_report(folder, case):
    """A finished report of one case: its data file, efficiency tables and two pictures."""
    text = open(os.path.join(golden, "fan-report-data.xml")).read()
    text = text.replace("<caseName>fan</caseName>", "<caseName>%s</caseName>" % case)
    os.makedirs(os.path.join(folder, "data"), exist_ok=True)
    open(os.path.join(folder, "data", "report-data.xml"), "w").write(text)
    for s in (1, 2):
        d = os.path.join(folder, "data", "efficiency", str(s))
        os.makedirs(d, exist_ok=True)
        rows = "\n".join(", ".join(str(r * c * s) for c in range(1, 61)) for r in range(1, 4)) + "\n"
        open(os.path.join(d, "efficiency-final.csv"), "w").write(rows)
    os.makedirs(os.path.join(folder, "images"), exist_ok=True)
    for name in ("screenshot.png", "efficiency-1.png"):
        open(os.path.join(folder, "images", name), "w").write("png")
    page = os.path.join(folder, case + ".html")
    open(page, "w").write("<html><body>%s</body></html>" % case)
    return page


def progress(source):
    source.UpdatePropertyInformation()
    return tuple(source.GetProperty("MergeProgressData"))


def log_lines(source):
    """The queued lines as the file-list widget fetches them: (level, text)."""
    out = []
    source.UpdatePropertyInformation()
    count = source.GetProperty("DUVALogLineCount").GetData()
    for _ in range(count):
        source.SMProxy.InvokeCommand("PrepareNextDUVALogLine")
        source.UpdatePropertyInformation()
        line = source.GetProperty("DUVALog").GetData()
        if line:
            out.append((int(line[-1]), line[:-1]))
    return out


def wait_for_end(source, seconds=120):
    """Polls until the pair says the merge ended; returns every pair seen and the log lines."""
    seen, lines = [], []
    deadline = time.time() + seconds
    while time.time() < deadline:
        pair = progress(source)
        if not seen or seen[-1] != pair:
            seen.append(pair)
        lines += log_lines(source)
        if pair[1] == 0 and pair[0] in (1, -1):
            time.sleep(0.3)
            lines += log_lines(source)
            return seen, lines
        time.sleep(0.1)
    return seen, lines


def table_rows(source):
    source.UpdatePipeline()
    table = servermanager.Fetch(source, idx=0)
    names = [table.GetColumnName(i) for i in range(table.GetNumberOfColumns())]
    rows = [tuple(table.GetColumn(c).GetValue(r) for c in range(table.GetNumberOfColumns()))
            for r in range(table.GetNumberOfRows())]
    return names, rows


# No output folder: the error, no columns, no merge.
c = NYRACompare()
with Captured() as cap:
    names, rows = table_rows(c)
check("No output path given." in cap.err + cap.out, "no output folder is refused: %r" % (cap.err + cap.out))
check(names == [] and rows == [], "no table without an output folder: %r" % names)
check(progress(c) == (0, 0), "no merge without an output folder")
check(log_lines(c) == [], "nothing queued without an output folder")

# Two reports.
one = make_report(os.path.join(work, "cases", "fan", "report-steadystate-fan-efficiency1"), "fan")
two = make_report(os.path.join(work, "cases", "duct", "report-steadystate-duct-efficiency1"), "duct")
out = os.path.join(work, "compared")
c.SetPropertyWithName("InputPaths", one + ";" + two)
c.SetPropertyWithName("OutputPath", out + "/")
names, rows = table_rows(c)
url = "file://" + out + "/merged-report.html"
check(names == ["Report", "URL"], "columns Report, URL: %r" % names)
check(rows == [("Merged report", url)], "the merged report's row: %r" % rows)
seen, lines = wait_for_end(c)
check(seen[-1] == (1, 0), "the merge ends with (1, 0): %r" % seen)
check(all(b in (0, 7) for _, b in seen), "running pairs count 7 items: %r" % seen)
check(os.path.isfile(os.path.join(out, "merged-report.html")), "merged-report.html written")
check(os.path.isfile(os.path.join(out, "report2", "images", "efficiency-1.png")), "the second report's pictures copied")
texts = [t for _, t in lines]
check(len(lines) > 9 and all(level == 1 for level, _ in lines[:8]), "the banner at level 1: %r" % lines[:9])
check(lines[7] == (1, ""), "an empty line after the seven banner lines: %r" % lines[7:8])
check((1, "DONE!") in lines, "the library's DONE! reaches the log: %r" % texts)
check(url.startswith("file:///") and not url.startswith("file:////"), "three slashes before an absolute path")

# The report table in the HTML report view: a representation of its own, and none for data that is no table.
from paraview.simple import CreateView, Show, Sphere  # noqa: E402
view = CreateView("HTMLView")
check(view.SMProxy.IsA("vtkSMHTMLViewProxy"), "the view proxy is a vtkSMHTMLViewProxy: %s" % view.SMProxy.GetClassName())
shown = Show(c, view)
check(shown is not None and shown.SMProxy.GetXMLName() == "HTMLRepresentation",
      "the table is shown by an HTMLRepresentation: %r" % (shown and shown.SMProxy.GetXMLName()))
check(view.SMProxy.CreateDefaultRepresentation(Sphere().SMProxy, 0) is None, "a sphere has no representation in the view")
view.StillRender()
rendered = shown.SMProxy.GetClientSideObject().GetRenderedDataObject(0)
check(rendered is not None and rendered.IsA("vtkTable") and rendered.GetValue(0, 1).ToString() == url,
      "the representation hands the table to the view")

# The same parameters again: no new merge, only the table.
names, rows = table_rows(c)
time.sleep(0.5)
check(rows == [("Merged report", url)], "the row again")
check(log_lines(c) == [] and progress(c) == (1, 0), "an unchanged update starts no merge")

# A relative output folder is made absolute for the merge and the URL.
os.makedirs(os.path.join(work, "here"))
os.chdir(os.path.join(work, "here"))
c.SetPropertyWithName("OutputPath", "relative")
_, rows = table_rows(c)
check(rows == [("Merged report", "file://" + os.path.join(work, "here", "relative", "merged-report.html"))],
      "relative output folder: %r" % rows)
seen, lines = wait_for_end(c)
check(seen[-1] == (1, 0) and os.path.isfile(os.path.join(work, "here", "relative", "merged-report.html")),
      "the merge into the relative folder: %r" % seen)
os.chdir(work)

# A refused request (the folder is in use): the refusal's messages reach the log, and (-1, 0).
busy = os.path.join(work, "busy")
os.makedirs(busy)
holder = open(os.path.join(busy, "duva.lock"), "w")
fcntl.flock(holder, fcntl.LOCK_EX | fcntl.LOCK_NB)
c.SetPropertyWithName("OutputPath", busy)
table_rows(c)
seen, lines = wait_for_end(c, 30)
check(seen[-1] == (-1, 0), "a refused request ends with (-1, 0): %r" % seen)
check(any(level == 3 and "in use" in text for level, text in lines), "the refusal is logged: %r" % lines)
check(not os.path.exists(os.path.join(busy, "merged-report.html")), "nothing merged into a folder in use")
holder.close()

# Refused merges: a report path the library refuses, a page that is not there, no page at all. Each
# error reaches the log at level 3, the merge ends with (-1, 0) and no output folder is made.
refused = [
    ("failed", one + ";bad\x01name.html", "Invalid report path"),
    ("missing", one + ";" + os.path.join(work, "nowhere", "gone.html"), "The report page \""),
    ("empty", "", "No report page to merge"),
]
for name, reports, error in refused:
    c.SetPropertyWithName("OutputPath", os.path.join(work, name))
    c.SetPropertyWithName("InputPaths", reports)
    table_rows(c)
    seen, lines = wait_for_end(c, 60)
    check(seen[-1] == (-1, 0), "%s: a failed merge ends with (-1, 0): %r" % (name, seen))
    check(any(level == 3 and text.startswith(error) for level, text in lines),
          "%s: the merge's error reaches the log with level 3: %r" % (name, lines))
    check(not os.path.exists(os.path.join(work, name)), "%s: a refused merge makes no folder" % name)

# An output folder that cannot be made.
blocker = os.path.join(work, "file")
open(blocker, "w").write("x")
c.SetPropertyWithName("OutputPath", os.path.join(blocker, "out"))
c.SetPropertyWithName("InputPaths", one)
table_rows(c)
seen, lines = wait_for_end(c, 30)
check(seen[-1] == (-1, 0), "an output folder under a file ends with (-1, 0): %r" % seen)
check(any(level == 3 and "output folder" in text for level, text in lines), "named in the log: %r" % lines)

# Deleting a source while its merge runs waits for the merge.
d = NYRACompare()
d.SetPropertyWithName("InputPaths", one + ";" + two)
d.SetPropertyWithName("OutputPath", os.path.join(work, "deleted"))
d.UpdatePipeline()
Delete(d)
del d
check(os.path.isfile(os.path.join(work, "deleted", "merged-report.html")), "a deleted source's merge completes")
Delete(c)
finish()
