// The meshing run with fake OpenFOAM programs: program order, arguments, log numbering, cells.txt,
// the default-patch tests, selections, transient copies, failures and the running flag.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "MeshingFixture.hpp"
#include "os/Files.hpp"
#include "runtime/Duvane.h"
#include "runtime/UserScript.hpp"

using namespace meshingtest;
using testsupport::read_file;
using testsupport::write_file;

namespace {

// Starts-with filter: rfind with position 0 can match nowhere but at the front, so the mesh-err-
// logs and all.log drop out. The result keeps the order of mc.logs(), and the tests compare it as
// a whole list, so a missing, extra or misplaced log fails them.
std::vector<std::string> outLogs(const MeshingCase& mc)
{
    std::vector<std::string> out;
    for (const auto& name : mc.logs())
        if (name.rfind("mesh-out-", 0) == 0) out.push_back(name);
    return out;
}

// Signal 0 delivers nothing and merely asks whether the process exists. The pid > 0 test has to
// come first: kill() takes 0 and negative values as process groups, so a pid that was never read,
// still 0, would count as alive. A child that has ended but is not yet reaped also counts as
// alive, so callers must poll rather than look once.
bool process_alive(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

}  // namespace

TEST(MeshingRun, WholeRunOfTwoComponents)
{
    MeshingCase mc;
    mc.control("cells-component1", "5000");
    mc.control("cells-component2", "7000");
    // Planted before the run, as the check after it would pass trivially on files that were never
    // there.
    for (const char* stale : {"cellZones", "cellLevel", "pointLevel"})
        write_file(mc.dir + "meshFactory/component1/constant/polyMesh/" + stale, "old");
    ASSERT_EQ(mc.run(), 0);
    for (const char* stale : {"cellZones", "cellLevel", "pointLevel"})
        EXPECT_FALSE(os::path_exists(mc.dir + "meshFactory/component1/constant/polyMesh/" + stale)) << stale;

    // In the trace, <case> stands for the case directory, and a program without arguments leaves a
    // trailing space after its directory. Comparing the whole vector also rules out extra calls
    // and a changed order.
    const std::vector<std::string> expected = {
        "blockMesh <case>/meshFactory/component1 ",
        "surfaceFeatureExtract <case>/meshFactory/component1 ",
        "snappyHexMesh <case>/meshFactory/component1 -overwrite",
        "meshStage <case>/meshFactory/component1 -exec ( createPatch checkMesh )",
        "blockMesh <case>/meshFactory/component2 ",
        "surfaceFeatureExtract <case>/meshFactory/component2 ",
        "snappyHexMesh <case>/meshFactory/component2 -overwrite",
        "meshStage <case>/meshFactory/component2 -exec ( createPatch checkMesh )",
        "gridUnion <case>/meshFactory/final -mergeCases ( <case>/meshFactory/component1 "
        "<case>/meshFactory/component2 ) -meshNames ( duct rotor ) -rotorZones ( ( duct_zone ) ( rotor_zone ) ) "
        "-scale 1",
        "changeDictionary <case> ",
    };
    EXPECT_EQ(mc.trace(), expected);
    // One counter runs through the whole run: four programs for component 1 take 01 to 04, four
    // for component 2 take 05 to 08, and gridUnion and changeDictionary get 09 and 10. The
    // snappyHexMesh step logs under the name snappyHexMeshDict, so log names can't be derived from
    // the trace.
    EXPECT_EQ(outLogs(mc), (std::vector<std::string>{
                               "mesh-out-01-blockMesh-component1.log",
                               "mesh-out-02-surfaceFeatureExtract-component1.log",
                               "mesh-out-03-snappyHexMeshDict-component1.log",
                               "mesh-out-04-meshStage-component1.log",
                               "mesh-out-05-blockMesh-component2.log",
                               "mesh-out-06-surfaceFeatureExtract-component2.log",
                               "mesh-out-07-snappyHexMeshDict-component2.log",
                               "mesh-out-08-meshStage-component2.log",
                               "mesh-out-09-gridUnion.log",
                               "mesh-out-10-changeDictionary-stationary.log",
                           }));
    EXPECT_TRUE(contains(mc.logs(), "mesh-err-09-gridUnion.log"));
    EXPECT_TRUE(contains(mc.logs(), "all.log"));
    EXPECT_NE(read_file(mc.dir + "logRun/all.log").find("gridUnion running in final"), std::string::npos);
    // One line per component, its number from 1 and then its cell count, here the values set
    // through mc.control above.
    EXPECT_EQ(read_file(mc.dir + "cells.txt"), "1 5000\n2 7000\n");
    EXPECT_EQ(read_file(mc.dir + "constant/polyMesh/points"), "points merged\n");

    const auto messages = mc.texts(0);
    for (const char* text : {"\nCreate mesh for component 1", " * run blockMesh", " * run snappyHexMesh (1 processes)",
                             "    -> 5000 cells", "    -> 7000 cells", "Merge meshes", " * run gridUnion",
                             "\nCopy mesh files to stationary case", "\nUpdate mesh boundary properties",
                             " * run changeDictionary (stationary)", "\nMesh DONE!"})
        EXPECT_TRUE(contains(messages, text)) << text;
    EXPECT_TRUE(contains(messages, " * clean path " + mc.dir + "constant/polyMesh"));
    // A line that only mentions the word in a group list is no default patch.
    for (const auto& text : messages) EXPECT_EQ(text.find("defaultPatch\" patch"), std::string::npos) << text;

    // meshComponents holds the number of components, while the other two end one past it after a
    // full run: 2 components give 3. When a run of three components is cut before the merge, as in
    // ClearedRunningFlagSkipsTheRemainingPrograms, meshStarted stays at 3.
    EXPECT_EQ(mc.job->progress.meshComponents.load(), 2);
    EXPECT_EQ(mc.job->progress.meshComponent.load(), 3);
    EXPECT_EQ(mc.job->progress.meshStarted.load(), 3);
}

TEST(MeshingRun, ParallelSnappyThroughMpiexecAndHookUp)
{
    // Two processors put decomposePar before and reconstructParMesh after the snappyHexMesh step
    // of both components. The 1_ prefix limits surfaceHookUp to component 1, and 1_mm must reach
    // gridUnion converted to metres, as 0.001.
    MeshingCase mc({{"processors", "2"}, {"1_surfaceHookUp", "yes"}, {"scaleFactor", "1_mm"}});
    ASSERT_EQ(mc.run(), 0) << testsupport::read_file(mc.dir + "logRun/all.log");
    const auto calls = mc.trace();
    EXPECT_EQ(calls.front(), "surfaceHookUp <case>/meshFactory/component1 1");
    EXPECT_TRUE(contains(calls, "decomposePar <case>/meshFactory/component1 -force"));
    EXPECT_TRUE(contains(calls, "reconstructParMesh <case>/meshFactory/component2 -mergeTol 1e-6 -constant"));
    // Each of the two ranks writes its own trace line, so one parallel step appears twice here but
    // has a single log. With more than one processor, the length of the trace is therefore not the
    // number of runs.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "snappyHexMesh <case>/meshFactory/component1 -overwrite -parallel"),
              2);
    // gridUnion is the last call but one, with changeDictionary after it. Counting from the end
    // keeps the index independent of the number of rank lines.
    EXPECT_NE(calls[calls.size() - 2].find("-scale 0.001"), std::string::npos) << calls[calls.size() - 2];
    // The output of surfaceHookUp has to end up under the name surface.stl, in place of the
    // original surface.
    EXPECT_EQ(read_file(mc.dir + "meshFactory/component1/constant/triSurface/surface.stl"), "hooked\n");
    // decomposePar leaves one processor directory per rank; none may remain once
    // reconstructParMesh has joined the mesh.
    EXPECT_FALSE(os::path_exists(mc.dir + "meshFactory/component1/processor0"));
    EXPECT_FALSE(os::path_exists(mc.dir + "meshFactory/component2/processor1"));
    // Component 1 takes seven numbers because of surfaceHookUp, component 2 six, so the merge gets
    // 7 + 6 + 1 = 14.
    EXPECT_EQ(outLogs(mc), (std::vector<std::string>{
                               "mesh-out-01-surfaceHookUp-component1.log",
                               "mesh-out-02-blockMesh-component1.log",
                               "mesh-out-03-surfaceFeatureExtract-component1.log",
                               "mesh-out-04-decomposePar-component1.log",
                               "mesh-out-05-snappyHexMeshDict-component1.log",
                               "mesh-out-06-reconstructParMesh-component1.log",
                               "mesh-out-07-meshStage-component1.log",
                               "mesh-out-08-blockMesh-component2.log",
                               "mesh-out-09-surfaceFeatureExtract-component2.log",
                               "mesh-out-10-decomposePar-component2.log",
                               "mesh-out-11-snappyHexMeshDict-component2.log",
                               "mesh-out-12-reconstructParMesh-component2.log",
                               "mesh-out-13-meshStage-component2.log",
                               "mesh-out-14-gridUnion.log",
                               "mesh-out-15-changeDictionary-stationary.log",
                           }));
}

