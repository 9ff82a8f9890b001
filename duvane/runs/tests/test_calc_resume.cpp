// Resumption after a run ended while the solver wrote a time directory: a half-written latest
// time (a start-time field missing or empty, a field file cut short, plain, binary or compressed,
// or one that is no field file; serial or in a processor directory) is removed and the run
// resumes from the time before it; a complete latest time is used as it stands.
#include <gtest/gtest.h>

#include "CalcFixture.hpp"
#include "os/FileStream.hpp"

using namespace calctest;
using testsupport::write_file;

namespace {

enum Spoil {
    Whole,        // left as it is
    Missing,      // k removed
    Empty,        // k left empty
    CutAscii,     // k cut before its closing divider
    CutBinary,    // a binary pTot, which the start time lacks, cut at 32768 bytes
    CutGzip,      // k compressed (k.gz), the compressed file cut in half
    NoHeader,     // k without its FoamFile header
    WholeGzip,    // k replaced by a complete k.gz: kept
    OtherFile,    // a file that is no OpenFOAM file beside the fields: kept
};

const char* spoilName(Spoil spoil)
{
    static const char* const names[] = {"whole",    "missing",   "empty",      "cut ascii", "cut binary",
                                        "cut gzip", "no header", "whole gzip", "other file"};
    return names[spoil];
}

bool keeps(Spoil spoil) { return spoil == Whole || spoil == WholeGzip || spoil == OtherFile; }

// A binary field of about 40 kB as the solver writes it.
std::string binaryField(const std::string& name)
{
    std::string data;
    for (int i = 0; i < 5000; ++i) {
        const double value = 0.5 + i;
        data.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    return "FoamFile\n{\n    format      binary;\n    arch        \"LSB;label=32;scalar=64\";\n"
           "    class       volScalarField;\n    object      " +
           name + ";\n}\ninternalField nonuniform List<scalar> 5000(" + data +
           ");\n\n// " + std::string(73, '*') + " //\n";
}

void writeGzip(const std::string& path, const std::string& text)
{
    os::gzfile out(path, std::ios_base::out);
    out << text;
}

// Makes the time directory half-written (or leaves it whole) the way the spoil says.
void spoil(const std::string& time, Spoil how)
{
    namespace fs = std::filesystem;
    const std::string k = time + "/k";
    const std::string text = CalcCase::fieldText("k");
    switch (how) {
        case Whole: break;
        case Missing: fs::remove(k); break;
        case Empty: write_file(k, ""); break;
        case CutAscii: write_file(k, text.substr(0, text.size() - 20)); break;
        case CutBinary: {
            const std::string field = binaryField("pTot");
            write_file(time + "/pTot", field.substr(0, 32768));
            break;
        }
        case CutGzip:
        case WholeGzip: {
            fs::remove(k);
            std::string values;
            for (int i = 0; i < 3000; ++i) values += std::to_string(i * 7919 % 1000) + "\n";
            writeGzip(k + ".gz", CalcCase::fieldText("k", values));
            const auto size = fs::file_size(k + ".gz");
            if (how == CutGzip) fs::resize_file(k + ".gz", size / 2);
            break;
        }
        case NoHeader: write_file(k, text.substr(text.find('}') + 1)); break;
        case OtherFile: write_file(time + "/notes.txt", "not a field\n"); break;
    }
    if (how == Whole || how == WholeGzip || how == OtherFile) write_file(time + "/pTot", binaryField("pTot"));
}

}  // namespace

namespace {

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
        const char* where;  // the time directory spoilt
        Spoil how;
    };
    std::vector<Row> rows;
    for (Spoil how : {Whole, Missing, Empty, CutAscii, CutBinary, CutGzip, NoHeader, WholeGzip, OtherFile})
        rows.push_back({1, "200", how});
    for (Spoil how : {Whole, Missing, Empty, CutBinary, CutGzip, WholeGzip}) rows.push_back({2, "processor1/200", how});
    rows.push_back({2, "processor0/200", CutAscii});
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.processors) + " " + row.where + " " + spoilName(row.how));
        CalcCase cc({{"processors", std::to_string(row.processors)}});
        write_file(cc.dir + "system/decomposeParDict", "numberOfSubdomains 2;\n");
        for (const std::string root : row.processors == 1 ? std::vector<std::string>{""}
                                                          : std::vector<std::string>{"processor0/", "processor1/"})
            for (const char* time : {"100", "200"}) CalcCase::initialFields(cc.dir + root + time);
        spoil(cc.dir + row.where, row.how);
        cc.drain();

        ASSERT_EQ(cc.run(), 0);
        const auto calls = cc.trace();
        const auto messages = cc.texts();
        EXPECT_TRUE(containsPart(messages, "Calculation DONE!"));
        if (keeps(row.how)) {
            EXPECT_FALSE(containsPart(messages, "is incomplete"));
            if (row.processors == 1) {
                EXPECT_TRUE(contains(calls, "renumberMesh <case> -time 250 -overwrite"));
                EXPECT_FALSE(contains(calls, "renumberMesh <case> -time 100 -overwrite"));
            } else {
                EXPECT_TRUE(contains(calls, "reconstructPar <case> -time 200"));
                EXPECT_FALSE(contains(calls, "decomposePar <case> -force -time 100"));
            }
            continue;
        }
        if (row.processors == 1) {
            EXPECT_TRUE(contains(calls, "renumberMesh <case> -time 100 -overwrite"));
            EXPECT_TRUE(contains(messages, removedMessage(cc.dir + "200")));
            // Speedline 1 ran again from 100 and rewrote 200 whole.
            EXPECT_TRUE(contains(calls, "incSteadySolver <case> -postProcess -func yPlus -time 200"));
            EXPECT_EQ(cc.fileText("200/k"), CalcCase::fieldText("k"));
            EXPECT_FALSE(std::filesystem::exists(cc.dir + "200/k.gz"));
            EXPECT_FALSE(std::filesystem::exists(cc.dir + "200/pTot"));
            EXPECT_TRUE(contains(cc.logs(), "solve-out-02-incSteadySolver-1.log"));
            EXPECT_TRUE(cc.fileText("logRun/solve-out-02-incSteadySolver-1.log").find("Time = 101") !=
                        std::string::npos);
        } else {
            EXPECT_TRUE(contains(calls, "decomposePar <case> -force -time 100"));
            EXPECT_FALSE(contains(calls, "reconstructPar <case> -time 200"));
            // Removed from every processor directory, the whole one too.
            for (const char* k : {"processor0", "processor1"})
                EXPECT_TRUE(contains(messages, removedMessage(cc.dir + k + "/200"))) << k;
            EXPECT_TRUE(contains(cc.logs(), "solve-out-0-reconstructPar-1-1.log"));
        }
    }
}

