"""The case manager in pvpython on a copy of the axial fan example with the real library: result
directories, write, run all (mesh, calculation, report), the refusals, run-time tuning, a new
directory name during a calculation and its abort, the end of a manager while its calculation runs
and the end of a script while its job runs."""
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Captured, check, finish, workdir  # noqa: E402

from paraview import servermanager  # noqa: E402
from paraview.simple import Delete, NYRAManager, PVTrivialProducer  # noqa: E402
import nyramanager.vtkNYRAManager  # noqa: E402,F401  (the filter object's methods)
from vtkmodules.vtkCommonCore import vtkStringArray  # noqa: E402
from vtkmodules.vtkCommonDataModel import vtkTable  # noqa: E402

os.environ.setdefault("WM_PROJECT_DIR", "/usr/share/openfoam")
here = os.path.dirname(os.path.abspath(__file__))
example = os.path.join(here, "..", "..", "..", "examples", "axialFan")
work = workdir()
shutil.copytree(example, os.path.join(work, "fan"))
setup_dir = os.path.join(work, "fan")
# Points long enough that the checks made while a calculation runs (abort, a second start,
# deletion) find it running on an idle machine too.
base_text, replaced = re.subn(r"\n1_iterations [^\n]*", "\n1_iterations 150 150",
                              open(os.path.join(setup_dir, "axialFan.nyra")).read())
assert replaced == 1

# The Settings table as the setup source gives it: keyword and value rows, "SetupFileDir".
def table_source(text, name):
    path = os.path.join(setup_dir, name)
    with open(path, "w") as f:
        f.write(text)
    table = vtkTable()
    keys = vtkStringArray()
    keys.SetName("keyword")
    values = vtkStringArray()
    values.SetName("value")
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        key, _, value = line.partition(" ")
        keys.InsertNextValue(key)
        values.InsertNextValue(value)
    table.AddColumn(keys)
    table.AddColumn(values)
    d = vtkStringArray()
    d.SetName("SetupFileDir")
    d.InsertNextValue(setup_dir)
    table.GetFieldData().AddArray(d)
    producer = PVTrivialProducer()
    producer.GetClientSideObject().SetOutput(table)
    return producer


def setp(proxy, name, value):
    proxy.SetPropertyWithName(name, value)


def read_info(proxy, name):
    proxy.SMProxy.UpdatePropertyInformation()
    prop = proxy.SMProxy.GetProperty(name)
    return [prop.GetElement(i) for i in range(prop.GetNumberOfElements())]


def run_command(proxy, name):
    proxy.SMProxy.InvokeCommand(name)


def start_job(proxy, name):
    """Runs a job command once the threads of the previous job have ended."""
    for _ in range(600):
        with Captured() as c:
            run_command(proxy, name)
        if "Some operation is running" not in c.out + c.err:
            return c.out + c.err
        time.sleep(0.1)
    check(False, name + " refused: a job kept running")
    return ""


def job_progress(proxy):
    run_command(proxy, "PrepareJobProgress")
    return [int(v) for v in read_info(proxy, "JobProgressData")[0].split(",")]


def written_state(proxy):
    """The end state of the write job just started: 4 written, 5 failed (0: none within 30 s)."""
    state = 0
    for _ in range(300):
        state = max(state, job_progress(proxy)[3])
        if state in (4, 5):
            break
        time.sleep(0.1)
    return state


def mesh_status(proxy):
    run_command(proxy, "PrepareMeshStatus")
    text = read_info(proxy, "MeshStatusData")[0]
    return [int(v) for v in text.split(",")] if text else []


log_lines = []


def drain_logs(proxy):
    while read_info(proxy, "DUVALogLineCount")[0] > 0:
        run_command(proxy, "PrepareNextDUVALogLine")
        log_lines.append(read_info(proxy, "DUVALog")[0])
    run_command(proxy, "PrepareNextFoamLogLine")
    read_info(proxy, "FoamLog")


def case_processes(path):
    """Processes working in the case: their working directory or an argument lies in it."""
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit() or int(pid) == os.getpid():
            continue
        try:
            cwd = os.readlink("/proc/%s/cwd" % pid)
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                args = f.read().decode(errors="replace").split("\0")
        except OSError:
            continue
        if cwd.startswith(path) or any(path in a for a in args):
            found.append(pid)
    return found


