/*
 * Checks the start fields for turbulence, temperature, phase fractions and passive scalars against
 * the text of their dictionaries. A test builds a setup from fixture entries plus changes, may
 * then edit the setup directly, runs the writers on the session and looks up the generated files
 * there by path. The stationary fields appear once per speedline, in the directory of its start
 * iteration, such as 0 and 1100, while the phase fields go below the transient points.
 */
#include <gtest/gtest.h>

#include "FieldsSetup.hpp"
#include "casewriter/CaseWriter.hpp"
#include "util/Text.hpp"

using namespace fieldstest;

namespace {

// The field files of the start times, as setupBoundaryConditions calls their writers.
void writeFields(Built& b)
{
    const auto inlets = keysOf(b.setup->inletBoundaryConditions, ".*_inlet");
    const auto outlets = keysOf(b.setup->outletBoundaryConditions, ".*_outlet");
    const auto walls = keysOf(b.setup->wallBoundaryConditions, ".*_wall");
    setupTemperatureBoundaryConditions(b.session, *b.setup, inlets, outlets, walls);
    setupTurbulenceBoundaryConditions(b.session, *b.setup, inlets, outlets);
    // Both writers also return true when the setup has no scalars or no cavitation and they write
    // nothing, so false means a real failure.
    EXPECT_TRUE(setupPassiveScalarBoundaryConditions(b.session, *b.setup, inlets, outlets));
    EXPECT_TRUE(setupMultiphaseBoundaryConditions(b.session, *b.setup, inlets, outlets));
}

// The patch patterns that close the boundaryField of the fields compared in full below. They don't
// depend on the field or the model, so the expected texts share them.
const std::string coupledTail = "\".*_ami\"\n{\n    type cyclicAMI;\n}\n\".*_per\"\n{\n    type periodicAMI;\n}\n"
                                "\".*_empty\"\n{\n    type empty;\n}\n\".*_symm\"\n{\n    type symmetry;\n}\n";

std::string boundary(Built& b, const std::string& path) { return entries(find(b.file(path), "boundaryField")); }

}  // namespace

// The base setup has no energy equation, scalars or transient cavitation either, so with laminar
// flow all four writers must leave the session empty.
TEST(TurbulenceFields, LaminarWritesNoTurbulenceField)
{
    Built b(Changes{{"turbulence", "laminar"}});
    ASSERT_EQ(joined(b.take(3)), "");
    writeFields(b);
    EXPECT_TRUE(b.session.files.empty());
}

