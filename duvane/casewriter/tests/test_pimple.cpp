// The outer-loop tolerances of the transient points: written where v1912's pimpleControl reads
// them, and ending the outer loop of the real transient solver early.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "SetupNyraSetup.hpp"

using namespace setupnyratest;
using testsupport::ScratchDir;

namespace {

const Changes onePoint = {{"transient", "yes"},
                          {"numberOfSpeedlines", "1"},
                          {"1_numberOfPoints", "1"},
                          {"1_iterations", "5"},
                          {"1_inletBoundaryCondition-type", "volumetricFlowRate"},
                          {"1_inletBoundaryCondition-1_massFlowRate", ""},
                          {"1_inletBoundaryCondition-1_volumetricFlowRate", "0.01_m^3/s"},
                          {"1_outletBoundaryCondition-1_fixedPressure", "1_bar"},
                          {"1_transientTimes", "0.004_s"},
                          {"timeStep", "constant"},
                          {"deltaT", "0.001_s"},
                          {"PIMPLE-nOuterCorrectors", "50"},
                          {"PIMPLE-pTolerance", "0.01"},
                          {"PIMPLE-UTolerance", "0.001"}};

std::string foamOutput(const std::string& command)
{
    std::string out;
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion can only stand in a function
    // that returns void. After a failed command the text still goes back to the caller, whose
    // comparison then fails as well.
    EXPECT_EQ(foam(command, out), 0) << out;
    return out;
}

}  // namespace

TEST(PimpleControls, ResidualControlAsV1912ReadsIt)
{
    CaseSetUp s(onePoint);
    ASSERT_EQ(s.result, 0) << s.errors();
    ScratchDir dir("cw-pimple");
    // The writer takes the address of a char pointer, so c_str() will not do; strdup allocates
    // with malloc, hence the std::free afterwards.
    char* name = strdup((dir / "case").c_str());
    ASSERT_EQ(duva_write_case(s.session, nullptr, &name), 0);
    std::free(name);
    const std::string file = testsupport::shell_quote(dir / "case/transient/1_1/system/fvSolution");
    const std::string keywords = foamOutput("foamDictionary -entry PIMPLE -keywords " + file);
    // The newlines on both sides demand a whole line, so a longer keyword containing this one does
    // not count. The leading newline also needs some other keyword to be listed before it.
    EXPECT_NE(keywords.find("\nresidualControl\n"), std::string::npos) << keywords;
    EXPECT_EQ(keywords.find("outerCorrectorResidualControl"), std::string::npos) << keywords;
    EXPECT_EQ(foamOutput("foamDictionary -entry PIMPLE/residualControl -keywords " + file), "\"(p|p_rgh)\"\nU\n");
    EXPECT_EQ(foamOutput("foamDictionary -entry PIMPLE/residualControl/U/tolerance -value " + file), "0.001\n");
    // With relTol 0 the relative criterion is out of play and the absolute tolerance alone ends
    // the outer loop.
    EXPECT_EQ(foamOutput("foamDictionary -entry PIMPLE/residualControl/U/relTol -value " + file), "0\n");
    EXPECT_EQ(foamOutput("foamDictionary -entry PIMPLE/nOuterCorrectors -value " + file), "50\n");
    // The steady case keeps its SIMPLE loop without outer-loop controls.
    const std::string steady =
        foamOutput("foamDictionary -entry SIMPLE -keywords " + testsupport::shell_quote(dir / "case/system/fvSolution"));
    EXPECT_EQ(steady.find("residualControl"), std::string::npos) << steady;
}

