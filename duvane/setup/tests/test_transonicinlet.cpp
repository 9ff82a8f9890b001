// The transonic pressure equation with a total-pressure inlet or an opening, given to the Duvane
// program as a user does: without an outlet that sets the flow, refused at "-write" naming
// "transonic" and the inlet's type keyword, whether transonic is a compressor's or turbine's default
// or set; the consistent form and a flow rate set at the inlet or the outlet write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExampleWrite.hpp"
#include "SetupText.hpp"
#include "TestSupport.hpp"

namespace {

using exampletest::writeCase;
using exampletest::writeSetup;
using testsupport::ScratchDir;
using testsupport::SetupChanges;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

SetupChanges with(SetupChanges base, const SetupChanges& more)
{
    for (const auto& change : more) base.push_back(change);
    return base;
}

// The example as a perfect-gas compressor at 4500 RPM with a total-pressure inlet at 1e5 Pa and
// 293 K, outlet at 1.002e5 and 1.004e5 Pa.
const SetupChanges compressor = {{"type", "compressor"},
                                 {"physicalModel", "compressible"},
                                 {"equationOfState", "perfectGas"},
                                 {"molarWeight", "28.96"},
                                 {"Cp", "1005_J/(kg.K)"},
                                 {"referencePressure", "1e5_Pa"},
                                 {"2_referenceFrame-angularVelocity", "4500_RPM"},
                                 {"1_inletBoundaryCondition-type", "totalPressure"},
                                 {"1_inletBoundaryCondition-1_volumetricFlowRate", ""},
                                 {"1_inletBoundaryCondition-1_totalPressure", "1e5_Pa 1e5_Pa"},
                                 {"1_inletBoundaryCondition-temperatureBCType", "totalTemperature"},
                                 {"1_inletBoundaryCondition-1_totalTemperature", "293_K 293_K"},
                                 {"1_outletBoundaryCondition-1_fixedPressure", "1.002e5_Pa 1.004e5_Pa"},
                                 {"initialPressure", "1e5_Pa"},
                                 {"initialTemperature", "293_K"}};

// The same machine as a turbine at 3000 RPM driven from 1.04e5 and 1.08e5 Pa into 1e5 Pa.
const SetupChanges turbine = with(compressor, {{"type", "turbine"},
                                               {"2_referenceFrame-angularVelocity", "3000_RPM"},
                                               {"1_inletBoundaryCondition-1_totalPressure", "1.04e5_Pa 1.08e5_Pa"},
                                               {"1_outletBoundaryCondition-1_fixedPressure", "1e5_Pa 1e5_Pa"}});

std::string refusal(const std::string& type)
{
    return "Error: The transonic pressure equation (keyword \"transonic\", yes by default for a compressor or a "
           "turbine) does not converge with the total-pressure inlet of inlet boundary condition #1 (keyword "
           "\"1_inletBoundaryCondition-type\" is \"" +
           type +
           "\") and no outlet that sets the flow: the flow diverges from the first iteration. Set \"transonic no\", "
           "or give the inlet or an outlet a mass flow rate (\"massFlowRate\").\n";
}

}  // namespace

TEST(TransonicInlet, TransonicWithATotalPressureInletOrAnOpeningIsRefusedAtWrite)
{
    struct Row
    {
        SetupChanges changes;
        std::string type;
    };
    const SetupChanges opening = {{"1_inletBoundaryCondition-type", "opening"}};
    for (const Row& row : {Row{compressor, "totalPressure"}, Row{turbine, "totalPressure"},
                           Row{with(compressor, {{"transonic", "yes"}}), "totalPressure"},
                           Row{with(turbine, {{"transonic", "yes"}}), "totalPressure"},
                           Row{with(compressor, {{"type", "fan"}, {"transonic", "yes"}}), "totalPressure"},
                           Row{with(compressor, opening), "opening"}}) {
        ScratchDir dir("transonic");
        std::string output;
        EXPECT_EQ(writeCase(dir, writeSetup(dir, row.changes), output), 1) << output;
        EXPECT_TRUE(contains(output, refusal(row.type))) << output;
        EXPECT_TRUE(contains(output, "\nSetup FAILED!\n")) << output;
        EXPECT_FALSE(std::filesystem::exists(dir / "case"));
    }
}

TEST(TransonicInlet, ConsistentFormOrASetFlowWrites)
{
    const SetupChanges massFlow = {{"1_inletBoundaryCondition-type", "massFlowRate"},
                                   {"1_inletBoundaryCondition-1_totalPressure", ""},
                                   {"1_inletBoundaryCondition-1_massFlowRate", "1.784_kg/s 2.497_kg/s"}};
    const SetupChanges massFlowOut = {{"1_outletBoundaryCondition-type", "massFlowRate"},
                                      {"1_outletBoundaryCondition-1_fixedPressure", ""},
                                      {"1_outletBoundaryCondition-1_massFlowRate", "1.784_kg/s 2.497_kg/s"}};
    struct Row
    {
        SetupChanges changes;
        bool transonic;
    };
    // A compressible fan takes the consistent form by default.
    for (const Row& row : {Row{with(compressor, {{"transonic", "no"}}), false},
                           Row{with(turbine, {{"transonic", "no"}}), false}, Row{with(compressor, massFlow), true},
                           Row{with(turbine, massFlow), true}, Row{with(compressor, massFlowOut), true},
                           Row{with(compressor, {{"type", "fan"}}), false}}) {
        ScratchDir dir("transonic");
        std::string output;
        EXPECT_EQ(writeCase(dir, writeSetup(dir, row.changes), output), 0) << output;
        EXPECT_FALSE(contains(output, "Error: ")) << output;
        const std::string fvSolution = testsupport::read_file(dir / "case/system/fvSolution");
        EXPECT_EQ(contains(fvSolution, "transonic"), row.transonic) << fvSolution;
    }
}
