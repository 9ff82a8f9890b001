// The case setup: report-section bits, derived inlet turbulence, the unused-keyword warning, the
// case directory and the chart-script table.
#include <cmath>

#include "ReportSetups.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"

using namespace reporttest;
using testsupport::operator+;

namespace {

using Messages = std::vector<std::pair<int, std::string>>;

// The machine's blade and hub turn with the wheel: the efficiency has the wheel's diameter.
const Changes bladeTurns = {{"2_2_patchFrame", "hub blade"}};

// A session whose setup reader holds the turning machine with changes, and the case setup built over it.
struct CaseSetup
{
    // Turns the list into Changes and delegates, so both ways of building a case run the same
    // steps.
    explicit CaseSetup(ChangeList changes, const std::string& caseDir = "/case") : CaseSetup(Changes(changes), caseDir) {}
    explicit CaseSetup(const Changes& changes, const std::string& caseDir = "/case") : reader(&session)
    {
        // The tokens have to be in the reader before the setup is built over it, because
        // NYRAInputfile takes its input from there.
        reader.readTokensFromString(setupText(bladeTurns + changes));
        setup.reset(new NYRAInputfile(reader, caseDir));
        // Empties the session's queue in the order the messages were made, so messages holds
        // everything from the reading and the derivations up to here. What a test triggers later
        // is not in it.
        std::pair<int, std::string> message;
        while (session.pop_message(message)) messages.push_back(message);
    }
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The reader is given the address of the session, so the session must come first and
    // outlive it, and the setup is released before the reader it was built over.
    NoDefaults none;
    DuvaneCase session;
    DUVA::Inputfile reader;
    std::unique_ptr<NYRAInputfile> setup;
    Messages messages;
};

const Changes hydraulicDiameter = {{"turbulenceInletQuantities", "turbulentIntensityAndHydraulicDiameter"},
                                   {"1_inletBoundaryCondition-turbulentEnergyIntensity", "0.05"},
                                   {"1_inletBoundaryCondition-hydraulicDiameter", "0.1_m"},
                                   {"1_inletBoundaryCondition-referenceVelocity", "10_m/s"}};

// The setup model read over the same reader in the same way, without the derivations.
struct PlainModel : DUVA::NYRAFile
{
    // Inputfile is a virtual base, so this most derived class initialises it itself, here as a
    // copy of the reader; readFromTokens then works on the tokens already held.
    explicit PlainModel(const DUVA::Inputfile& reader) : DUVA::Inputfile(reader), DUVA::NYRAFile()
    {
        // The value CaseSetup's default "/case" ends up with, so the two models do not differ in
        // their directory.
        setupDirectory = "/case/";
        readFromTokens();
    }
};

}  // namespace

TEST(NYRAInputfile, CleanSetupIsValidAndQuiet)
{
    // No changes at all: the machine as it stands must give no message, or the exact message lists
    // in the tests below would not hold.
    CaseSetup c({});
    EXPECT_TRUE(c.setup->valid);
    EXPECT_EQ(c.messages, Messages{});
    EXPECT_EQ(c.setup->writePrecision, 7);
    EXPECT_EQ(c.setup->timePrecision, 6);
    // The constructor was given only the reader and a directory, so the session has to be reached
    // through the reader.
    EXPECT_EQ(c.setup->session(), &c.session);
}

TEST(NYRAInputfile, UnusedKeywordWarning)
{
    CaseSetup c({{"fooBar", "1"}, {"aaaUnused", "x"}});
    EXPECT_TRUE(c.setup->valid);
    // An empty info line comes before the warning. The keywords are listed alphabetically, not in
    // the order given, each followed by a space, and unused entries do not make the setup invalid.
    const Messages expected = {
        {LevelInfo, ""}, {LevelWarning, "There are some unused entries in the input file: aaaUnused fooBar "}};
    EXPECT_EQ(c.messages, expected);
}

