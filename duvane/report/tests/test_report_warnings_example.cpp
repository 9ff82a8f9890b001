// The warnings of impossible results on the example fan, written, calculated and reported by the
// command-line program: the fan turned backwards, an inlet flow that runs out of the machine, the
// propeller whose efficiency keeps its sign whichever way its axis is written, and the cavitating
// pump whose vapour pressure lies above the pressures at its flow-rate inlet. Each warning is in
// the log and beside its point in the page's data; the numbers agree with the table's own columns.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

#include "RunDuvane.hpp"
#include "TestSupport.hpp"

using testsupport::read_file;
using testsupport::write_file;

namespace {

const std::string binDir = std::string(DUVANE_BINARY_DIR) + "/bin/";

// Without a display, as the command line on a server.
int duvane(const std::vector<std::string>& args, const std::string& log)
{
    return reporttest::duvane(args, log, {{"DISPLAY", ""}});
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A text as the page's data holds it.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) out += c == '"' ? "&quot;" : c == '\'' ? "&apos;" : std::string(1, c);
    return out;
}

// The last row of a function object's table, as numbers.
std::vector<double> lastRow(const std::string& path)
{
    std::istringstream in(read_file(path));
    std::vector<double> row;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        row.clear();
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) row.push_back(std::stod(field));
    }
    return row;
}

// The row of a function object's table at a time.
std::vector<double> rowAt(const std::string& path, double time)
{
    std::istringstream in(read_file(path));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<double> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) row.push_back(std::stod(field));
        if (!row.empty() && row[0] == time) return row;
    }
    return {};
}

// Columns of the efficiency table: time, then value and average of each quantity.
constexpr size_t efficiency = 1, volFlowIn = 7, volFlowOut = 9, power = 13, deltaPTot = 33, magUIn = 37,
                 axialForce = 53;

}  // namespace