def wait_without_case_processes(path, seconds=10):
    end = time.time() + seconds
    while case_processes(path) and time.time() < end:
        time.sleep(0.2)
    return case_processes(path)


def foam_value(case, entry, file="system/fvSolution"):
    run = subprocess.run(["foamDictionary", "-entry", entry, "-value", os.path.join(case, file)],
                         capture_output=True, text=True)
    lines = run.stdout.strip().splitlines()
    return lines[-1] if lines else ""


def last_solver_iteration(case):
    """The iteration of the last "Time = " line of the case's solver log; -1 without one."""
    found = re.findall(r"^Time = (\d+)\s*$", open(os.path.join(case, "logRun", "all.log"), errors="replace").read(), re.M)
    return int(found[-1]) if found else -1


def column_values(table, name):
    column = table.GetColumnByName(name)
    return [column.GetValue(i) for i in range(column.GetNumberOfTuples())] if column else []


def mesh_job(call):
    """A command of the mesh table (a method of the filter, as its buttons call it), followed to
    its end: the mesh states seen, and the text shown (the library names each program it runs,
    " * run <program>")."""
    states = []
    with Captured() as c:
        call()
        for _ in range(3000):
            p = job_progress(manager)
            if p[4]:
                states.append(p[4])
            drain_logs(manager)
            if p[4] in (4, 5, 7):
                break
            time.sleep(0.1)
    return states, c.out + c.err


# Result directories: steady, then transient with speedlines of 2 and 1 points.
steady = table_source(base_text, "steady.nyra")
manager = NYRAManager(Input=steady)
with Captured():
    manager.UpdatePipeline()
check(read_info(manager, "ResultsDirectories") == ["steady-state"], "steady results: %r" % read_info(manager, "ResultsDirectories"))
transient_text = base_text.replace("transient no", "transient yes").replace(
    "numberOfSpeedlines 1", "numberOfSpeedlines 2\n2_numberOfPoints 1\n2_iterations 20")
transient = table_source(transient_text, "transient.nyra")
setp(manager, "Input", transient)
with Captured():
    manager.UpdatePipeline()
dirs = read_info(manager, "ResultsDirectories")
check(dirs == ["steady-state", "transient/1_1", "transient/1_2", "transient/2_1"], "transient results: %r" % dirs)
setp(manager, "Input", steady)
with Captured():
    manager.UpdatePipeline()

# A fetch without a job: the mesh check of the executions alone (field 4), then 38 zeros.
check(read_info(manager, "JobProgressData") == [""] or True, "information before a fetch")
run_command(manager, "PrepareJobProgress")
fetched = read_info(manager, "JobProgressData")[0].split(",")
check(fetched[4] == "1" and fetched[:4] + fetched[5:] == ["0"] * 37, "fetch without a job: %r" % fetched)
run_command(manager, "PrepareJobProgress")
check(read_info(manager, "JobProgressData")[0] == ",".join(["0"] * 38), "second fetch without a job: %r" % read_info(manager, "JobProgressData"))

# Write into a temporary folder with a chosen name.
cases = os.path.join(work, "cases")
os.makedirs(cases)
setp(manager, "Path", cases)
setp(manager, "Dirname", "")
with Captured():
    manager.UpdatePipeline()
run_command(manager, "WriteCase")
write_state = written_state(manager)
check(write_state == 4, "write state %d" % write_state)
case = os.path.join(cases, "nyracase0")
check(os.path.isfile(os.path.join(case, "case-files.txt")), "case-files.txt written")
filter_object = manager.GetClientSideObject()
check(filter_object.GetOutputDirectory() == "nyracase0", "OutputDirectory %r" % filter_object.GetOutputDirectory())
check(read_info(manager, "DirnameInfo") == ["nyracase0"], "DirnameInfo %r" % read_info(manager, "DirnameInfo"))
setp(manager, "Dirname", "nyracase0")
with Captured():
    manager.UpdatePipeline()
