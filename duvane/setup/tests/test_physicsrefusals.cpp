// Constants and conditions that no physical case can have, given to the Duvane program as a user
// does: each is refused at "-write" with a message naming its keyword, "Setup FAILED!", exit code 1
// and no case directory; the same setups with possible values write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ExampleWrite.hpp"
#include "SetupText.hpp"
#include "TestSupport.hpp"

namespace {

using testsupport::ScratchDir;
using testsupport::SetupChanges;

// Plain substring search, case and spaces included, so the expected texts must match the program's
// output letter for letter.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using exampletest::writeCase;
using exampletest::writeSetup;

using testsupport::with;

// Being const, this list and the two after it can start several rows: every row stores a list of
// its own, and a change made for one row does not reach the next.
const SetupChanges& compressible = exampletest::compressibleExample;
// The example heated: the duct's hub a wall of fixed temperature.
const SetupChanges boussinesq = exampletest::heatedExample("353_K");

// The example with two-phase cavitation on the turning mesh.
const SetupChanges cavitating = {{"multiphaseCavitation", "SchnerrSauer"},
                                 {"referenceTemperature", "293_K"},
                                 {"transient", "yes"},
                                 {"1_transientTimes", "0.01_s 0.01_s"}};

}  // namespace

// The three lists that most rows start from are written unchanged by the next test, so a row built
// on one of them is refused for the values it changes and not for its base. Rows without a base
// list change the plain example.
TEST(PhysicsRefusals, ImpossibleConstantsAndConditionsAreRefusedAtWriteNamingTheirKeyword)
{
    // One setup that must be refused, with the message it must give.
    struct Row
    {
        SetupChanges changes;
        // The message from its first word to its last, without "Error: " and the line end, which
        // the loop adds. Numbers stand as the program prints them after reading, not as the setup
        // spells them: "-1e5_Pa" comes back as -100000_Pa and "-2e-6" as -2e-06.
        std::string error;
    };
    // A std::string and not a literal, because the rows join it to literals with +, which two
    // literals do not allow.
    const std::string below = " lies below the pressure bound of ";
    // Limits that need two values are worked out in the messages. The wall at 353 K lies 60 K from
    // the reference temperature, so a beta of 1e6 gives 6e7, and -0.02 gives 1.2: the size of the
    // product counts, not its sign. A gauge total pressure of 0 Pa is 101325 Pa absolute, which a
    // vapour pressure of 150000 Pa exceeds. An initial pressure of 1000 Pa is positive but still
    // under the 50000 Pa of "pMin".
    const std::vector<Row> rows = {
        {with(compressible, {{"Cp", "-1004_J/(kg.K)"}}),
         "The heat capacity (keyword \"Cp\") must be positive, found -1004_J/(kg.K)."},
        {with(compressible, {{"Cp", "0_J/(kg.K)"}}), "The heat capacity (keyword \"Cp\") must be positive, found 0_J/(kg.K)."},
        {with(compressible, {{"molarWeight", "0"}}), "The molar weight (keyword \"molarWeight\") must be positive, found 0."},
        {with(boussinesq, {{"transport", "constant"}, {"Pr", "-0.7"}}),
         "The Prandtl number (keyword \"Pr\") must be positive, found -0.7."},
        {with(boussinesq, {{"transport", "constant"}, {"Pr", "0"}}),
         "The Prandtl number (keyword \"Pr\") must be positive, found 0."},
        {{{"referencePressure", "0_Pa"}},
         "The reference pressure (keyword \"referencePressure\") must be an absolute pressure above 0, found 0_Pa."},
        {with(compressible, {{"referencePressure", "-1e5_Pa"}}),
         "The reference pressure (keyword \"referencePressure\") must be an absolute pressure above 0, found -100000_Pa."},
        // Absolute temperatures, the walls' included.
        {with(boussinesq, {{"1_wallBoundaryCondition-1_fixedTemperature", "353_K 0_K"}}),
         "The fixed temperature 0_K of wall boundary condition #1 (keyword \"1_wallBoundaryCondition-1_fixedTemperature\") "
         "must be above absolute zero."},
        {with(boussinesq, {{"1_wallBoundaryCondition-1_fixedTemperature", "-5_K -5_K"}}),
         "The fixed temperature -5_K of wall boundary condition #1 (keyword \"1_wallBoundaryCondition-1_fixedTemperature\") "
         "must be above absolute zero."},
        // Gauge pressures where they are absolute: a vacuum, below the bound.
        {with(boussinesq, {{"1_outletBoundaryCondition-1_fixedPressure", "0_Pa 0_Pa"}}),
         "The pressure of outlet boundary condition #1 0_Pa (keyword \"1_outletBoundaryCondition-1_fixedPressure\")" +
             below + "50000 Pa (keyword \"pMin\"): pressures of a Boussinesq case are absolute."},
        {with(compressible, {{"initialPressure", "1000_Pa"}}),
         "The initial pressure of speedline 1 1000_Pa (keyword \"1_initialPressure\" or \"initialPressure\")" + below +
             "50000 Pa (keyword \"pMin\"): pressures of a perfect-gas case are absolute."},
        {with(boussinesq, {{"Boussinesq-beta", "1e6"}}),
         "The Boussinesq coefficient 1e+06 1/K (keyword \"Boussinesq-beta\") times the 60 K between "
         "\"referenceTemperature\" and \"1_wallBoundaryCondition-1_fixedTemperature\" is 6e+07, 1 or more: the density "
         "rho (1 - beta (T - Tref)) would not stay positive."},
        {with(boussinesq, {{"Boussinesq-beta", "-0.02"}}),
         "The Boussinesq coefficient -0.02 1/K (keyword \"Boussinesq-beta\") times the 60 K between "
         "\"referenceTemperature\" and \"1_wallBoundaryCondition-1_fixedTemperature\" is 1.2, 1 or more: the density "
         "rho (1 - beta (T - Tref)) would not stay positive."},
        // The cavitation model's parameters.
        {with(cavitating, {{"multiphaseCavitation-pSat", "-2339_Pa"}}),
         "The vapour pressure (keyword \"multiphaseCavitation-pSat\") must be positive, found -2339_Pa."},
        {with(cavitating, {{"multiphaseCavitation-vapourRho", "-1_kg/m^3"}}),
         "The vapour density (keyword \"multiphaseCavitation-vapourRho\") must be positive, found -1_kg/m^3."},
        {with(cavitating, {{"multiphaseCavitation-vapourNu", "0"}}),
         "The vapour kinematic viscosity (keyword \"multiphaseCavitation-vapourNu\") must be positive, found 0."},
        {with(cavitating, {{"multiphaseCavitation-SchnerrSauer-n", "0"}}),
         "The nucleus density (keyword \"multiphaseCavitation-SchnerrSauer-n\") must be positive, found 0."},
        {with(cavitating, {{"multiphaseCavitation-SchnerrSauer-dNuc", "-2e-6"}}),
         "The nucleus diameter (keyword \"multiphaseCavitation-SchnerrSauer-dNuc\") must be positive, found -2e-06."},
        {with(cavitating, {{"multiphaseCavitation-SchnerrSauer-Cc", "0"}}),
         "The condensation rate coefficient (keyword \"multiphaseCavitation-SchnerrSauer-Cc\") must be positive, found "
         "0."},
        {with(cavitating, {{"multiphaseCavitation-SchnerrSauer-Cv", "-1"}}),
         "The vaporisation rate coefficient (keyword \"multiphaseCavitation-SchnerrSauer-Cv\") must be positive, found "
         "-1."},
        {with(cavitating, {{"1_inletBoundaryCondition-type", "totalPressure"},
                           {"1_inletBoundaryCondition-1_totalPressure", "0_Pa 0_Pa"},
                           {"multiphaseCavitation-pSat", "150000_Pa"}}),
         "The vapour pressure 150000_Pa (keyword \"multiphaseCavitation-pSat\") lies above the absolute total pressure "
         "101325 Pa of point #1 at inlet boundary condition #1 (keyword \"1_inletBoundaryCondition-1_totalPressure\" "
         "plus \"referencePressure\"): the whole inlet would be vapour."},
        {with(cavitating, {{"transient", "semi"}}),
         "Multiphase cavitation cannot keep a rotor in its rotating frame (keyword \"transient\" is \"semi\"): the "
         "cavitation solver takes no rotating frame, but component #2 turns with rotating frame #2. Use \"transient "
         "yes\" to turn the mesh."},
        // The word the setup gave, of the two for the same mode.
        {with(cavitating, {{"transient", "semiAMI"}}),
         "Multiphase cavitation cannot keep a rotor in its rotating frame (keyword \"transient\" is \"semiAMI\"): the "
         "cavitation solver takes no rotating frame, but component #2 turns with rotating frame #2. Use \"transient "
         "yes\" to turn the mesh."},
        {{{"cavitationRisk", "yes"}},
         "Unknown reference temperature (keyword \"referenceTemperature\"): cavitation takes the fluid's vapour "
         "pressure at this temperature."},
    };
    // The checks are EXPECTs, so one failing row does not keep the later ones from running.
    for (const Row& row : rows) {
        // All rows fail at the same source lines; the trace tells which one it was.
        SCOPED_TRACE(row.error);
        // Each row needs a place without a case from another row, or the last check would say
        // nothing about this run.
        ScratchDir dir("physics");
        std::string output;
        // The setup is written first, as the argument of the run; the run returns the exit code
        // and fills output, which is streamed only when a check fails.
        EXPECT_EQ(writeCase(dir, writeSetup(dir, row.changes), output), 1) << output;
        // The line end closes the message, so a text that goes on after the expected words fails.
        EXPECT_TRUE(contains(output, "Error: " + row.error + "\n")) << output;
        // The line breaks on both sides make this a line of its own, not the tail of another
        // message.
        EXPECT_TRUE(contains(output, "\nSetup FAILED!\n")) << output;
        // An exit code of 1 alone would not show a case directory left half written.
        EXPECT_FALSE(std::filesystem::exists(dir / "case"));
    }
}

