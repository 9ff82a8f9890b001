/*
 * Builds a complete calculation in a scratch directory, lets a test run and steer it, and gives
 * access to what it left behind. The CalcCase constructor fills the session in memory, lays out
 * directories on disk and links the fake programs into bin. A test then places control files
 * there, calls run() to block or start() to send commands meanwhile, and reads the outcome through
 * trace(), logs(), subdirs() and the message queue. The bin directory connects both sides, since
 * links, control files and trace.log share it.
 */
#pragma once
// A calculation case for the calculation-run tests: the fan fixture setup (with keywords changed)
// read into the session's case setup, the case files the run edits, the speedlines' initial time
// directories, and the fake OpenFOAM programs of fixtures/runscalc first on the children's PATH.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SessionMessages.hpp"
#include "TestSupport.hpp"
#include "dictionary/CaseFiles.hpp"
#include "input/Inputfile.hpp"
#include "runs/CalculationRun.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/DuvaneJob.hpp"
#include "runtime/FoamLookup.hpp"
#include "runtime/NyraRoutines.hpp"
#include "setup/NYRAInputfile.hpp"
#include "util/Text.hpp"

namespace calctest {

using Changes = std::vector<std::pair<std::string, std::string>>;

inline std::string fixtureDir() { return std::string(DUVANE_SOURCE_DIR) + "/duvane/runs/tests/fixtures/runscalc/"; }

// Edits a list of keyword and value pairs, so the fixture's order is kept and new keywords go to
// the end. A line splits at its first blank: "1_iterations 30 30" becomes keyword "1_iterations"
// with value "30 30". A change replaces the first entry with its keyword. An empty value, from a
// change or from a line without a blank, drops the keyword from the result.
inline std::string setupText(const Changes& changes)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::ifstream in(fixtureDir() + "calc.nyra");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t blank = line.find(' ');
        lines.emplace_back(line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1));
    }
    for (const auto& change : changes) {
        auto found = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == change.first; });
        if (found != lines.end())
            found->second = change.second;
        else
            lines.push_back(change);
    }
    std::string text;
    for (const auto& entry : lines)
        if (!entry.second.empty()) text += entry.first + " " + entry.second + "\n";
    return text;
}

const char* const fakePrograms[] = {"incSteadySolver",  "incTransientSolver",  "decomposePar",   "reconstructPar",
                                    "renumberMesh",     "mapFields",           "changeDictionary", "densityRescale",
                                    "faceLoadExport",   "heatSteadySolver",    "heatTransientSolver"};