// A time-step entry that the setup's "transient" or "timeStep" leaves unused says which setting does.
TEST(NYRAInputfile, UnusedTimeStepEntriesNameTheSettingThatLeavesThemUnused)
{
    const std::string deltaTInTransient = "\"deltaT\" is read only with \"timeStep constant\"; with \"timeStep "
                                          "adaptive\" (the default) the time step follows the Courant number \"Co\".";
    // The shared middle of two messages; the cases add the keyword in front and a different ending
    // behind.
    const std::string steady = "only by a transient setup (\"transient\" other than \"no\")";
    struct Case
    {
        Changes changes;
        Messages expected;
    };
    // The general warning lists all unused entries, and a further warning follows for each one
    // that a time-step setting left unused; "fooBar" gets none. The first two cases expect the
    // same texts, as "adaptive" is also the default. In a steady setup "timeStep constant" does
    // not help "deltaT", because "timeStep" itself is not read.
    const std::vector<Case> cases = {
        {{{"transient", "yes"}, {"deltaT", "1_degrees"}},
         {{LevelInfo, ""},
          {LevelWarning, "There are some unused entries in the input file: deltaT "},
          {LevelWarning, deltaTInTransient}}},
        {{{"transient", "yes"}, {"timeStep", "adaptive"}, {"deltaT", "1_degrees"}, {"Co", "5"}},
         {{LevelInfo, ""},
          {LevelWarning, "There are some unused entries in the input file: deltaT "},
          {LevelWarning, deltaTInTransient}}},
        {{{"transient", "yes"}, {"timeStep", "constant"}, {"deltaT", "1_degrees"}, {"Co", "5"}},
         {{LevelInfo, ""},
          {LevelWarning, "There are some unused entries in the input file: Co "},
          {LevelWarning, "\"Co\" is read only with \"timeStep adaptive\"; with \"timeStep constant\" the time step "
                         "is \"deltaT\"."}}},
        {{{"transient", "no"}, {"timeStep", "constant"}, {"deltaT", "1_degrees"}, {"fooBar", "1"}},
         {{LevelInfo, ""},
          {LevelWarning, "There are some unused entries in the input file: deltaT fooBar timeStep "},
          {LevelWarning, "\"deltaT\" is read " + steady + " with \"timeStep constant\"."},
          {LevelWarning, "\"timeStep\" is read " + steady + "."}}},
        // Read where the setting reads it: no warning.
        {{{"transient", "yes"}, {"timeStep", "constant"}, {"deltaT", "1_degrees"}}, {}},
    };
    // The two entries added to every case are read in the steady case too; otherwise they would
    // appear in its list of unused entries.
    for (const Case& test : cases) {
        // A statistics window within half the point: the setup's only warnings are those of the time step.
        CaseSetup c(test.changes + Changes{{"1_transientTimes", "0.01_s"}, {"transientWindow", "0.005_s"}});
        EXPECT_TRUE(c.setup->valid);
        EXPECT_EQ(c.messages, test.expected) << testing::PrintToString(test.changes);
    }
}

TEST(NYRAInputfile, ErrorsMakeTheSetupInvalid)
{
    CaseSetup c({{"type", "compressor"}});
    EXPECT_FALSE(c.setup->valid);
    ASSERT_FALSE(c.messages.empty());
    // Only the first message is checked, as others may follow. The cast to int gives the pair the
    // same type as the entries of Messages.
    EXPECT_EQ(c.messages.front(),
              std::make_pair(int(LevelError), std::string("Compressor must have \"compressible\" physical model.")));
}

TEST(NYRAInputfile, ReportSectionBits)
{
    struct Case
    {
        Changes changes;
        std::uint64_t bits;
    };
    // The bits add up: 1 is set in each case without being asked for, Efficiency is 2 and Head is
    // 2048, so the pump gets 1 + 2 + 2048 = 2051. For the fan the head drops out and 3 remains.
    const std::vector<Case> cases = {
        {{{"type", "pump"}, {"reportSections", "Efficiency Head"}}, 2051},
        // A fan cannot report the head: the setup model removes it before the bits are made.
        {{{"reportSections", "Efficiency Head"}}, 3},
        {{{"reportSections", "Torque FanCharacteristic ForceCoeffs"}, {"numberOfForcesProbes", "1"}}, 1 + 4 + 4096 + 32768},
    };
    for (const auto& c : cases) {
        CaseSetup s(c.changes);
        EXPECT_EQ(s.setup->reportSections, c.bits);
    }

    CaseSetup s({});
    // The qualified name is needed because NYRAInputfile has its own reportSections, the bits,
    // which hides the list of names in the base class.
    s.setup->NYRAFile::reportSections = {"Efficiency", "Bogus", "PerformanceCurve"};
    Log log;
    // Called again after the constructor's run, it must give exactly the bits of the new list. The
    // unknown name is reported and skipped, and the one after it still counts.
    s.setup->initReportSections(log);
    EXPECT_EQ(s.setup->reportSections, 1u + 2u + 16384u);
    EXPECT_EQ(printed(log), printed({{'E', " Invalid report section: Bogus. |ReportSections"}}));
}