// The duct meshed and calculated by the command-line program: every time step of the transient
// point ends its outer loop on the tolerances, long before the 50 outer correctors.
TEST(PimpleControls, TransientSolverOuterLoopStopsOnTolerance)
{
    const std::string bin = std::string(DUVANE_BINARY_DIR) + "/bin/";
    // GTEST_SKIP returns from the test body, so a build without one of these programs reports a
    // skipped test instead of a failed command.
    for (const char* program : {"Duvane", "incSteadySolver", "incTransientSolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(bin + program)) GTEST_SKIP() << program << " is not built";
    ScratchDir dir("cw-pimple-run");
    std::filesystem::copy_file(fixtureDir() + "box.stl", dir / "box.stl");
    testsupport::write_file(dir / "duct.nyra", setupText(onePoint));
    const std::string log = dir / "exec.log";
    // Standard input is /dev/null, so a prompt cannot leave the test waiting. The 2>&1 has to
    // follow the file redirection for both streams to reach the log that the failure messages
    // print.
    const std::string command = "WM_PROJECT_DIR=/usr/share/openfoam " + testsupport::shell_quote(bin + "Duvane") +
                                " -setup " + testsupport::shell_quote(dir / "duct.nyra") + " -dir " +
                                testsupport::shell_quote(dir / "case") + " -write -exec < /dev/null > " +
                                testsupport::shell_quote(log) + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::read_file(log);
    EXPECT_NE(testsupport::read_file(log).find("Calculation DONE!"), std::string::npos) << testsupport::read_file(log);

    std::string solver;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "case/logRun"))
        if (entry.path().filename().string().find("incTransientSolver-transient-1-1") != std::string::npos)
            solver = testsupport::read_file(entry.path().string());
    // The last check of this test only asks that a phrase is absent, which an empty text would
    // satisfy, so the test has to stop here.
    ASSERT_FALSE(solver.empty()) << "no log of the transient solver";
    EXPECT_NE(solver.find("PIMPLE: max iterations = 50"), std::string::npos) << solver;
    // The raw string needs the delimiter "re" because the pattern itself contains a parenthesis
    // followed by a quote, which would end a plain raw string too early.
    EXPECT_TRUE(std::regex_search(solver, std::regex(R"re(field "\(p\|p_rgh\)"\s*: relTol 0, tolerance 0.01)re"))) << solver;
    EXPECT_TRUE(std::regex_search(solver, std::regex(R"re(field U\s*: relTol 0, tolerance 0.001)re"))) << solver;
    const std::regex convergedIn("PIMPLE: converged in (\\d+) iterations");
    const auto begin = std::sregex_iterator(solver.begin(), solver.end(), convergedIn);
    int converged = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        ++converged;
        // A loop that used up its correctors would reach 50, so at most 49 shows that the
        // tolerances ended it.
        EXPECT_LT(std::stoi((*it)[1]), 50) << solver;
    }
    EXPECT_EQ(converged, 4) << solver;
    EXPECT_EQ(solver.find("not converged within"), std::string::npos) << solver;
}

// An incompressible mass-flow inlet: the real steady solver takes the divided mass flow as the
// volumetric flow through the inlet (it used to stop on the missing density field).
TEST(MassFlowInlet, SteadySolverRunsOnAnIncompressibleMassFlow)
{
    const std::string bin = std::string(DUVANE_BINARY_DIR) + "/bin/";
    for (const char* program : {"Duvane", "incSteadySolver", "meshStage", "gridUnion"})
        if (!std::filesystem::exists(bin + program)) GTEST_SKIP() << program << " is not built";
    ScratchDir dir("cw-massflow-run");
    std::filesystem::copy_file(fixtureDir() + "box.stl", dir / "box.stl");
    testsupport::write_file(dir / "duct.nyra", setupText({{"numberOfSpeedlines", "1"},
                                                          {"1_numberOfPoints", "1"},
                                                          {"1_iterations", "3"},
                                                          {"1_inletBoundaryCondition-1_massFlowRate", "10_kg/s"},
                                                          {"1_outletBoundaryCondition-1_fixedPressure", "1_bar"}}));
    const std::string log = dir / "exec.log";
    const std::string command = "WM_PROJECT_DIR=/usr/share/openfoam " + testsupport::shell_quote(bin + "Duvane") +
                                " -setup " + testsupport::shell_quote(dir / "duct.nyra") + " -dir " +
                                testsupport::shell_quote(dir / "case") + " -write -exec < /dev/null > " +
                                testsupport::shell_quote(log) + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::read_file(log);
    EXPECT_NE(testsupport::read_file(log).find("Calculation DONE!"), std::string::npos) << testsupport::read_file(log);
    // The inlet's face fluxes sum to 10 kg/s over 1000 kg/m3.
    const std::string flux = dir / "flux.log";
    const std::string sum = "cd " + testsupport::shell_quote(dir / "case") +
                            " && WM_PROJECT_DIR=/usr/share/openfoam postProcess -latestTime -func "
                            "'flowRatePatch(name=duct_in_inlet)' > " + testsupport::shell_quote(flux) + " 2>&1";
    ASSERT_EQ(std::system(sum.c_str()), 0) << testsupport::read_file(flux);
    const std::smatch m = [&] {
        // The match results hold iterators into the searched string, not copies. The string is
        // static so that it outlives the lambda and m[1] can still be read below.
        static std::string text;
        text = testsupport::read_file(flux);
        std::smatch r;
        std::regex_search(text, r, std::regex(R"(sum\(duct_in_inlet\) of phi = (\S+))"));
        return r;
    }();
    // A failed search leaves the results empty, so the group has to be known to exist before
    // std::stod converts it.
    ASSERT_TRUE(m.size() > 1) << testsupport::read_file(flux);
    // The face normals of a boundary patch point out of the domain, so inflow counts negative: 10
    // / 1000 = 0.01 m3/s becomes -0.01.
    EXPECT_NEAR(std::stod(m[1]), -0.01, 1e-6) << testsupport::read_file(flux);
}
