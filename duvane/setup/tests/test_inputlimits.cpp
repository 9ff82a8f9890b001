// Inputs that would make a solver divide by zero, take the root of a negative number or leave the
// range of a double, given to the Duvane program as a user does: each is refused at "-write"
// naming its keyword ("Setup FAILED!", exit code 1, no case directory), an inconsistent heat
// capacity ratio is warned of, and the possible extremes of the same setups write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExampleWrite.hpp"
#include "SetupText.hpp"
#include "TestSupport.hpp"

namespace {

using exampletest::writeCase;
using exampletest::writeSetup;
using testsupport::ScratchDir;
using testsupport::SetupChanges;
using testsupport::with;

// Plain substring search. The tests pin a whole line of the program's output by putting the
// newline into the searched text, since nothing here checks where in the output a match lies.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Setups that turn on the features under test. The rows lay their own entries over them through
// with(), so a row shows just the entry it pushes to or past its limit.
const SetupChanges& compressible = exampletest::compressibleExample;
const SetupChanges& boussinesq = exampletest::boussinesqExample;
using exampletest::heatedExample;

// Water cavitating on the turning mesh.
const SetupChanges cavitating = {{"multiphaseCavitation", "SchnerrSauer"},
                                 {"fluidName", "water"},
                                 {"referenceDensity", "998_kg/m^3"},
                                 {"referenceTemperature", "293_K"},
                                 {"transient", "yes"},
                                 {"1_transientTimes", "0.01_s 0.01_s"}};

// The inlet turbulence given by one of the intensity forms.
SetupChanges inletTurbulence(const std::string& form, const SetupChanges& values)
{
    // The entries of all three intensity forms are filled with possible values, so a row picks a
    // form, changes one value, and a refusal can only be about that value. The values are passed
    // second because they must win over the entry of the same keyword in the base list: an
    // intensity of "0" has to replace the "0.05".
    return with({{"turbulenceInletQuantities", form},
                 {"1_inletBoundaryCondition-turbulentEnergyIntensity", "0.05"},
                 {"1_inletBoundaryCondition-turbulentLengthScale", "0.01_m"},
                 {"1_inletBoundaryCondition-hydraulicDiameter", "0.3_m"},
                 {"1_inletBoundaryCondition-turbulentViscosityRatio", "10"},
                 {"1_inletBoundaryCondition-referenceVelocity", "7_m/s"}},
                values);
}

// Shared by the rows on intensity and on length scale. The other two forms are spelled out where
// they are used.
const std::string intensityAndLength = "turbulentIntensityAndLengthScale";
// Prefix of the first inlet's keywords. It goes both into the changes and into the expected
// message, so the message must give the keyword back exactly as the setup spelled it.
const std::string inlet = "1_inletBoundaryCondition-";

// The number in found is the value as the program prints it, without its unit, and not the text of
// the entry: "-0.01_m" is reported as "-0.01" and "-1.512e-6" as "-1.512e-06".
std::string mustBePositive(const std::string& what, const std::string& keyword, const std::string& found)
{
    return "The " + what + " (keyword \"" + keyword + "\") must be positive, found " + found + ".";
}

// Builds the quantity part for mustBePositive(). The condition's number is fixed at 1, matching
// the "1_" that the keywords in inlet begin with.
std::string ofInlet(const std::string& what) { return what + " of inlet boundary condition #1"; }

// Unlike mustBePositive(), this quotes the entry as it was typed, with its unit and its capitals:
// "nan_Pa.s" and "NaN" must come back unchanged.
std::string notFinite(const std::string& entry, const std::string& keyword)
{
    return "Entry \"" + entry + "\" (keyword \"" + keyword + "\") is not a finite number.";
}

// The range is half open: 0 is refused by a row below, while exactly 1 is accepted by the last
// test of the file.
std::string relaxation(const std::string& keyword, const std::string& found)
{
    return "The relaxation factor (keyword \"" + keyword + "\") must lie in (0, 1], found " + found + ".";
}

}  // namespace

