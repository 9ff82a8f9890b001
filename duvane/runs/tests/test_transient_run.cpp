// The transient points of a calculation with fake programs: order after the speedlines, initial
// state, change dictionary, result filing, resumption, convergence and quitwrite; and the result
// finishing on its own (latest time moved, final table rows).
#include <gtest/gtest.h>

#include "CalcFixture.hpp"
#include "NumericLocale.hpp"
#include "runs/ResumeTimes.hpp"
#include "runs/TimeFolders.hpp"
#include "runs/TransientFinishing.hpp"
#include "runs/TransientRun.hpp"
#include "runtime/Duvane.h"
#include "runtime/UserScript.hpp"

using namespace calctest;
using testsupport::read_file;
using testsupport::write_file;

namespace {

Changes onePoint(const std::string& transientTime, Changes more = {})
{
    Changes changes = {{"transient", "yes"},
                       {"numberOfSpeedlines", "1"},
                       {"2_referenceFrame-angularVelocity", "100_rad/s"},
                       {"1_numberOfPoints", "1"},
                       {"1_iterations", "20"},
                       {"1_inletBoundaryCondition-1_totalPressure", "0"},
                       {"1_outletBoundaryCondition-1_fixedPressure", "0"},
                       {"1_transientTimes", transientTime}};
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

}  // namespace

TEST(TransientRun, PointRunsAfterItsSpeedline)
{
    CalcCase cc(onePoint("0.05_s"));
    ASSERT_EQ(cc.run(), 0);
    const std::vector<std::string> expected = {
        "renumberMesh <case> -time 0 -overwrite",
        "incSteadySolver <case> -rotatingVelocityFields",
        "incSteadySolver <case> -postProcess -func yPlus -time 20",
        "changeDictionary <case>/transient/1_1 -dict system/changeDictionaryDict.bc",
        "renumberMesh <case>/transient/1_1 -overwrite",
        "incTransientSolver <case>/transient/1_1 -rotatingVelocityFields",
        "incTransientSolver <case>/transient/1_1 -postProcess -func yPlus -latestTime",
    };
    EXPECT_EQ(cc.trace(), expected);
    for (const char* log : {"solve-out-04-changeDictionary-transient-1-1.log", "solve-out-05-renumberMesh-transient-1-1.log",
                            "solve-out-06-incTransientSolver-transient-1-1.log", "solve-out-07-yPlus-transient-1-1.log"})
        EXPECT_TRUE(contains(cc.logs(), log)) << log;
    // The initial state: the stationary result's fields; unlisted entries are removed.
    EXPECT_EQ(cc.subdirs("transient/1_1"), (std::vector<std::string>{"0", "0.05", "constant", "postProcessing", "system"}));
    std::vector<std::string> zero;
    for (const auto& entry : std::filesystem::directory_iterator(cc.dir + "transient/1_1/0"))
        zero.push_back(entry.path().filename().string());
    std::sort(zero.begin(), zero.end());
    EXPECT_EQ(zero, (std::vector<std::string>{"U", "k", "p"}));
    // The table's final row at the point's time; the companion has no header before its first finishing.
    const std::string table = cc.fileText("transient/1_1/postProcessing/efficiency-0/0/efficiency.csv");
    const std::string final = cc.fileText("transient/1_1/postProcessing/efficiency-0/0/efficiency-final.csv");
    EXPECT_EQ(final.rfind("0.05,", 0), 0u) << final;
    EXPECT_EQ(table.substr(table.size() - final.size()), final);
    // The solver's last step is at the point's time already: that row is not repeated.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 6) << "header and five steps";
    EXPECT_TRUE(std::filesystem::exists(cc.dir + "logs/1_1_Ux"));
    EXPECT_EQ(cc.job->progress.calcPhase.load(), 2);
    // The solver started from the named start (a later snapshot cannot resume a point); the
    // programs after it from the latest time.
    const std::string control = cc.fileText("transient/1_1/system/controlDict");
    EXPECT_NE(control.find("startTime 0;"), std::string::npos) << control;
    EXPECT_NE(control.find("startFrom latestTime;"), std::string::npos) << control;
    const auto messages = cc.texts();
    EXPECT_TRUE(contains(messages, "\nRun the transient calculation for speedline #1, point #1"));
    EXPECT_TRUE(contains(messages, " * copy initial state from stationary case"));
    EXPECT_TRUE(contains(messages, "\nCalculation DONE!"));

    std::filesystem::remove(cc.bin + "/trace.log");
    ASSERT_EQ(cc.run(), 0);
    EXPECT_TRUE(cc.trace().empty()) << "the point's result directory exists";
}

TEST(TransientRun, ResumedParallelPoint)
{
    CalcCase cc(onePoint("0.1_s", {{"processors", "2"}}));
    write_file(cc.dir + "system/decomposeParDict", "numberOfSubdomains 2;\n");
    write_file(cc.dir + "transient/1_1/system/decomposeParDict", "numberOfSubdomains 2;\n");
    CalcCase::initialFields(cc.dir + "20");
    const std::string TC = cc.dir + "transient/1_1/";
    CalcCase::initialFields(TC + "0.05");
    for (const char* k : {"processor0", "processor1"}) CalcCase::initialFields(TC + k + "/0.06");
    // Speedline 1 is complete (N = 6); the solver keeps the number of a fresh point's solver run.
    write_file(cc.dir + "logRun/solve-out-09-incTransientSolver-transient-1-1.log", "old\nTime = 0.06\nnew\n");
    ASSERT_EQ(cc.run(), 0);
    const std::vector<std::string> expected = {
        "reconstructPar <case>/transient/1_1 -time 0.06",
        "decomposePar <case>/transient/1_1 -force -time 0.06",
        "incTransientSolver <case>/transient/1_1 -parallel -rotatingVelocityFields",
        "reconstructPar <case>/transient/1_1",
        "incTransientSolver <case>/transient/1_1 -postProcess -func yPlus -latestTime",
    };
    EXPECT_EQ(cc.trace(), expected);
    for (const char* log : {"solve-out-06b-reconstructPar-transient-1-1.log", "solve-out-06-decomposePar-transient-1-1.log",
                            "solve-out-10-reconstructPar-transient-1-1.log", "solve-out-11-yPlus-transient-1-1.log"})
        EXPECT_TRUE(contains(cc.logs(), log)) << log;
    EXPECT_EQ(cc.fileText("logRun/solve-out-09-incTransientSolver-transient-1-1.log").rfind("old\n\nincTransientSolver", 0),
              0u);
    EXPECT_TRUE(std::filesystem::is_directory(TC + "0.1"));
    EXPECT_FALSE(std::filesystem::exists(TC + "processor0"));
}

TEST(TransientRun, SettledPointEndsEarlyAndIsFiledUnderItsTime)
{
    // A long point: it ends early once settled, so its length only widens the margin.
    CalcCase cc(onePoint("10_s", {{"convergenceCheck", "yes"},
                                 {"convergenceCheck-tolerance", "0.001"},
                                 {"transientWindow", "0.05_s"}}));
    cc.control("efficiency", "0.8");
    cc.control("incTransientSolver.delay", "0.02");
    ASSERT_EQ(cc.run(), 0);
    const auto messages = cc.texts();
    EXPECT_TRUE(containsPart(messages, "Working point #1 converged after ")) << "simulated seconds";
    EXPECT_TRUE(containsPart(messages, " simulated seconds!"));
    EXPECT_TRUE(containsPart(messages, "Skipping rest of transient calculation of point 1"));
    EXPECT_TRUE(containsPart(messages, "\" to \"" + cc.dir + "transient/1_1/10\"..."));
    EXPECT_TRUE(std::filesystem::is_directory(cc.dir + "transient/1_1/10"));
    EXPECT_TRUE(contains(messages, "\nCalculation DONE!"));
}

TEST(TransientRun, QuitwriteDuringAPointSkipsTheFinishing)
{
    CalcCase cc(onePoint("1_s"));
    // The solver holds after the step to 0.06 s until the command changes stopAt.
    cc.control("incTransientSolver.hold", "0.06");
    auto result = cc.start();
    ASSERT_TRUE(cc.waitFor([&] { return cc.job->progress.transientPointTime.load() > 0.05f; }));
    EXPECT_EQ(command_nyra(cc.session, cc.jobIndex, cc.dir, "quitwrite"), 0);
    ASSERT_EQ(result.get(), 3) << "the point has not finished";
    const auto calls = cc.trace();
    EXPECT_EQ(calls.back(), "incTransientSolver <case>/transient/1_1 -postProcess -func yPlus -latestTime");
    EXPECT_FALSE(std::filesystem::exists(cc.dir + "transient/1_1/1")) << "not filed under the point's time";
    EXPECT_FALSE(std::filesystem::exists(cc.dir + "transient/1_1/postProcessing/efficiency-0/0/efficiency-final.csv"));
    const auto messages = cc.texts();
    EXPECT_FALSE(contains(messages, "\nCalculation DONE!"));
    EXPECT_TRUE(containsPart(messages, "Not every operating point has finished (speedline.point): transient #1.1. "
                                     "The next calculation resumes them."));
}

// A complete point runs nothing and counts the runs it would have made: with 2 processes and face
// loads 7, so the next point's logs carry the numbers of a run that computed both.
TEST(TransientRun, CompletePointKeepsTheRunNumbers)
{
    CalcCase cc(onePoint("0.05_s 0.05_s", {{"processors", "2"},
                                           {"writeSurfaceQuantities", "yes"},
                                           {"1_numberOfPoints", "2"},
                                           {"1_iterations", "20 20"},
                                           {"1_inletBoundaryCondition-1_totalPressure", "0 0"},
                                           {"1_outletBoundaryCondition-1_fixedPressure", "0 0"}}));
    for (const char* point : {"", "transient/1_1/", "transient/1_2/"})
        write_file(cc.dir + point + "system/decomposeParDict", "numberOfSubdomains 2;\n");
    for (const char* time : {"20", "40", "transient/1_1/0.05"}) CalcCase::initialFields(cc.dir + time);
    ASSERT_EQ(cc.run(), 0) << cc.fileText("logRun/all.log");
    const std::vector<std::string> expected = {
        "faceLoadExport <case>",
        "changeDictionary <case>/transient/1_2 -dict system/changeDictionaryDict.bc",
        "decomposePar <case>/transient/1_2 -force -time 0",
        "renumberMesh <case>/transient/1_2 -overwrite -parallel",
        "incTransientSolver <case>/transient/1_2 -parallel -rotatingVelocityFields",
        "reconstructPar <case>/transient/1_2",
        "incTransientSolver <case>/transient/1_2 -postProcess -func yPlus -latestTime",
        "faceLoadExport <case>/transient/1_2",
    };
    EXPECT_EQ(cc.trace(), expected);
    // Speedline: 5 runs skipped, face loads 06; point 1: 7 skipped; point 2 from 14.
    EXPECT_EQ(cc.logs(), (std::vector<std::string>{
                             "solve-out-06-faceLoadExport.log",
                             "solve-out-14-changeDictionary-transient-1-2.log",
                             "solve-out-15-decomposePar-transient-1-2.log",
                             "solve-out-16-renumberMesh-transient-1-2.log",
                             "solve-out-17-incTransientSolver-transient-1-2.log",
                             "solve-out-18-reconstructPar-transient-1-2.log",
                             "solve-out-19-yPlus-transient-1-2.log",
                             "solve-out-20-faceLoadExport.log",
                         }));
}

TEST(TransientRun, FieldList)
{
    CalcCase cc(onePoint("0.05_s", {{"physicalModel", "heatTransfer"}}));
    EXPECT_EQ(transientFieldList(*cc.setup),
              (std::vector<std::string>{"k", "nut", "nuTilda", "epsilon", "omega", "p", "U", "alphat", "T", "p_rgh"}));
}

TEST(TransientRun, HeatTransferPointStartsFromTheSteadyFluxWhereItFits)
{
    const std::string boundary = "constant/polyMesh/boundary";
    const std::string patches = "2\n(\n    inlet { type patch; nFaces 4; startFace 40; }\n"
                                "    outlet { type patch; nFaces 4; startFace 44; }\n)\n";
    struct Case
    {
        std::string transientBoundary;
        bool copied;
    };
    const std::vector<Case> cases = {
        {patches, true},
        // Written by another program: the same patches
        {"// renumbered\n2 ( inlet { type  patch ; inGroups 1(patch); nFaces 4; startFace 40; }\n"
         "outlet\n{\n    type patch;\n    startFace 44;\n    nFaces 4;\n}\n)\n",
         true},
        // Another interface: the flux would not fit
        {"2\n(\n    inlet { type patch; nFaces 4; startFace 40; }\n"
         "    outlet { type cyclicAMI; nFaces 4; startFace 44; }\n)\n",
         false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transientBoundary);
        CalcCase cc(onePoint("0.05_s", {{"physicalModel", "heatTransfer"},
                                         {"equationOfState", "Boussinesq"},
                                         {"Boussinesq-beta", "0.0003"},
                                         {"referenceTemperature", "293.15_K"},
                                         {"1_initialTemperature", "300_K"},
                                         {"1_inletBoundaryCondition-1_totalTemperature", "300_K"}}));
        // The steady flux, carried by the fake solver from the start to the point's end
        write_file(cc.dir + "0/phi", "relative flux\n");
        write_file(cc.dir + boundary, patches);
        write_file(cc.dir + "transient/1_1/" + boundary, c.transientBoundary);
        ASSERT_EQ(cc.run(), 0);
        ASSERT_EQ(read_file(cc.dir + "20/phi"), "relative flux\n");
        EXPECT_EQ(std::filesystem::exists(cc.dir + "transient/1_1/0/phi"), c.copied);
        if (c.copied) EXPECT_EQ(read_file(cc.dir + "transient/1_1/0/phi"), "relative flux\n");
        EXPECT_TRUE(std::filesystem::exists(cc.dir + "transient/1_1/0/U"));
    }
}

// The steady calculation renumbers its mesh after the transient cases took theirs: a point takes the
// steady mesh's cells and faces with the steady fields (its own boundary stays), where the patches
// hold the same faces whatever their types.
TEST(TransientRun, PointTakesTheSteadyMeshWithTheSteadyFields)
{
    const std::string mesh = "constant/polyMesh/";
    const std::string patches = "2\n(\n    inlet { type patch; nFaces 4; startFace 40; }\n"
                                "    outlet { type patch; nFaces 4; startFace 44; }\n)\n";
    const std::vector<std::pair<std::string, bool>> cases = {
        {patches, true},
        // A former mixing plane, now a sliding interface: the same faces
        {"2\n(\n    inlet { type patch; nFaces 4; startFace 40; }\n"
         "    outlet { type cyclicAMI; nFaces 4; startFace 44; }\n)\n",
         true},
        // Other faces: the steady fields would not fit in any order
        {"2\n(\n    inlet { type patch; nFaces 4; startFace 40; }\n"
         "    outlet { type patch; nFaces 6; startFace 44; }\n)\n",
         false},
    };
    for (const auto& [transientBoundary, taken] : cases) {
        SCOPED_TRACE(transientBoundary);
        CalcCase cc(onePoint("0.05_s"));
        write_file(cc.dir + mesh + "boundary", patches);
        write_file(cc.dir + "transient/1_1/" + mesh + "boundary", transientBoundary);
        for (const char* name : {"points", "faces", "owner", "neighbour", "cellZones"}) {
            write_file(cc.dir + mesh + name, std::string("renumbered ") + name + "\n");
            write_file(cc.dir + "transient/1_1/" + mesh + name, std::string("original ") + name + "\n");
        }
        ASSERT_EQ(cc.run(), 0);
        for (const char* name : {"points", "faces", "owner", "neighbour", "cellZones"})
            EXPECT_EQ(read_file(cc.dir + "transient/1_1/" + mesh + name),
                      std::string(taken ? "renumbered " : "original ") + name + "\n")
                << name;
        EXPECT_EQ(read_file(cc.dir + "transient/1_1/" + mesh + "boundary"), transientBoundary);
    }
}

TEST(TransientFinishing, LatestTimeMovedToThePointTime)
{
    testsupport::ScratchDir scratch("duvane-finish");
    DuvaneCase session;
    struct Row
    {
        std::vector<std::string> dirs;
        double t;
        std::vector<std::string> after;
        int precision = 6;
    };
    const std::vector<Row> rows = {
        {{"0", "0.0499999", "constant"}, 0.05, {"0", "0.05", "constant"}},
        {{"0", "constant"}, 0.05, {"0", "constant"}},
        {{"0", "0.02", "0.0100001", "system"}, 1e-05, {"0", "0.0100001", "1e-05", "system"}},
        // At the case's precision: a run that reached its time keeps its folder, one short of it
        // by a digit is filed under it; a folder of that name that is not the latest stays as it is.
        {{"0", "0.0022222222", "0.0066666667"}, 1.0 / 150, {"0", "0.0022222222", "0.0066666667"}, 8},
        {{"0", "0.0066666666"}, 1.0 / 150, {"0", "0.0066666667"}, 8},
        {{"0", "0.05", "0.0600001"}, 0.05, {"0", "0.05", "0.0600001"}},
    };
    for (const Row& row : rows) {
        const std::string dir = scratch / "d";
        std::filesystem::remove_all(dir);
        for (const auto& name : row.dirs) std::filesystem::create_directories(dir + "/" + name);
        moveLatestTime(&session, dir, row.t, row.precision);
        std::vector<std::string> after;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) after.push_back(entry.path().filename().string());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, row.after);
    }
    std::vector<std::string> errors, warnings;
    std::pair<int, std::string> message;
    while (session.pop_message(message)) {
        if (message.first == 3) errors.push_back(message.second);
        if (message.first == 2) warnings.push_back(message.second);
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"No written results in \"" + scratch / "d" + "\"."}));
    EXPECT_EQ(warnings, (std::vector<std::string>{"Cannot rename \"" + scratch / "d" + "/0.0600001\" to \"" +
                                                   scratch / "d" + "/0.05\": that folder exists."}));

    // The moved time's time dictionary names its new time; the time it came from keeps its own.
    const std::string dir = scratch / "uniform";
    const auto timeDict = [](const std::string& time, const std::string& value) {
        return "FoamFile\n{\n    version     2.0;\n    format      ascii;\n    class       dictionary;\n"
               "    location    \"" + time + "/uniform\";\n    object      time;\n}\n\n"
               "value           " + value + ";\n\nname            \"" + time + "\";\n\nindex           4;\n\n"
               "deltaT          0.000110464;\n\ndeltaT0         0.000110464;\n";
    };
    for (const std::string time : {"0.000331392", "0.000441856"}) {
        std::filesystem::create_directories(dir + "/" + time + "/uniform");
        write_file(dir + "/" + time + "/uniform/time", timeDict(time, time == "0.000331392" ? "0.000331392" : "0.00044185600000000002"));
    }
    EXPECT_EQ(moveLatestTime(&session, dir, 0.00039767), "0.000441856");
    EXPECT_EQ(read_file(dir + "/0.00039767/uniform/time"), timeDict("0.00039767", "0.00039766999999999998"));
    EXPECT_EQ(read_file(dir + "/0.000331392/uniform/time"), timeDict("0.000331392", "0.000331392"));
}

