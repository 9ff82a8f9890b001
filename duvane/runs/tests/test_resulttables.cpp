// Result tables of finished runs and the series that foamLog extracts from solver logs.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "ObserverFixture.hpp"
#include "runs/ResultTables.hpp"
#include "runtime/MessageStream.hpp"
#include "util/Text.hpp"

using namespace runstest;
using testsupport::read_file;
using testsupport::write_file;

// Covers two readers of files that a run leaves behind. readRealTable turns a text table into a
// list of columns and reports a missing file as an error. foamLog goes through a solver log and
// writes one small series file per field, plus one for the times, into the "logs" directory of the
// case, each name starting with the given prefix. The tests write the input into the case
// directory of a Session, call the reader and compare the columns or the exact file text, along
// with the messages.
TEST(RealTable, ColumnsOfDataRows)
{
    Session s;
    const std::string path = s.caseDir + "table.dat";
    write_file(path, "# time value\n1 2\n2 3 4\n\n");
    RealTable table;
    ASSERT_TRUE(readRealTable(&s.session, path, table));
    // The table is stored by column. Only the second row has a third value, so the third column
    // has one entry, and an index in a column need not be the row number.
    EXPECT_EQ(table, (RealTable{{1, 2}, {2, 3}, {4}}));

    // Only a "#" at the very start of a line marks a comment; the blank before it makes this a
    // data row. In the next row the commas, the tab and the carriage return all act as separators.
    write_file(path, " # not a comment\n1,\t2,\r\n");
    ASSERT_TRUE(readRealTable(&s.session, path, table));
    // "#", "not", "a", "comment": four NaN values; the next row adds to the first two columns only.
    ASSERT_EQ(table.size(), 4u);
    for (const auto& column : table) EXPECT_TRUE(std::isnan(column[0]));
    EXPECT_EQ(table[2].size(), 1u);
    EXPECT_EQ(table[0][1], 1);
    EXPECT_EQ(table[1][1], 2);
    EXPECT_TRUE(s.messages().empty());
}

// The interfaces function object's table: "#", "time [s]" in 11 characters, cells of 20 with commas.
TEST(RealTable, InterfacesTable)
{
    Session s;
    const std::string path = s.caseDir + "interfaces.csv";
    // The blank inside "time [s]" does no harm, because the line starts with "#" and is skipped as
    // a whole.
    std::string text = "#" + format("%11s", "time [s]") + ",";
    for (const char* cell : {"pTot [Pa]", "average [Pa]", "phi [m3/s]", "average [m3/s]"})
        text += format("%20s", cell) + ",";
    text += "\n" + format("%12g", 100.0) + "," + format("%20g", 101325.0) + "," + format("%20g", 101300.0) + "," +
            format("%20g", 0.25) + "," + format("%20g", 0.24) + ",\n";
    write_file(path, text);
    RealTable table;
    ASSERT_TRUE(readRealTable(&s.session, path, table));
    EXPECT_EQ(table, (RealTable{{100}, {101325}, {101300}, {0.25}, {0.24}}));
}

// Tables are read once their solver has ended: a missing one is an error, never an empty success.
TEST(RealTable, MissingTableIsAnError)
{
    Session s;
    // Starts with a value in it, to show that a failed read empties the table and leaves no old
    // data behind.
    RealTable table{{1}};
    const std::string path = s.caseDir + "postProcessing/interfaces/0/interfaces.csv";
    EXPECT_FALSE(readRealTable(&s.session, path, table));
    EXPECT_TRUE(table.empty());
    const auto messages = s.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, LevelError);
    EXPECT_EQ(messages[0].second, "Failed to open file \"" + path + "\". The report may lack some data.");
}