// Skipped components count the runs they would have made, so log numbers do not depend on the selection.
TEST(MeshingRun, SelectionKeepsLogNumbers)
{
    // One row: changes to the setup, the selection passed to the run, and the exact mesh-out logs
    // it must leave.
    struct Case
    {
        Changes changes;
        std::vector<int> selection;
        std::vector<std::string> logs;
    };
    // Selections count from 0: with two components, 0 and 1 are the components and 2 is the merge
    // with the boundary update. Skipping component 1 passes over 4 numbers in a serial run, so
    // component 2 starts at 05; with decomposePar and reconstructParMesh it is 6, so 07. In the
    // third row 5 + 4 runs are skipped and gridUnion gets 10, while the 7, past the end, adds
    // nothing. The last three rows show that a lone entry, or a -1 at any of the places tried,
    // selects no program.
    const std::vector<Case> cases = {
        {{}, {1, 1},
         {"mesh-out-05-blockMesh-component2.log", "mesh-out-06-surfaceFeatureExtract-component2.log",
          "mesh-out-07-snappyHexMeshDict-component2.log", "mesh-out-08-meshStage-component2.log"}},
        {{{"processors", "4"}}, {1, 1},
         {"mesh-out-07-blockMesh-component2.log", "mesh-out-08-surfaceFeatureExtract-component2.log",
          "mesh-out-09-decomposePar-component2.log", "mesh-out-10-snappyHexMeshDict-component2.log",
          "mesh-out-11-reconstructParMesh-component2.log", "mesh-out-12-meshStage-component2.log"}},
        {{{"1_surfaceHookUp", "yes"}}, {2, 2, 7}, {"mesh-out-10-gridUnion.log", "mesh-out-11-changeDictionary-stationary.log"}},
        {{}, {0}, {}},
        {{}, {-1, 1}, {}},
        {{}, {2, -1, 3}, {}},
    };
    for (const auto& c : cases) {
        MeshingCase mc(c.changes);
        // Even a selection that starts no program is a normal end: result 0 and the closing
        // messages are expected for every row.
        ASSERT_EQ(mc.run(c.selection, false), 0);
        EXPECT_EQ(outLogs(mc), c.logs);
        const auto messages = mc.texts(0);
        EXPECT_TRUE(contains(messages, "\nUpdate mesh boundary properties"));
        EXPECT_TRUE(contains(messages, "\nMesh DONE!"));
        // A run that meshed no component must not create the file either.
        if (c.logs.empty()) EXPECT_FALSE(os::path_exists(mc.dir + "cells.txt"));
    }
}

