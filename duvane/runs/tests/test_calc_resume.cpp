// Resumption after a run ended while the solver wrote a time directory: a half-written latest
// time (a start-time field missing or empty, serial or in a processor directory) is removed and
// the run resumes from the time before it; a complete latest time is used as it stands.
#include <gtest/gtest.h>

#include "CalcFixture.hpp"

using namespace calctest;
using testsupport::write_file;

namespace {

// Makes a half-written time directory: field k left empty or missing.
void spoil(const std::string& time, bool missing)
{
    if (missing)
        std::filesystem::remove(time + "/k");
    else
        write_file(time + "/k", "");
}

std::string removedMessage(const std::string& timeDir)
{
    return "The time directory \"" + timeDir +
           "\" is incomplete (a field file is missing or empty); it is removed and not resumed from.";
}

}  // namespace

TEST(CalculationResume, HalfWrittenLatestStationaryTime)
{
    struct Row
    {
        int processors;
        const char* spoilt;  // "" keeps the latest time whole
        bool missing;
        std::string call;    // a program call of the run
        std::string absent;  // a call it does not make
    };
    const std::vector<Row> rows = {
        {1, "200", false, "renumberMesh <case> -time 100 -overwrite", ""},
        {1, "200", true, "renumberMesh <case> -time 100 -overwrite", ""},
        {1, "", false, "renumberMesh <case> -time 250 -overwrite", "renumberMesh <case> -time 100 -overwrite"},
        {2, "processor1/200", false, "decomposePar <case> -force -time 100", "reconstructPar <case> -time 200"},
        {2, "processor0/200", true, "decomposePar <case> -force -time 100", "reconstructPar <case> -time 200"},
        {2, "", false, "reconstructPar <case> -time 200", "decomposePar <case> -force -time 100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.processors) + " " + row.spoilt + (row.missing ? " missing" : " empty"));
        CalcCase cc({{"processors", std::to_string(row.processors)}});
        write_file(cc.dir + "system/decomposeParDict", "numberOfSubdomains 2;\n");
        for (const std::string root : row.processors == 1 ? std::vector<std::string>{""}
                                                          : std::vector<std::string>{"processor0/", "processor1/"})
            for (const char* time : {"100", "200"}) CalcCase::initialFields(cc.dir + root + time);
        const std::string spoilt = row.spoilt;
        if (!spoilt.empty()) spoil(cc.dir + spoilt, row.missing);
        cc.drain();

        ASSERT_EQ(cc.run(), 0);
        const auto calls = cc.trace();
        EXPECT_TRUE(contains(calls, row.call));
        if (!row.absent.empty()) EXPECT_FALSE(contains(calls, row.absent));
        const auto messages = cc.texts();
        if (spoilt.empty()) {
            EXPECT_FALSE(containsPart(messages, "is incomplete"));
            continue;
        }
        if (row.processors == 1) {
            EXPECT_TRUE(contains(messages, removedMessage(cc.dir + "200")));
            // Speedline 1 ran again from 100 and rewrote 200 whole.
            EXPECT_TRUE(contains(calls, "incSteadySolver <case> -postProcess -func yPlus -time 100,200"));
            EXPECT_EQ(cc.fileText("200/k"), "initial\n");
            EXPECT_TRUE(contains(cc.logs(), "solve-out-02-incSteadySolver-1.log"));
            EXPECT_TRUE(cc.fileText("logRun/solve-out-02-incSteadySolver-1.log").find("Time = 101") !=
                        std::string::npos);
        } else {
            // Removed from every processor directory, the whole one too.
            for (const char* k : {"processor0", "processor1"})
                EXPECT_TRUE(contains(messages, removedMessage(cc.dir + k + "/200"))) << k;
            EXPECT_TRUE(contains(cc.logs(), "solve-out-0-reconstructPar-1-1.log"));
        }
        EXPECT_TRUE(containsPart(messages, "Calculation DONE!"));
    }
}

TEST(CalculationResume, HalfWrittenLatestTransientTime)
{
    struct Row
    {
        int processors;
        const char* spoilt;
        bool missing;
    };
    const std::vector<Row> rows = {
        {1, "0.06", false}, {1, "0.06", true}, {1, "", false}, {2, "processor1/0.06", false}, {2, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.processors) + " " + row.spoilt + (row.missing ? " missing" : " empty"));
        CalcCase cc({{"transient", "yes"},
                     {"numberOfSpeedlines", "1"},
                     {"2_referenceFrame-angularVelocity", "100_rad/s"},
                     {"1_numberOfPoints", "1"},
                     {"1_iterations", "20"},
                     {"1_inletBoundaryCondition-1_totalPressure", "0"},
                     {"1_outletBoundaryCondition-1_fixedPressure", "0"},
                     {"1_transientTimes", "0.1_s"},
                     {"processors", std::to_string(row.processors)}});
        write_file(cc.dir + "system/decomposeParDict", "numberOfSubdomains 2;\n");
        write_file(cc.dir + "transient/1_1/system/decomposeParDict", "numberOfSubdomains 2;\n");
        CalcCase::initialFields(cc.dir + "20");
        const std::string TC = cc.dir + "transient/1_1/";
        CalcCase::initialFields(TC + "0");
        const std::vector<std::string> roots =
            row.processors == 1 ? std::vector<std::string>{""} : std::vector<std::string>{"processor0/", "processor1/"};
        for (const std::string& root : roots)
            for (const char* time : {"0.05", "0.06"}) CalcCase::initialFields(TC + root + time);
        const std::string spoilt = row.spoilt;
        if (!spoilt.empty()) spoil(TC + spoilt, row.missing);
        cc.drain();

        ASSERT_EQ(cc.run(), 0);
        const std::string resumed = spoilt.empty() ? "0.06" : "0.05";
        const auto calls = cc.trace();
        if (row.processors == 2) {
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls[0], "reconstructPar <case>/transient/1_1 -time " + resumed);
        }
        const auto messages = cc.texts();
        std::string log;
        for (const std::string& name : cc.logs())
            if (name.find("-incTransientSolver-transient-1-1.log") != std::string::npos)
                log = cc.fileText("logRun/" + name);
        // The solver steps on from the resumed time: its first step is the one after it.
        const std::string firstStep = spoilt.empty() ? "Time = 0.07\n" : "Time = 0.06\n";
        EXPECT_NE(log.find(firstStep), std::string::npos) << log;
        if (spoilt.empty()) {
            EXPECT_FALSE(containsPart(messages, "is incomplete"));
        } else {
            for (const std::string& root : roots)
                EXPECT_TRUE(contains(messages, removedMessage(TC + root + "0.06"))) << root;
        }
        EXPECT_TRUE(std::filesystem::is_directory(TC + "0.1"));
    }
}