TEST(TurbulenceFields, KOmegaSSTPerSpeedlineWithoutAlphatWhenIncompressible)
{
    Built b(twoSpeedlines + Changes{{"turbulenceInletQuantities", "turbulentIntensityAndLengthScale"},
                                    {"1_inletBoundaryCondition-turbulentEnergyIntensity", "0.05"},
                                    {"1_inletBoundaryCondition-turbulentLengthScale", "0.01_m"},
                                    {"1_inletBoundaryCondition-referenceVelocity", "10_m/s"}});
    ASSERT_EQ(joined(b.take(3)), "");
    writeFields(b);
    EXPECT_EQ(b.paths(), (std::vector<std::string>{"0/k", "0/nut", "0/omega", "1100/k", "1100/nut", "1100/omega"}));
    DUVA::File* k = b.file("0/k");
    EXPECT_EQ(value(k, "FoamFile/class"), "volScalarField");
    EXPECT_EQ(value(k, "dimensions"), "[0 2 -2 0 0 0 0]");
    EXPECT_EQ(value(b.file("0/omega"), "dimensions"), "[0 0 -1 0 0 0 0]");
    EXPECT_EQ(value(b.file("0/nut"), "internalField"), "uniform 0");
    // The expected numbers are taken from the setup and formatted with tostring, so the test
    // checks that they reach the file, not how they were computed.
    const double k0 = b.setup->initialConditions[0].k;
    EXPECT_EQ(value(k, "internalField"), "uniform " + tostring(k0));
    // A total-pressure inlet: intensity inlet for k, fixed omega, no own nut entry.
    const auto& inlet = b.setup->inletBoundaryConditions[0];
    // The order of the entries matters. OpenFOAM prefers an exact patch name to a pattern, and
    // among matching patterns the last one wins. A mixing plane inlet matches both inlet patterns
    // where a field has both, so the narrower one has to come later.
    EXPECT_EQ(boundary(b, "0/k"),
              "duct_in_inlet\n{\n    type turbulentIntensityKineticEnergyInlet;\n    intensity " +
                  tostring(inlet.turbulentEnergyIntensity) +
                  ";\n    value $internalField;\n}\n"
                  "\".*_mxp_inlet\"\n{\n    type mixingInterface;\n    value $internalField;\n}\n"
                  "\".*_outlet\"\n{\n    type zeroGradient;\n}\n"
                  "\".*_wall\"\n{\n    type kqRWallFunction;\n    value $internalField;\n}\n" +
                  coupledTail);
    EXPECT_EQ(value(b.file("0/omega"), "boundaryField/duct_in_inlet/type"), "fixedValue");
    EXPECT_EQ(value(b.file("0/omega"), "boundaryField/duct_in_inlet/value"),
              "uniform " + tostring(inlet.turbulentDissipationRate));
    EXPECT_EQ(value(b.file("0/omega"), "boundaryField/\".*_wall\"/type"), "omegaWallFunction");
    // nut follows from the other turbulence fields, so the inlet needs no entry by name and the
    // general pattern covers it.
    EXPECT_EQ(boundary(b, "1100/nut"),
              "\".*_inlet\"\n{\n    type calculated;\n    value $internalField;\n}\n"
              "\".*_mxp_inlet\"\n{\n    type calculated;\n    value $internalField;\n}\n"
              "\".*_outlet\"\n{\n    type zeroGradient;\n}\n"
              "\".*_wall\"\n{\n    type nutkWallFunction;\n    value $internalField;\n}\n" +
                  coupledTail);
}

TEST(TurbulenceFields, OpeningsAreFreestreamAndOtherOutletsOnlyCaughtByThePattern)
{
    Built b(heatTransfer + Changes{{"turbulence", "SpalartAllmaras"}});
    ASSERT_EQ(joined(b.take(3)), "");
    b.setup->inletBoundaryConditions[0].type = 11;
    b.setup->inletBoundaryConditions[0].turbulentEddyViscosity = 0.002;
    // The copy is made before the first outlet is changed, so the second outlet keeps its original
    // type and only the first becomes an opening.
    b.setup->outletBoundaryConditions.push_back(b.setup->outletBoundaryConditions[0]);
    b.setup->outletBoundaryConditions[0].type = 11;
    b.setup->outletBoundaryConditions[0].turbulentEddyViscosity = 0.003;
    writeFields(b);
    // The copied condition still describes the same patch, so the names are passed by hand. They
    // pair with the conditions by position: duct_out_outlet takes the 0.003 of entry 0, and
    // other_outlet belongs to the copy.
    const std::vector<std::string> outlets = {"duct_out_outlet", "other_outlet"};
    setupTurbulenceBoundaryConditions(b.session, *b.setup, {"duct_in_inlet"}, outlets);
    EXPECT_EQ(value(b.file("0/nuTilda"), "boundaryField/duct_in_inlet/type"), "freestream");
    EXPECT_EQ(value(b.file("0/nuTilda"), "boundaryField/duct_in_inlet/freestreamValue"), "uniform 0.002");
    EXPECT_EQ(value(b.file("0/nuTilda"), "boundaryField/duct_out_outlet/freestreamValue"), "uniform 0.003");
    // An ordinary outlet gets no entry by name, which leaves it to the \".*_outlet\" pattern.
    EXPECT_EQ(find(b.file("0/nuTilda"), "boundaryField/other_outlet"), nullptr);
    EXPECT_EQ(value(b.file("0/nuTilda"), "boundaryField/\".*_wall\"/value"), "uniform 0");
    // At an opening these two fields are calculated from the solved ones, so they must not become
    // freestream like nuTilda.
    for (const std::string field : {"0/nut", "0/alphat"}) {
        EXPECT_EQ(value(b.file(field), "boundaryField/duct_in_inlet/type"), "calculated") << field;
        EXPECT_EQ(value(b.file(field), "boundaryField/duct_out_outlet/type"), "calculated") << field;
        EXPECT_EQ(find(b.file(field), "boundaryField/other_outlet"), nullptr) << field;
    }
    EXPECT_EQ(value(b.file("0/alphat"), "boundaryField/\".*_wall\"/type"), "compressible::alphatJayatillekeWallFunction");
    EXPECT_EQ(value(b.file("0/alphat"), "boundaryField/\".*_wall\"/Prt"), "0.85");
    // The one-equation model solves for nuTilda only, so a k file must not appear.
    EXPECT_EQ(b.file("0/k"), nullptr);
}