// Runs the program once for each row and expects the complete error text, not just a failure, so
// that a setup refused for some other reason does not pass. Rewording a message in the program
// means changing the text here as well.
TEST(InputLimits, EachImpossibleInputIsRefusedAtWriteNamingItsKeyword)
{
    // One impossible input together with the refusal it must bring.
    struct Row
    {
        // Entries that differ from the setup writeSetup() produces when given no changes.
        SetupChanges changes;
        // The message without the leading "Error: " and without the closing newline; the loop adds
        // both.
        std::string error;
    };
    // Limits worked through: 1e300 RPM times 2 pi / 60 is 1.0472e299 rad/s, whose square near
    // 1e598 passes the largest double, about 1.8e308; -1e160 RPM still gives a square near 1e318.
    // The second rotation row empties the angular velocity so that "2_revolutions" is the keyword
    // named. A vapour density equal to the liquid's 998 is refused too, so that limit is strict. A
    // Cp of 200 less 287.102 leaves Cv at -87.1. With TMin at 250 K the Boussinesq bound is 1/250
    // = 0.004, and -0.006 exceeds it by magnitude.
    const std::vector<Row> rows = {
        // Inlet turbulence: roots and divisors of the turbulence models.
        {inletTurbulence(intensityAndLength, {{inlet + "turbulentEnergyIntensity", "0"}}),
         mustBePositive(ofInlet("turbulence intensity"), inlet + "turbulentEnergyIntensity", "0")},
        {inletTurbulence(intensityAndLength, {{inlet + "turbulentEnergyIntensity", "-0.05"}}),
         mustBePositive(ofInlet("turbulence intensity"), inlet + "turbulentEnergyIntensity", "-0.05")},
        {inletTurbulence(intensityAndLength, {{inlet + "turbulentLengthScale", "-0.01_m"}}),
         mustBePositive(ofInlet("turbulent length scale"), inlet + "turbulentLengthScale", "-0.01")},
        {inletTurbulence(intensityAndLength, {{inlet + "referenceVelocity", "0_m/s"}}),
         mustBePositive(ofInlet("reference velocity"), inlet + "referenceVelocity", "0")},
        {inletTurbulence("turbulentIntensityAndHydraulicDiameter", {{inlet + "hydraulicDiameter", "0_m"}}),
         mustBePositive(ofInlet("hydraulic diameter"), inlet + "hydraulicDiameter", "0")},
        {inletTurbulence("turbulentIntensityAndViscosityRatio", {{inlet + "turbulentViscosityRatio", "0"}}),
         mustBePositive(ofInlet("turbulent viscosity ratio"), inlet + "turbulentViscosityRatio", "0")},
        {inletTurbulence("turbulentIntensityAndViscosityRatio", {{inlet + "turbulentEnergyIntensity", "-1"}}),
         mustBePositive(ofInlet("turbulence intensity"), inlet + "turbulentEnergyIntensity", "-1")},
        {{{inlet + "turbulentKineticEnergy", "-0.01"}},
         mustBePositive(ofInlet("turbulent kinetic energy"), inlet + "turbulentKineticEnergy", "-0.01")},
        {{{inlet + "turbulentDissipationRate", "0"}},
         mustBePositive(ofInlet("turbulent dissipation rate"), inlet + "turbulentDissipationRate", "0")},
        {{{"inletTurbulentDissipation", "0"}},
         mustBePositive(ofInlet("turbulent dissipation"), "inletTurbulentDissipation", "0")},
        {{{"initialTurbulentDissipation", "0"}},
         mustBePositive("initial turbulent dissipation of speedline 1", "initialTurbulentDissipation", "0")},
        {{{"1_initialTurbulentEnergy", "-1"}},
         mustBePositive("initial turbulent kinetic energy of speedline 1", "1_initialTurbulentEnergy", "-1")},
        {{{"1_outletBoundaryCondition-type", "opening"},
          {"1_outletBoundaryCondition-1_totalPressure", "0_Pa 0_Pa"},
          {"1_outletBoundaryCondition-turbulentKineticEnergy", "0"}},
         mustBePositive("turbulent kinetic energy of outlet boundary condition #1",
                        "1_outletBoundaryCondition-turbulentKineticEnergy", "0")},
        // Relaxation factors.
        {{{"U_relax", "-0.5"}}, relaxation("U_relax", "-0.5")},
        {{{"p_relax", "0"}}, relaxation("p_relax", "0")},
        {{{"t_relax", "1.5"}}, relaxation("t_relax", "1.5")},
        {with(compressible, {{"rho_relax", "2"}}), relaxation("rho_relax", "2")},
        // A rotation whose square no double holds.
        {{{"2_referenceFrame-angularVelocity", "1e300_RPM"}},
         "The angular velocity 1e+300_RPM of rotating frame #2 at speedline 1 (keyword "
         "\"2_referenceFrame-angularVelocity\") is 1.0472e+299 rad/s, whose square (the frame's centrifugal "
         "acceleration) lies beyond the range of a double."},
        {{{"2_referenceFrame-angularVelocity", ""}, {"2_revolutions", "-1e160"}},
         "The angular velocity -1e+160_RPM of rotating frame #2 at speedline 1 (keyword \"2_revolutions\") is "
         "-1.0472e+159 rad/s, whose square (the frame's centrifugal acceleration) lies beyond the range of a double."},
        // Cavitation beyond physical sense.
        {with(cavitating, {{"multiphaseCavitation-vapourRho", "2000_kg/m^3"}}),
         "The vapour density 2000_kg/m^3 (keyword \"multiphaseCavitation-vapourRho\") must lie below the liquid's "
         "density 998 kg/m^3 (keyword \"referenceDensity\")."},
        {with(cavitating, {{"multiphaseCavitation-vapourRho", "998_kg/m^3"}}),
         "The vapour density 998_kg/m^3 (keyword \"multiphaseCavitation-vapourRho\") must lie below the liquid's "
         "density 998 kg/m^3 (keyword \"referenceDensity\")."},
        {with(cavitating, {{"multiphaseCavitation-pSat", "1e300_Pa"}}),
         "The vapour pressure 1e+300_Pa (keyword \"multiphaseCavitation-pSat\") lies above the highest absolute "
         "pressure the solver lets the flow take, 5.00013e+07 Pa (keyword \"pMax\" times \"referenceDensity\" plus "
         "\"referencePressure\"): the whole flow would be vapour."},
        // Constants of the gas.
        {with(compressible, {{"heatCapacityRatio", "-1.4"}}),
         "The heat capacity ratio (keyword \"heatCapacityRatio\") must be above 1, found -1.4."},
        {with(compressible, {{"heatCapacityRatio", "1"}}),
         "The heat capacity ratio (keyword \"heatCapacityRatio\") must be above 1, found 1."},
        {with(compressible, {{"As", "-1.512e-6"}}), mustBePositive("Sutherland coefficient", "As", "-1.512e-06")},
        {with(compressible, {{"As", "0"}}), mustBePositive("Sutherland coefficient", "As", "0")},
        {with(compressible, {{"Ts", "-120"}}),
         "The Sutherland temperature (keyword \"Ts\") must be at least 0, found -120."},
        {with(compressible, {{"Cp", "200_J/(kg.K)"}}),
         "The heat capacity 200_J/(kg.K) (keyword \"Cp\") must exceed the gas constant R/M = 287.102 J/(kg K) of the "
         "molar weight 28.96 (keyword \"molarWeight\"): Cv = Cp - R/M would not be positive."},
        // "nan" is refused, never replaced by the fluid's value.
        {{{"referenceDensity", "nan"}}, notFinite("nan", "referenceDensity")},
        {{{"dynamicViscosity", "nan_Pa.s"}}, notFinite("nan_Pa.s", "dynamicViscosity")},
        {with(compressible, {{"Cp", "NaN"}}), notFinite("NaN", "Cp")},
        {with(compressible, {{"molarWeight", "nan"}}), notFinite("nan", "molarWeight")},
        {with(compressible, {{"heatCapacityRatio", "nan"}}), notFinite("nan", "heatCapacityRatio")},
        {with(compressible, {{"As", "nan"}}), notFinite("nan", "As")},
        {{{"initialTurbulentEnergy", "nan"}}, notFinite("nan", "initialTurbulentEnergy")},
        // A Boussinesq fluid that expands more than any fluid can, all temperatures equal.
        {with(boussinesq, {{"Boussinesq-beta", "1e6"}}),
         "The Boussinesq coefficient 1e+06 1/K (keyword \"Boussinesq-beta\") is larger in magnitude than the 1/T = "
         "0.005 1/K of an ideal gas at the lowest temperature bound 200 K (keyword \"TMin\"): no fluid expands so "
         "much."},
        {with(boussinesq, {{"Boussinesq-beta", "-0.006"}, {"TMin", "250"}}),
         "The Boussinesq coefficient -0.006 1/K (keyword \"Boussinesq-beta\") is larger in magnitude than the 1/T = "
         "0.004 1/K of an ideal gas at the lowest temperature bound 250 K (keyword \"TMin\"): no fluid expands so "
         "much."},
    };
    // Every row is run even if an earlier one fails, because the checks are EXPECT and not ASSERT.
    for (const Row& row : rows) {
        // Names the row in a failure report; the trace ends with the loop body, so it never labels
        // the next row.
        SCOPED_TRACE(row.error);
        // Constructed inside the loop, one for each row: the check for a missing case directory
        // means something only in a place where no other row has written.
        ScratchDir dir("limits");
        std::string output;
        // writeSetup() is an argument and therefore runs before writeCase(), which returns the
        // exit code and fills output. The checks below read that output, so this call has to come
        // first.
        EXPECT_EQ(writeCase(dir, writeSetup(dir, row.changes), output), 1) << output;
        // The newline after the message pins its end, so extra words behind it would fail the row.
        // Further errors in the output would not.
        EXPECT_TRUE(contains(output, "Error: " + row.error + "\n")) << output;
        // The newlines on both sides require the verdict to stand on a line of its own.
        EXPECT_TRUE(contains(output, "\nSetup FAILED!\n")) << output;
        // A refusal must leave nothing behind that could be taken for a usable case.
        EXPECT_FALSE(std::filesystem::exists(dir / "case"));
    }
}