TEST(ReportWarningsExample, ImpossibleResultsOfTheExampleAreWarned)
{
    for (const char* program : {"Duvane", "incSteadySolver", "cavTransientSolver", "densityRescale", "meshStage",
                                "gridUnion"})
        if (!std::filesystem::exists(binDir + program)) GTEST_SKIP() << program << " is not built";
    testsupport::ScratchDir scratch("duvane-report-warnings");
    const std::string example = std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan";
    std::filesystem::copy(example + "/geometry", scratch / "geometry", std::filesystem::copy_options::recursive);
    const std::string base = std::regex_replace(read_file(example + "/axialFan.nyra"),
                                                std::regex("\n1_iterations [^\n]*"), "\n1_iterations 20 20");
    const auto variant = [&](const std::string& name, const std::vector<std::pair<const char*, const char*>>& edits) {
        std::string text = base;
        for (const auto& edit : edits) text = std::regex_replace(text, std::regex(edit.first), edit.second);
        write_file(scratch / (name + ".nyra"), text);
        return scratch / (name + ".nyra");
    };
    ASSERT_EQ(duvane({"-setup", variant("mesh", {}), "-dir", scratch / "mesh", "-write", "-mesh"}, scratch / "mesh.log"),
              0)
        << read_file(scratch / "mesh.log");

    struct Run
    {
        std::string name, setup;
        bool meshed;  // calculated on a copy of the mesh, else meshed itself
        int code = -1;
    };
    std::vector<Run> runs = {
        {"backfan", variant("backfan", {{"\n(2_referenceFrame-angularVelocity) [^\n]*", "\n$1 -1500_RPM"}}), true},
        {"backflow",
         variant("backflow", {{"\n(1_inletBoundaryCondition-1_volumetricFlowRate) [^\n]*", "\n$1 -0.5_m^3/s 0.5_m^3/s"}}),
         true},
        {"prop", variant("prop", {{"\ntype [^\n]*", "\ntype propeller"}}), true},
        // The same motion with the axis written the other way.
        {"propback",
         variant("propback", {{"\ntype [^\n]*", "\ntype propeller"},
                              {"\n(2_referenceFrame-axis) [^\n]*", "\n$1 0 0 -1"},
                              {"\n(2_referenceFrame-angularVelocity) [^\n]*", "\n$1 -1500_RPM"}}),
         true},
        {"cav",
         variant("cav", {{"\ntype [^\n]*", "\ntype pump"},
                         {"\nfluidName [^\n]*", "\nfluidName water"},
                         {"\nreferenceDensity [^\n]*", "\nreferenceDensity 998_kg/m^3\nreferenceTemperature 293_K"},
                         {"\ntransient [^\n]*",
                          "\ntransient yes\ntimeStep constant\ndeltaT 0.0001_s\nmultiphaseCavitation SchnerrSauer\n"
                          "multiphaseCavitation-pSat 150000_Pa"},
                         {"\n1_iterations [^\n]*", "\n1_iterations 10"},
                         {"\n1_numberOfPoints [^\n]*", "\n1_numberOfPoints 1\n1_transientTimes 0.0005_s"},
                         {"\n(1_inletBoundaryCondition-1_volumetricFlowRate) [^\n]*", "\n$1 0.05_m^3/s"},
                         {"\n(1_outletBoundaryCondition-1_fixedPressure) [^\n]*", "\n$1 0_Pa"}}),
         false},
    };
    std::vector<std::thread> threads;
    for (Run& run : runs) {
        const std::string dir = scratch / run.name;
        if (run.meshed) std::filesystem::copy(scratch / "mesh", dir, std::filesystem::copy_options::recursive);
        threads.emplace_back([&run, dir, &scratch] {
            run.code = duvane({"-setup", run.setup, "-dir", dir, "-write", run.meshed ? "-calc" : "-exec", "-report"},
                              scratch / (run.name + ".log"));
        });
    }
    for (auto& thread : threads) thread.join();
    for (const Run& run : runs) ASSERT_EQ(run.code, 0) << run.name << "\n" << read_file(scratch / (run.name + ".log"));
    const auto log = [&](const std::string& name) { return read_file(scratch / (name + ".log")); };
    const auto page = [&](const std::string& name, const std::string& kind) {
        return read_file(scratch / name + "/report-" + kind + "-" + name + "-efficiency1/data/report-data.xml");
    };
    const auto table = [&](const std::string& name) {
        return lastRow(scratch / name + "/postProcessing/efficiency-0/0/efficiency.csv");
    };

    {
        SCOPED_TRACE("the fan turned backwards");
        const std::string warning = "Point #2 of speedline 1 has an efficiency of -";
        const std::string signs = "Its flow power and its shaft power have opposite signs";
        EXPECT_TRUE(has(log("backfan"), "Warning: " + warning)) << log("backfan");
        EXPECT_TRUE(has(page("backfan", "steadystate"), "<pointWarning>" + warning)) << page("backfan", "steadystate");
        EXPECT_TRUE(has(log("backfan"), signs));
        // The rotor works on a flow whose total pressure falls: the efficiency is the flow's power
        // over the shaft's, Δp0 times the flow (within the fan's pressure factor) over |M.ω|.
        const auto row = table("backfan");
        ASSERT_GT(row.size(), axialForce);
        EXPECT_LT(row[deltaPTot], 0);
        EXPECT_LT(row[efficiency], 0);
        EXPECT_NEAR(row[efficiency] * row[power], row[deltaPTot] * row[volFlowOut],
                    0.01 * std::fabs(row[deltaPTot] * row[volFlowOut]));
    }
    {
        SCOPED_TRACE("a backward inlet flow");
        const std::string warning = "Point #1 of speedline 1 has an inlet flow that runs out of the machine through its "
                                    "inlet: -0.5 m^3/s (keyword \"1_inletBoundaryCondition-1_volumetricFlowRate\").";
        EXPECT_TRUE(has(log("backflow"), "Warning: " + warning)) << log("backflow");
        EXPECT_TRUE(has(page("backflow", "steadystate"), "<pointWarning>" + escaped(warning)))
            << page("backflow", "steadystate");
        EXPECT_FALSE(has(log("backflow"), "Point #2 of speedline 1 has an inlet flow"));
        // The tables hold magnitudes: the flow is 0.5 m^3/s whichever way it runs.
        const auto first = rowAt(scratch / "backflow/postProcessing/efficiency-0/0/efficiency.csv", 20);
        ASSERT_GT(first.size(), volFlowIn);
        EXPECT_NEAR(first[volFlowIn], 0.5, 1e-6);
    }
    {
        SCOPED_TRACE("the propeller either way");
        const auto forward = table("prop"), backward = table("propback");
        ASSERT_GT(forward.size(), axialForce);
        ASSERT_GT(backward.size(), axialForce);
        EXPECT_GT(forward[efficiency], 0);
        EXPECT_NEAR(backward[efficiency], forward[efficiency], 1e-6 * forward[efficiency]);
        // The axial force along the written axis turns its sign, the thrust against the flow does not:
        // the efficiency is the thrust's power over the shaft's, |F.a| times the inflow's speed over |M.ω|.
        EXPECT_NEAR(backward[axialForce], -forward[axialForce], 1e-6 * std::fabs(forward[axialForce]));
        EXPECT_LT(forward[axialForce], 0) << "the flow runs along +z and pushes the rotor back";
        EXPECT_NEAR(forward[efficiency], std::fabs(forward[axialForce]) * forward[magUIn] / forward[power],
                    1e-4 * forward[efficiency]);
        EXPECT_FALSE(has(log("prop"), "no propeller can have it"));
        EXPECT_FALSE(has(log("propback"), "no propeller can have it"));
    }
    {
        SCOPED_TRACE("the cavitating pump");
        const std::string transient = page("cav", "transient");
        EXPECT_TRUE(has(transient, escaped("<pointWarning>Point #1 of speedline 1 cavitates with a vapour pressure of "
                                           "150000 Pa (keyword \"multiphaseCavitation-pSat\") above the mean "
                                           "pressure of its ")))
            << transient;
        EXPECT_TRUE(has(transient, "<pointWarning>Point #1 of speedline 1 has a mass flow of ")) << transient;
        EXPECT_TRUE(has(log("cav"), "Warning: Point #1 of speedline 1 cavitates with a vapour pressure of 150000 Pa"));
        // The steady point before it does not cavitate.
        EXPECT_FALSE(has(page("cav", "steadystate"), "cavitates"));
    }
}