TEST(CalculationResume, HalfWrittenLatestTransientTime)
{
    struct Row
    {
        int processors;
        const char* spoilt;
        Spoil how;
    };
    const std::vector<Row> rows = {
        {1, "0.06", Empty},    {1, "0.06", Missing},          {1, "0.06", CutBinary}, {1, "0.06", CutGzip},
        {1, "", Whole},        {2, "processor1/0.06", Empty}, {2, "processor0/0.06", CutAscii},
        {2, "", Whole},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.processors) + " " + row.spoilt + " " + spoilName(row.how));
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
        if (!spoilt.empty()) spoil(TC + spoilt, row.how);
        cc.drain();

        ASSERT_EQ(cc.run(), 0);
        const std::string resumed = spoilt.empty() ? "0.06" : "0.05";
        const auto calls = cc.trace();
        // Every whole time the processors alone hold is reconstructed before they are made anew.
        if (row.processors == 2) {
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls[0], "reconstructPar <case>/transient/1_1 -time " +
                                    std::string(spoilt.empty() ? "0.05,0.06" : "0.05"));
        }
        const auto messages = cc.texts();
        std::string log;
        for (const std::string& name : cc.logs())
            if (name.find("-incTransientSolver-transient-1-1.log") != std::string::npos)
                log = cc.fileText("logRun/" + name);
        // The solver steps on from the resumed time: its first step is the one after it.
        const std::string firstStep = spoilt.empty() ? "Time = 0.07\n" : "Time = 0.06\n";
        EXPECT_NE(log.find(firstStep), std::string::npos) << log;
        EXPECT_TRUE(containsPart(messages, " * the point resumes from its time step " + resumed + " s"));
        // A time that cannot resume the point is passed over, not removed.
        EXPECT_FALSE(containsPart(messages, "is incomplete"));
        if (row.processors == 1 && !spoilt.empty()) EXPECT_TRUE(std::filesystem::exists(TC + spoilt)) << spoilt;
        EXPECT_TRUE(std::filesystem::is_directory(TC + "0.1"));
    }
}