// An inconsistent ratio is no refusal: the exit code is 0 and the case is written, but the warning
// must show both values. Only Cp is changed, which moves the derived ratio to 1.05852 while the
// entered one stays at 1.4, far outside the 1% tolerance.
TEST(InputLimits, AHeatCapacityRatioThatIsNotTheGasOwnIsWarnedOf)
{
    // Helium's Cp with air's molar weight and ratio: R/M = 8314.4598/28.96 = 287.10 J/(kg K), so
    // Cp/(Cp - R/M) = 5193/4905.90 = 1.0585 against the 1.4 of air.
    ScratchDir dir("limits");
    // Receives the program's text, searched below for the warning.
    std::string output;
    EXPECT_EQ(writeCase(dir, writeSetup(dir, with(compressible, {{"Cp", "5193_J/(kg.K)"}})), output), 0) << output;
    // The derived ratio is printed with six significant digits, hence 1.05852 here. The text has
    // to match to the closing newline.
    EXPECT_TRUE(contains(output, "Warning: The heat capacity ratio 1.4 (keyword \"heatCapacityRatio\") differs by more "
                                 "than 1% from Cp / (Cp - R/M) = 1.05852 of the heat capacity 5193_J/(kg.K) (keyword "
                                 "\"Cp\") and the molar weight 28.96 (keyword \"molarWeight\"): the total-pressure "
                                 "inlets take the former, the energy equation the latter.\n"))
        << output;
    // The controlDict stands for the written case: a warning must not keep the files from being
    // written.
    EXPECT_TRUE(std::filesystem::exists(dir / "case/system/controlDict"));
}