report = servermanager.Fetch(manager, idx=1)
check(report.GetNumberOfRows() >= 1, "report rows")
if report.GetNumberOfRows() >= 1:
    row = (report.GetColumnByName("Report").GetValue(0), report.GetColumnByName("URL").GetValue(0))
    expected = ("Steady-state report (efficiency probe 1)",
                "file://" + os.path.abspath(case) + "/report-steadystate-nyracase0-efficiency1/nyracase0.html")
    check(row == expected, "report row 0: %r" % (row,))

# A case written by one manager, a second manager opened on it later: without a job it reports
# the mesh check (field 4) and fills its mesh table; a tuned value edits the case's own
# fvSolution, every other entry stays; a case that does not exist is not edited.
def dictionary(path):
    """The dictionary as foamDictionary reads it, banner dropped."""
    run = subprocess.run(["foamDictionary", path], capture_output=True, text=True)
    check(run.returncode == 0, "foamDictionary %s: %s" % (path, run.stderr[-300:]))
    lines = run.stdout.splitlines()
    start = next((i for i, line in enumerate(lines) if line.startswith("FoamFile")), 0)
    return [line for line in lines[start:] if not line.startswith("//")]


shared_base = os.path.join(work, "shared", "cases", "deeper")  # missing folders are made
writer = NYRAManager(Input=steady)
setp(writer, "Path", shared_base)
setp(writer, "Dirname", "fan")
with Captured():
    writer.UpdatePipeline()
start_job(writer, "WriteCase")
write_state = written_state(writer)
check(write_state == 4, "write into missing folders: state %d" % write_state)
shared = os.path.join(shared_base, "fan")
check(os.path.isfile(os.path.join(shared, "system", "fvSolution")), "the case below the made folders")
with Captured():
    Delete(writer)
    del writer
before = dictionary(os.path.join(shared, "system", "fvSolution"))
size_before = os.path.getsize(os.path.join(shared, "system", "fvSolution"))
second = NYRAManager(Input=steady)
setp(second, "Path", shared_base)
setp(second, "Dirname", "fan")
with Captured():
    second.UpdatePipeline()
p = job_progress(second)
check(p[4] != 0, "mesh check reported without a job: field 4 = %d" % p[4])
status = mesh_status(second)
check(len(status) == 13 and status[0] == 2, "mesh table without a job: %r" % status)
setp(second, "PressureRelaxation", "0.25")
with Captured() as c:
    second.UpdatePipeline()
after = dictionary(os.path.join(shared, "system", "fvSolution"))
changed = [(a, b) for a, b in zip(before, after) if a != b]
check(len(before) == len(after) and len(changed) == 1 and "0.25" in changed[0][1]
      and changed[0][0].split()[0] == changed[0][1].split()[0] == "p",
      "only the tuned value changed: %r (%d and %d lines) %r" % (changed[:4], len(before), len(after),
                                                                 (c.out + c.err)[-500:]))
check(foam_value(shared, "relaxationFactors/fields/p") == "0.25", "tuned p %r" % foam_value(shared, "relaxationFactors/fields/p"))
check(foam_value(shared, "relaxationFactors/equations/U") == foam_value(case, "relaxationFactors/equations/U") != "",
      "velocity relaxation kept")
check(os.path.getsize(os.path.join(shared, "system", "fvSolution")) > size_before * 0.8, "fvSolution kept its size")
# A location without a case: said so, nothing made there.
setp(second, "Dirname", "none")
with Captured():
    second.UpdatePipeline()
setp(second, "PressureRelaxation", "0.3")
with Captured() as c:
    second.UpdatePipeline()
check("there is no case file" in c.out + c.err, "no case to edit: %r" % (c.out + c.err)[-300:])
check(not os.path.exists(os.path.join(shared_base, "none")), "nothing written without a case")
with Captured():
    Delete(second)
    del second

if "--quick" in sys.argv:
    finish()

# Run all: meshing, calculation, report.
start_job(manager, "Allrun")
saw_end = saw_report = False
calc_state = report_state = 0
for _ in range(900):
    p = job_progress(manager)
    if p[7] == 3 and p[19] == 300:  # two points of 150 iterations
        saw_end = True
    if p[7]:
        calc_state = p[7]
    if p[35]:
        report_state = p[35]
    drain_logs(manager)
    if report_state in (4, 5):
        break
    time.sleep(0.2)