TEST(MeshingRun, DefaultPatchWarnsForAComponentAndFailsTheMergedMesh)
{
    MeshingCase mc;
    // The fake log of component 2 now reports the patch. For a single component this is a warning,
    // level 2, and the run still returns 0.
    mc.control("default-component2");
    ASSERT_EQ(mc.run(), 0);
    const auto warnings = mc.texts(2);
    // Equality with a list of one also shows that neither component 1 nor the final mesh raised a
    // warning.
    EXPECT_EQ(warnings, std::vector<std::string>{"Meshed boundary of component 2 contains the \"defaultPatch\" patch!"});

    MeshingCase merged;
    // The same patch in the merged mesh is an error: the run returns 1 and stops between gridUnion
    // and changeDictionary.
    merged.control("default-final");
    ASSERT_EQ(merged.run(), 1);
    const auto messages = merged.drain();
    std::vector<std::string> errors, notes, infos;
    // Level 3 goes to errors, level 4 to notes and everything else to infos, so warnings would
    // land in infos too.
    for (const auto& m : messages) (m.first == 3 ? errors : m.first == 4 ? notes : infos).push_back(m.second);
    EXPECT_EQ(errors, std::vector<std::string>{"Meshed boundary of the final mesh contains the \"defaultPatch\" patch!"});
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0],
              "A part of the boundary of the resulting mesh is apparently not assigned to any patch. \n"
              "Such a mesh is invalid and cannot be used for calculations.\n"
              "There are several possible common reasons for the failure of the meshing process:\n"
              "  1. The given internal point is actually outside of the supplied component boundary geometry.\n"
              "  2. The component boundary geometry is not water-tight, some of the patches may even be missing.\n"
              "  3. The refinement levels are too low for the particular boundary geometry.\n"
              "  4. There is not enough space on your disk drive.\n"
              "Please go through the above mentioned points and try again.");
    EXPECT_FALSE(contains(infos, "\nMesh DONE!"));
    EXPECT_FALSE(contains(infos, "\nUpdate mesh boundary properties"));
    for (const auto& call : merged.trace()) EXPECT_EQ(call.find("changeDictionary"), std::string::npos);
}

