// The calculation run of the speedlines with fake OpenFOAM programs: program order and arguments,
// log numbering, resumption from disk, the case files it edits, failures and the solver-log cut.
#include <gtest/gtest.h>

#include "CalcFixture.hpp"
#include "runtime/UserScript.hpp"

using namespace calctest;
using testsupport::read_file;
using testsupport::write_file;

// Runs a fresh serial case and then calls the same case again. Speedline 1 has two points that end
// at 100 and 200. Speedline 2 starts one write step of 50 later, at 250, and its points end at 300
// and 350. For each speedline the mesh is renumbered at the start time, the solver then runs once
// over both points, and yPlus follows once per point.
TEST(CalculationRun, TwoSpeedlinesThenNothingLeftToRun)
{
    CalcCase cc;
    ASSERT_EQ(cc.run(), 0);

    const std::vector<std::string> expected = {
        "renumberMesh <case> -time 0 -overwrite",
        "incSteadySolver <case> -rotatingVelocityFields",
        "incSteadySolver <case> -postProcess -func yPlus -time 100",
        "incSteadySolver <case> -postProcess -func yPlus -time 200",
        "renumberMesh <case> -time 250 -overwrite",
        "incSteadySolver <case> -rotatingVelocityFields",
        "incSteadySolver <case> -postProcess -func yPlus -time 300",
        "incSteadySolver <case> -postProcess -func yPlus -time 350",
    };
    EXPECT_EQ(cc.trace(), expected);
    // Eight program calls leave six output logs, because the two yPlus calls of a speedline share
    // one log. The leading number counts on across speedlines, three per speedline here, while the
    // trailing number is that of the speedline.
    EXPECT_EQ(cc.logs(), (std::vector<std::string>{
                             "solve-out-01-renumberMesh-1.log",
                             "solve-out-02-incSteadySolver-1.log",
                             "solve-out-03-yPlus-1.log",
                             "solve-out-04-renumberMesh-2.log",
                             "solve-out-05-incSteadySolver-2.log",
                             "solve-out-06-yPlus-2.log",
                         }));
    EXPECT_EQ(cc.logs("solve-err-").size(), 6u);
    // A fresh speedline's solver log starts with one empty line, then the solver's output.
    EXPECT_EQ(cc.fileText("logRun/solve-out-05-incSteadySolver-2.log").rfind("\nincSteadySolver running", 0), 0u);
    EXPECT_NE(cc.fileText("logRun/all.log").find("Time = 350"), std::string::npos);
    // The solver writes every 50 iterations, so there are directories between the points, such as
    // 50 and 150, which get no yPlus call of their own. 250 is the start time of speedline 2.
    for (const char* time : {"50", "100", "150", "200", "250", "300", "350"})
        EXPECT_TRUE(std::filesystem::is_directory(cc.dir + time)) << time;
    // The series files carry the speedline number as a prefix, so the second speedline does not
    // replace those of the first.
    EXPECT_TRUE(std::filesystem::exists(cc.dir + "logs/2_Ux")) << "foamLog series of speedline 2";
    EXPECT_TRUE(std::filesystem::exists(cc.dir + "logs/1_p"));

    // The case files of the last speedline: its start, end and the frame's speed.
    const std::string control = cc.fileText("system/controlDict");
    // Both speedlines use the same controlDict, so after the run it holds the times of the second
    // one: 200 + 50 = 250 as start and 250 + 2 * 50 = 350 as end.
    EXPECT_NE(control.find("startTime 250;"), std::string::npos) << control;
    EXPECT_NE(control.find("endTime 350;"), std::string::npos) << control;
    EXPECT_NE(cc.fileText("constant/MRFProperties").find("150"), std::string::npos);
    EXPECT_NE(cc.fileText("system/efficiency-0.fun").find("150"), std::string::npos);
    EXPECT_EQ(cc.job->progress.calcPhase.load(), 1);

    const auto messages = cc.texts();
    for (const char* text : {"\nRun the stationary calculation for speedline #1", " * run renumberMesh mesh (1 processes)",
                             " * run incSteadySolver (1 processes)", " * run yPlus",
                             "\nRun the stationary calculation for speedline #2", "\nCalculation DONE!"})
        EXPECT_TRUE(contains(messages, text)) << text;

    // Everything is on disk: a second call runs no program.
    std::filesystem::remove(cc.bin + "/trace.log");
    // The trace was deleted just before this call. Otherwise the eight calls of the first run
    // would still be in it and the check for an empty trace could not tell the two runs apart.
    ASSERT_EQ(cc.run(), 0);
    EXPECT_TRUE(cc.trace().empty());
    EXPECT_TRUE(contains(cc.texts(), "\nCalculation DONE!"));
}