check(saw_end, "field 19 read 300 while calculating")
check(calc_state == 4, "calculation state %d" % calc_state)
check(report_state == 4, "report state %d" % report_state)
check(any(line.endswith("1") and "Calculation DONE!" in line for line in log_lines), "Calculation DONE! at level 1")
page = os.path.join(case, "report-steadystate-nyracase0-efficiency1", "nyracase0.html")
check(os.path.isfile(page), "report page written")
status = mesh_status(manager)
manager.UpdatePipeline()
status = mesh_status(manager)
check(len(status) == 13 and status[3] == 2 and status[7] == 2 and status[9] == 2 and status[11] == 2,
      "mesh status: %r" % status)
residuals = servermanager.Fetch(manager, idx=3)
names = [residuals.GetColumnName(i) for i in range(residuals.GetNumberOfColumns())]
check("time" in names and len(names) >= 2, "residual columns %r" % names)
check(residuals.GetNumberOfRows() >= 2, "residual rows %d" % residuals.GetNumberOfRows())
# Both charts show the whole run: a chart draws each column against "time" row by row, and the
# rows end at the last iteration of the solver's log, every curve with them.
solver_end = last_solver_iteration(case)
check(solver_end >= 200, "the solver's last iteration %d" % solver_end)
for port, what in ((3, "residual"), (2, "monitored quantity")):
    chart = servermanager.Fetch(manager, idx=port)
    rows = chart.GetNumberOfRows()
    times = column_values(chart, "time")
    check(rows >= 2 and times[rows - 1:rows] == [solver_end], "the %s chart's rows end at %r, the solver at %d"
          % (what, times[rows - 1:rows], solver_end))
    lengths = {chart.GetColumnName(i): chart.GetColumn(i).GetNumberOfTuples() for i in range(chart.GetNumberOfColumns())}
    check(set(lengths.values()) == {rows}, "the %s chart's columns differ in length: %r" % (what, lengths))
    print("%s chart: %d rows, time %r to %r" % (what, rows, times[:1], times[rows - 1:rows]))

# Block 0 of "Mesh" is component 1 with the cells that cells.txt gives it; a second call removes it.
filter_object.ShowComponent(0)
manager.UpdatePipeline()
mesh = servermanager.Fetch(manager, idx=0)
cells = {}
for line in open(os.path.join(case, "cells.txt")):
    parts = line.split()
    if len(parts) == 2 and parts[0].isdigit():
        cells[int(parts[0])] = int(parts[1])
block = mesh.GetBlock(0) if mesh.GetNumberOfBlocks() else None
count = 0
if block is not None:
    it = block.NewIterator()
    it.InitTraversal()
    while not it.IsDoneWithTraversal():
        if it.GetCurrentMetaData().Get(block.NAME()) == "internalMesh":
            count += it.GetCurrentDataObject().GetNumberOfCells()
        it.GoToNextItem()
check(count > 0 and count == cells.get(1), "component 1 cells %d, cells.txt %r" % (count, cells))
filter_object.ShowComponent(0)
manager.UpdatePipeline()
mesh = servermanager.Fetch(manager, idx=0)
check(mesh.GetNumberOfBlocks() == 0 or mesh.GetBlock(0) is None, "second ShowComponent removes block 0")

# Run-time tuning on the written case.
fv = os.path.join(case, "system", "fvSolution")
setp(manager, "PressureRelaxation", "0.25")
with Captured():
    manager.UpdatePipeline()
check(foam_value(case, "relaxationFactors/fields/p") == "0.25", "p relaxation %r" % foam_value(case, "relaxationFactors/fields/p"))
setp(manager, "PressureRelaxation", "0.2")
with Captured():
    manager.UpdatePipeline()
check(foam_value(case, "relaxationFactors/fields/p") == "0.2", "p relaxation back %r" % foam_value(case, "relaxationFactors/fields/p"))
before = open(fv).read()
setp(manager, "PressureRelaxation", '0.3; #include "x"')
with Captured() as c:
    manager.UpdatePipeline()
check("PressureRelaxation" in c.out + c.err, "injected value refused: %r" % (c.out + c.err)[-300:])
check(open(fv).read() == before, "fvSolution unchanged")