TEST(MeshingRun, CellCountsKeepOtherComponents)
{
    // The third component shares frame 1 with the duct, which the -rotorZones check at the end
    // relies on.
    MeshingCase mc({{"numberOfRegions", "3"},
                    {"3_componentName", "volute"},
                    {"3_componentFrame", "1"},
                    {"3_filePath", "geometry"},
                    {"3_backgroundMeshSize", "0.1 0.1 0.1"},
                    {"3_internalPoint", "0 0 1"},
                    {"3_wall", "casing3"}});
    // The selections below are positions among three components, with 3 as the final step. If the
    // setup had dropped one, they would mean something else, so the test stops here.
    ASSERT_EQ(mc.setup->components.size(), 3u);
    // An earlier file with a line that can't be parsed and a component 9 that doesn't exist. The
    // rewrite drops both, keeps the counts of 1 and 3, and puts the new count of 2 between them in
    // number order.
    write_file(mc.dir + "cells.txt", "1 5000\nnot a count\n9 10\n3 7000\n");
    mc.control("cells-component2", "6000");
    ASSERT_EQ(mc.run({1, 1}, false), 0);
    EXPECT_EQ(read_file(mc.dir + "cells.txt"), "1 5000\n2 6000\n3 7000\n");
    // A count of 0 is not written, and it also removes the older entry: the 7000 of component 3
    // must vanish although the file held it before this run.
    mc.control("cells-component3", "0");
    ASSERT_EQ(mc.run({1, 2}, false), 0);
    EXPECT_EQ(read_file(mc.dir + "cells.txt"), "1 5000\n2 6000\n");
    // Component 3 without a count in its log: a warning, and no line.
    mc.control("cells-component3", "none");
    // Position 2 is component 3, and position 3 is the final step since there are three
    // components. The run still returns 0, so a missing count doesn't stop the merge.
    ASSERT_EQ(mc.run({2, 2, 3}, false), 0);
    EXPECT_EQ(read_file(mc.dir + "cells.txt"), "1 5000\n2 6000\n");
    const auto calls = mc.trace();
    // The frames group every component, not only the selected ones.
    EXPECT_NE(calls[calls.size() - 2].find("-meshNames ( duct rotor volute ) -rotorZones ( ( duct_zone volute_zone ) "
                                           "( rotor_zone ) ) -scale 1"),
              std::string::npos)
        << calls[calls.size() - 2];
}

