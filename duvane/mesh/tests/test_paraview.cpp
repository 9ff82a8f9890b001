// CGNS files of the library opened by ParaView's own CGNS reader (pvpython, no display): the cell
// count, the time steps and the result set behind each must be the ones written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "MeshTestSupport.hpp"
#include "TestSupport.hpp"
#include "mesh/CGNSFile.hpp"
#include "mesh/MeshConverter.hpp"
#include "mesh/OpenFOAMMesh.hpp"

using testsupport::ScratchDir;

namespace {

// The value of the line "<key> ..." of the script's output; "<missing>" when there is none.
std::string line(const std::string& output, const std::string& key)
{
    std::istringstream in(output);
    std::string text;
    while (std::getline(in, text))
        if (text.compare(0, key.size() + 1, key + " ") == 0) return text.substr(key.size() + 1);
    return "<missing>";
}

}  // namespace

TEST(ParaViewCGNS, ReaderSeesTheMeshAndBothSolutions)
{
    if (testsupport::run_command("command -v pvpython >/dev/null") != 0) GTEST_SKIP() << "pvpython is not installed";
    ASSERT_FALSE(meshtest::pitzDaily().empty());

    // pitzDaily as two cell zones, with the fields of its last time written twice as two result sets.
    ScratchDir dir("paraview-cgns");
    const std::string path = dir / "case_stationary.cgns";
    DUVA::meshConvertor<DUVA::OpenFOAMMesh, DUVA::CGNSFile> mesh;
    ASSERT_TRUE(mesh.readMesh(nullptr, meshtest::pitzDaily(), 15));
    std::int32_t cells = 0;
    for (auto c : mesh.owner[0]) cells = std::max(cells, c + 1);
    ASSERT_GT(cells, 1);
    DUVA::RegionMesh::Zone first{"upstream", std::vector<std::int32_t>(size_t(cells / 3))};
    DUVA::RegionMesh::Zone second{"downstream", std::vector<std::int32_t>(size_t(cells - cells / 3))};
    std::iota(first.cells.begin(), first.cells.end(), 0);
    std::iota(second.cells.begin(), second.cells.end(), cells / 3);
    mesh.zones[0] = {first, second};
    DUVA::RegionMesh& asMesh = mesh;
    ASSERT_TRUE(asMesh.writeMesh(nullptr, path, DUVA::DEFAULT_FORMAT));
    // The second set holds p doubled, so each time step must show its own set.
    ASSERT_TRUE(mesh.readFields(nullptr, meshtest::pitzDaily() + "/2", 0));
    auto& p = mesh.cellScalarFields[0]["p"];
    ASSERT_EQ(p.size(), size_t(cells));
    const auto [low, high] = std::minmax_element(p.begin(), p.end());
    const double pMin = *low, pMax = *high;
    ASSERT_TRUE(mesh.writeFields(nullptr, path, "1_1"));
    for (auto& v : p) v *= 2;
    ASSERT_TRUE(mesh.writeFields(nullptr, path, "1_2"));

    std::string output;
    const std::string script = std::string(DUVANE_SOURCE_DIR) + "/duvane/mesh/tests/fixtures/paraview/cgns_cells.py";
    // No display: reading needs no rendering, so DISPLAY is dropped to prove it.
    const int status = testsupport::run_command("env -u DISPLAY pvpython --no-mpi " + testsupport::shell_quote(script) +
                                                    " " + testsupport::shell_quote(path) + " 2>&1",
                                                &output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(line(output, "times"), "0 1") << output;
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(line(output, "cells" + std::to_string(step)), std::to_string(cells)) << output;
        std::istringstream range(line(output, "p" + std::to_string(step)));
        double lo = 0, hi = 0;
        ASSERT_TRUE(range >> lo >> hi) << output;
        // Cell values went through single precision and six printed digits.
        EXPECT_NEAR(lo, pMin * (step + 1), 1e-5 * std::abs(pMin * (step + 1)) + 1e-9);
        EXPECT_NEAR(hi, pMax * (step + 1), 1e-5 * std::abs(pMax * (step + 1)));
    }
    const std::string arrays = line(output, "arrays");
    for (const char* name : {"p", "U"}) EXPECT_NE((" " + arrays + " ").find(std::string(" ") + name + " "), std::string::npos) << output;
}