// The time directories alone decide what is left to do. With 100 and 200 present, speedline 1 is
// complete and no program runs for it, but its log numbers stay reserved, so a resumed case writes
// to the same log names as an uninterrupted one.
TEST(CalculationRun, CompleteSpeedlineSkippedAndRunNumbersKept)
{
    struct Row
    {
        int processors;
        std::vector<std::string> expected;
    };
    // The serial row starts speedline 2 afresh at 250. The parallel row finds point 300 only in
    // the processor directories: it is reconstructed first, then the case is decomposed again at
    // 300 and the solver goes on to 350. The final reconstruction and yPlus still cover both 300
    // and 350.
    const std::vector<Row> rows = {
        {1,
         {"renumberMesh <case> -time 250 -overwrite", "incSteadySolver <case> -rotatingVelocityFields",
          "incSteadySolver <case> -postProcess -func yPlus -time 300",
        "incSteadySolver <case> -postProcess -func yPlus -time 350"}},
        {2,
         {"reconstructPar <case> -time 300", "decomposePar <case> -force -time 300",
          "renumberMesh <case> -time 300 -overwrite -parallel", "incSteadySolver <case> -parallel -rotatingVelocityFields",
          "reconstructPar <case> -time 300,350", "incSteadySolver <case> -postProcess -func yPlus -time 300",
        "incSteadySolver <case> -postProcess -func yPlus -time 350"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.processors);
        CalcCase cc({{"processors", std::to_string(row.processors)}});
        CalcCase::initialFields(cc.dir + "100");
        CalcCase::initialFields(cc.dir + "200");
        write_file(cc.dir + "system/decomposeParDict", "numberOfSubdomains 2;\n");
        if (row.processors == 2) {
            // Fields at 300 exist in the processor directories only, which is what forces the
            // extra reconstructPar before anything else can start from that time.
            for (const char* k : {"processor0", "processor1"}) CalcCase::initialFields(cc.dir + k + "/300");
            // The run resumes from 300, so the log has to be cut at iteration 301. "Time = 3010"
            // and "xTime = 301" are near misses that must not be taken for the cut position.
            write_file(cc.dir + "logRun/solve-out-08-incSteadySolver-2.log",
                       "old start\nTime = 300\nTime = 3010\nxTime = 301\nTime = 301\nmore\n");
        }
        ASSERT_EQ(cc.run(), 0);
        EXPECT_EQ(cc.trace(), row.expected);
        // The serial row ends here, since the checks below need processor directories and a
        // resumed solver log. Its numbers 04 and 06 show that the skipped speedline still counts
        // for three programs.
        if (row.processors == 1) {
            EXPECT_TRUE(contains(cc.logs(), "solve-out-04-renumberMesh-2.log"));
            EXPECT_TRUE(contains(cc.logs(), "solve-out-06-yPlus-2.log"));
            continue;
        }
        // The reconstruction before the resume has the number 0 and stands outside the count. In
        // parallel a speedline takes five numbers (decompose, renumber, solve, reconstruct,
        // yPlus), so speedline 2 begins at 5 + 1 = 06 and its solver log is 08.
        EXPECT_TRUE(contains(cc.logs(), "solve-out-0-reconstructPar-2-1.log"));
        EXPECT_TRUE(contains(cc.logs(), "solve-out-06-decomposePar-2.log"));
        EXPECT_TRUE(contains(cc.logs(), "solve-out-09-reconstructPar-2.log"));
        EXPECT_TRUE(contains(cc.logs(), "solve-out-10-yPlus-2.log"));
        // The resumed log keeps its iterations up to 300; the solver appends its new output.
        const std::string log = cc.fileText("logRun/solve-out-08-incSteadySolver-2.log");
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means that the log begins with this text. The empty line between the kept part and the
        // new output comes from the cut.
        EXPECT_EQ(log.rfind("old start\nTime = 300\nTime = 3010\nxTime = 301\n\nincSteadySolver running", 0), 0u)
            << log;
        EXPECT_FALSE(std::filesystem::exists(cc.dir + "processor0")) << "removed after reconstruction";
        EXPECT_TRUE(std::filesystem::is_directory(cc.dir + "350"));
    }
}

TEST(CalculationRun, SolverLogCutBeforeTheResumedIteration)
{
    struct Row
    {
        std::string text, time, expected;
    };
    // An empty time drops the whole text and leaves one newline. Otherwise the text is cut at the
    // first "Time = <time>" that follows white space and ends there as a whole word, and one
    // newline is added. The white space before the match stays, as the blank and the tab in the
    // expected texts show. In the third row the match on the very first line does not count, as
    // nothing precedes it. Without a match the text stays as it was, with no newline added.
    const std::vector<Row> rows = {
        {"a\nTime = 301\nb\n", "", "\n"},
        {"a\nTime = 300\nTime = 301\nb\n", "301", "a\nTime = 300\n\n"},
        {"Time = 301\nxTime = 301\n Time = 3010\n Time = 301\n", "301", "Time = 301\nxTime = 301\n Time = 3010\n \n"},
        {"a\nTime = 299\n", "301", "a\nTime = 299\n"},
        {"a\n\tTime = 0.06\nrest\n", "0.06", "a\n\t\n"},
    };
    testsupport::ScratchDir scratch("duvane-cut");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::string path = scratch / "log";
        write_file(path, row.text);
        cutSolverLog(path, row.time);
        EXPECT_EQ(read_file(path), row.expected);
    }
    // A log that does not exist yet is created with the single newline, which is why the solver
    // log of a fresh speedline starts with an empty line.
    cutSolverLog(scratch / "missing", "");
    EXPECT_EQ(read_file(scratch / "missing"), "\n");
}

