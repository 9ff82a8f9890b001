// One setup gives one mesh and one set of numbers: the axial fan example written, meshed and
// calculated twice on two processes through the command-line program gives byte-identical mesh
// files and the same residual histories; and no OpenFOAM program of either run warns that its
// PWD is invalid.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "TestSupport.hpp"

using testsupport::read_file;
using testsupport::shell_quote;
using testsupport::write_file;

namespace fs = std::filesystem;

namespace {

const std::string binDir = std::string(DUVANE_BINARY_DIR) + "/bin/";

// Every regular file below dir, by its path relative to dir, sorted.
std::vector<std::string> filesBelow(const std::string& dir)
{
    std::vector<std::string> names;
    if (!fs::is_directory(dir)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

// The residual lines of a solver log, in order.
std::vector<std::string> residuals(const std::string& log)
{
    std::vector<std::string> lines;
    std::istringstream in(read_file(log));
    for (std::string line; std::getline(in, line);)
        if (line.find("Initial residual") != std::string::npos || line.find("continuity errors") != std::string::npos)
            lines.push_back(line);
    return lines;
}

}  // namespace

TEST(RepeatableRuns, SameSetupSameMeshAndResidualsOnTwoProcesses)
{
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        ASSERT_TRUE(fs::exists(binDir + program)) << program << " is not built";
    testsupport::ScratchDir scratch("duvane-repeatable");
    fs::copy(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/geometry", scratch / "geometry",
             fs::copy_options::recursive);
    std::string setup = read_file(std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/axialFan.nyra");
    setup = std::regex_replace(setup, std::regex("\n1_iterations [^\n]*"), "\n1_iterations 3 3");
    setup = std::regex_replace(setup, std::regex("\nprocessors [^\n]*"), "\nprocessors 2");
    write_file(scratch / "fan.nyra", setup);

    const std::vector<std::string> dirs = {scratch / "first", scratch / "second"};
    for (const std::string& dir : dirs) {
        std::string output;
        const std::string command = "WM_PROJECT_DIR=/usr/share/openfoam " + shell_quote(binDir + "Duvane") +
                                    " -setup " + shell_quote(scratch / "fan.nyra") + " -dir " + shell_quote(dir) +
                                    " -write -exec </dev/null 2>&1";
        ASSERT_EQ(testsupport::run_command(command, &output), 0) << output;
        EXPECT_NE(output.find("Calculation successfully done."), std::string::npos) << output;
    }

    // The meshes: the stationary case's and every component's, file for file (but the case
    // writer's blockMeshDict, whose banner holds the time it was written).
    for (const std::string mesh : {"constant/polyMesh", "meshFactory/component1/constant/polyMesh",
                                   "meshFactory/component2/constant/polyMesh"}) {
        SCOPED_TRACE(mesh);
        const std::vector<std::string> files = filesBelow(dirs[0] + "/" + mesh);
        EXPECT_GE(files.size(), 5u);
        EXPECT_EQ(files, filesBelow(dirs[1] + "/" + mesh));
        for (const std::string& file : files) {
            if (file == "blockMeshDict") continue;
            const std::string a = read_file(dirs[0] + "/" + mesh + "/" + file),
                              b = read_file(dirs[1] + "/" + mesh + "/" + file);
            EXPECT_FALSE(a.empty()) << file;
            EXPECT_TRUE(a == b) << file << " differs";
        }
    }
    // The solver's history over both points of the speedline, and its results.
    const std::string log = "/logRun/solve-out-03-incSteadySolver-1.log";
    const std::vector<std::string> history = residuals(dirs[0] + log);
    EXPECT_GE(history.size(), 6u * 5) << read_file(dirs[0] + log);
    EXPECT_EQ(history, residuals(dirs[1] + log));
    for (const char* field : {"3/U", "3/p", "6/U", "6/p"})
        EXPECT_TRUE(read_file(dirs[0] + "/" + field) == read_file(dirs[1] + "/" + field)) << field << " differs";

    // The programs run in the case's directories with a PWD of their own.
    for (const std::string& dir : dirs)
        for (const std::string& log : filesBelow(dir + "/logRun")) {
            const std::string text = read_file(dir + "/logRun/" + log);
            EXPECT_EQ(text.find("reverting to physical description"), std::string::npos) << dir << "/logRun/" << log;
        }
}