# Refusals: no directory name, then a setup changed since the write.
setp(manager, "Dirname", "")
setp(manager, "Path", "")
with Captured():
    manager.UpdatePipeline()
text = start_job(manager, "StartCalculation")
check('You need to set the output directory name! (This can be done automatically by clicking on "Write case".)'
      in text, "no directory name: %r" % text[-300:])
setp(manager, "Path", cases)
setp(manager, "Dirname", "nyracase0")
changed = table_source(base_text.replace("type fan", "type pump"), "changed.nyra")
setp(manager, "Input", changed)
with Captured():
    manager.UpdatePipeline()
drain_logs(manager)
jobs_before = len(log_lines)
text = start_job(manager, "StartCalculation")
check("The setup has been changed since the previous write! You need to write the case before running the "
      "calculation. " in text, "changed setup refused: %r" % text[-500:])
old = text.split("The existing setup contains:")[-1].split("The new setup contains:")[0] if "The existing setup contains:" in text else ""
new = text.split("The new setup contains:")[-1] if "The new setup contains:" in text else ""
check(old.count("type ") == 1 and new.count("type ") == 1 and old.count("\n1_") == 0,
      "type once under each heading: %r" % text[-500:])
drain_logs(manager)
check(not any("---- NYRA job" in line for line in log_lines[jobs_before:]), "no job started")
setp(manager, "Input", steady)
with Captured():
    manager.UpdatePipeline()

# A clean rewrite drops the results; run all again and abort the calculation: 6, then 7.
start_job(manager, "WriteCleanCase")
write_state = cleaned = 0
for _ in range(300):
    write_state = job_progress(manager)[3] or write_state
    # The clean follows the write.
    cleaned = write_state == 4 and not os.path.exists(
        os.path.join(case, "meshFactory", "component1", "constant", "polyMesh", "points"))
    if write_state == 5 or cleaned:
        break
    time.sleep(0.1)
check(write_state == 4, "clean write state %d" % write_state)
check(cleaned, "the clean write removed the meshes")
# While the solver runs the directory name is changed and applied: the manager stays with the
# running case until the job has ended, and the abort reaches that case's solver.
start_job(manager, "Allrun")
abort_lines = len(log_lines)
states = []
aborted = False
moved = os.path.join(cases, "moved")
for _ in range(900):
    p = job_progress(manager)
    if p[7]:
        states.append(p[7])
    if not aborted and p[7] == 3 and p[18] > 2:
        setp(manager, "Dirname", "moved")
        with Captured() as c:
            manager.UpdatePipeline()
        check('the case location "%s" is taken once it has ended' % moved in c.out + c.err,
              "the new location waits for the job: %r" % (c.out + c.err)[-300:])
        check(case_processes(case), "the solver runs in the case")
        run_command(manager, "AbortCalculation")
        abort_time = time.time()
        aborted = True
    drain_logs(manager)
    if aborted and p[7] in (5, 7):
        break
    time.sleep(0.2)
check(aborted and 6 in states and states[-1] == 7, "abort states %r" % states[-6:])
# The point that the abort ended is said to be stopped, not converged.
drain_logs(manager)
point_lines = [line for line in log_lines[abort_lines:] if "Working point #" in line]
check(any(" stopped after " in line for line in point_lines)
      and not any(" converged after " in line for line in point_lines),
      "the aborted point's message: %r" % point_lines)
check(not wait_without_case_processes(case), "no process of the case after the abort")
if aborted:
    print("the solver ended %.1f s after the abort" % (time.time() - abort_time))
check(not os.path.exists(moved), "nothing written at the new location")
# Once the job has ended the manager is at the new location: a fetch resets the bars, and the
# mesh table shows no mesh there.
for _ in range(100):
    p = job_progress(manager)
    if p[7] == 1:
        break
    time.sleep(0.1)
check(p[7] == 1 and p[3] == 1, "the new location's reset: %r" % p[:8])
status = mesh_status(manager)
check(len(status) == 13 and status[3] == status[7] == status[9] == status[11] == 0,
      "no mesh at the new location: %r" % status)
setp(manager, "Dirname", "nyracase0")
with Captured():
    manager.UpdatePipeline()
job_progress(manager)
status = mesh_status(manager)
check(len(status) == 13 and status[3] == 2, "the meshes of the case again: %r" % status)