struct CalcCase
{
    explicit CalcCase(const Changes& changes = {}) : scratch("duvane-calc")
    {
        dir = scratch.path() + "/case/";
        bin = scratch.path() + "/bin";
        DUVA::Inputfile reader(&session);
        reader.readTokensFromString(setupText(changes));
        // The entry in session.files owns the setup; session.setup and setup are plain pointers to
        // the same object and are valid only as long as that entry.
        auto* nyra = new NYRAInputfile(reader, fixtureDir());
        session.files["setup-nyra.nyra"].reset(nyra);
        session.setup = nyra;
        setup = nyra;
        job = session.createJob(jobIndex);
        // Discards whatever reading the setup and creating the job queued, so later texts() calls
        // show the run's messages alone.
        drain();

        // These dictionaries are only registered in session.files; nothing here writes them to
        // disk. The write interval has to divide every point length: points of 100 and 150
        // iterations share 50, which puts a write on both ends, 100 and 250.
        auto* control = addFile(new DUVA::FileWithHeader("system/controlDict", "dictionary"));
        set(control, "application", "incSteadySolver");
        set(control, "startFrom", "startTime");
        set(control, "startTime", "0");
        set(control, "stopAt", "endTime");
        set(control, "endTime", "0");
        set(control, "deltaT", "1");
        set(control, "writeInterval", std::to_string(setup->iterationGcd));
        addFile(new DUVA::FileWithHeader("system/fvSolution", "dictionary"));
        auto* mrf = addFile(new DUVA::FileWithHeader("constant/MRFProperties", "dictionary"));
        set(mrf, "MRF2/omega", "100");
        for (size_t j = 0; j < setup->efficiencyProbes.size(); ++j) {
            auto* fun = addFile(new DUVA::File(format("system/efficiency-%d.fun", int(j))));
            set(fun, format("efficiency-%d/omega", int(j)), "100");
        }
        std::filesystem::create_directories(dir + "constant/polyMesh");
        for (int start : setup->speedlineStartIterations) initialFields(dir + std::to_string(start));
        if (setup->transientMode != 0)
            for (size_t s = 0; s < setup->iterations.size(); ++s)
                for (size_t p = 0; p < setup->iterations[s].size(); ++p) {
                    // Names count from 1 while the loops count from 0: s = 0 and p = 1 give
                    // transient/1_2.
                    const std::string point = format("transient/%d_%d", int(s + 1), int(p + 1));
                    auto* own = addFile(new DUVA::File(point + "/system/controlDict"));
                    set(own, "application", "incTransientSolver");
                    set(own, "startFrom", "startTime");
                    set(own, "stopAt", "endTime");
                    set(own, "endTime", tostring(setup->transientTimes[s][p].valueSI()));
                    set(own, "deltaT", "0.01");
                    std::filesystem::create_directories(dir + point + "/constant/polyMesh");
                    std::filesystem::create_directories(dir + point + "/0");
                    // A file that is no field lets a test tell whether the run clears an existing
                    // 0 directory or only adds to it.
                    testsupport::write_file(dir + point + "/0/stale", "not a field of the point\n");
                }

        env = foam_environment("/usr/share/openfoam", "/usr/bin", "/usr/lib");
        std::filesystem::create_directories(bin);
        for (const char* name : fakePrograms) fake(name);
        // The first match on PATH wins, so the links hide installed programs of the same name,
        // while programs without a link still come from the rest. This must follow
        // foam_environment(), whose result replaces the whole map.
        env["PATH"] = bin + ":" + env["PATH"];
        // Three wakes of 20 ms make a cycle of about 60 ms.
        options.pacing.wake = std::chrono::milliseconds(20);
        options.pacing.wakesPerCycle = 3;
    }
    // A copy's setup and job would still point into the first object's session.
    CalcCase(const CalcCase&) = delete;
    CalcCase& operator=(const CalcCase&) = delete;

    void fake(const std::string& name) const
    {
        // create_symlink throws if the link exists, so a name can be linked once per case, and bin
        // must be there first.
        std::filesystem::create_symlink(fixtureDir() + "fakefoam.py", bin + "/" + name);
    }

    template <class F>
    F* addFile(F* file)
    {
        // The map takes ownership under the file's own name. Adding another file of that name
        // deletes the earlier one and leaves pointers to it dangling.
        session.files[file->name].reset(file);
        return file;
    }
    static void set(DUVA::RawFile* file, const std::string& path, const std::string& value)
    {
        file->getItem(path, 0)->value = value;
    }
    // The text of a field file as OpenFOAM writes it: header, content, closing divider.
    static std::string fieldText(const std::string& name, const std::string& content = "initial")
    {
        // The divider is 3 + 73 + 3 = 79 characters long. The default content is a mere word, so a
        // real OpenFOAM tool needs valid fields in place of these.
        return "FoamFile\n{\n    format      ascii;\n    class       volScalarField;\n    object      " + name +
               ";\n}\n" + content + "\n\n// " + std::string(73, '*') + " //\n";
    }
    static void initialFields(const std::string& time)
    {
        std::filesystem::create_directories(time);
        for (const char* field : {"p", "U", "k"}) testsupport::write_file(time + "/" + field, fieldText(field));
    }

    int run() { return calc_nyra_run(session, jobIndex, dir, env, options); }

    // Runs the calculation on a thread of its own; the future holds its result.
    std::future<int> start()
    {
        // The async policy forces a thread at once; a deferred call would not begin before get(),
        // and a test waiting for the solver would time out. The lambda holds this object's
        // address, so the case must outlive the run.
        return std::async(std::launch::async, [this] { return run(); });
    }