// The counterpart of the refusals: without it, a program that refused every setup would pass the
// test above.
TEST(PhysicsRefusals, PossibleValuesOfTheSameSetupsWrite)
{
    // All elements of the list must have the same type for the loop to deduce it, which is why the
    // last one names SetupChanges. The total pressure entry repeats the refused inlet with 2339
    // Pa, well under its 101325 Pa absolute.
    for (const SetupChanges& changes :
         {compressible, boussinesq, with(boussinesq, {{"transport", "constant"}, {"Pr", "0.71"}}), cavitating,
          with(cavitating, {{"1_inletBoundaryCondition-type", "totalPressure"},
                            {"1_inletBoundaryCondition-1_totalPressure", "0_Pa 0_Pa"},
                            {"multiphaseCavitation-pSat", "2339_Pa"}}),
          SetupChanges{{"cavitationRisk", "yes"}, {"referenceTemperature", "293_K"}}}) {
        ScratchDir dir("physics");
        std::string output;
        EXPECT_EQ(writeCase(dir, writeSetup(dir, changes), output), 0) << output;
        // Checked apart from the exit code, so that an error printed by a run that still returns 0
        // is noticed.
        EXPECT_FALSE(contains(output, "Error: ")) << output;
        EXPECT_TRUE(std::filesystem::exists(dir / "case/system/controlDict"));
    }
}