// Counterpart of the refusals: values on or just inside the limits must pass, so that a check made
// too strict is noticed as well as one that is missing.
TEST(InputLimits, ThePossibleExtremesWriteWithoutAWord)
{
    // Several entries sit exactly on a limit. A Boussinesq coefficient of 0.005 equals 1/200, so
    // that bound is inclusive, as is the upper relaxation limit of 1; a Sutherland temperature of
    // 0 passes where -120 is refused. Helium's entered 1.667 is about 0.02% from its derived
    // 1.6667, and air's 1.4 about 0.12% from 1.4017, both within the 1% tolerance. The reference
    // temperature accepts "nan", which the densities, viscosities and gas constants of the first
    // test do not.
    const std::vector<SetupChanges> setups = {
        // Helium, consistent: 5193/(5193 - 8314.4598/4.0026) = 1.6667.
        with(compressible, {{"Cp", "5193_J/(kg.K)"}, {"molarWeight", "4.0026"}, {"heatCapacityRatio", "1.667"}}),
        // Air's own constants, within 1% of each other: 1004/(1004 - 287.70) = 1.4017.
        with(compressible, {{"Cp", ""}, {"molarWeight", ""}}),
        // A wall at 500 K in a Boussinesq fluid: beta 207 K = 0.70, and 1/T at the bound is 1/200.
        heatedExample("500_K"),
        with(boussinesq, {{"Boussinesq-beta", "0.005"}}),
        // Nothing flows in.
        {{"1_inletBoundaryCondition-type", "massFlowRate"}, {"1_inletBoundaryCondition-1_massFlowRate", "0_kg/s 0_kg/s"}},
        // Relaxation at its upper end, turbulence small but positive, a Sutherland temperature of 0.
        {{"U_relax", "1"}, {"p_relax", "1"}, {"t_relax", "1"}},
        inletTurbulence(intensityAndLength, {{inlet + "turbulentEnergyIntensity", "0.001"},
                                             {inlet + "turbulentLengthScale", "1e-5_m"}}),
        with(compressible, {{"Ts", "0"}}),
        // Vapour lighter than the liquid; a vapour pressure of a hot liquid.
        with(cavitating, {{"multiphaseCavitation-vapourRho", "0.5_kg/m^3"}, {"multiphaseCavitation-pSat", "90000_Pa"}}),
        // An unset reference temperature is how the setup writer writes it.
        {{"referenceTemperature", "nan_K"}},
    };
    // Same sequence as for the refusals, with the opposite outcome expected at each step.
    for (const SetupChanges& changes : setups) {
        // Labels the run with its first change only. The test for an empty list is needed because
        // front() on an empty container is undefined.
        SCOPED_TRACE(changes.empty() ? std::string() : changes.front().first + " " + changes.front().second);
        ScratchDir dir("limits");
        std::string output;
        // Exit code 0 is needed in addition to the searches below, which would also pass on empty
        // output.
        EXPECT_EQ(writeCase(dir, writeSetup(dir, changes), output), 0) << output;
        EXPECT_FALSE(contains(output, "Error: ")) << output;
        // This fragment belongs to the warning of the previous test. The refusals of the ratio say
        // "must be above 1" instead, so they are caught by the check before it.
        EXPECT_FALSE(contains(output, "(keyword \"heatCapacityRatio\") differs")) << output;
        // Shows that the run really wrote a case and did not merely end without an error.
        EXPECT_TRUE(std::filesystem::exists(dir / "case/system/controlDict"));
    }
}