// Speedline 1 takes its initial fields from another case, so mapFields has to come before every
// other program. Face loads add a fourth program to each speedline, and force tables from earlier
// results must be gone after a calculation from the start.
TEST(CalculationRun, MappingAndFaceLoadsAndForceTables)
{
    CalcCase cc({{"1_initialConditionsCase", "/source/case"},
                 {"1_initialConditionsTime", "42"},
                 {"writeSurfaceQuantities", "yes"},
                 {"numberOfForcesProbes", "1"}});
    // The probe's tables exist before the run with old content. The fake programs do not write
    // them again, so their absence afterwards shows that the run removed them.
    for (const char* name : {"NYRAForceCoeffs.csv", "NYRAForceCoeffs-final.csv"})
        write_file(cc.dir + "postProcessing/forces-0/0/" + name, "old\n");
    ASSERT_EQ(cc.run(), 0);
    const auto calls = cc.trace();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "mapFields <case> -consistent -mapMethod mapNearest -sourceTime 42 /source/case");
    EXPECT_TRUE(contains(calls, "faceLoadExport <case>"));
    // The mapping uses number 00 and leaves the others unshifted. With four programs per speedline
    // the numbers are 01 to 04 and 05 to 08, so the face loads come at 04 and 08 and the second
    // renumberMesh at 05.
    EXPECT_TRUE(contains(cc.logs(), "solve-out-00-mapFields-1.log"));
    EXPECT_TRUE(contains(cc.logs(), "solve-out-04-faceLoadExport.log"));
    EXPECT_TRUE(contains(cc.logs(), "solve-out-05-renumberMesh-2.log"));
    EXPECT_TRUE(contains(cc.logs(), "solve-out-08-faceLoadExport.log"));
    EXPECT_FALSE(std::filesystem::exists(cc.dir + "postProcessing/forces-0/0/NYRAForceCoeffs.csv"));
    EXPECT_FALSE(std::filesystem::exists(cc.dir + "postProcessing/forces-0/0/NYRAForceCoeffs-final.csv"));
}

