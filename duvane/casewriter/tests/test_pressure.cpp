/*
 * Checks the pressure and temperature boundary entries that the case writer generates for inlet,
 * outlet and wall patches. A test builds a setup from a list of changes, usually makes sure that
 * no messages came up, calls one of the setup functions directly and compares the resulting
 * dictionary text. Incompressible cases expect pressures divided by the reference density,
 * compressible ones expect pascal. Pressure functions return blocks, while temperature functions
 * append theirs to the boundaryField of a field file. Fan curves are a side effect: a converted
 * curve lands among the files of the session, so the setup function has to run before those files
 * are looked at.
 */
#include <gtest/gtest.h>

#include "FieldsSetup.hpp"
#include "casewriter/CaseWriter.hpp"

using namespace fieldstest;

namespace {

// A density of 1000 makes the conversion easy to read in the expected texts: 1 bar is 100000 Pa,
// and 100000 / 1000 gives a kinematic pressure of 100.
const Changes water1000 = {{"referenceDensity", "1000_kg/m^3"}};

std::string blocksText(const std::vector<std::unique_ptr<DUVA::Block>>& blocks)
{
    std::ostringstream out;
    // The blocks follow each other without a separator of the test's own, so a comparison with the
    // full text also catches a surplus block or a changed order of entries.
    for (const auto& block : blocks) block->write(out, DUVA::Format{0, 0, true});
    return out.str();
}

// The keys are picked from the inlet conditions of the setup itself by the pattern. The call is
// more than a conversion to text: for an incompressible fan it also adds the curve file to the
// session.
std::string inletText(Built& b)
{
    return blocksText(setupInletPressureBoundaryConditions(*b.setup, keysOf(b.setup->inletBoundaryConditions, ".*_inlet")));
}

std::string outletText(Built& b)
{
    return blocksText(
        setupOutletPressureBoundaryConditions(*b.setup, keysOf(b.setup->outletBoundaryConditions, ".*_outlet")));
}

// Meant to be added to a base such as water1000 or compressible. The same 2000 Pa then appears as
// 2 in the incompressible case and as 2000 in the compressible one.
const Changes fanInlet = {{"1_inletBoundaryCondition-type", "fanPressure"},
                          {"1_inletBoundaryCondition-1_totalPressure", ""},
                          {"1_inletBoundaryCondition-fanPressureP0", "2000_Pa"},
                          {"1_inletBoundaryCondition-fanPressureFile", "fanCurve.dat"}};

}  // namespace

TEST(InletPressure, IncompressibleTotalPressureTableIsKinematic)
{
    Built b(water1000);
    ASSERT_EQ(joined(b.take(3)), "");
    EXPECT_EQ(inletText(b),
              "duct_in_inlet\n{\n    type uniformTotalPressure;\n    p0 table\n    (\n"
              "         ( 1 100 ) ( 100.5 100 )\n    );\n}\n");
}

TEST(InletPressure, WithoutDensityThePressureStaysInPascal)
{
    Built b(water1000);
    // The density is set to zero only after the setup was built. There is nothing to divide by
    // then, so 1 bar is expected unchanged as 100000.
    b.setup->referenceDensity = DimensionedDensity(0.0);
    EXPECT_NE(inletText(b).find("( 1 100000 ) ( 100.5 100000 )"), std::string::npos) << inletText(b);
}

TEST(InletPressure, SpeedlineTableStepsFromPointToPoint)
{
    Built b(water1000 + twoSpeedlines);
    ASSERT_EQ(joined(b.take(3)), "");
    auto blocks = setupInletPressureBoundaryConditions(*b.setup, {"duct_in_inlet"});
    // The size is asserted first because the next line dereferences the first block.
    ASSERT_EQ(blocks.size(), 1u);
    // A table interpolates linearly between its rows. One point ends half an iteration after its
    // last one and the next starts on a whole number, so the ramp from 100 to 200 lies between
    // 500.5 and 501: iteration 500 still sees exactly 100 and iteration 501 exactly 200. The third
    // row starts at 1101, not 1001, and the rows before and after that gap have to keep these
    // numbers.
    EXPECT_EQ(entries(blocks[0]->getItem("p0 table", ':')),
              " ( 1 100 ) ( 500.5 100 );\n ( 501 200 ) ( 1000.5 200 );\n ( 1101 300 ) ( 1400.5 300 );\n");
}