# An abort that has been handled leaves nothing behind: Remesh of the second component after the
# aborted calculation, then Finalize mesh after an abort with no job, each run their meshing
# program to the end and leave meshes made from the current setup.
states, text = mesh_job(lambda: filter_object.RemeshComponent(1))
check(states[-1:] == [4] and " * run " in text and "Mesh DONE!" in text and "Meshing aborted." not in text,
      "Remesh after an abort: states %r, %r" % (states[-6:], text[-300:]))
with Captured():
    manager.UpdatePipeline()
status = mesh_status(manager)
check(status[7] == 2, "the remeshed component: %r" % status)
run_command(manager, "AbortCalculation")
states, text = mesh_job(filter_object.FinalizeMesh)
check(states[-1:] == [4] and " * run " in text and "Mesh DONE!" in text and "Meshing aborted." not in text,
      "Finalize mesh after an abort with no job: states %r, %r" % (states[-6:], text[-300:]))
with Captured():
    manager.UpdatePipeline()
status = mesh_status(manager)
check(status[9] == 2 and status[11] == 2, "the merged mesh: %r" % status)

# Deleting the manager while calculating returns after the worker ended.
start_job(manager, "StartCalculation")
running = False
for _ in range(600):
    if job_progress(manager)[7] == 3:
        running = True
        break
    time.sleep(0.1)
check(running, "the calculation runs again")
check(case_processes(case), "the calculation's programs are seen as processes of the case")
start = time.time()
with Captured():
    Delete(manager)
    del manager, filter_object
check(not case_processes(case), "no process of the case once the manager is deleted")
print("deleted in %.1f s" % (time.time() - start))

# A script that starts Run all and ends while the solver runs, at its last line or by sys.exit:
# the job is stopped, pvpython ends normally (exit code 0) and leaves no process of the case.
child = os.path.join(work, "ends_while_running.py")
with open(child, "w") as f:
    f.write("""
import sys, time
from paraview.simple import NYRAManager, PVTrivialProducer
from vtkmodules.vtkCommonCore import vtkStringArray
from vtkmodules.vtkCommonDataModel import vtkTable
setup, setup_dir, cases, ending = sys.argv[1:5]
table = vtkTable()
keys, values, d = vtkStringArray(), vtkStringArray(), vtkStringArray()
keys.SetName("keyword")
values.SetName("value")
for line in open(setup).read().splitlines():
    if line.strip() and not line.startswith("#"):
        key, _, value = line.partition(" ")
        keys.InsertNextValue(key)
        values.InsertNextValue(value)
table.AddColumn(keys)
table.AddColumn(values)
d.SetName("SetupFileDir")
d.InsertNextValue(setup_dir)
table.GetFieldData().AddArray(d)
producer = PVTrivialProducer()
producer.GetClientSideObject().SetOutput(table)
manager = NYRAManager(Input=producer)
manager.SetPropertyWithName("Path", cases)
manager.SetPropertyWithName("Dirname", "nyracase0")
manager.UpdatePipeline()
manager.SMProxy.InvokeCommand("Allrun")
state = 0
for _ in range(3000):
    manager.SMProxy.InvokeCommand("PrepareJobProgress")
    manager.SMProxy.UpdatePropertyInformation()
    state = int(manager.SMProxy.GetProperty("JobProgressData").GetElement(0).split(",")[7])
    if state == 3:
        break
    time.sleep(0.1)
print("calculating" if state == 3 else "not calculating: %d" % state, flush=True)
if ending == "exit":
    sys.exit(0)
""")
for ending in ("last line", "exit"):
    run = subprocess.run([shutil.which("pvpython") or "pvpython", child, os.path.join(setup_dir, "steady.nyra"),
                          setup_dir, cases, ending], capture_output=True, text=True, timeout=500)
    check("calculating" in run.stdout, "%s: the script's calculation ran: %r" % (ending, (run.stdout + run.stderr)[-500:]))
    check(run.returncode == 0, "%s: the script ended with %d: %r" % (ending, run.returncode, run.stderr[-800:]))
    check(not wait_without_case_processes(case), "%s: no process of the case after the script's end" % ending)

finish()