TEST(TransientFinishing, FinalRows)
{
    testsupport::ScratchDir scratch("duvane-finish");
    DuvaneCase session;
    struct Row
    {
        std::string table, final, tableAfter, finalAfter;
        double t;
    };
    const std::vector<Row> rows = {
        {"# h\n0.0499,1.5,2.5\n\n", "  # header\nold\n", "# h\n0.0499,1.5,2.5\n\n0.05,1.5,2.5\n", "  # header\n0.05,1.5,2.5\n",
         0.05},
        // A table that already reaches the time keeps one row per time, and times never step back:
        // a point that ran past its time keeps its last row, time and values alike.
        {"0.01\t3\t4\n", "no header\n", "0.01\t3\t4\n", "0.01\t3\t4\n", 1e-05},
        {"# h\n0.0003,1\n0.000441856,2\n", "# h\n", "# h\n0.0003,1\n0.000441856,2\n", "# h\n0.000441856,2\n",
         0.00039767},
        {"1.9873520e-03,5,6\n1.9883520e-03,7,8\n", "# h\n", "1.9873520e-03,5,6\n1.9883520e-03,7,8\n",
         "# h\n0.00198835,7,8\n", 0.00198835},
        {"0.0499,1\n0.0499999999,2\n", "", "0.0499,1\n0.0499999999,2\n", "0.05,2\n", 0.05},
        {"0.0499,1\n0.0500000001,2\n", "", "0.0499,1\n0.0500000001,2\n", "0.05,2\n", 0.05},
        // Ended before its time ("next", convergence): the final row keeps the time it reached,
        // the table stays as the solver wrote it; half a step short or less is the point's time,
        // which the final row then says without the table repeating the row.
        {"0.0004,1\n0.0005,2\n", "", "0.0004,1\n0.0005,2\n", "0.0005,2\n", 0.1},
        {"# h\n0.01,1\n0.02,2", "", "# h\n0.01,1\n0.02,2", "0.02,2\n", 0.05},
        {"0.02,1\n", "", "0.02,1\n", "0.02,1\n", 0.05},
        {"0.01,1\n0.02,2\n", "", "0.01,1\n0.02,2\n", "0.02,2\n", 0.0251},
        {"0.01,1\n0.02,2\n", "", "0.01,1\n0.02,2\n", "0.024,2\n", 0.024},
        // The last step ends a few digits off the point's time: its row stands for that time, once.
        {"0.006697,1\n0.006999992,2\n", "# h\n", "0.006697,1\n0.006999992,2\n", "# h\n0.007,2\n", 0.007},
        {"0.00222222,1\n0.00244444,2\n", "", "0.00222222,1\n0.00244444,2\n", "0.00244444,2\n", 0.0024444444444},
        {"0.01 1\n", "# h\n", "0.01 1\n", "# h\n", 0.05},
        {"", "# h\nx\n", "", "# h\n", 0.05},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.table);
        const std::string stem = scratch / "efficiency";
        write_file(stem + ".csv", row.table);
        write_file(stem + "-final.csv", row.final);
        finishTableRow(&session, stem, ".csv", row.t);
        EXPECT_EQ(read_file(stem + ".csv"), row.tableAfter);
        EXPECT_EQ(read_file(stem + "-final.csv"), row.finalAfter);
    }
    write_file(scratch / "missing-final.csv", "# h\nrow\n");
    finishTableRow(&session, scratch / "missing", ".csv", 0.05);
    EXPECT_EQ(read_file(scratch / "missing-final.csv"), "# h\n");
    std::vector<std::string> warnings;
    std::pair<int, std::string> message;
    while (session.pop_message(message))
        if (message.first == 2) warnings.push_back(message.second);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Missing file \"" + scratch / "missing.csv"}));
}