TEST(InletPressure, CompressibleTotalPressureHasGammaAndPsiInPascal)
{
    Built b(compressible);
    ASSERT_EQ(joined(b.take(3)), "");
    // Besides the undivided 110000 Pa, the compressible entry carries gamma and the name of the
    // compressibility field, which the incompressible entry must not have.
    EXPECT_EQ(inletText(b),
              "duct_in_inlet\n{\n    type uniformTotalPressure;\n    gamma 1.4;\n    psi thermo:psi;\n    p0 table\n"
              "    (\n         ( 1 110000 ) ( 100.5 110000 )\n    );\n}\n");
}

// With the flow rate prescribed, the pressure at the inlet has no value of its own. The heat
// transfer model expects fixedFluxPressure, which adapts the gradient to the prescribed flux, and
// the plain incompressible model zeroGradient. No pressure number is written in either case, so
// the second setup can do without water1000.
TEST(InletPressure, FlowRateInletsByPhysicalModel)
{
    const Changes massFlow = {{"1_inletBoundaryCondition-type", "massFlowRate"},
                              {"1_inletBoundaryCondition-1_totalPressure", ""},
                              {"1_inletBoundaryCondition-1_massFlowRate", "1_kg/s"}};
    Built heat(heatTransfer + massFlow);
    ASSERT_EQ(joined(heat.take(3)), "");
    EXPECT_EQ(inletText(heat), "duct_in_inlet\n{\n    type fixedFluxPressure;\n}\n");
    Built incompressible(massFlow);
    ASSERT_EQ(joined(incompressible.take(3)), "");
    EXPECT_EQ(inletText(incompressible), "duct_in_inlet\n{\n    type zeroGradient;\n}\n");
}

TEST(FanPressure, IncompressibleFanPressureAndCurveAreKinematic)
{
    Built b(water1000 + fanInlet);
    ASSERT_EQ(joined(b.take(3)), "");
    // The file name counts conditions from 0, while the setup keys count from 1: the first inlet
    // condition gives fanCurve-inlet-0.
    EXPECT_EQ(inletText(b), "duct_in_inlet\n{\n    type fanPressure;\n"
                            "    file \"$FOAM_CASE/constant/fanCurve-inlet-0\";\n    value uniform 2;\n"
                            "    p0 uniform 2;\n    outOfBounds clamp;\n    direction in;\n}\n");
    // Asserted before the lookup, since operator[] would insert an empty entry for a missing path
    // and the arrow would then dereference it.
    ASSERT_EQ(b.session.files.count("constant/fanCurve-inlet-0"), 1u);
    const std::string curve = b.session.files["constant/fanCurve-inlet-0"]->value;
    // The second number of each pair is the kinematic pressure, so 0.3 here is 300 Pa at a density
    // of 1000.
    EXPECT_NE(curve.find("(\n    (0 0.5)\n    (0.5 0.3)\n    (1 0)\n)\n"), std::string::npos) << curve;
}

TEST(FanPressure, TransientCasesGetTheirCopyOfTheCurve)
{
    Built b(water1000 + fanInlet + transient);
    ASSERT_EQ(joined(b.take(3)), "");
    // Called only for its side effect on the session files. The entry names the curve through
    // $FOAM_CASE, which is the directory of the case being run, so a transient point needs the
    // curve below its own constant directory.
    inletText(b);
    EXPECT_EQ(b.paths(), (std::vector<std::string>{"constant/fanCurve-inlet-0", "transient/1_1/constant/fanCurve-inlet-0"}));
}

TEST(FanPressure, CompressibleFanUsesTheSetupCurveAndPascal)
{
    Built b(compressible + fanInlet);
    ASSERT_EQ(joined(b.take(3)), "");
    const std::string text = inletText(b);
    EXPECT_NE(text.find("file \"" + fixtureDir() + "fanCurve.dat\";"), std::string::npos) << text;
    EXPECT_NE(text.find("p0 uniform 2000;"), std::string::npos) << text;
    // Without a conversion there is no generated curve, and the entry points straight at the file
    // named in the setup.
    EXPECT_TRUE(b.session.files.empty());
}

