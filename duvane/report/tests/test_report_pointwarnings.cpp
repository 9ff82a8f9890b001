// The warnings of a point whose physics does not hold, from its averaged efficiency row: an
// efficiency outside 0 to 1 (the undriven and the reversed turbine; a virtual tunnel's
// total-pressure ratio in its place), and a total-temperature rise
// that disagrees with the shaft work; each is a line of the page's data beside the point.
#include <map>
#include <string>
#include <vector>

#include "ReportFixture.hpp"
#include "report/PointWarnings.hpp"
#include "report/ReportBody.hpp"

using reporttest::ReportCase;

namespace {

// A two-point table: average q of 30 quantities at column 2q, the values given per column.
RealTable table(const std::map<unsigned, std::vector<double>>& columns)
{
    RealTable t(61, std::vector<double>(2, 0.0));
    for (const auto& column : columns) t[column.first] = column.second;
    return t;
}

const unsigned efficiency = 2, massFlowIn = 4, massFlowOut = 6, power = 14, deltaTTot = 50;

// The fixture at absolute pressures, as a perfect gas (consistent pressure form: the transonic one
// is refused with a total-pressure inlet and no outlet that sets the flow).
testsupport::SetupChanges gas(const std::string& type)
{
    return {{"type", type},
            {"physicalModel", "compressible"},
            {"transonic", "no"},
            {"equationOfState", "perfectGas"},
            {"fluidName", "air"},
            {"Cp", "1005_J/(kg.K)"},
            {"1_inletBoundaryCondition-1_totalPressure", "1_bar 1_bar"},
            {"1_inletBoundaryCondition-2_totalPressure", "1_bar 1_bar"},
            {"1_inletBoundaryCondition-1_totalTemperature", "300_K 300_K"},
            {"1_inletBoundaryCondition-2_totalTemperature", "300_K 300_K"},
            {"1_outletBoundaryCondition-1_fixedPressure", "1_bar 1.1_bar"},
            {"1_outletBoundaryCondition-2_fixedPressure", "1_bar 1.1_bar"},
            {"initialPressure", "1_bar"},
            {"1_initialTemperature", "300_K"},
            {"2_initialTemperature", "300_K"},
            {"numberOfEfficiencyProbes", "1"}};
}

testsupport::SetupChanges with(testsupport::SetupChanges base, const testsupport::SetupChanges& more)
{
    for (const auto& change : more) base.push_back(change);
    return base;
}

}  // namespace