TEST(NYRAInputfile, DerivedInletTurbulence)
{
    struct Case
    {
        Changes changes;
        double k, epsilon, omega, nuTilda;  // NaN: as read, not derived
        // Half a unit in the last digit of the expected value, for example 5e-4 for 159.719.
        double tolerance;
    };
    // NaN serves as the marker because no derived value can be confused with it. It is not equal
    // even to itself, so it has to be tested with isnan.
    const double asRead = std::nan("");
    // Intensity 0.05 at 10 m/s gives k = 1.5 * (0.05 * 10)^2 = 0.375. A hydraulic diameter of 0.1
    // m gives the length l = 0.07 * 0.1 = 0.007 m, the same as in the length-scale case. Then
    // omega = sqrt(k) / (0.09^0.25 * l) = 159.719, epsilon = 0.09^0.75 * k^1.5 / l = 5.3905 and
    // nuTilda = sqrt(k) * l = 0.0042866. With the viscosity ratio 10, omega = 0.375 / (10 * 1e-6)
    // = 37500.
    const std::vector<Case> cases = {
        {with(hydraulicDiameter, {{"turbulence", "kOmegaSST"}}), 0.375, asRead, 159.719, asRead, 5e-4},
        {with(hydraulicDiameter, {{"turbulence", "kEpsilon"}}), 0.375, 5.3905, asRead, asRead, 5e-5},
        {with(hydraulicDiameter, {{"turbulence", "SpalartAllmaras"}}), asRead, asRead, asRead, 0.0042866, 5e-8},
        {with(hydraulicDiameter, {{"turbulence", "kOmegaSST"}, {"1_inletBoundaryCondition-hydraulicDiameter", "10_cm"}}),
         0.375, asRead, 159.719, asRead, 5e-4},
        {{{"turbulence", "kOmegaSST"},
          {"turbulenceInletQuantities", "turbulentIntensityAndLengthScale"},
          {"1_inletBoundaryCondition-turbulentEnergyIntensity", "0.05"},
          {"1_inletBoundaryCondition-turbulentLengthScale", "0.007_m"},
          {"1_inletBoundaryCondition-referenceVelocity", "10_m/s"}},
         0.375, asRead, 159.719, asRead, 5e-4},
        // k / (r nu) with nu = 1e-6 m2/s, the viscosity given in SI units and in centipoise.
        {{{"turbulence", "kOmegaSST"},
          {"turbulenceInletQuantities", "turbulentIntensityAndViscosityRatio"},
          {"1_inletBoundaryCondition-turbulentEnergyIntensity", "0.05"},
          {"1_inletBoundaryCondition-turbulentViscosityRatio", "10"},
          {"1_inletBoundaryCondition-referenceVelocity", "10_m/s"},
          {"dynamicViscosity", "0.001_Pa.s"},
          {"referenceDensity", "1000"}},
         0.375, asRead, 37500, asRead, 1e-6},
        {{{"turbulence", "kOmegaSST"},
          {"turbulenceInletQuantities", "turbulentIntensityAndViscosityRatio"},
          {"1_inletBoundaryCondition-turbulentEnergyIntensity", "0.05"},
          {"1_inletBoundaryCondition-turbulentViscosityRatio", "10"},
          {"1_inletBoundaryCondition-referenceVelocity", "10_m/s"},
          {"dynamicViscosity", "1_cP"},
          {"referenceDensity", "1000"}},
         0.375, asRead, 37500, asRead, 1e-6},
    };
    for (const auto& c : cases) {
        CaseSetup s(c.changes);
        EXPECT_TRUE(s.setup->valid) << s.messages.size();
        // The values as the setup model alone reads them.
        PlainModel plain(s.reader);
        const auto& inlet = s.setup->inletBoundaryConditions.at(0);
        const auto& read = plain.inletBoundaryConditions.at(0);
        // A quantity the model does not use must equal the plain reading exactly, which shows that
        // the derivation left it alone; a derived one is compared within the tolerance.
        auto check = [&](double expected, double got, double asIs, const char* name) {
            if (std::isnan(expected))
                EXPECT_EQ(got, asIs) << name;
            else
                EXPECT_NEAR(got, expected, c.tolerance) << name;
        };
        check(c.k, inlet.turbulentKineticEnergy, read.turbulentKineticEnergy, "k");
        check(c.epsilon, inlet.turbulentDissipation, read.turbulentDissipation, "epsilon");
        check(c.omega, inlet.turbulentDissipationRate, read.turbulentDissipationRate, "omega");
        check(c.nuTilda, inlet.turbulentEddyViscosity, read.turbulentEddyViscosity, "nuTilda");
    }
}