// The same kind of inlet gets an intensity condition for k when the setup gives intensity and
// length scale. With modelQuantities k becomes freestream instead, while epsilon stays a fixed
// value.
TEST(TurbulenceFields, ModelQuantitiesMakeKInletsFreestream)
{
    Built b(Changes{{"turbulence", "kEpsilon"}, {"turbulenceInletQuantities", "modelQuantities"}});
    ASSERT_EQ(joined(b.take(3)), "");
    writeFields(b);
    EXPECT_EQ(value(b.file("0/k"), "boundaryField/duct_in_inlet/type"), "freestream");
    EXPECT_EQ(value(b.file("0/epsilon"), "boundaryField/duct_in_inlet/type"), "fixedValue");
    EXPECT_EQ(value(b.file("0/epsilon"), "dimensions"), "[0 2 -3 0 0 0 0]");
    EXPECT_EQ(value(b.file("0/epsilon"), "boundaryField/\".*_wall\"/type"), "epsilonWallFunction");
}

TEST(TurbulenceFields, RoughAndLowReynoldsWalls)
{
    Built rough(Changes{{"roughWalls", "yes"}, {"roughWalls-Ks", "0.0001"}, {"roughWalls-Cs", "0.5"}});
    ASSERT_EQ(joined(rough.take(3)), "");
    // Roughness changes only the wall function of nut; k keeps the one for smooth walls. The low
    // Reynolds number setting below changes both fields.
    ASSERT_EQ(rough.setup->wallTreatmentMode, 2);
    writeFields(rough);
    EXPECT_EQ(entries(find(rough.file("0/nut"), "boundaryField/\".*_wall\"")),
              "type nutkRoughWallFunction;\nKs uniform 0.0001;\nCs uniform 0.5;\nvalue $internalField;\n");
    EXPECT_EQ(value(rough.file("0/k"), "boundaryField/\".*_wall\"/type"), "kqRWallFunction");
    Built low(Changes{{"lowReWalls", "yes"}});
    ASSERT_EQ(joined(low.take(3)), "");
    writeFields(low);
    EXPECT_EQ(value(low.file("0/nut"), "boundaryField/\".*_wall\"/type"), "nutLowReWallFunction");
    EXPECT_EQ(value(low.file("0/k"), "boundaryField/\".*_wall\"/type"), "kLowReWallFunction");
}