TEST(PointWarnings, ImpossibleEfficienciesAndEnergyGapsAreWarnedPerPoint)
{
    struct Row
    {
        std::string name;
        testsupport::SetupChanges setup;
        RealTable values;
        std::vector<std::string> point1, point2;
    };
    const std::string energy1 = "Point #1 of speedline 1 has a total-temperature rise of ";
    const std::vector<Row> rows = {
        // The pump's setup labelled a water turbine: the rotor drives the flow, nothing drives the rotor.
        {"undriven hydroTurbine",
         {{"type", "hydroTurbine"}, {"fluidName", "water"}, {"numberOfEfficiencyProbes", "1"}},
         table({{efficiency, {1.98, 1.88}}, {power, {300, 350}}}),
         {"Point #1 of speedline 1 has an efficiency of 1.98, outside 0 to 1: no hydroTurbine can have it. Check the "
          "direction of rotation, the boundary conditions and whether the flow drives the rotor or the rotor the "
          "flow."},
         {"Point #2 of speedline 1 has an efficiency of 1.88, outside 0 to 1: no hydroTurbine can have it. Check the "
          "direction of rotation, the boundary conditions and whether the flow drives the rotor or the rotor the "
          "flow."}},
        // The driven turbine turned the other way: it works on the flow, whose total temperature rises.
        {"reversed turbine",
         gas("turbine"),
         table({{efficiency, {-0.67, -0.45}}, {power, {1005, 2010}}, {massFlowIn, {1, 2}}, {massFlowOut, {1, 2}},
                {deltaTTot, {0.9, -0.95}}}),
         {"Point #1 of speedline 1 has an efficiency of -0.67, outside 0 to 1: no turbine can have it. Check the "
          "direction of rotation, the boundary conditions and whether the flow drives the rotor or the rotor the "
          "flow.",
          energy1 + "0.9 K where its shaft work gives -1 K (power 1005 W over mass flow 1 kg/s times Cp 1005 "
                    "J/(kg.K)), taken from the adiabatic flow: energy is not conserved through the machine."},
         {"Point #2 of speedline 1 has an efficiency of -0.45, outside 0 to 1: no turbine can have it. Check the "
          "direction of rotation, the boundary conditions and whether the flow drives the rotor or the rotor the "
          "flow."}},
        // A compressor losing energy in its rotor; the second point within a tenth of its work.
        {"compressor",
         gas("compressor"),
         table({{efficiency, {1, 0}}, {power, {2010, 2010}}, {massFlowIn, {2.01, 1.99}}, {massFlowOut, {1.99, 2.01}},
                {deltaTTot, {-2.73, 0.91}}}),
         {energy1 + "-2.73 K where its shaft work gives 1 K (power 2010 W over mass flow 2 kg/s times Cp 1005 "
                    "J/(kg.K)), put into the adiabatic flow: energy is not conserved through the machine."},
         {}},
        // A virtual tunnel's column is its total-pressure ratio: named so, and above 1 warned of.
        {"virtualTunnel gaining total pressure",
         {{"type", "virtualTunnel"}, {"numberOfEfficiencyProbes", "1"}},
         table({{efficiency, {1.02, 0.99}}}),
         {"Point #1 of speedline 1 has a total-pressure ratio p0,out/p0,in of 1.02, outside 0 to 1: no virtualTunnel "
          "can have it, since nothing in it raises the total pressure. Check the boundary conditions, the flow "
          "direction and the reference pressure."},
         {}},
        // A heated wall adds to the rise: no balance to hold.
        {"heated compressor",
         with(gas("compressor"), {{"numberOfWallBoundaryConditions", "1"},
                                  {"1_wallBoundaryCondition-temperatureBCType", "fixedTemperature"},
                                  {"1_wallBoundaryCondition-patches", "1:casing 2:blade 2:hub"},
                                  {"1_wallBoundaryCondition-1_fixedTemperature", "400_K 400_K"},
                                  {"1_wallBoundaryCondition-2_fixedTemperature", "400_K 400_K"}}),
         table({{efficiency, {0.8, 0.8}}, {power, {2010, 2010}}, {massFlowIn, {2, 2}}, {massFlowOut, {2, 2}},
                {deltaTTot, {5, 5}}}),
         {},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ReportCase c(row.setup);
        ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
        EXPECT_EQ(report::pointWarnings(*c.setup, row.values, 1, 1), row.point1);
        EXPECT_EQ(report::pointWarnings(*c.setup, row.values, 1, 2), row.point2);
    }
}

TEST(PointWarnings, ThePagesDataHoldsThemBesideThePoint)
{
    ReportCase c({{"type", "hydroTurbine"}, {"fluidName", "water"}, {"numberOfEfficiencyProbes", "1"},
                  {"reportSections", "Efficiency"}});
    ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
    std::vector<PostProcessing> data(2);
    data[0].efficiency = table({{efficiency, {1.98, 0.5}}});
    const std::string text =
        reportDataText(*c.setup, c.dir, false, 0, 1, sectionEfficiency, "now", data, {});
    const std::string warning = "<pointWarning>Point #1 of speedline 1 has an efficiency of 1.98, outside 0 to 1: no "
                                "hydroTurbine can have it.";
    ASSERT_NE(text.find(warning), std::string::npos) << text;
    // Once, in the first point of the efficiency block, and for no other point.
    EXPECT_EQ(text.find(warning), text.rfind(warning));
    EXPECT_GT(text.find(warning), text.find("<efficiency>"));
    EXPECT_EQ(text.find("<pointWarning>", text.find(warning) + 1), std::string::npos);
}