TEST(FanPressure, OutletFanBlowsOutAndAnUnreadableCurveIsReported)
{
    testsupport::ScratchDir dir;
    // The second pair holds a letter where a number belongs, so the list cannot be converted.
    testsupport::write_file(dir / "bad.dat", "( (0 1) (2 x) )");
    Built b(water1000 + Changes{{"1_outletBoundaryCondition-type", "fanPressure"},
                                {"1_outletBoundaryCondition-1_fixedPressure", ""},
                                {"1_outletBoundaryCondition-fanPressureP0", "500_Pa"},
                                {"1_outletBoundaryCondition-fanPressureFile", dir / "bad.dat"}});
    ASSERT_EQ(joined(b.take(3)), "");
    const std::string text = outletText(b);
    EXPECT_NE(text.find("p0 uniform 0.5;"), std::string::npos) << text;
    EXPECT_NE(text.find("direction out;"), std::string::npos) << text;
    // The first take, before the entries were generated, had to be empty, so this message stems
    // from outletText alone. The block is still written with p0 = 500 / 1000 = 0.5; the bad curve
    // is reported in addition.
    EXPECT_EQ(joined(b.take(3)), "The fan curve \"" + dir / "bad.dat" +
                                     "\" of outlet boundary condition #1 is no list of (flow rate, pressure) pairs; it "
                                     "cannot be converted to kinematic pressure.\n");
}

TEST(OutletPressure, FixedAndMeanPressureTables)
{
    Built b(water1000 + Changes{{"1_outletBoundaryCondition-1_fixedPressure", "5000_Pa"}});
    EXPECT_EQ(outletText(b), "duct_out_outlet\n{\n    type uniformFixedValue;\n    uniformValue table\n    (\n"
                             "         ( 1 5 ) ( 100.5 5 )\n    );\n}\n");
    Built mean(water1000 + Changes{{"1_outletBoundaryCondition-type", "fixedMeanPressure"},
                                   {"1_outletBoundaryCondition-1_fixedPressure", "5000_Pa"}});
    ASSERT_EQ(joined(mean.take(3)), "");
    // The mean value variant differs in more than its type: the table is called meanValue and an
    // initial value entry follows it.
    EXPECT_EQ(outletText(mean), "duct_out_outlet\n{\n    type fixedMeanValue;\n    meanValue table\n    (\n"
                                "         ( 1 5 ) ( 100.5 5 )\n    );\n    value $internalField;\n}\n");
}

TEST(OutletPressure, OutletVentIsKinematicAndNamesNoDensityWithoutEnergy)
{
    const Changes vent = {{"1_outletBoundaryCondition-type", "outletVent"},
                          {"1_outletBoundaryCondition-1_fixedPressure", ""},
                          {"1_outletBoundaryCondition-1_outletVentResistance", "3"},
                          {"1_outletBoundaryCondition-outletVentRelaxation", "0.3"},
                          {"1_outletBoundaryCondition-outletVentMaxPressure", "10000_Pa"},
                          {"1_outletBoundaryCondition-outletVentP0", "1000_Pa"}};
    Built b(water1000 + vent);
    ASSERT_EQ(joined(b.take(3)), "");
    // Only the pressures are divided: p0 is 1000 / 1000 = 1 and pMax 10000 / 1000 = 10, while the
    // resistance of 3 and the relaxation of 0.3 pass through unchanged.
    EXPECT_EQ(outletText(b), "duct_out_outlet\n{\n    type outletVent;\n    p0 uniform 1;\n    resistance table\n"
                             "    (\n         ( 1 3 ) ( 100.5 3 )\n    );\n    relax 0.3;\n    pMax 10;\n"
                             "    value $internalField;\n    rhoName none;\n}\n");
    // The last list wins for keys that occur twice, so 1 bar and 2 bar replace the 1000 Pa and
    // 10000 Pa of the vent.
    Built c(compressible + vent +
            Changes{{"1_outletBoundaryCondition-outletVentP0", "1_bar"}, {"1_outletBoundaryCondition-outletVentMaxPressure", "2_bar"}});
    ASSERT_EQ(joined(c.take(3)), "");
    const std::string text = outletText(c);
    EXPECT_EQ(text.find("rhoName"), std::string::npos) << text;
    EXPECT_NE(text.find("p0 uniform 100000;"), std::string::npos) << text;
    EXPECT_NE(text.find("pMax 200000;"), std::string::npos) << text;
}