TEST(MeshingRun, ExternalMeshIsWrittenAndChecked)
{
    // With a meshPath the component is not meshed: of its four programs only meshStage is left.
    // Component 1 makes calls 0 to 3, so that meshStage is calls[4], and gridUnion gets log 4 + 1
    // + 1 = 06.
    MeshingCase mc(Changes{{"2_meshPath", "rotor.msh"}});
    ASSERT_FALSE(mc.setup->components[1].meshPath.empty()) << "the setup model keeps 2_meshPath";
    // The run has to write this case file to disk; its content is read back below to show that no
    // later step replaced it.
    mc.addFile("meshFactory/component2/constant/polyMesh/boundary", "external\n");
    ASSERT_EQ(mc.run(), 0);
    EXPECT_EQ(read_file(mc.dir + "meshFactory/component2/constant/polyMesh/boundary"), "external\n");
    const auto calls = mc.trace();
    EXPECT_EQ(calls[4], "meshStage <case>/meshFactory/component2 -exec ( createPatch checkMesh )");
    EXPECT_TRUE(contains(mc.logs(), "mesh-out-06-gridUnion.log"));

    // Skipped, it counts one run.
    MeshingCase skipped(Changes{{"1_meshPath", "duct.msh"}});
    // Position 1 is component 2, so the external component 1 is passed over and its single run
    // makes blockMesh start at 02 instead of 05.
    ASSERT_EQ(skipped.run({1, 1}, false), 0);
    EXPECT_TRUE(contains(skipped.logs(), "mesh-out-02-blockMesh-component2.log"));

    // Without its case file the run cannot go on.
    MeshingCase missing(Changes{{"2_meshPath", "rotor.msh"}});
    EXPECT_EQ(missing.run(), 1);
}

TEST(MeshingRun, TransientCasesGetTheMesh)
{
    // Two speed lines with 3 and 2 points. The lists of iterations, pressures and times have one
    // entry per point, so their lengths must follow numberOfPoints if either is changed.
    MeshingCase mc({{"transient", "yes"},
                    {"numberOfSpeedlines", "2"},
                    {"1_numberOfPoints", "3"},
                    {"1_iterations", "10 10 10"},
                    {"2_numberOfPoints", "2"},
                    {"2_iterations", "10 10"},
                    {"1_inletBoundaryCondition-1_totalPressure", "0 0 0"},
                    {"1_outletBoundaryCondition-1_fixedPressure", "0 0 0"},
                    {"1_inletBoundaryCondition-2_totalPressure", "0 0"},
                    {"1_outletBoundaryCondition-2_fixedPressure", "0 0"},
                    {"2_referenceFrame-angularVelocity", "100_rad/s 100_rad/s"},
                    {"1_transientTimes", "1_s 1_s 1_s"},
                    {"2_transientTimes", "1_s 1_s"}});
    // Both checks guard the setup: with the transient data rejected, the run would have no
    // transient cases and the failures below would mislead.
    ASSERT_EQ(mc.setup->iterations.size(), 2u);
    ASSERT_NE(mc.setup->transientMode, 0);
    ASSERT_EQ(mc.run(), 0);
    const auto calls = mc.trace();
    // The transient dictionary step comes last, in the directory of the first point. Its log
    // number is 11: eight component runs, gridUnion, the stationary changeDictionary, then this
    // one.
    EXPECT_EQ(calls.back(), "changeDictionary <case>/transient/1_1 ");
    EXPECT_TRUE(contains(mc.logs(), "mesh-out-11-changeDictionary-transient.log"));
    // Directories are named speed line, underscore, point. All five must hold the points that
    // gridUnion produced.
    for (const char* point : {"1_1", "1_2", "1_3", "2_1", "2_2"})
        EXPECT_EQ(read_file(mc.dir + "transient/" + point + "/constant/polyMesh/points"), "points merged\n") << point;
    const auto messages = mc.texts(1);
    EXPECT_TRUE(contains(messages, " * clean path " + mc.dir + "transient/2_2/constant/polyMesh"));
    EXPECT_TRUE(contains(messages, " * run changeDictionary (transient)"));

    // Only a component: no transient case is touched.
    MeshingCase component({{"transient", "yes"}, {"1_transientTimes", "1_s 1_s"}});
    // Neither entry is 2, the position of the final step, so there is no merged mesh to hand on
    // and transient/1_1 must stay without one.
    ASSERT_EQ(component.run({1, 0}, false), 0);
    EXPECT_FALSE(os::path_exists(component.dir + "transient/1_1/constant/polyMesh"));
}