TEST(TemperatureField, OnlyWithEnergyOnePerSpeedline)
{
    Built incompressible({});
    writeFields(incompressible);
    EXPECT_EQ(incompressible.file("0/T"), nullptr);
    // The common initial temperature is emptied and each speedline gets its own: 20 C becomes
    // 293.15 K in 0/T and 30 C becomes 303.15 K in 1100/T. The other lists hold two values for the
    // first speedline and one for the second, matching their points.
    Built b(heatTransfer + twoSpeedlines + Changes{{"1_inletBoundaryCondition-1_totalTemperature", "300_K 300_K"},
                                                   {"1_inletBoundaryCondition-2_totalTemperature", "300_K"},
                                                   {"1_wallBoundaryCondition-1_fixedTemperature", "300_K 300_K"},
                                                   {"1_wallBoundaryCondition-2_fixedTemperature", "300_K"},
                                                   {"initialTemperature", ""},
                                                   {"1_initialTemperature", "20_C"},
                                                   {"2_initialTemperature", "30_C"},
                                                   {"1_outletBoundaryCondition-1_fixedPressure", "1_bar 1_bar"},
                                                   {"1_outletBoundaryCondition-2_fixedPressure", "1_bar"},
                                                   {"pMax", "1e7"}});
    ASSERT_EQ(joined(b.take(3)), "");
    writeFields(b);
    EXPECT_EQ(value(b.file("0/T"), "internalField"), "uniform 293.15");
    EXPECT_EQ(value(b.file("1100/T"), "internalField"), "uniform 303.15");
    EXPECT_EQ(value(b.file("0/T"), "dimensions"), "[0 0 0 1 0 0 0]");
    const std::string text = boundary(b, "1100/T");
    // From the mixing plane pattern to the end there is no wall pattern. Walls appear by patch
    // name instead, because each can have its own thermal condition, as duct_hub_wall shows.
    EXPECT_EQ(text.substr(text.find("\".*_mxp_inlet\"")),
              "\".*_mxp_inlet\"\n{\n    type mixingInterface;\n    value $internalField;\n}\n"
              "\".*_outlet\"\n{\n    type zeroGradient;\n}\n" + coupledTail);
    EXPECT_NE(text.find("duct_hub_wall\n{\n    type uniformFixedValue;"), std::string::npos) << text;
}

TEST(PhaseFields, TransientCavitationPerPointByTransientMode)
{
    Built yes(cavitation);
    ASSERT_EQ(joined(yes.take(3)), "");
    writeFields(yes);
    // The run starts as pure liquid, so the two fractions are 1 and 0 and add up to 1 everywhere.
    EXPECT_EQ(value(yes.file("transient/1_1/0/alpha.water"), "internalField"), "uniform 1");
    EXPECT_EQ(value(yes.file("transient/1_1/0/alpha.vapour"), "internalField"), "uniform 0");
    EXPECT_EQ(value(yes.file("transient/1_1/0/alpha.vapour"), "dimensions"), "[0 0 0 0 0]");
    // With a fully transient run the mixing planes turn into cyclicAMI on both sides. Their
    // patterns follow the general inlet and outlet patterns, which would otherwise apply to them.
    EXPECT_EQ(boundary(yes, "transient/1_1/0/alpha.water"),
              "\".*_inlet\"\n{\n    type fixedValue;\n    value $internalField;\n}\n"
              "\".*_mxp_inlet\"\n{\n    type cyclicAMI;\n}\n"
              "\".*_outlet\"\n{\n    type inletOutlet;\n    inletValue $internalField;\n}\n"
              "\".*_mxp_outlet\"\n{\n    type cyclicAMI;\n}\n"
              "\".*_wall\"\n{\n    type zeroGradient;\n}\n" + coupledTail);
    Built mxp(cavitation + Changes{{"transient", "semiMXP"}});
    ASSERT_EQ(joined(mxp.take(3)), "");
    writeFields(mxp);
    EXPECT_EQ(value(mxp.file("transient/1_1/0/alpha.water"), "boundaryField/\".*_mxp_inlet\"/type"), "mixingInterface");
    // With semiMXP the inlet side stays a mixing interface and the outlet side has no entry of its
    // own, so the general outlet pattern applies there.
    EXPECT_EQ(find(mxp.file("transient/1_1/0/alpha.water"), "boundaryField/\".*_mxp_outlet\""), nullptr);
    Built steady(Changes{{"multiphaseCavitation", "SchnerrSauer"}});
    // The flag is set by hand while the setup asks for no transient points, so cavitation alone
    // must not produce phase fields.
    steady.setup->multiphaseCavitation = true;
    writeFields(steady);
    for (const auto& path : steady.paths()) EXPECT_EQ(path.find("alpha."), std::string::npos) << path;
}