// A speedline without points runs no program, removes nothing and runs no hook, but keeps its
// run numbers counted, so that the logs of the other speedlines keep their names.
TEST(CalculationRun, ASpeedlineWithoutPointsRunsAndRemovesNothing)
{
    const Changes withoutPoints = {{"numberOfForcesProbes", "1"}, {"writeSurfaceQuantities", "yes"}};
    // Builds the changes that take all points from speedline s. The number of points, the
    // iterations and both boundary value lists are changed together, so that the lists keep the
    // same length as the number of points.
    const auto empty = [](int s) {
        const std::string n = std::to_string(s);
        return Changes{{n + "_numberOfPoints", "0"},
                       {n + "_iterations", ""},
                       {"1_inletBoundaryCondition-" + n + "_totalPressure", ""},
                       {"1_outletBoundaryCondition-" + n + "_fixedPressure", ""}};
    };
    struct Row
    {
        int empty;
        std::vector<std::string> calls, logs;
        std::string start, end;
        int step;  // the write step: that of the speedline with points alone
    };
    // Emptying speedline 2 leaves points of 100 iterations, so the write step grows from 50 to
    // 100. Emptying speedline 1 leaves points of 50, and speedline 2 then runs from 0 to 100
    // instead of 250 to 350. Its logs still begin at 05, because the empty speedline keeps its
    // four numbers.
    const std::vector<Row> rows = {
        {2,
         {"renumberMesh <case> -time 0 -overwrite", "incSteadySolver <case> -rotatingVelocityFields",
          "incSteadySolver <case> -postProcess -func yPlus -time 100",
          "incSteadySolver <case> -postProcess -func yPlus -time 200", "faceLoadExport <case>"},
         {"solve-out-01-renumberMesh-1.log", "solve-out-02-incSteadySolver-1.log", "solve-out-03-yPlus-1.log",
          "solve-out-04-faceLoadExport.log"},
         "0",
         "200",
         100},
        // The first speedline with points starts at 0.
        {1,
         {"renumberMesh <case> -time 0 -overwrite", "incSteadySolver <case> -rotatingVelocityFields",
          "incSteadySolver <case> -postProcess -func yPlus -time 50",
          "incSteadySolver <case> -postProcess -func yPlus -time 100", "faceLoadExport <case>"},
         {"solve-out-05-renumberMesh-2.log", "solve-out-06-incSteadySolver-2.log", "solve-out-07-yPlus-2.log",
          "solve-out-08-faceLoadExport.log"},
         "0",
         "100",
         50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.empty);
        Changes changes = withoutPoints;
        for (const auto& change : empty(row.empty)) changes.push_back(change);
        CalcCase cc(changes);
        // The step is checked before the run, since the times in the expected calls and
        // directories rest on it.
        ASSERT_EQ(cc.setup->iterationGcd, row.step);
        // A script at the hooks of every speedline.
        cc.addFile(new DUVA::UserScript(cc.dir + "scripts/hook.py", "scripts/hook.py",
                                        DUVA::beforeEverySpeedline | DUVA::afterEverySpeedline));
        ASSERT_EQ(cc.run(), 0);
        EXPECT_EQ(cc.trace(), row.calls);
        EXPECT_EQ(cc.logs(), row.logs);
        const std::string control = cc.fileText("system/controlDict");
        EXPECT_NE(control.find("startTime " + row.start + ";"), std::string::npos) << control;
        EXPECT_NE(control.find("endTime " + row.end + ";"), std::string::npos) << control;
        // No interpreter runs in this test: each hook run shows as the script's warning.
        const auto messages = cc.texts();
        // One script is registered for both hooks, so a speedline that runs its hooks gives two
        // warnings, one before and one after. Four would mean that the empty speedline ran them
        // too.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "User defined function \"scripts/hook.py\" failed."), 2)
            << "the hooks of the speedline with points only";
        const std::string s = std::to_string(row.empty);
        EXPECT_TRUE(contains(messages, "\nSpeedline #" + s + " has no operating points: nothing to calculate."));
        EXPECT_FALSE(contains(messages, "\nRun the stationary calculation for speedline #" + s));
        EXPECT_TRUE(contains(messages, "\nCalculation DONE!"));

        // The force tables the solver wrote survive a second call: the complete speedline is
        // skipped and the one without points removes nothing.
        for (const char* name : {"NYRAForceCoeffs.csv", "NYRAForceCoeffs-final.csv"})
            write_file(cc.dir + "postProcessing/forces-0/0/" + name, "0 1 2\n");
        std::filesystem::remove(cc.bin + "/trace.log");
        ASSERT_EQ(cc.run(), 0);
        // The face load export is repeated even for a complete speedline, but only once, as the
        // empty one has nothing to export. No solver call appears, so the results on disk were
        // accepted.
        EXPECT_EQ(cc.trace(), std::vector<std::string>{"faceLoadExport <case>"});
        for (const char* name : {"NYRAForceCoeffs.csv", "NYRAForceCoeffs-final.csv"})
            EXPECT_EQ(cc.fileText(std::string("postProcessing/forces-0/0/") + name), "0 1 2\n") << name;
    }
}