// In a host whose LC_NUMERIC has a decimal comma, the latest time is found, moved and restamped,
// and the final rows are written, as in the "C" locale.
TEST(TransientFinishing, TheSameUnderADecimalCommaLocale)
{
    testsupport::ScratchDir scratch("duvane-finish");
    const std::string tc = scratch / "tc";
    for (const std::string time : {"0", "0.000331392", "0.000441856"})
        std::filesystem::create_directories(tc + "/" + time + "/uniform");
    write_file(tc + "/0.000441856/uniform/time",
               "FoamFile\n{\n    location    \"0.000441856/uniform\";\n}\n\nvalue           0.000441856;\n\n"
               "name            \"0.000441856\";\n");
    const std::string table = tc + "/postProcessing/efficiency-0/0/efficiency";
    write_file(table + ".csv", "# Time,eta\n0.000331392,0.51\n0.000441856,0.52\n");
    write_file(table + "-final.csv", "# Time,eta\n");
    DuvaneCase session;
    DUVA::NYRAFile setup;
    setup.efficiencyProbes.resize(1);

    testsupport::DecimalCommaLocale comma;
    ASSERT_DECIMAL_COMMA(comma);
    finishTransientResults(&session, setup, tc, 1, 1, 1, "0", 0.00039767);

    EXPECT_TRUE(std::filesystem::is_directory(tc + "/0.00039767"));
    EXPECT_FALSE(std::filesystem::exists(tc + "/0.000441856"));
    EXPECT_TRUE(std::filesystem::is_directory(tc + "/0.000331392"));
    EXPECT_EQ(read_file(tc + "/0.00039767/uniform/time"),
              "FoamFile\n{\n    location    \"0.00039767/uniform\";\n}\n\nvalue           0.00039766999999999998;\n\n"
              "name            \"0.00039767\";\n");
    // The point ran past its time: its table keeps its last row, the final table takes it.
    EXPECT_EQ(read_file(table + ".csv"), "# Time,eta\n0.000331392,0.51\n0.000441856,0.52\n");
    EXPECT_EQ(read_file(table + "-final.csv"), "# Time,eta\n0.000441856,0.52\n");
    std::vector<std::string> said;
    std::pair<int, std::string> message;
    while (session.pop_message(message)) said.push_back(message.second);
    EXPECT_NE(std::find(said.begin(), said.end(),
                        "Speedline #1, point #1 ended at 0.000441856 s; its latest results are filed under its "
                        "transient time 0.00039767 s."),
              said.end())
        << testing::PrintToString(said);
    for (const std::string& text : said) EXPECT_EQ(text.find("Error"), std::string::npos) << text;
}