    // Writes a control file of the fake programs (see fakefoam.py).
    void control(const std::string& name, const std::string& text = "") const
    {
        testsupport::write_file(bin + "/" + name, text);
    }

    // The fake programs' calls: "<program> <working dir relative to the case> <args>".
    std::vector<std::string> trace() const
    {
        std::vector<std::string> calls;
        std::istringstream lines(testsupport::read_file(bin + "/trace.log"));
        std::string line;
        // Dropping the trailing slash lets the case directory itself match as well as paths below
        // it, which become "<case>/system" and the like.
        const std::string root = dir.substr(0, dir.size() - 1);
        while (std::getline(lines, line)) {
            for (size_t at; (at = line.find(root)) != std::string::npos;) line.replace(at, root.size(), "<case>");
            calls.push_back(line);
        }
        return calls;
    }

    // Waits (up to 120 s) until ready() holds: the runs start real processes (mpiexec among them),
    // which a loaded machine starts late.
    static bool waitFor(const std::function<bool()>& ready)
    {
        // 12000 sleeps of 10 ms make the 120 s, plus the time ready() itself takes. The condition
        // is tested before the first sleep, so one that already holds costs no delay.
        for (int i = 0; i < 12000; ++i) {
            if (ready()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // Waits until the program has started count times.
    bool waitForCalls(const std::string& program, size_t count = 1) const
    {
        return waitFor([&] {
            size_t n = 0;
            // rfind with position 0 is a starts-with test, and the added blank stops a name from
            // matching a longer one that begins with it.
            for (const auto& call : trace()) n += call.rfind(program + " ", 0) == 0 ? 1 : 0;
            return n >= count;
        });
    }

    std::vector<std::pair<int, std::string>> drain() { return testsupport::drain(session); }
    std::vector<std::string> texts(int level = 0)
    {
        // Each call empties the queue, including messages whose level does not match, so a test
        // should keep the result and check it repeatedly. Level 0 selects everything.
        std::vector<std::string> out;
        for (const auto& message : drain())
            if (message.first == level || level == 0) out.push_back(message.second);
        return out;
    }

    // The logRun file names that start with prefix, sorted.
    std::vector<std::string> logs(const std::string& prefix = "solve-out-") const
    {
        std::vector<std::string> names;
        if (std::filesystem::is_directory(dir + "logRun"))
            for (const auto& entry : std::filesystem::directory_iterator(dir + "logRun")) {
                const std::string name = entry.path().filename().string();
                if (name.rfind(prefix, 0) == 0) names.push_back(name);
            }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Sub-directory names of a case directory, sorted.
    std::vector<std::string> subdirs(const std::string& relative = "") const
    {
        std::vector<std::string> names;
        if (std::filesystem::is_directory(dir + relative))
            for (const auto& entry : std::filesystem::directory_iterator(dir + relative))
                if (entry.is_directory()) names.push_back(entry.path().filename().string());
        // Names sort as text, not as numbers: "1000" comes before "200".
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string fileText(const std::string& relative) const { return testsupport::read_file(dir + relative); }

    // Members are destroyed in reverse order, so the session and its files go before the scratch
    // directory they refer to.
    testsupport::ScratchDir scratch;
    std::string dir;
    std::string bin;
    DuvaneCase session;
    NYRAInputfile* setup = nullptr;
    int jobIndex = -1;
    DuvaneJob* job = nullptr;
    std::map<std::string, std::string> env;
    CalculationOptions options;
};

inline bool contains(const std::vector<std::string>& list, const std::string& text)
{
    // Compares whole messages, so a leading line break counts: "\nCalculation DONE!" does not
    // match without it.
    return std::find(list.begin(), list.end(), text) != list.end();
}
inline bool containsPart(const std::vector<std::string>& list, const std::string& text)
{
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return s.find(text) != std::string::npos; });
}

}  // namespace calctest