TEST(CalculationRun, FailuresEndTheRunAtOnce)
{
    {
        CalcCase cc;
        cc.control("incSteadySolver.fail");
        EXPECT_EQ(cc.run(), 1);
        // The two calls are renumberMesh and the solver of speedline 1. The failing solver ends
        // the run before its yPlus calls.
        EXPECT_EQ(cc.trace().size(), 2u) << "no yPlus and no second speedline";
        // The process runner's report: the error, then notes with the command line and the
        // child's standard error.
        const auto messages = cc.drain();
        bool failed = false, command = false, stderrText = false, done = false;
        // The flags gather over all messages, so the order and number of other messages do not
        // matter. Level 3 marks errors and level 4 the notes that go with them.
        for (const auto& m : messages) {
            failed = failed || (m.first == 3 && m.second == "Execution failed.");
            command = command || (m.first == 4 && m.second.find("incSteadySolver") != std::string::npos &&
                                  m.second.find("-rotatingVelocityFields") != std::string::npos);
            stderrText = stderrText || (m.first == 4 && m.second.find("incSteadySolver failed on purpose") !=
                                                            std::string::npos);
            done = done || m.second == "\nCalculation DONE!";
        }
        EXPECT_TRUE(failed);
        EXPECT_TRUE(command);
        EXPECT_TRUE(stderrText);
        EXPECT_FALSE(done);
    }
    {
        // OpenFOAM's fatal error from the solver's standard output, then the paths of both logs.
        CalcCase cc;
        cc.control("incSteadySolver.fatal");
        EXPECT_EQ(cc.run(), 1);
        std::vector<std::string> notes, all;
        for (const auto& m : cc.drain()) {
            all.push_back(m.second);
            if (m.first == 4) notes.push_back(m.second);
        }
        const std::string block = "--> FOAM FATAL IO ERROR: \nincSteadySolver found a bad entry\n\nfile: "
                                  "system/fvSolution at line 3.\n\n    From function reading\n    in file reading.C "
                                  "at line 1.\n\nFOAM exiting\n";
        // Guards the index below: the size is unsigned, so with fewer than three notes the
        // subtraction would wrap round to a huge index.
        ASSERT_GE(notes.size(), 3u);
        EXPECT_EQ(notes[notes.size() - 3], block);
        EXPECT_EQ(notes[notes.size() - 2], "\tStandard output: " + cc.dir + "logRun/solve-out-02-incSteadySolver-1.log");
        EXPECT_EQ(notes.back(), "\tStandard error: " + cc.dir + "logRun/solve-err-02-incSteadySolver-1.log");
        EXPECT_TRUE(contains(all, "Execution failed."));
        EXPECT_FALSE(containsPart(all, "stopped on request"));
    }
    {
        CalcCase cc;
        cc.session.setup = nullptr;
        EXPECT_EQ(cc.run(), 1);
        EXPECT_TRUE(contains(cc.texts(3), "Call setup routine first."));
        // The setup is put back first, because without it the run would stop at the missing setup
        // again and never reach the check of the job number.
        cc.session.setup = cc.setup;
        cc.jobIndex = 7;
        EXPECT_EQ(cc.run(), 1);
        EXPECT_TRUE(contains(cc.texts(3), "The session has no job 7"));
        EXPECT_TRUE(cc.trace().empty());
    }
}

// A rotating frame that no component names keeps its speed in MRFProperties and in the efficiency
// files of its probes; a frame in use gets the speed of each speedline.
TEST(CalculationRun, FrameWithoutComponentKeepsItsSpeed)
{
    struct Row
    {
        const char* componentFrame;
        const char* omega;
    };
    // The frame's own speed is 150. When component 2 names frame 2, frame 1 is unused and 150 must
    // remain in both files. When it names frame 1, the speedline's speed replaces 150.
    for (const Row& row : {Row{"2", "150"}, Row{"1", "100"}}) {
        SCOPED_TRACE(row.componentFrame);
        CalcCase cc(Changes{{"2_componentFrame", row.componentFrame}});
        ASSERT_EQ(cc.run(), 0);
        const std::string mrf = cc.fileText("constant/MRFProperties"), fun = cc.fileText("system/efficiency-0.fun");
        // The std::string makes this a comparison of the characters; two plain char pointers would
        // be compared by address. For "100" the check is that 150 is gone from both files.
        if (row.omega == std::string("100")) {
            EXPECT_EQ(mrf.find("150"), std::string::npos) << mrf;
            EXPECT_EQ(fun.find("150"), std::string::npos) << fun;
        } else {
            EXPECT_NE(mrf.find("omega 150;"), std::string::npos) << mrf;
            EXPECT_NE(fun.find("omega 150;"), std::string::npos) << fun;
        }
    }
}
