// The warnings of a point whose physics does not hold, from its averaged efficiency row: an
// efficiency outside 0 to 1 (the undriven and the reversed turbine; a virtual tunnel's
// total-pressure ratio in its place), and a total-temperature rise
// that disagrees with the shaft work; each is a line of the page's data beside the point.
#include <map>
#include <sstream>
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

std::string massWarning(int p, double out, double in, double percent)
{
    std::ostringstream text;
    text << "Point #" << p << " of speedline 1 has a mass flow of " << out << " kg/s out against " << in
         << " kg/s in at its end, " << percent
         << "% of the flow (more than 0.5%): mass is not conserved, so its values are no steady flow's.";
    return text.str();
}

const std::string checkRotation = " Check the direction of rotation, the boundary conditions and whether the flow "
                                  "drives the rotor or the rotor the flow.";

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
         {massWarning(1, 1.99, 2.01, -1),
          energy1 + "-2.73 K where its shaft work gives 1 K (power 2010 W over mass flow 2 kg/s times Cp 1005 "
                    "J/(kg.K)), put into the adiabatic flow: energy is not conserved through the machine."},
         {massWarning(2, 2.01, 1.99, 1)}},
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

// A machine run backwards, a backward inlet flow, mass out and in apart, and a vapour pressure above
// a flow-rate inlet's pressure: each warned once for its point, and not for the point beside it.
TEST(PointWarnings, BackwardMachinesLostMassAndVapourAtTheInletAreWarned)
{
    struct Row
    {
        std::string name;
        testsupport::SetupChanges setup;
        RealTable values;
        std::vector<std::string> point1, point2;
        bool transient = false;
    };
    const unsigned pIn = 16, pOut = 18;
    const testsupport::SetupChanges flowInlet = {
        {"1_inletBoundaryCondition-type", "volumetricFlowRate"},
        {"1_inletBoundaryCondition-1_volumetricFlowRate", "-0.5_m^3/s 0.5_m^3/s"},
        {"1_inletBoundaryCondition-2_volumetricFlowRate", "0.5_m^3/s 0.5_m^3/s"},
        {"1_inletBoundaryCondition-1_totalPressure", ""},
        {"1_inletBoundaryCondition-2_totalPressure", ""}};
    const std::vector<Row> rows = {
        // A fan turned backwards: its shaft works on a flow that loses total pressure.
        {"backward fan",
         {{"numberOfEfficiencyProbes", "1"}},
         table({{efficiency, {-0.087, 0.5}}}),
         {"Point #1 of speedline 1 has an efficiency of -0.087, outside 0 to 1: no fan can have it. Its flow power "
          "and its shaft power have opposite signs: the rotor works on the flow while the flow loses power, or the "
          "flow drives the rotor while it gains power." + checkRotation},
         {}},
        {"propeller pushed along its flow",
         {{"type", "propeller"}, {"numberOfEfficiencyProbes", "1"}, {"1_efficiencyProbe-refDimension", "0.3_m"}},
         table({{efficiency, {0.296, -0.296}}}),
         {},
         {"Point #2 of speedline 1 has an efficiency of -0.296, outside 0 to 1: no propeller can have it. A "
          "propeller's thrust counts positive against the flow through it (from its inlet to its outlet), whichever "
          "way its axis is written." + checkRotation}},
        {"backward inlet flow",
         with({{"numberOfEfficiencyProbes", "1"}}, flowInlet),
         table({{efficiency, {0.574, 0.5}}}),
         {"Point #1 of speedline 1 has an inlet flow that runs out of the machine through its inlet: -0.5 m^3/s "
          "(keyword \"1_inletBoundaryCondition-1_volumetricFlowRate\"). The flows on this page are magnitudes: its "
          "rises and efficiency are those of the machine run backwards."},
         {}},
        // Just above and just below half a percent of the flow apart.
        {"mass out and in apart",
         {{"numberOfEfficiencyProbes", "1"}},
         table({{efficiency, {0.5, 0.5}}, {massFlowIn, {1, 1}}, {massFlowOut, {1.0051, 1.0049}}}),
         {massWarning(1, 1.0051, 1, 100 * 0.0051 / 1.00255)},
         {}},
        // A flow-rate inlet of a cavitating pump whose mean pressure lies below the vapour pressure.
        {"vapour at a flow-rate inlet",
         with({{"type", "pump"},
               {"fluidName", "water"},
               {"referenceDensity", "998_kg/m^3"},
               {"referenceTemperature", "293_K"},
               {"transient", "yes"},
               {"timeStep", "constant"},
               {"deltaT", "0.0001_s"},
               {"1_transientTimes", "0.0005_s 0.0005_s"},
               {"2_transientTimes", "0.0005_s 0.0005_s"},
               {"multiphaseCavitation", "SchnerrSauer"},
               {"multiphaseCavitation-pSat", "150000_Pa"},
               {"numberOfEfficiencyProbes", "1"},
               {"1_inletBoundaryCondition-1_volumetricFlowRate", "0.05_m^3/s 0.05_m^3/s"},
               {"1_inletBoundaryCondition-2_volumetricFlowRate", "0.05_m^3/s 0.05_m^3/s"}},
              {flowInlet[0], flowInlet[3], flowInlet[4]}),
         table({{efficiency, {0.5, 0.5}}, {pIn, {120000, 180000}}, {pOut, {200000, 160000}}}),
         {"Point #1 of speedline 1 cavitates with a vapour pressure of 150000 Pa (keyword "
          "\"multiphaseCavitation-pSat\") above the mean pressure of its inlet, 120000 Pa, while a flow-rate inlet "
          "fixes its inflow: vapour fills the machine and mass is not conserved. Lower the vapour pressure or raise "
          "the outlet pressure."},
         {},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ReportCase c(row.setup);
        ASSERT_EQ(c.setupErrors(), std::vector<std::string>{});
        EXPECT_EQ(report::pointWarnings(*c.setup, row.values, 1, 1, row.transient), row.point1);
        EXPECT_EQ(report::pointWarnings(*c.setup, row.values, 1, 2, row.transient), row.point2);
        // A steady point of a cavitating setup does not cavitate.
        if (row.transient) EXPECT_EQ(report::pointWarnings(*c.setup, row.values, 1, 1, false), row.point2);
    }
}
