/*
 * Checks how setup keywords become initial conditions and passive scalars, and which messages are
 * logged on the way. A test passes keyword changes to a Read and then looks at two results: log,
 * the messages in order, and model, the values that were kept. A log entry pairs a letter such as
 * 'E' with a text that may end in "|" and the path of the setting concerned. Keywords and those
 * paths count speedlines from 1 and the model's vectors from 0, so "2_initialConditionsCase" ends
 * up in initialConditions[1]. Several tests also check what the model holds after an error was
 * logged.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BCSetups.hpp"

using namespace bctest;

namespace {

// Three speedlines of one point each.
Changes threeSpeedlines()
{
    // In "2_iterations" the leading number is the speedline. In
    // "1_inletBoundaryCondition-2_totalPressure" the 1 is the condition and the 2 the speedline.
    // "1_revolutions" works differently: one keyword lists a number for each of the three
    // speedlines. Speedline 1 gets its points, iterations and pressures from the base setup.
    return {{"numberOfSpeedlines", "3"},
            {"2_numberOfPoints", "1"},
            {"3_numberOfPoints", "1"},
            {"2_iterations", "500"},
            {"3_iterations", "500"},
            {"1_revolutions", "1000 1000 1000"},
            {"1_inletBoundaryCondition-2_totalPressure", "0"},
            {"1_inletBoundaryCondition-3_totalPressure", "0"},
            {"1_outletBoundaryCondition-2_fixedPressure", "0"},
            {"1_outletBoundaryCondition-3_fixedPressure", "0"}};
}

}  // namespace

// The keyword without a speedline number has to fill the conditions of all three speedlines. The
// value "2_bar" is a number and a unit joined by an underscore, and valueSI() converts it: 2 bar
// are 200000 Pa.
TEST(InitialConditions, OnePressureServesEverySpeedline)
{
    Read r(threeSpeedlines() + Changes{{"initialPressure", "2_bar"}}, "");
    EXPECT_TRUE(r.log.empty()) << printed(r.log);
    // Checked before the loop, which would test nothing on an empty list.
    ASSERT_EQ(r.model.initialConditions.size(), 3u);
    for (const auto& ic : r.model.initialConditions) {
        EXPECT_EQ(ic.type, "manual");
        EXPECT_DOUBLE_EQ(ic.pressure.valueSI(), 200000.0);
    }
}

TEST(InitialConditions, Messages)
{
    // One setup variation with the complete log it must produce. The logs are compared as a whole,
    // so an extra message, a missing one or a different order fails the case.
    struct Case
    {
        // Used only in the failure output, to tell which case of the table went wrong.
        const char* name;
        Changes changes;
        Log log;
    };
    // The position in this table matters: the checks after the loop pick entries 0 and 7 by index.
    // A repeated message is intended where two items fail the same check, as with the two scalars
    // in laminar flow, which log one error each. The relative temperature logs two different
    // errors, positivity first and then the demand for an absolute value.
    const std::vector<Case> cases = {
        {"relative pressure",
         {{"initialPressure", "10_+%"}},
         {{'E', "Initial pressure must be absolute.|InitialConditions[1]/InitialPressure"}}},
        {"per-speedline velocity with two numbers",
         {{"initialVelocity", ""}, {"1_initialVelocity", "1 2"}},
         {{'E', "Expected 3 entries for keyword \"1_initialVelocity\", found 2."}}},
        {"missing per-speedline pressure",
         {{"initialPressure", ""}},
         {{'E', "Required keyword \"1_initialPressure\" with 1 entries is missing in the setup file."}}},
        {"relative temperature with heat transfer",
         {{"physicalModel", "heatTransfer"}, {"equationOfState", "Boussinesq"}, {"Boussinesq-beta", "0.003"},
          {"referenceTemperature", "300"}, {"initialTemperature", "5_+%"}, {"1_inletBoundaryCondition-1_totalTemperature", "300"},
          {"initialPressure", "1e5"}, {"1_outletBoundaryCondition-1_fixedPressure", "1e5"}},
         {{'E', "Temperature must be positive. (keyword \"1_initialTemperature\")|InitialConditions[1]/InitialTemperature"},
          {'E', "Initial temperature must be absolute.|InitialConditions[1]/InitialTemperature"}}},
        {"empty mapped case",
         {{"1_initialConditionsCase", "\"\""}, {"1_initialConditionsTime", "100"}},
         {{'E', "Invalid path given for initial condition case for speedline #1. (keyword \"1_initialConditionsCase\")"
                "|InitialConditions[1]/InitialConditionsCase"}}},
        {"two scalars in laminar flow",
         {{"turbulence", "laminar"}, {"numberOfPassiveScalars", "2"}},
         {{'E', "Diffusivity type cannot be \"turbulent\" in laminar simulations.|DiffusivityType"},
          {'E', "Diffusivity type cannot be \"turbulent\" in laminar simulations.|DiffusivityType"}}},
        {"unknown diffusivity type",
         {{"numberOfPassiveScalars", "1"}, {"1_passiveScalar-diffusivityType", "molecular"}},
         {{'E', "Unknown diffusivity type \"molecular\" for scalar \"scalar_0|DiffusivityType"}}},
        {"scalar name with a directory",
         {{"numberOfPassiveScalars", "1"}, {"1_passiveScalar-name", "../T"}},
         {{'E', "Name of passive scalar \"../T\" must be a plain file name, without \"/\", \"\\\" or \"..\".|Field"}}},
        {"empty scalar name",
         {{"numberOfPassiveScalars", "1"}, {"1_passiveScalar-name", "\"\""}},
         {{'E', "Name of passive scalar cannot be empty.|Field"}}},
    };
    for (const Case& c : cases) {
        Read r(c.changes, "");
        EXPECT_EQ(r.log, c.log) << c.name << "\n" << printed(r.log);
    }
    // Entry 0 is the relative pressure. After the error the percentage is dropped and the bare
    // number stays: "10_+%" becomes 10 with unit 0.
    Read relative(cases[0].changes, "");
    EXPECT_EQ(relative.model.initialConditions[0].pressure.unit(), 0);
    EXPECT_DOUBLE_EQ(relative.model.initialConditions[0].pressure.valueSI(), 10.0);
    // Entry 7 is the scalar named "../T". The rejected name is replaced by the default one, so no
    // part of the given path remains in the model.
    Read pathLike(cases[7].changes, "");
    EXPECT_EQ(pathLike.model.passiveScalars[0].name, "scalar_0");
}

// Default names count from 0 while the keywords count from 1, so "2_passiveScalar-diffusivityType"
// changes the scalar called "scalar_1". That scalar gets alphaD 0 with its constant diffusivity of
// 1, and the untouched one keeps alphaD and alphaDt at 1.
TEST(InitialConditions, PassiveScalarDefaults)
{
    Read r({{"numberOfPassiveScalars", "2"}, {"2_passiveScalar-diffusivityType", "constant"}});
    EXPECT_TRUE(r.log.empty()) << printed(r.log);
    ASSERT_EQ(r.model.passiveScalars.size(), 2u);
    EXPECT_EQ(r.model.passiveScalars[0].name, "scalar_0");
    EXPECT_EQ(r.model.passiveScalars[1].name, "scalar_1");
    EXPECT_EQ(r.model.passiveScalars[0].alphaD, 1.0);
    EXPECT_EQ(r.model.passiveScalars[0].alphaDt, 1.0);
    EXPECT_EQ(r.model.passiveScalars[1].diffusivity, 1.0);
    EXPECT_EQ(r.model.passiveScalars[1].alphaD, 0.0);
    // The initial condition needs one start value per scalar, in the same order as passiveScalars,
    // even when the setup gives none.
    EXPECT_EQ(r.model.initialConditions[0].passiveScalars, (std::vector<double>{0.0, 0.0}));
}

TEST(InitialConditions, MappedCaseResolvedAgainstTheSetupDirectory)
{
    TempDir dir;
    // The name is appended without a separator, so dir.path has to end in one for the folder to
    // lie inside the temporary directory. The folder must exist before the Read, because a case
    // path that cannot be found is an error.
    std::filesystem::create_directory(dir.path + "previous");
    Read r(threeSpeedlines() + Changes{{"2_initialConditionsCase", "previous"}, {"2_initialConditionsTime", "latestTime"},
                                       {"3_initialConditionsCase", "previous"}, {"3_initialConditionsTime", "1e3"}},
           dir.path);
    // The log holds one entry, which settles several points at once: "previous" was found for both
    // speedlines, "1e3" counts as a number, and "latestTime" does not.
    EXPECT_EQ(r.log, (Log{{'E', "Invalid number given for initial condition time for speedline "
                                "#2. (keyword \"2_initialConditionsTime\")|InitialConditions[2]/InitialConditionsTime"}}))
        << printed(r.log);
    // The condition of speedline 2 stays mapped despite its time error. The case directory is
    // stored with the setup directory in front, the time is kept as the text that was given, and
    // velocity and pressure are filled in as well.
    const auto& ic = r.model.initialConditions[1];
    EXPECT_EQ(ic.type, "mapped");
    EXPECT_EQ(ic.caseDir, dir.path + "previous");
    EXPECT_EQ(ic.time, "latestTime");
    EXPECT_EQ(ic.velocity, (NYRAFile::vec3{0, 0, 1}));
    EXPECT_DOUBLE_EQ(ic.pressure.valueSI(), 100000.0);
    // Speedline 1 has no case keyword, so mapped and manual conditions can stand side by side in
    // one setup.
    EXPECT_EQ(r.model.initialConditions[0].type, "manual");

    // The same relative name does not exist below another directory.
    Read elsewhere(Changes{{"1_initialConditionsCase", "previous"}, {"1_initialConditionsTime", "0"}}, "/nonexistent/");
    // The time "0" passes as a number here, so the path error is the sole entry.
    EXPECT_EQ(elsewhere.log, (Log{{'E', "Invalid path given for initial condition case for speedline "
                                        "#1. (keyword \"1_initialConditionsCase\")|InitialConditions[1]/"
                                        "InitialConditionsCase"}}))
        << printed(elsewhere.log);
}

TEST(InitialConditions, TurbulenceQuantities)
{
    // A dissipation given alone sets both epsilon and omega to 50, while k stays at 0.01.
    Read dissipation({{"1_initialTurbulentDissipation", "50"}});
    EXPECT_EQ(dissipation.model.initialConditions[0].epsilon, 50.0);
    EXPECT_EQ(dissipation.model.initialConditions[0].omega, 50.0);
    EXPECT_EQ(dissipation.model.initialConditions[0].k, 0.01);

    // The rate has its own keyword, which takes precedence for omega: 7 instead of the 50 copied
    // from the dissipation.
    Read rate({{"1_initialTurbulentDissipation", "50"}, {"1_initialTurbulentDissipationRate", "7"}});
    EXPECT_EQ(rate.model.initialConditions[0].omega, 7.0);

    // With the values taken from the inlet, the energy keyword is not read, and it shows up among
    // the unused keywords.
    Read fromInlet({{"initialTurbConditionsFromInlet", "yes"}, {"1_initialTurbulentEnergy", "3"}});
    EXPECT_EQ(fromInlet.model.unusedKeywords().count("1_initialTurbulentEnergy"), 1u);

    Read spalart({{"turbulence", "SpalartAllmaras"}});
    EXPECT_EQ(spalart.model.initialConditions[0].nuTilda, 0.001);
}

TEST(InitialConditions, CompressiblePositivity)
{
    // Zero is the limit value and already counts as not positive, for pressure and for
    // temperature. The checks use contains, so further messages in the log do not matter.
    Read r({{"physicalModel", "compressible"}, {"initialTemperature", "0"}, {"initialPressure", "0"},
            {"1_inletBoundaryCondition-1_totalTemperature", "300"}, {"1_outletBoundaryCondition-1_fixedPressure", "1_bar"}});
    EXPECT_TRUE(contains(r.log, 'E',
                         "Pressure must be positive in the compressible flow, i.e. when \"perfectGas\" equation of "
                         "state is used (keyword \"1_initialPressure\")|InitialConditions[1]/InitialPressure"))
        << printed(r.log);
    EXPECT_TRUE(contains(r.log, 'E', "Temperature must be positive. (keyword \"1_initialTemperature\")|InitialConditions[1]/InitialTemperature"));

    // Same keywords as the relative temperature case in Messages, with 300 in place of "5_+%" as
    // initial temperature. The empty log shows that both errors there come from that one value.
    Read boussinesq({{"physicalModel", "heatTransfer"}, {"equationOfState", "Boussinesq"}, {"Boussinesq-beta", "0.003"},
                     {"referenceTemperature", "300"}, {"initialTemperature", "300"}, {"initialPressure", "1e5"},
                     {"1_inletBoundaryCondition-1_totalTemperature", "300"}, {"1_outletBoundaryCondition-1_fixedPressure", "1e5"}});
    EXPECT_TRUE(boussinesq.log.empty()) << printed(boussinesq.log);
}