TEST(FoamLog, ResidualAndTimeSeries)
{
    Session s;
    const std::string log = s.caseDir + "logRun/solve-out-01.log";
    write_file(log,
               "smoothSolver:  Solving for Ux, Initial residual = 0.9, Final residual = 0.1, No Iterations 1\n"
               "Time = 1\n\n"
               "smoothSolver:  Solving for Ux, Initial residual = 1, Final residual = 0.1, No Iterations 1\n"
               "GAMG:  Solving for p, Initial residual = 0.5, Final residual = 0.01, No Iterations 3\n"
               "ExecutionTime = 0.5 s  ClockTime = 1 s\n"
               "Time = 2\n"
               "Solving for fluid region bottomWater\n"
               "smoothSolver:  Solving for Ux, Initial residual = 0.2, Final residual = 0.1, No Iterations 1\n"
               "Solving for solid region heater\n"
               "DICPCG:  Solving for h, Initial residual = 0.3, Final residual = 0.1, No Iterations 1\n"
               "DICPCG:  Solving for ../../escape, Initial residual = 0.3, Final residual = 0.1, No Iterations 1\n"
               "ExecutionTime = 0.75 s  ClockTime = 2 s\n");
    // The case directory is given without its trailing slash here and with it in the second call;
    // both must lead to the same "logs" directory.
    ASSERT_TRUE(foamLog(&s.session, s.caseDir.substr(0, s.caseDir.size() - 1), log, "0_"));
    // The first residual comes before any "Time" line, so its time cell is empty and the row
    // begins with the tab.
    EXPECT_EQ(read_file(s.caseDir + "logs/0_Ux"), "\t0.9\n1\t1\n");
    EXPECT_EQ(read_file(s.caseDir + "logs/0_p"), "1\t0.5\n");
    // Here the execution time comes first and the simulated time second, so the "Time" line has to
    // be read before its "ExecutionTime" line.
    EXPECT_EQ(read_file(s.caseDir + "logs/0_time"), "0.5\t1\n0.75\t2\n");
    // After a region line the files get a suffix that counts the regions in order: bottomWater
    // gives _0 and heater gives _1. The Ux value at time 2 therefore goes here and not into 0_Ux.
    EXPECT_EQ(read_file(s.caseDir + "logs/0_Ux_0"), "2\t0.2\n");
    EXPECT_EQ(read_file(s.caseDir + "logs/0_h_1"), "2\t0.3\n");
    // The field name in the log contains "../", and it must not lead to a file in the case
    // directory itself.
    EXPECT_FALSE(std::filesystem::exists(s.caseDir + "escape_1"));

    // A second call with the same prefix replaces the files.
    write_file(log, "Time = 7\nGAMG:  Solving for p, Initial residual = 0.25, Final residual = 0.01, No Iterations 3\n");
    ASSERT_TRUE(foamLog(&s.session, s.caseDir, log, "0_"));
    EXPECT_EQ(read_file(s.caseDir + "logs/0_p"), "7\t0.25\n");
    // The new log has no "ExecutionTime" line, so nothing remains of the two rows written before.
    EXPECT_EQ(read_file(s.caseDir + "logs/0_time"), "");
    EXPECT_TRUE(s.messages().empty());
}

TEST(FoamLog, RealSimpleFoamLog)
{
    Session s;
    ASSERT_TRUE(foamLog(&s.session, s.caseDir, fixture("simpleFoam-pitzDaily.log"), "1_"));
    // Split at line ends, one entry per iteration; the five entries match the five iterations of
    // the log.
    const std::vector<std::string> ux = tokenize(read_file(s.caseDir + "logs/1_Ux"), '\n');
    ASSERT_EQ(ux.size(), 5u);
    EXPECT_EQ(ux[0], "1\t1");
    for (const char* name : {"1_Uy", "1_p", "1_k", "1_epsilon"})
        EXPECT_EQ(tokenize(read_file(s.caseDir + "logs/" + name), '\n').size(), 5u) << name;
    const std::vector<std::string> times = tokenize(read_file(s.caseDir + "logs/1_time"), '\n');
    ASSERT_EQ(times.size(), 5u);
    // Each row has two cells, the execution time and the simulated time.
    EXPECT_EQ(tokenize(times[0], '\t').size(), 2u);
}

TEST(FoamLog, MissingLog)
{
    Session s;
    // The call must fail before it creates anything, so that no empty "logs" directory is left
    // behind, as the last check shows.
    EXPECT_FALSE(foamLog(&s.session, s.caseDir, s.caseDir + "none.log", "0_"));
    const auto messages = s.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, LevelError);
    EXPECT_EQ(messages[0].second, "Log file \"" + s.caseDir + "none.log\" was not found.");
    EXPECT_FALSE(std::filesystem::exists(s.caseDir + "logs"));
}