// Calls the rule directly on a state altered by hand, which reaches combinations such as an
// unknown model name.
TEST(NYRAInputfile, TurbulenceRuleProblems)
{
    CaseSetup s(with(hydraulicDiameter, {{"numberOfInletBoundaryConditions", "1"}}));
    NYRAInputfile& setup = *s.setup;
    // The list now holds two inlets, yet each problem below is expected only once in the log.
    setup.inletBoundaryConditions.resize(2, setup.inletBoundaryConditions[0]);
    // The value 7 does not follow from the other inputs, so finding it again proves that k was not
    // recomputed.
    setup.inletBoundaryConditions[0].turbulentKineticEnergy = 7;
    setup.inletBoundaryConditions[0].turbulentViscosityRatio = 10;
    // Option 3 is the one the messages below call "turbulentViscosityRatio".
    setup.turbulenceInletQuantities = 3;

    struct Case
    {
        std::string model;
        Log expected;
        double k, nuTilda;
    };
    // Taken before the loop, since the SpalartAllmarasDDES case overwrites this value; each pass
    // puts it back so that no case sees the result of the one before.
    const double nuTilda = setup.inletBoundaryConditions[0].turbulentEddyViscosity;
    const double rNu = 10 * setup.dynamicViscosity.valueSI() / setup.referenceDensity.valueSI();
    // Two models cannot be computed from the ratio and report it, with the values left as they
    // were. SpalartAllmarasDDES needs nothing but the ratio and gets r * nu. "laminar" has nothing
    // to derive and stays silent, while an unknown model is an error.
    const std::vector<Case> cases = {
        {"kOmegaSST",
         {{'E', "Invalid option \"turbulentViscosityRatio\" (keyword \"turbulenceInletQuantities\"): the inlet "
                "turbulence of the model \"kOmegaSST\" is not computed from it.|TurbulenceInletQuantities"}},
         7, nuTilda},
        {"realizableKE",
         {{'E', "Invalid option \"turbulentViscosityRatio\" (keyword \"turbulenceInletQuantities\"): the inlet "
                "turbulence of the model \"realizableKE\" is not computed from it.|TurbulenceInletQuantities"}},
         7, nuTilda},
        {"SpalartAllmarasDDES", {}, 7, rNu},
        {"laminar", {}, 7, nuTilda},
        {"fooModel", {{'E', "No rule to compute turbulent quantities for model \"fooModel\". |TurbulenceModel"}}, 7, nuTilda},
    };
    for (const auto& c : cases) {
        setup.turbulenceModel = c.model;
        setup.inletBoundaryConditions[0].turbulentEddyViscosity = nuTilda;
        Log log;
        setup.calculateTurbulentconditions(log);
        EXPECT_EQ(printed(log), printed(c.expected)) << c.model;
        EXPECT_EQ(setup.inletBoundaryConditions[0].turbulentKineticEnergy, c.k) << c.model;
        EXPECT_DOUBLE_EQ(setup.inletBoundaryConditions[0].turbulentEddyViscosity, c.nuTilda) << c.model;
    }
}

// The option the reading refused for the model is said once, by the reading, and not again by
// the rule that derives the inlet quantities.
TEST(NYRAInputfile, ARefusedTurbulenceOptionIsSaidOnce)
{
    CaseSetup c({{"turbulence", "kOmegaSST"}, {"turbulenceInletQuantities", "turbulentViscosityRatio"},
                 {"1_inletBoundaryCondition-turbulentViscosityRatio", "10"}});
    EXPECT_FALSE(c.setup->valid);
    Messages errors;
    for (const auto& m : c.messages)
        if (m.first == LevelError) errors.push_back(m);
    // Stops the test before errors[0] is read when there is no error, and fails when the same
    // refusal is reported twice.
    ASSERT_EQ(errors.size(), 1u) << errors.size();
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves its remainder open.
    EXPECT_EQ(errors[0].second.rfind("Invalid option \"turbulentViscosityRatio\" for turbulence model kOmegaSST "
                                     "(keyword \"turbulenceInletQuantities\")",
                                     0),
              0u)
        << errors[0].second;
}