TEST(MeshingRun, FailedProgramEndsTheRunAtOnce)
{
    MeshingCase mc;
    mc.control("surfaceFeatureExtract.fail");
    EXPECT_EQ(mc.run(), 1);
    // blockMesh and the failing program; nothing may start after it.
    EXPECT_EQ(mc.trace().size(), 2u);
    const auto messages = mc.drain();
    bool failed = false;
    // A failed program returns 1 with an error and posts neither closing line. "Mesh ABORTED!"
    // belongs to result 3, so callers can tell a failure from a stopped run.
    for (const auto& m : messages) {
        failed = failed || (m.first == 3 && m.second == "Execution failed.");
        EXPECT_NE(m.second, "\nMesh DONE!");
        EXPECT_NE(m.second, "\nMesh ABORTED!");
    }
    EXPECT_TRUE(failed);
    EXPECT_NE(read_file(mc.dir + "logRun/mesh-err-02-surfaceFeatureExtract-component1.log").find("on purpose"),
              std::string::npos);

    MeshingCase noProgram;
    // The search path now leads to a directory without the fake programs, so the first one can't
    // be started. That counts as a failure, result 1, too.
    noProgram.env["PATH"] = noProgram.bin + "/none";
    EXPECT_EQ(noProgram.run(), 1);
}

TEST(MeshingRun, RefusesWithoutSetupOrJob)
{
    // A session without a setup is refused before anything runs. Result 1 is also that of a failed
    // program, so the level 3 message is what tells the cases apart.
    DuvaneCase session;
    EXPECT_EQ(mesh_nyra_run(session, 0, "/tmp", {}, nullptr), 1);
    std::pair<int, std::string> message;
    ASSERT_TRUE(session.pop_message(message));
    EXPECT_EQ(message, std::make_pair(3, std::string("Call setup routine first.")));

    MeshingCase mc;
    EXPECT_EQ(mesh_nyra_run(mc.session, 5, mc.dir, mc.env, nullptr), 1);
    EXPECT_EQ(mc.texts(3), std::vector<std::string>{"The session has no job 5"});
}