// A patch key is written as the keyword of a dictionary block, so a semicolon, a directive or a
// line break inside it would turn into entries of its own. A refused key yields no block at all
// and one message that quotes it.
TEST(PatchKeys, KeysThatCouldInjectEntriesAreLeftOutWithAnError)
{
    Built b(water1000);
    const auto blocks = setupInletPressureBoundaryConditions(*b.setup, {"in;#include \"/etc/passwd\""});
    EXPECT_TRUE(blocks.empty());
    EXPECT_EQ(joined(b.take(3)), "The patch key \"in;#include \"/etc/passwd\"\" is neither a plain patch name nor a "
                                 "quoted pattern; its boundary entries are left out.\n");
    for (const std::string good : {"duct_in_inlet", "\".*_inlet\"", "\"(a_inlet|b_inlet)\""})
        EXPECT_EQ(setupInletPressureBoundaryConditions(*b.setup, {good}).size(), 1u) << good;
    // Each key breaks the rule in its own way: a quote inside the pattern, a bare space, a slash,
    // a variable, an empty pattern, a backslash that would escape the closing quote, and a line
    // break.
    for (const std::string bad : {"\"a\"b\"", "a b", "\"x/y\"", "$var", "\"\"", "\"a\\\"", "\"a\nb\""})
        EXPECT_TRUE(setupInletPressureBoundaryConditions(*b.setup, {bad}).empty()) << bad;
}

TEST(Temperature, InletOutletAndWallEntries)
{
    Built b(heatTransfer + Changes{{"1_inletBoundaryCondition-temperatureBCType", "fixedTemperature"},
                                   {"1_inletBoundaryCondition-1_fixedTemperature", "25_C"}});
    ASSERT_EQ(joined(b.take(3)), "");
    DUVA::FileWithHeader field("0/T", "volScalarField");
    setupInletTemperatureBoundaryConditions(*b.setup, {"duct_in_inlet"}, &field);
    setupOutletTemperatureBoundaryConditions(*b.setup, {"duct_out_outlet"}, &field);
    setupWallTemperatureBoundaryConditions(*b.setup, {"duct_hub_wall"}, &field);
    // The three calls append to the same field, yet the outlet leaves no block here. The inlet
    // shows the change to kelvin: 25 + 273.15 = 298.15.
    EXPECT_EQ(entries(find(&field, "boundaryField")),
              "duct_in_inlet\n{\n    type uniformFixedValue;\n    uniformValue table\n    (\n"
              "         ( 1 298.15 ) ( 100.5 298.15 )\n    );\n    value $internalField;\n}\n"
              "duct_hub_wall\n{\n    type uniformFixedValue;\n    uniformValue table\n    (\n"
              "         ( 1 300 ) ( 100.5 300 )\n    );\n    value $internalField;\n}\n");
}

TEST(Temperature, OpeningsByCompressibility)
{
    const Changes opening = {{"1_inletBoundaryCondition-type", "opening"},
                             {"1_inletBoundaryCondition-temperatureBCType", "none"}};
    // The conditions are changed in the finished setup, past the reading of the setup text. The
    // incompressible opening gets a freestream entry without a table, the compressible one a total
    // temperature table with gamma and psi.
    Built b(water1000);
    b.setup->inletBoundaryConditions[0].type = 11;
    b.setup->inletBoundaryConditions[0].temperatureBCType = 0;
    DUVA::FileWithHeader field("0/T", "volScalarField");
    setupInletTemperatureBoundaryConditions(*b.setup, {"duct_in_inlet"}, &field);
    EXPECT_EQ(entries(find(&field, "boundaryField")),
              "duct_in_inlet\n{\n    type freestream;\n    value $internalField;\n}\n");

    Built c(compressible);
    c.setup->outletBoundaryConditions[0].type = 11;
    c.setup->outletBoundaryConditions[0].totalTemperature = {{DimensionedTemperature(310.0)}};
    DUVA::FileWithHeader cfield("0/T", "volScalarField");
    setupOutletTemperatureBoundaryConditions(*c.setup, {"duct_out_outlet"}, &cfield);
    EXPECT_EQ(entries(find(&cfield, "boundaryField")),
              "duct_out_outlet\n{\n    type uniformTotalTemperature;\n    gamma 1.4;\n    psi thermo:psi;\n"
              "    temperature table\n    (\n         ( 1 310 ) ( 100.5 310 )\n    );\n}\n");
}