// The user-script hooks with transient points: beforeTransient once after the speedline, then
// beforeEverySpeedline and afterEverySpeedline around every point, afterCalculation at the end.
TEST(TransientRun, UserScriptHooksAroundThePoints)
{
    ASSERT_EQ(duva_init(), 0);
    CalcCase cc(onePoint("0.02_s", {{"1_numberOfPoints", "2"},
                                    {"1_iterations", "20 20"},
                                    {"1_inletBoundaryCondition-1_totalPressure", "0 0"},
                                    {"1_outletBoundaryCondition-1_fixedPressure", "0 0"},
                                    {"1_transientTimes", "0.02_s 0.02_s"}}));
    for (int hook : {16, 32, 256, 512, 1024}) {
        const std::string path = "scripts/hook" + std::to_string(hook) + ".py";
        write_file(cc.dir + path, "with open(" + testsupport::shell_quote(cc.dir + "hooks.log") +
                                      ", 'a') as f:\n    f.write('" + std::to_string(hook) + " ')\n");
        cc.session.files[path] = std::make_unique<DUVA::UserScript>(cc.dir + path, path, hook);
    }
    ASSERT_EQ(cc.run(), 0);
    EXPECT_EQ(cc.fileText("hooks.log"), "16 256 512 1024 256 512 256 512 32 ");
    EXPECT_TRUE(std::filesystem::exists(cc.dir + "transient/1_2/0.02"));
}