// The running flag cleared while component 2 of 3 meshes: its remaining programs and the rest are
// skipped, the afterMeshing step still runs, result 3.
TEST(MeshingRun, ClearedRunningFlagSkipsTheRemainingPrograms)
{
    MeshingCase mc({{"numberOfRegions", "3"},
                    {"3_componentName", "volute"},
                    {"3_componentFrame", "1"},
                    {"3_filePath", "geometry"},
                    {"3_backgroundMeshSize", "0.1 0.1 0.1"},
                    {"3_internalPoint", "0 0 1"},
                    {"3_wall", "casing3"}});
    // Component 2's surfaceFeatureExtract holds until the flag is clear.
    mc.control("surfaceFeatureExtract.hold", "component2");
    // The run blocks until it ends, so it gets its own thread while this one watches the trace and
    // clears the flag.
    auto result = std::async(std::launch::async, [&mc] { return mc.run(); });
    // The sixth call is the one being held: four for component 1, then blockMesh and
    // surfaceFeatureExtract of component 2. The loop gives up after 30000 waits of 10 ms, about
    // five minutes.
    for (int i = 0; i < 30000 && mc.trace().size() < 6; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // This must not be an ASSERT: returning here would leave the program unreleased, and the
    // destructor of a future from std::async waits for the run, so the test could hang instead of
    // failing.
    EXPECT_GE(mc.trace().size(), 6u) << "component 2's surfaceFeatureExtract did not start";
    // The flag has to be cleared before the release. The other way round, the run could start
    // snappyHexMesh before it sees the change and the trace would have more than six calls.
    mc.job->running = false;
    mc.control("surfaceFeatureExtract.release");
    ASSERT_EQ(result.get(), 3);
    const auto calls = mc.trace();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[5], "surfaceFeatureExtract <case>/meshFactory/component2 ");
    const auto messages = mc.texts(1);
    // Component 3 is still announced although none of its programs start, and the boundary update
    // likewise, while the merge is not. The messages alone therefore don't show what was run; the
    // trace does.
    EXPECT_TRUE(contains(messages, "\nCreate mesh for component 3"));
    EXPECT_FALSE(contains(messages, "Merge meshes"));
    EXPECT_TRUE(contains(messages, "\nUpdate mesh boundary properties"));
    EXPECT_TRUE(contains(messages, "\nMesh ABORTED!"));
    EXPECT_EQ(mc.job->progress.meshStarted.load(), 3);
}

