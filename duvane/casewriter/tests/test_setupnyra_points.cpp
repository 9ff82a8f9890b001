// Per-point tables from CSV files, the change dictionaries of the transient points, and the
// solver, numerics and interface details that the routine's steps derive from the setup.
#include <gtest/gtest.h>

#include "SetupNyraSetup.hpp"
#include "casewriter/CaseWriter.hpp"

using namespace setupnyratest;
using testsupport::ScratchDir;

namespace {

// Joins the values of the list's direct children with single blanks, so that a whole table
// compares as one string. An empty list gives an empty string.
std::string rows(DUVA::Item& list)
{
    std::string out;
    for (DUVA::Item* child : list.children) out += (out.empty() ? "" : " ") + child->value;
    return out;
}

// The first entry lists two end times and the second one, so the points are 1_1, 1_2 and 2_1.
const Changes transient = {{"transient", "yes"}, {"1_transientTimes", "0.01_s 0.02_s"}, {"2_transientTimes", "5e-6_s"}};

}  // namespace

// Each value is multiplied by 2 and then raised by 1, so 5 must come out as 11 and 6 as 13. Times
// stay unscaled.
TEST(CsvTable, RowsAndWhereReadingStops)
{
    ScratchDir dir("setupnyra");
    struct Case
    {
        std::string text;
        bool vector;
        bool result;
        std::string rows;
    };
    // A line with the wrong number of columns or an empty line ends reading with false, while the
    // rows before it stay in the list. Text headers and values that are infinite or overflow give
    // no row and no failure, even a header that begins like nan and inf. Repeated commas count as
    // one separator, and the time in "0x10,5" is read as 0. Numbers come out with six significant
    // digits: 1234567 gives 2469135, written 2.46914e+06.
    const std::vector<Case> cases = {
        {"time,value\n0,5\n0.25,1234567\n", false, true, "( 0 11 ) ( 0.25 2.46914e+06 )"},
        {"0,5\r\n0.5, 6 \n", false, true, "( 0 11 ) ( 0.5 13 )"},
        {"0,5\n1,2,3\n2,4\n", false, false, "( 0 11 )"},
        {"0,5\n\n2,4\n", false, false, "( 0 11 )"},
        {"0,,5\n", false, true, "( 0 11 )"},
        {"nanoseconds,info\n0,5\n", false, true, "( 0 11 )"},
        {"0,inf\n0x10,5\n1,1e999\n", false, true, "( 0 11 )"},
        {"t,x,y,z\n0.25,0,0,2\n", true, true, "( 0.25 ( 1 1 5 ) )"},
        {"0.25,0,0\n", true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::write_file(dir / "t.csv", c.text);
        DUVA::List list("x table");
        // The value type fixes the number of columns: a double needs two, the array four, which is
        // why "0.25,0,0" fails as a vector row. Scale and offset act on each component, so 0,0,2
        // becomes 1 1 5.
        const bool ok = c.vector ? append_uniform_table_from_csv<std::array<double, 3>>(&list, dir / "t.csv", 2, 1)
                                 : append_uniform_table_from_csv<double>(&list, dir / "t.csv", 2, 1);
        EXPECT_EQ(ok, c.result);
        EXPECT_EQ(rows(list), c.rows);
    }
    DUVA::List list("x table");
    // An absent file counts as an empty table and returns true, so the result alone doesn't tell a
    // caller that nothing was read.
    EXPECT_TRUE(append_uniform_table_from_csv<double>(&list, dir / "missing.csv", 1, 0));
    EXPECT_TRUE(list.children.empty());
}

TEST(TransientPoints, ControlsAndChangeDictionariesOfEveryPoint)
{
    CaseSetUp s(transient + Changes{{"timeStep", "adaptive"}, {"Co", "2"}});
    ASSERT_EQ(s.result, 0) << s.errors();
    EXPECT_EQ(s.paths("transient/").size() > 0, true);
    // Every point has its own system directory, so its end time, step and boundary changes are
    // independent of the stationary case and of the other points.
    for (const char* point : {"1_1", "1_2", "2_1"}) {
        SCOPED_TRACE(point);
        const std::string base = std::string("transient/") + point + "/system/";
        EXPECT_TRUE(s.has(base + "changeDictionaryDict.bc"));
        EXPECT_EQ(s.value(base + "controlDict", "application"), "incTransientSolver");
        EXPECT_EQ(s.value(base + "controlDict", "writeControl"), "adjustableRunTime");
        EXPECT_EQ(s.value(base + "controlDict", "OptimisationSwitches/fileModificationSkew"), "0");
        EXPECT_EQ(s.value(base + "fvSchemes", "ddtSchemes/default"), "Euler");
        EXPECT_TRUE(s.has(base + "fvSolution"));
    }
    // The second entry has a single time, so no directory may appear for a second one.
    EXPECT_FALSE(s.has("transient/2_2/system/changeDictionaryDict.bc"));
    EXPECT_TRUE(s.has("transient/1_1/system/changeDictionaryDict"));
    EXPECT_EQ(s.value("transient/1_2/system/controlDict", "endTime"), "0.02");
    EXPECT_EQ(s.value("transient/1_1/system/controlDict", "deltaT"), "1e-06");
    // Whole times; the time names resolve a millionth of the first (smallest) step at the point's end.
    EXPECT_EQ(s.value("transient/2_1/system/controlDict", "deltaT"), "5.000000000000001e-07");
    EXPECT_EQ(s.value("transient/2_1/system/controlDict", "endTime"), "5e-06");
    // The digits follow from end time over a millionth of the step. For 1_1 that is 0.01 / 1e-12 =
    // 1e10, a number of 11 digits; for 2_1 it is 5e-06 / 5e-13 = 1e7, which has 8. The stationary
    // case stays at 6.
    EXPECT_EQ(s.value("transient/1_1/system/controlDict", "timePrecision"), "11");
    EXPECT_EQ(s.value("transient/1_2/system/controlDict", "timePrecision"), "11");
    EXPECT_EQ(s.value("transient/2_1/system/controlDict", "timePrecision"), "8");
    EXPECT_EQ(s.value("system/controlDict", "timePrecision"), "6");
    EXPECT_EQ(s.value("transient/2_1/system/controlDict", "maxCo"), "2");
    const std::string bc = "transient/1_2/system/changeDictionaryDict.bc";
    // 12 kg/s over 1000 kg/m3; 1 bar kinematic.
    EXPECT_EQ(s.value(bc, "U/boundaryField/duct_in_inlet/massFlowRate"), "constant 0.012");
    // The rate above is already divided by the density, so the boundary condition must not apply a
    // density again.
    EXPECT_EQ(s.value(bc, "U/boundaryField/duct_in_inlet/rho"), "none");
    EXPECT_EQ(s.value(bc, "p/boundaryField/duct_out_outlet/uniformValue"), "constant 100");
    EXPECT_EQ(s.value("transient/1_1/system/fvSolution", "PIMPLE/correctPhi"), "no");
    // The lookup gives "<missing>" for an entry that doesn't exist, so this comparison checks
    // absence.
    EXPECT_EQ(s.value("transient/1_1/system/fvSolution", "PIMPLE/startFromSteadyState"), "<missing>");
    // With relTol 0 the final pressure solve has to reach its absolute tolerance instead of
    // stopping at a relative reduction.
    EXPECT_EQ(s.value("transient/1_1/system/fvSolution", "solvers/pFinal/relTol"), "0");
    EXPECT_EQ(s.value("system/fvSolution", "SIMPLE/correctPhi"), "<missing>");
}

TEST(TransientPoints, CavitationAndCsvValues)
{
    ScratchDir dir("setupnyra");
    // The case is set up from the scratch directory, so the geometry has to lie there next to
    // p.csv.
    std::filesystem::copy_file(fixtureDir() + "box.stl", dir / "box.stl");
    testsupport::write_file(dir / "p.csv", "t,p\n0,1\n0.01,2\n");
    const std::string text = setupText(transient + Changes{{"multiphaseCavitation", "SchnerrSauer"},
                                                           {"referenceTemperature", "293.15_K"},
                                                           {"1_outletBoundaryCondition-1_fixedPressure-1_csv", "p.csv"}});
    CaseSetUp s(text, dir.path());
    ASSERT_EQ(s.result, 0) << s.errors();
    const std::string bc = "transient/1_1/system/changeDictionaryDict.bc";
    // The two-phase solver works in Pa: no division by the density, the reference pressure added;
    // CSV values are in the unit of the setup value (bar).
    EXPECT_EQ(s.value(bc, "U/boundaryField/duct_in_inlet/massFlowRate"), "constant 10");
    // The two-phase solver's mass flow takes its density field, whatever the stationary case wrote.
    EXPECT_EQ(s.value(bc, "U/boundaryField/duct_in_inlet/rho"), "rho");
    // 1 bar from the file becomes 100000 Pa plus the reference of 101325 Pa, so 201325; 2 bar
    // gives 301325. The CSV times are taken over unchanged.
    EXPECT_EQ(s.elements(bc, "p/boundaryField/duct_out_outlet/uniformValue table"), "( 0 201325 ) ( 0.01 301325 )");
    EXPECT_EQ(s.value("transient/1_1/system/controlDict", "application"), "cavTransientSolver");
    // Cavitation changes the solver of the transient points only; the stationary run keeps the
    // incompressible one.
    EXPECT_EQ(s.value("system/controlDict", "application"), "incSteadySolver");
    EXPECT_EQ(s.value("transient/1_1/system/fvSchemes", "divSchemes/div(phi,alpha)"), "Gauss vanLeer");
    EXPECT_TRUE(s.has("transient/1_1/system/fvSolution"));
    EXPECT_NE(s.value("transient/1_1/system/fvSolution", "boundingCoeffs/p_rghMin"), "<missing>");
    ScratchDir out("setupnyra");
    EXPECT_EQ(foamReadsCase(s, out.path()), "");
}

TEST(SolverFiles, NumericsByPhysicalModel)
{
    {
        CaseSetUp s(Changes{{"numericalOrder", "1"}, {"1_wall", "hub"}});
        ASSERT_EQ(s.result, 0) << s.errors();
        // With the default set to none, OpenFOAM stops at a divergence term without an entry of
        // its own. A new term in a solver therefore needs its own line in the written schemes.
        EXPECT_EQ(s.value("system/fvSchemes", "divSchemes/default"), "none");
        EXPECT_EQ(s.value("system/fvSchemes", "divSchemes/div(phi,U)"), "bounded Gauss upwind");
        EXPECT_EQ(s.value("system/fvSchemes", "divSchemes/div((nuEff*dev2(T(grad(U)))))"), "Gauss linear");
        EXPECT_EQ(s.value("system/fvSolution", "solvers/U/type"), "coupled");
        // The 18 characters are the dimensions of kinematic pressure and two blanks, so the
        // bound's number is left open here.
        EXPECT_EQ(s.value("system/fvSolution", "boundingCoeffs/pMin").substr(0, 18), "[0 2 -2 0 0 0 0]  ");
        EXPECT_TRUE(s.has("meshFactory/component1/system/fvSchemes"));
    }
    {
        // With heat transfer the solver works on p_rgh, so the solver entry and the pressure
        // bounds must carry that name instead of p.
        CaseSetUp s(Changes{{"physicalModel", "heatTransfer"},
                            {"equationOfState", "Boussinesq"},
                            {"Boussinesq-beta", "0.0003"},
                            {"initialTemperature", "20_C"},
                            {"heatCapacityRatio", "1.33"},
                            {"referenceTemperature", "293.15_K"},
                            {"1_inletBoundaryCondition-1_totalTemperature", "300_K 300_K"},
                            {"1_inletBoundaryCondition-2_totalTemperature", "300_K"}});
        ASSERT_EQ(s.result, 0) << s.errors();
        EXPECT_EQ(s.value("system/controlDict", "application"), "heatSteadySolver");
        EXPECT_NE(s.value("system/fvSolution", "solvers/p_rgh/solver"), "<missing>");
        EXPECT_NE(s.value("system/fvSolution", "boundingCoeffs/p_rghMax"), "<missing>");
        EXPECT_EQ(s.value("system/fvSolution", "SIMPLE/pRefValue"), "<missing>");
        EXPECT_EQ(s.value("system/fvSchemes", "divSchemes/div(phi,h)"), "bounded Gauss upwind");
        EXPECT_EQ(s.value("constant/thermophysicalProperties", "dpdt"), "no");
        EXPECT_EQ(s.value("0/p_rgh", "boundaryField/\".*_wall\"/type"), "fixedFluxPressure");
        // p follows from p_rgh, so its patches are only calculated, and the wall condition sits on
        // p_rgh, where fixedFluxPressure sets the gradient that fits the flux given by the
        // velocity.
        EXPECT_EQ(s.value("0/p", "boundaryField/\".*_(wall|inlet|outlet)\"/type"), "calculated");
        EXPECT_EQ(s.value("0/p", "internalField"), "uniform 100000");
    }
}

// The bounds of a heated duct cover the heat its setup asks for, and every point's averaged
// iterations are named to the solvers, which warn of a bound that holds there.
TEST(SolverFiles, BoundsCoverTheHeatAndNameEveryPointsAveragedIterations)
{
    // The temperature lists go by speedline: two points on the first and one on the second. The
    // wall's temperature type is left out, because each row below adds its own.
    const Changes heated = {{"physicalModel", "heatTransfer"},
                            {"equationOfState", "perfectGas"},
                            {"initialTemperature", "20_C"},
                            {"1_inletBoundaryCondition-1_totalTemperature", "300_K 300_K"},
                            {"1_inletBoundaryCondition-2_totalTemperature", "300_K"},
                            {"averagingWindow", "50"},
                            {"numberOfWallBoundaryConditions", "1"},
                            {"1_wallBoundaryCondition-patches", "1:hub"}};
    struct Row
    {
        Changes wall;
        std::string TMin, TMax;
    };
    // Without a heat flux the bounds lie 100 K outside the inlet and wall temperatures: 300 K
    // gives 200 and 400, while walls at 220 K and 380 K give 120 and 480. The extremes of both
    // speedlines count, as they share one fvSolution. A heat flux raises only the upper bound. A
    // given TMax replaces that one, and TMin is still derived.
    const std::vector<Row> rows = {
        {{{"1_wallBoundaryCondition-temperatureBCType", "adiabaticWall"}}, "200", "400"},
        {{{"1_wallBoundaryCondition-temperatureBCType", "fixedHeatFlux"},
          {"1_wallBoundaryCondition-heatFlux", "20000"}},
         "200", "1500"},
        {{{"1_wallBoundaryCondition-temperatureBCType", "fixedTemperature"},
          {"1_wallBoundaryCondition-1_fixedTemperature", "380_K 380_K"},
          {"1_wallBoundaryCondition-2_fixedTemperature", "220_K"}},
         "120", "480"},
        // Bounds the setup gives stay as given.
        {{{"1_wallBoundaryCondition-temperatureBCType", "fixedHeatFlux"},
          {"1_wallBoundaryCondition-heatFlux", "20000"},
          {"TMax", "600"}},
         "200", "600"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.TMax);
        Changes changes = heated;
        for (const auto& change : row.wall) changes.push_back(change);
        CaseSetUp s(changes);
        ASSERT_EQ(s.result, 0) << s.errors();
        EXPECT_EQ(s.value("system/fvSolution", "boundingCoeffs/TMin"), "[ 0  0  0 1 0 ]  " + row.TMin);
        EXPECT_EQ(s.value("system/fvSolution", "boundingCoeffs/TMax"), "[ 0  0  0 1 0 ]  " + row.TMax);
    }
    CaseSetUp s(heated);
    ASSERT_EQ(s.result, 0) << s.errors();
    // Each window is as long as averagingWindow, for example 300 - 50 = 250 for the first, and
    // there is one for each of the three points across both speedlines.
    EXPECT_EQ(s.value("system/fvSolution", "boundingCoeffs/boundCheckWindows"), "( (250 300) (750 800) (1250 1300) )");
}