// The temperature bounds the case writer writes, as the setup document gives them: TMax left out
// is 100 K above a wall temperature that comes within 50 K of its 400 K, 1500 K where a wall gives
// a heat flux, and a TMax given is written as it stands.
TEST(PhysicsRefusals, TheTemperatureBoundsFollowTheHeatTheSetupGives)
{
    // These changes belong together: they turn wall 1 of the heated example from a given
    // temperature to a given heat flux.
    const SetupChanges heatFlux = {{"1_wallBoundaryCondition-temperatureBCType", "fixedHeatFlux"},
                                   {"1_wallBoundaryCondition-1_fixedTemperature", ""},
                                   {"1_wallBoundaryCondition-heatFlux", "1000"}};
    // The rows in numbers: 353 K is less than 50 K under 400 K, so the bound is 353 + 100 = 453;
    // 500 K gives 600; 320 K is 80 K under and leaves 400. The last row has the 353 K wall again,
    // which would give 453, and shows that the given 400 wins.
    const struct
    {
        SetupChanges changes;
        // The bound as text, since it is looked up in a written file.
        std::string TMax;
    } rows[] = {
        {boussinesq, "453"},
        {with(boussinesq, {{"1_wallBoundaryCondition-1_fixedTemperature", "500_K 500_K"}}), "600"},
        {with(boussinesq, {{"1_wallBoundaryCondition-1_fixedTemperature", "320_K 320_K"}}), "400"},
        {with(boussinesq, heatFlux), "1500"},
        {with(boussinesq, {{"TMax", "400"}}), "400"},
    };
    for (const auto& row : rows) {
        ScratchDir dir("bounds");
        std::string output;
        // An ASSERT, as there is no file to read after a failed run; it ends the whole test, later
        // rows included.
        ASSERT_EQ(writeCase(dir, writeSetup(dir, row.changes), output), 0) << output;
        std::ifstream in(dir / "case/system/fvSolution");
        std::string line, found;
        // The last line naming TMax is kept. If the file cannot be opened the loop reads nothing,
        // found stays empty and the check below fails.
        while (std::getline(in, line))
            if (contains(line, "TMax")) found = line;
        // The bracket before the number and the semicolon after it pin the whole value, so 400 is
        // not found in 1400 or 4000. One or two spaces between them are accepted.
        EXPECT_TRUE(contains(found, "]  " + row.TMax + ";") || contains(found, "] " + row.TMax + ";"))
            << row.TMax << ": " << found;
    }
}