// A child ended from outside (as "exit" does) ends the run as aborted, not as a failed program;
// nothing of it is left running.
void killChildWhileSnapping(const std::string& processors)
{
    MeshingCase mc(Changes{{"processors", processors}});
    // Keeps snappyHexMesh busy for 30 s, long enough to be killed in the middle of its work.
    mc.control("snappyHexMesh.sleep", "30");
    auto result = std::async(std::launch::async, [&mc] { return mc.run(); });
    long shell = 0, sleeper = 0;
    // The pid file holds two numbers, the shell and the sleep it started. It may be missing or
    // half written at first, so it is read anew until the second number is there, for at most 1200
    // times 50 ms, a minute.
    for (int i = 0; i < 1200 && !sleeper; ++i) {
        std::istringstream pids(read_file(mc.bin + "/snappyHexMesh.pid"));
        pids >> shell >> sleeper;
        if (!sleeper) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // If the loop ran out, sleeper is still 0 and process_alive refuses it, so the test stops
    // before killing anything.
    ASSERT_TRUE(process_alive(sleeper));
    const auto started = std::chrono::steady_clock::now();
    mc.job->killJob();
    ASSERT_EQ(result.get(), 3);
    const auto messages = mc.texts(0);
    EXPECT_TRUE(contains(messages, "\nMesh ABORTED!"));
    EXPECT_FALSE(contains(messages, "Execution failed."));
    // The limit lies below the 30 s of the sleep: a run that merely waited for the child to finish
    // would take longer and fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(25)) << "the 30 s sleep was ended";
    // The run can return before the processes have disappeared, so they get up to 300 times 100 ms
    // before the checks.
    for (int i = 0; i < 300 && (process_alive(shell) || process_alive(sleeper)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(process_alive(shell));
    EXPECT_FALSE(process_alive(sleeper));
    // Whatever the assertions found, no test process outlives the test.
    for (long pid : {sleeper, shell})
        if (process_alive(pid)) ::kill(static_cast<pid_t>(pid), SIGKILL);
    // The killed program is the last entry in the trace, so neither meshStage nor component 2 was
    // started after it.
    EXPECT_EQ(mc.trace().back().rfind("snappyHexMesh", 0), 0u);
}

TEST(MeshingRun, KilledChildLeavesNoProcess) { killChildWhileSnapping("1"); }

// Open MPI gives every rank a process group of its own: a SIGKILL to mpiexec's group leaves the
// ranks running. Enabled once the runner ends a child with SIGTERM before SIGKILL.
TEST(MeshingRun, KilledParallelChildLeavesNoRank) { killChildWhileSnapping("2"); }

TEST(MeshingRun, SecondFinalStepRewritesTheEmptyMerge)
{
    MeshingCase mc;
    // Position 1 is component 2 and 2 the final step. This first, successful run fills
    // meshFactory/final, so the second one meets a directory already in use.
    ASSERT_EQ(mc.run({1, 2}, false), 0);
    write_file(mc.dir + "meshFactory/final/constant/polyMesh/stale", "old");
    // With gridUnion failing, the directory shows what the final step prepared for it: the old
    // content is gone and points is an empty OpenFOAM list, the count 0 and empty brackets.
    mc.control("gridUnion.fail");
    ASSERT_EQ(mc.run({1, 2}, false), 1);
    EXPECT_FALSE(os::path_exists(mc.dir + "meshFactory/final/constant/polyMesh/stale"));
    EXPECT_EQ(read_file(mc.dir + "meshFactory/final/constant/polyMesh/points"), "0()\n");
}

// The user-script hooks of a meshing run: beforeMeshing, then afterMeshing at a normal end and
// after the running flag was cleared, none after a failed program; a script that fails gives its
// warning and the others still run.
TEST(MeshingRun, UserScriptHooks)
{
    // The rows below run Python user scripts, so there is no use going on if the runtime doesn't
    // start.
    ASSERT_EQ(duva_init(), 0);
    // The program told to fail, or "" for none; the running flag at the start; the expected
    // result; and the expected content of hooks.log.
    struct Row
    {
        const char* fail;
        bool running;
        int result;
        const char* hooks;
    };
    // Hook 4 runs before the meshing and 8 after it. A failed program leaves "4 ", as the run ends
    // at once; a flag that is clear from the start gives result 3 but still "4 8 ".
    for (const Row& row : {Row{"", true, 0, "4 8 "}, Row{"surfaceFeatureExtract.fail", true, 1, "4 "},
                           Row{"", false, 3, "4 8 "}}) {
        SCOPED_TRACE(row.fail + std::to_string(row.result));
        MeshingCase mc;
        for (int hook : {4, 8}) {
            const std::string path = "scripts/hook" + std::to_string(hook) + ".py";
            // Each script appends its own number, so hooks.log records both which hooks ran and in
            // what order.
            write_file(mc.dir + path, "with open(" + testsupport::shell_quote(mc.dir + "hooks.log") +
                                          ", 'a') as f:\n    f.write('" + std::to_string(hook) + " ')\n");
            mc.session.files[path] = std::make_unique<DUVA::UserScript>(mc.dir + path, path, hook);
        }
        write_file(mc.dir + "scripts/broken.py", "raise RuntimeError('broken on purpose')\n");
        // Registered for hook 4, which runs in all three rows, so the warning is expected whatever
        // the result. Its exception must change neither the result nor the entry of the other
        // script on the same hook.
        mc.session.files["scripts/broken.py"] =
            std::make_unique<DUVA::UserScript>(mc.dir + "scripts/broken.py", "scripts/broken.py", 4);
        if (*row.fail) mc.control(row.fail);
        // The run must respect the flag as it finds it: if it set the flag itself at the start,
        // the last row would return 0 instead of 3.
        mc.job->running = row.running;
        EXPECT_EQ(mc.run(), row.result);
        EXPECT_EQ(read_file(mc.dir + "hooks.log"), row.hooks);
        EXPECT_TRUE(contains(mc.texts(2), "User defined function \"scripts/broken.py\" failed."));
    }
}