TEST(Temperature, WallKinds)
{
    Built b(heatTransfer);
    auto& wall = b.setup->wallBoundaryConditions.at(0);
    // Pairs of wall type and expected entries. Type 0 still has to create its block, only without
    // content, which is why the loop asserts the block before it compares the entries.
    const std::vector<std::pair<int, std::string>> kinds = {
        {0, ""},
        {1, "type zeroGradient;\n"},
        {3, "type externalWallHeatFluxTemperature;\nmode power;\nQ 50;\nkappaMethod fluidThermo;\nvalue $internalField;\n"},
        {4, "type externalWallHeatFluxTemperature;\nmode flux;\nq uniform 200;\nkappaMethod fluidThermo;\n"
            "value $internalField;\n"},
        {5, "type externalWallHeatFluxTemperature;\nmode coefficient;\nTa table\n(\n     ( 1 280 ) ( 100.5 280 )\n);\n"
            "h uniform 10;\nthicknessLayers (0.01 0.002);\nkappaLayers (1.5 0.2);\nkappaMethod fluidThermo;\n"
            "value $internalField;\n"}};
    // All values are set at once, for every type alike, so a quantity written for the wrong type
    // would show up in the exact comparison.
    wall.power = 50;
    wall.heatFlux = 200;
    wall.heatTransferCoeff = 10;
    wall.ambientTemperature = {{DimensionedTemperature(280.0)}};
    wall.thicknessLayers = {0.01, 0.002};
    wall.kappaLayers = {1.5, 0.2};
    for (const auto& kind : kinds) {
        wall.type = kind.first;
        // A new field for each type, because the setup function appends and earlier blocks would
        // otherwise remain under the same key.
        DUVA::FileWithHeader field("0/T", "volScalarField");
        setupWallTemperatureBoundaryConditions(*b.setup, {"\".*_wall\""}, &field);
        DUVA::Item* block = find(&field, "boundaryField/\".*_wall\"");
        ASSERT_NE(block, nullptr) << kind.first;
        EXPECT_EQ(entries(block), kind.second) << kind.first;
    }
}

TEST(FanPressure, CurvePathIsOneQuotedStringWhateverItHolds)
{
    Built b(compressible + fanInlet);
    // The path contains quotes, a semicolon and a backslash at its end. Written unescaped, the
    // string would end at the first quote and the rest would be read as further entries.
    b.setup->inletBoundaryConditions[0].fanPressureFile = "/x\"; #include \"/etc/passwd\\";
    const auto blocks = setupInletPressureBoundaryConditions(*b.setup, {"duct_in_inlet"});
    ASSERT_EQ(blocks.size(), 1u);
    // Each inner quote gets a backslash and the final backslash is doubled; left single, it would
    // escape the closing quote.
    EXPECT_EQ(value(blocks[0].get(), "file"), "\"/x\\\"; #include \\\"/etc/passwd\\\\\"");
    testsupport::ScratchDir dir;
    DUVA::FileWithHeader p("0/p", "volScalarField");
    p.getItem("boundaryField", '/')->appendItem(new DUVA::Block(""))->copy(blocks[0].get());
    ASSERT_TRUE(p.write(nullptr, dir.path() + "/", DUVA::DEFAULT_FORMAT));
    std::string output;
    ASSERT_EQ(foamDictionary(dir / "0/p", output), 0) << output;
    EXPECT_EQ(output.find("passwd\";\n    value"), std::string::npos);
    ASSERT_EQ(testsupport::run_command("WM_PROJECT_DIR=/usr/share/openfoam foamDictionary -keywords -entry "
                                       "boundaryField/duct_in_inlet " + testsupport::shell_quote(dir / "0/p") + " 2>&1",
                                       &output),
              0);
    // OpenFOAM's own parser has the last word: exactly these six keywords mean that the whole path
    // stayed the value of the file entry.
    EXPECT_EQ(output, "type\nfile\nvalue\np0\noutOfBounds\ndirection\n");
}