// A resumed point starts at the exact time of its step as uniform/time holds it, where that is the
// time its folder's name rounds; otherwise (no time state, another name, a bad value) at the name.
TEST(TransientResumeTime, ExactStartTimeFromTheTimeState)
{
    testsupport::ScratchDir scratch("duvane-exact-start");
    const std::string tc = scratch / "tc";
    const auto state = [&](const std::string& where, const std::string& value) {
        write_file(tc + "/" + where + "/uniform/time",
                   "FoamFile\n{\n    class       dictionary;\n}\n\nvalue           " + value +
                       ";\n\nname            \"x\";\n\nindex           47;\n\ndeltaT          0.000222222;\n");
    };
    state("0.0104444", "0.010444434000000001");
    state("processor0/0.0204444", "0.020444424");
    state("0.03", "0.0300001");
    state("0.04", "oops");
    // Names of more digits, where the steps need them.
    state("0.010444444", "0.010444444444444445");
    state("0.02044444", "0.020444452");
    struct Case
    {
        const char* name;
        const char* expected;
    } cases[] = {{"0.0104444", "0.010444434000000001"}, {"0.0204444", "0.020444423999999999"}, {"0.03", "0.03"},
                 {"0.04", "0.04"}, {"0.05", "0.05"}, {"0", "0"}, {"0.010444444", "0.010444444444444445"},
                 {"0.02044444", "0.02044444"}};
    for (const Case& c : cases) EXPECT_EQ(exactStartTime(tc, c.name, 6), c.expected) << c.name;
    testsupport::DecimalCommaLocale comma;
    ASSERT_DECIMAL_COMMA(comma);
    EXPECT_EQ(exactStartTime(tc, "0.0104444", 6), "0.010444434000000001");

    // A start folder named at fewer digits than the case now writes (a case written before) is
    // resumed at its own digits, at which the solver finds it; more digits it finds by itself.
    const double at = 0.0046666687301865;
    EXPECT_EQ(resumePrecision("0.00466667", at, 8), 6);
    EXPECT_EQ(resumePrecision("0.0046666687", at, 8), 8);
    EXPECT_EQ(resumePrecision("0.004666668730", at, 8), 8);
    EXPECT_EQ(resumePrecision("0.04", 0.04, 8), 8);
}

