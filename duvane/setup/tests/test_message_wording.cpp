// The messages whose wording users and the panels know: each is found as it stands, followed at
// most by a hint naming the keyword, never broken by one.
#include <gtest/gtest.h>

#include <sstream>

#include "SessionMessages.hpp"
#include "SetupFixture.hpp"
#include "mesh/OpenFOAMMesh.hpp"
#include "runtime/Duvane.h"
#include "runtime/DuvaneCase.hpp"

using setuptest::Changes;
using setuptest::Log;
using setuptest::printed;
using testsupport::operator+;

namespace {

// The text is the sentence alone, or the sentence and " (keyword ..." / " (keywords ...".
bool worded(const std::string& text, const std::string& sentence)
{
    const std::string shown = text.substr(0, text.find('|'));
    if (shown == sentence) return true;
    return shown.rfind(sentence + " (keyword", 0) == 0;
}

bool logged(const Log& log, const std::string& sentence)
{
    for (const auto& entry : log)
        if (entry.first == 'E' && worded(entry.second, sentence)) return true;
    return false;
}

}  // namespace

TEST(MessageWording, SetupMessagesKeepTheirSentences)
{
    struct Case
    {
        const char* base;
        Changes changes;
        std::string sentence;
    };
    const Changes bladed = {{"numberOfBladeToBladeViews", "1"}};
    const Changes forces = {{"numberOfForcesProbes", "1"}};
    const Changes transfer = {{"numberOfWallBoundaryConditions", "1"},
                              {"1_wallBoundaryCondition-temperatureBCType", "fixedHeatTransferCoeff"},
                              {"1_wallBoundaryCondition-1_ambientTemperature", "300"}};
    const std::vector<Case> cases = {
        {"reading-base.nyra", {{"hosts", "a:-1 b:3"}, {"processors", "3"}},
         "Invalid specification of number of processes in \"a:-1\"."},
        {"report/machine.nyra", {{"numberOfCircMeans", "1"}, {"1_circMean-meshes", "3 2"}},
         "Invalid specification of unwrap mesh (\"3\") for circ mean #1."},
        {"report/machine.nyra", bladed + Changes{{"1_bladeToBladeView-meshes", "3 2"}},
         "Invalid specification of unwrap mesh (\"3\") for blade-to-blade view #1."},
        {"report/machine.nyra", bladed + Changes{{"1_bladeToBladeView-hubs", "2:nohub"}},
         "Invalid specification of hub patch (\"2:nohub\") for blade-to-blade view #1."},
        {"report/machine.nyra", bladed + Changes{{"1_bladeToBladeView-shrouds", "x"}},
         "Invalid specification of shroud patch (\"x\") for blade-to-blade view #1."},
        {"report/machine.nyra", {{"userDefinedFunctions", "a.py"}}, "Invalid specification of user defined functions."},
        {"report/machine.nyra", {{"additionalGraphDataFiles", "a.dat first,-2"}},
         "Invalid specification of additional graph data files."},
        {"bc/base.nyra", {{"fluidName", "custom"}, {"physicalModel", "compressible"}},
         "All cases, which compute temperature, need specification of the heat capacity ratio."},
        {"bc/base.nyra", {{"fluidName", "custom"}, {"physicalModel", "compressible"}},
         "Total pressure boundary condition needs specification of the heat capacity ratio."},
        {"bc/base.nyra", {{"1_initialConditionsCase", "\"\""}, {"1_initialConditionsTime", "100"}},
         "Invalid path given for initial condition case for speedline #1."},
        {"bc/base.nyra", {{"1_initialConditionsCase", "/"}, {"1_initialConditionsTime", "x"}},
         "Invalid number given for initial condition time for speedline #1."},
        {"bc/base.nyra",
         {{"physicalModel", "heatTransfer"}, {"equationOfState", "Boussinesq"}, {"Boussinesq-beta", "0.003"},
          {"referenceTemperature", "300"}, {"initialTemperature", "0_K"},
          {"1_inletBoundaryCondition-1_totalTemperature", "300"}},
         "Temperature must be positive."},
        {"reading-base.nyra", {{"axis", "0 0 0"}}, "Axis for reference frame #1 cannot be zero vector"},
        {"report/machine.nyra", forces + Changes{{"1_forcesProbe-liftDirection", "0 0 0"}},
         "Lift direction must be a non-zero vector."},
        {"report/machine.nyra", forces + Changes{{"1_forcesProbe-dragDirection", "0 0 0"}},
         "Drag direction must be a non-zero vector."},
        {"report/machine.nyra", forces + Changes{{"1_forcesProbe-torqueAxis", "0 0 0"}},
         "Torque axis must be a non-zero vector."},
        {"report/machine.nyra", forces + Changes{{"1_forcesProbe-pitchAxis", "0 0 0"}},
         "Pitch axis must be a non-zero vector."},
        {"report/machine.nyra", forces + Changes{{"1_forcesProbe-referenceArea", "0"}},
         "Reference area must be positive."},
        {"report/machine.nyra", forces + Changes{{"1_forcesProbe-referenceLength", "0"}},
         "Reference length must be positive."},
        {"report/machine.nyra", forces + Changes{{"1_forcesProbe-referenceVelocity", "0"}},
         "Reference velocity must be positive."},
        {"bc/base.nyra",
         {{"numberOfWallBoundaryConditions", "1"}, {"1_wallBoundaryCondition-temperatureBCType", "fixedPower"}},
         "Unspecified power for wall boundary condition #1."},
        {"bc/base.nyra",
         {{"numberOfWallBoundaryConditions", "1"}, {"1_wallBoundaryCondition-temperatureBCType", "fixedHeatFlux"}},
         "Unspecified heat flux for wall boundary condition #1."},
        {"bc/base.nyra", transfer, "Unspecified heat transfer coefficient for wall boundary condition #1."},
        {"bc/base.nyra", transfer, "Unspecified layer thickness for wall boundary condition #1."},
        {"bc/base.nyra", transfer, "Unspecified layer thermal conductivities for wall boundary condition #1."},
        {"bc/base.nyra", {{"1_componentName", "rotor"}, {"2_componentName", "rotor"}},
         "Component names must be unique for each component."},
        {"reading-base.nyra", {{"1_backgroundMeshSize", "0.1 0 0.1"}},
         "All components of the background mesh size for component #1 must be positive."},
        {"reading-base.nyra", {{"1_wheelDiameter", ""}},
         "The wheel diameter for the rotating component #1 must be positive for 'fan', 'propeller' and "
         "'windTurbine' simulation types."},
    };
    for (const Case& c : cases) {
        setuptest::ReadSetup read(c.base, c.changes);
        EXPECT_TRUE(logged(read.log, c.sentence)) << c.sentence << "\n" << printed(read.log);
    }
}