TEST(NYRAInputfile, InitialConditionsFromTheFirstInlet)
{
    CaseSetup s({});
    NYRAInputfile& setup = *s.setup;
    // Two speedlines but three initial conditions: only the first two may be filled, and the -1 in
    // the third shows that the copy stops at the number of speedlines.
    setup.numberOfSpeedlines = 2;
    setup.initialConditions.resize(3);
    setup.inletBoundaryConditions.resize(2);
    // The reference is taken after the resize, which may move the elements, and is not used again
    // once the list is cleared below.
    auto& first = setup.inletBoundaryConditions[0];
    first.turbulentKineticEnergy = 1;
    first.turbulentDissipation = 2;
    first.turbulentDissipationRate = 3;
    first.turbulentEddyViscosity = 4;
    // The second inlet gets a value of its own, so a copy from the wrong inlet would show up as
    // 99.
    setup.inletBoundaryConditions[1].turbulentKineticEnergy = 99;
    setup.initialConditions[2].k = -1;
    setup.setInitialTurbConditionsFromInlet();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(setup.initialConditions[i].k, 1);
        EXPECT_EQ(setup.initialConditions[i].epsilon, 2);
        EXPECT_EQ(setup.initialConditions[i].omega, 3);
        EXPECT_EQ(setup.initialConditions[i].nuTilda, 4);
    }
    EXPECT_EQ(setup.initialConditions[2].k, -1);

    // With no inlets the call must neither fail nor reset anything, so the values of the first
    // call are still there.
    setup.inletBoundaryConditions.clear();
    setup.setInitialTurbConditionsFromInlet();  // nothing to copy from
    EXPECT_EQ(setup.initialConditions[0].k, 1);
}

TEST(NYRAInputfile, CaseDirectoryIsTheSetupDirectory)
{
    // A missing slash is added and an existing one is not doubled. The empty directory stays
    // empty, because a lone slash would turn relative paths into paths from the root.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/case", "/case/"}, {"/case/", "/case/"}, {"", ""}};
    for (const auto& c : cases) {
        CaseSetup s({{"userDefinedFunctions", "post.py afterWrite"}}, c.first);
        EXPECT_EQ(s.setup->setupDirectory, c.second);
    }
    CaseSetup s({{"userDefinedFunctions", "scripts/post.py afterWrite,afterReport"}}, "/case");
    ASSERT_EQ(s.setup->userDefinedFunctions.size(), 1u);
    // The script path is relative in the setup and is resolved against the case directory.
    EXPECT_EQ(s.setup->userDefinedFunctions[0].path, "/case/scripts/post.py");
    // The two locations are joined into one number, 130 = 128 + 2, with one bit for each.
    EXPECT_EQ(s.setup->userDefinedFunctions[0].locations, 130);
}

TEST(NYRAInputfile, ChartScriptTable)
{
    const auto& table = NYRAInputfile::gnuplotScripts;
    // The fixed size is asserted first, since the checks below index the table by position; adding
    // or moving a row means adapting them.
    ASSERT_EQ(table.size(), 44u);
    EXPECT_EQ(table.front().name, "plotFlowRate");
    EXPECT_EQ(table[15].name, "totalPressureRatio");
    EXPECT_FALSE(table[15].inLightReport);
    EXPECT_EQ(table.back().name, "performanceCurve");
    // 0x4000 is 16384, the bit that "PerformanceCurve" sets in the ReportSectionBits test, so the
    // chart and its section must change together.
    EXPECT_EQ(table.back().sectionBit, 0x4000);
    // No chart may hang on bit 1, which ReportSectionBits finds set without any section asking for
    // it, nor on 8192.
    for (const auto& row : table) {
        EXPECT_NE(row.sectionBit, 1) << row.name;
        EXPECT_NE(row.sectionBit, 8192) << row.name;
    }
}