// A point's results are found by the time they stand for: under a name of the case's precision, or
// of six digits in a case written before; never under the name of a step beside it.
TEST(TransientFinishing, TimeFolderStandingForATime)
{
    testsupport::ScratchDir scratch("duvane-time-folder");
    struct Case
    {
        std::vector<std::string> dirs;
        double t;
        std::string found;
    } cases[] = {
        {{"0", "0.0022222222", "0.0066666667", "constant"}, 1.0 / 150, "0.0066666667"},
        {{"0", "0.00222222", "0.00666667"}, 1.0 / 150, "0.00666667"},
        {{"0", "0.0066666666", "0.006666667"}, 1.0 / 150, "0.006666667"},
        {{"0", "0.0064444444"}, 1.0 / 150, ""},
        {{"0", "0.00666666"}, 1.0 / 150, ""},
        {{"0", "0.04"}, 0.04, "0.04"},
        {{"0", "0.0399999999", "0.0399997778"}, 0.04, ""},
        {{"0", "0.066666666666666666", "0.0666666666666667"}, 1.0 / 15, "0.0666666666666667"},
        {{"0", "4e-05"}, 4e-5, "4e-05"},
        {{"0", "0.04x", "1"}, 0.04, ""},
        {{}, 0.04, ""},
        {{"0"}, 0, ""},
    };
    for (const Case& c : cases) {
        const std::string dir = scratch / "tc";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& name : c.dirs) std::filesystem::create_directories(dir + "/" + name);
        EXPECT_EQ(timeFolderAt(dir, c.t), c.found) << c.t << " " << (c.dirs.empty() ? "" : c.dirs.back());
    }
    EXPECT_EQ(timeFolderAt(scratch / "none", 0.04), "");

    write_file(scratch / "tc/system/controlDict", "FoamFile { object controlDict; }\ntimeFormat general;\ntimePrecision 9;\n");
    EXPECT_EQ(caseTimePrecision(scratch / "tc"), 9);
    write_file(scratch / "tc/system/controlDict", "timeFormat general;\n");
    EXPECT_EQ(caseTimePrecision(scratch / "tc"), 6);
    EXPECT_EQ(caseTimePrecision(scratch / "none"), 6);
}