// A message that names a condition by its number alone also names the keyword it read.
TEST(MessageWording, ConditionsNamedByNumberGetTheirKeyword)
{
    const struct
    {
        Changes changes;
        std::string text;
    } cases[] = {
        {{{"1_inletBoundaryCondition-1_totalPressure", "0 0 0"}},
         "Expected 1 total pressures for inlet boundary condition #1 and speedline #1 (keyword "
         "\"1_inletBoundaryCondition-1_totalPressure\")"},
        {{{"1_outletBoundaryCondition-1_fixedPressure", "10_+%"}},
         "There must be at least one absolute fixed pressure for outlet boundary condition #1 and speedline #1 "
         "(keyword \"1_outletBoundaryCondition-1_fixedPressure\")"},
    };
    for (const auto& c : cases) {
        setuptest::ReadSetup read("bc/base.nyra", c.changes);
        bool found = false;
        for (const auto& entry : read.log) found = found || entry.second.substr(0, entry.second.find('|')) == c.text;
        EXPECT_TRUE(found) << c.text << "\n" << printed(read.log);
    }
}

TEST(MessageWording, EntryAndZoneMessages)
{
    ASSERT_EQ(duva_init(), 0);
    DuvaneCase* session = duva_new_session();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(duva_set_file_entry(session, "system/controlDict", "", "1", 0), 1);
    bool entry = false;
    for (const auto& message : testsupport::drain(*session))
        entry = entry || message.second == "Invalid entry specification \"\"";
    EXPECT_TRUE(entry);
    duva_close_session(session);

    std::stringstream broken("FoamFile { version 2.0; format ascii; class regIOobject; object cellZones; }\n"
                             "1\n(\nrotor\n{\ncellLabels List<label> 5(1 2);\n}\n)\n");
    DuvaneCase owner;
    std::vector<DUVA::RegionMesh::Zone> zones;
    EXPECT_FALSE(DUVA::OpenFOAMMesh::readZonesList(&owner, broken, zones));
    bool zone = false;
    for (const auto& message : testsupport::drain(owner)) zone = zone || message.second == "Invalid specification of zone #1.";
    EXPECT_TRUE(zone);
}