TEST(PassiveScalarFields, OneFilePerScalarAndSpeedlineWithInletTables)
{
    Built b(twoSpeedlines + Changes{{"numberOfPassiveScalars", "2"},
                                    {"1_passiveScalar-name", "s1"},
                                    {"2_passiveScalar-name", "s2"},
                                    {"1_inletBoundaryCondition-1_passiveScalar-1", "1 2"},
                                    {"1_inletBoundaryCondition-2_passiveScalar-1", "3"},
                                    {"1_initialPassiveScalar-1", "0.5"}});
    ASSERT_EQ(joined(b.take(3)), "");
    writeFields(b);
    for (const std::string path : {"0/s1", "0/s2", "1100/s1", "1100/s2"}) EXPECT_NE(b.file(path), nullptr) << path;
    EXPECT_EQ(value(b.file("0/s1"), "dimensions"), "[0 0 0 0 0 0 0]");
    const std::string text = boundary(b, "1100/s1");
    // The table of the second speedline's file holds the points of both speedlines. A value holds
    // from a point's first iteration to half an iteration past its last: the first point covers 1
    // to 500 and ends at 500.5, and the next starts at 501. Linear interpolation thus changes the
    // value between two whole iterations, and no iteration sees a mixture. The third point starts
    // at 1101, right after the start iteration 1100.
    EXPECT_EQ(text.substr(0, text.find("\".*_mxp_inlet\"")),
              "duct_in_inlet\n{\n    type uniformFixedValue;\n    uniformValue table\n    (\n"
              "         ( 1 1 ) ( 500.5 1 )\n         ( 501 2 ) ( 1000.5 2 )\n         ( 1101 3 ) ( 1400.5 3 )\n"
              "    );\n}\n");
    // Backflow through the outlet brings in 0, and the initial value of 0.5 given for the first
    // speedline doesn't show up in this file.
    EXPECT_EQ(text.substr(text.find("\".*_outlet\"")),
              "\".*_outlet\"\n{\n    type inletOutlet;\n    inletValue uniform 0;\n    value uniform 0;\n}\n"
              "\".*_wall\"\n{\n    type zeroGradient;\n}\n" + coupledTail);
}

TEST(PassiveScalarFields, NamesMustBePlainFileNames)
{
    Built none({});
    EXPECT_TRUE(setupPassiveScalarBoundaryConditions(none.session, *none.setup, {}, {}));
    EXPECT_TRUE(none.session.files.empty());
    // The name becomes a file name, so blanks and \"..\" are refused, as are characters that
    // OpenFOAM reads as dictionary syntax: a semicolon ends an entry, # starts a directive and $ a
    // variable.
    for (const std::string bad : {"a b", "x;#codeStream", "..", "$HOME"}) {
        Built b(Changes{{"numberOfPassiveScalars", "1"}});
        // The name is put straight into the finished setup, so the writer itself has to refuse it.
        // It must return false before adding a file and leave exactly one message.
        b.setup->passiveScalars.at(0).name = bad;
        EXPECT_FALSE(setupPassiveScalarBoundaryConditions(b.session, *b.setup, {"duct_in_inlet"}, {})) << bad;
        EXPECT_TRUE(b.session.files.empty()) << bad;
        EXPECT_EQ(b.take(3).size(), 1u) << bad;
    }
}