// A transient point that diverges fails by name, as a steady one does: on the solver's
// floating-point exception at the time it stopped, or on mass out and in far apart at its last
// step, whose write is kept aside; the other points still run, the run fails, and the next run
// calculates the failed point anew. A point stopped by "quitwrite" is not judged at its end.
TEST(TransientRun, ADivergedPointFailsAndIsCalculatedAgain)
{
    struct Case
    {
        const char* name;
        const char* control;  // of the fake solver, with its text
        const char* text;
        std::string reason;
        std::string kept;  // what its last step wrote, kept aside
    };
    const Case cases[] = {
        {"floating-point exception", "incTransientSolver.fpe", "0.03",
         "FAILED: the solver stopped on a floating-point exception (a value beyond the range of a double or a "
         "division by zero: the flow diverged), at time 0.03.",
         ""},
        {"mass apart at its end", "incTransientSolver.flowOut", "0.35",
         "FAILED: mass out/in of efficiency probe #1 is 3.5 at its end (out 0.35, in 0.1), at time 0.05. What it "
         "wrote at its last step is kept as \"diverged-0.05\".",
         "diverged-0.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcCase cc(onePoint("0.05_s 0.05_s", {{"1_numberOfPoints", "2"},
                                               {"1_iterations", "20 20"},
                                               {"1_inletBoundaryCondition-1_totalPressure", "0 0"},
                                               {"1_outletBoundaryCondition-1_fixedPressure", "0 0"}}));
        // The first point diverges; the second, started after the control is gone, does not.
        cc.control(c.control, c.text);
        auto result = cc.start();
        ASSERT_TRUE(cc.waitForCalls("changeDictionary", 2));
        std::filesystem::remove(cc.bin + "/" + c.control);
        ASSERT_EQ(result.get(), 1);
        const auto messages = cc.texts();
        EXPECT_TRUE(containsPart(messages, "Working point #1 of speedline #1 " + c.reason)) << c.reason;
        EXPECT_TRUE(containsPart(messages, "The calculation FAILED at the transient operating points "
                                           "(speedline.point) #1.1: their flow diverged."));
        EXPECT_FALSE(containsPart(messages, "Calculation DONE!"));
        EXPECT_FALSE(containsPart(messages, "stopped on request"));
        const std::string TC = cc.dir + "transient/1_1/";
        EXPECT_FALSE(std::filesystem::exists(TC + "0.05"));
        if (!c.kept.empty()) EXPECT_TRUE(std::filesystem::is_directory(TC + c.kept));
        EXPECT_TRUE(std::filesystem::is_directory(cc.dir + "transient/1_2/0.05"));
        // The failed point's programs after its solver (y+) did not run.
        int yPlus = 0;
        for (const std::string& call : cc.trace())
            yPlus += call.find("transient/1_1 -postProcess") != std::string::npos;
        EXPECT_EQ(yPlus, 0);

        // Not finished: the next run calculates it from its steady point, and only it.
        std::filesystem::remove(cc.bin + "/trace.log");
        ASSERT_EQ(cc.run(), 0);
        const auto calls = cc.trace();
        EXPECT_TRUE(std::find(calls.begin(), calls.end(),
                              "incTransientSolver <case>/transient/1_1 -rotatingVelocityFields") != calls.end());
        for (const std::string& call : calls) EXPECT_EQ(call.find("transient/1_2"), std::string::npos) << call;
        EXPECT_TRUE(std::filesystem::is_directory(TC + "0.05"));
    }

    // Stopped by "quitwrite" with mass apart: not at its end, so not judged.
    CalcCase cc(onePoint("1_s"));
    cc.control("incTransientSolver.flowOut", "0.35");
    cc.control("incTransientSolver.hold", "0.06");
    auto result = cc.start();
    ASSERT_TRUE(cc.waitFor([&] { return cc.job->progress.transientPointTime.load() > 0.05f; }));
    EXPECT_EQ(command_nyra(cc.session, cc.jobIndex, cc.dir, "quitwrite"), 0);
    ASSERT_EQ(result.get(), 3);
    EXPECT_FALSE(containsPart(cc.texts(), "FAILED"));
}
