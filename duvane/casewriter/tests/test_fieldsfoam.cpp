// OpenFOAM v1912 reads every file that the field and property writers make for the fixture setups.
#include <gtest/gtest.h>

#include "FieldsSetup.hpp"
#include "casewriter/CaseWriter.hpp"

using namespace fieldstest;

namespace {

// The writers of these routines in the order of the setup chain; the pressure blocks go into a
// pressure field file as the pressure writer does.
void writeCaseFiles(Built& b)
{
    NYRAInputfile& setup = *b.setup;
    ASSERT_TRUE(setupTransportProperties(b.session, setup));
    ASSERT_TRUE(setupThermophysicalProperties(b.session, setup));
    ASSERT_TRUE(setupTurbulenceProperties(b.session, setup));
    ASSERT_TRUE(setupTime(b.session, setup));
    // The patterns pick patches by the ending of their case names, such as duct_in_inlet.
    const auto inlets = keysOf(setup.inletBoundaryConditions, ".*_inlet");
    const auto outlets = keysOf(setup.outletBoundaryConditions, ".*_outlet");
    const auto walls = keysOf(setup.wallBoundaryConditions, ".*_wall");
    setupTemperatureBoundaryConditions(b.session, setup, inlets, outlets, walls);
    setupTurbulenceBoundaryConditions(b.session, setup, inlets, outlets);
    // The session owns the file from the next line on; p stays usable only as long as this entry
    // is not replaced.
    auto* p = new DUVA::FileWithHeader("0/p", "volScalarField");
    b.session.files["0/p"].reset(p);
    // Incompressible solvers use pressure divided by density, in m^2/s^2; the others use pascals,
    // kg/(m s^2).
    p->getItem("dimensions", 0)->value = setup.incompressible ? "[0 2 -2 0 0 0 0]" : "[1 -1 -2 0 0 0 0]";
    p->getItem("internalField", 0)->value = "uniform 0";
    DUVA::Item* boundaryField = p->getItem("boundaryField", '/');
    // Elements of a braced list are const and could not give up their blocks, so the list holds
    // pointers to the two vectors instead. release() hands each block to boundaryField before the
    // vector is deleted; without it the delete would destroy blocks still in use by the field
    // file.
    for (auto* blocks : {new auto(setupInletPressureBoundaryConditions(setup, inlets)),
                         new auto(setupOutletPressureBoundaryConditions(setup, outlets))}) {
        for (auto& block : *blocks) boundaryField->appendItem(block.release());
        delete blocks;
    }
    ASSERT_TRUE(setupPassiveScalarBoundaryConditions(b.session, setup, inlets, outlets));
    ASSERT_TRUE(setupMultiphaseBoundaryConditions(b.session, setup, inlets, outlets));
}

// Switches inlet 1 from total pressure to a fan curve. The reference density is what the curve's
// pressures are divided by to become kinematic.
const Changes fan = {{"referenceDensity", "1000_kg/m^3"},
                     {"1_inletBoundaryCondition-type", "fanPressure"},
                     {"1_inletBoundaryCondition-1_totalPressure", ""},
                     {"1_inletBoundaryCondition-fanPressureP0", "2000_Pa"},
                     {"1_inletBoundaryCondition-fanPressureFile", "fanCurve.dat"}};
const Changes scalar = {{"numberOfPassiveScalars", "1"},
                        {"1_passiveScalar-name", "smoke"},
                        {"1_inletBoundaryCondition-1_passiveScalar-1", "1"}};
const Changes vent = {{"1_outletBoundaryCondition-type", "outletVent"},
                      {"1_outletBoundaryCondition-1_fixedPressure", ""},
                      {"1_outletBoundaryCondition-1_outletVentResistance", "3"},
                      {"1_outletBoundaryCondition-outletVentRelaxation", "0.3"},
                      {"1_outletBoundaryCondition-outletVentMaxPressure", "10000_Pa"},
                      {"1_outletBoundaryCondition-outletVentP0", "1000_Pa"}};
// Replaces the fixed wall temperature with a heat transfer coefficient, an ambient temperature and
// one wall layer, given by its thickness and conductivity.
const Changes heatCoefficientWall = {{"1_wallBoundaryCondition-temperatureBCType", "fixedHeatTransferCoeff"},
                                     {"1_wallBoundaryCondition-1_fixedTemperature", ""},
                                     {"1_wallBoundaryCondition-1_ambientTemperature", "280_K"},
                                     {"1_wallBoundaryCondition-heatTransferCoeff", "10"},
                                     {"1_wallBoundaryCondition-thicknessLayers", "0.01"},
                                     {"1_wallBoundaryCondition-kappaLayers", "1.5"}};

}  // namespace

TEST(FoamReadsFieldFiles, EveryFileOfTheFixtureSetups)
{
    // The four setups that set a turbulence model here each choose a different one, so the
    // turbulence files vary along with the physics. In the compressible setup the entries numbered
    // 1 have two values and those numbered 2 have one, alike for inlet pressure, inlet temperature
    // and outlet pressure.
    const std::vector<std::pair<std::string, Changes>> setups = {
        {"incompressible", fan + scalar + Changes{{"turbulence", "kEpsilon"}}},
        {"compressible", compressible + twoSpeedlines + Changes{{"1_inletBoundaryCondition-1_totalPressure", "1.1_bar 1.2_bar"},
                                                               {"1_inletBoundaryCondition-2_totalPressure", "1.1_bar"},
                                                               {"1_inletBoundaryCondition-1_totalTemperature", "300_K 300_K"},
                                                               {"1_inletBoundaryCondition-2_totalTemperature", "300_K"},
                                                               {"1_outletBoundaryCondition-1_fixedPressure", "1_bar 1_bar"},
                                                               {"1_outletBoundaryCondition-2_fixedPressure", "1_bar"},
                                                               {"pMax", "1e7"}}},
        {"heat transfer", heatTransfer + heatCoefficientWall + Changes{{"turbulence", "SpalartAllmaras"}}},
        {"cavitation", cavitation + Changes{{"turbulence", "realizableKE"}}},
        {"transient", transient + vent + scalar + Changes{{"turbulence", "SpalartAllmarasDDES"}}},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.first);
        Built b(setup.second);
        // Errors are checked once after reading the setup and again after the writers, so a
        // failure shows which stage caused it.
        ASSERT_EQ(joined(b.take(3)), "");
        writeCaseFiles(b);
        EXPECT_EQ(joined(b.take(3)), "");
        testsupport::ScratchDir dir("cwfields-foam");
        // foamDictionary works on files, so the session has to be on disk before the loop below.
        ASSERT_TRUE(writeAll(b.session, dir.path()));
        std::string list;
        int dictionaries = 0;
        for (const auto& entry : b.session.files) {
            if (!dynamic_cast<DUVA::File*>(entry.second.get())) continue;  // the raw fan curve copies
            // Session keys are paths relative to the case; each is quoted to stay a single word in
            // the shell's for loop.
            list += " " + testsupport::shell_quote(dir / entry.first);
            ++dictionaries;
        }
        std::string output;
        // A file that cannot be read has its name and error text printed, and the loop goes on, so
        // one run lists all failures. The status is then that of the last command, usually cat,
        // and stays 0 even after a failure; the empty output is what proves that the files were
        // read.
        const int status = testsupport::run_command(
            "cd " + testsupport::shell_quote(dir.path()) + " && for f in" + list +
                "; do WM_PROJECT_DIR=/usr/share/openfoam foamDictionary -expand \"$f\" >/dev/null 2>err.txt || "
                "{ echo \"$f\"; cat err.txt; }; done",
            &output);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(output, "");
        // With an empty list the loop would print nothing and pass, so a minimum number of
        // dictionaries is required.
        EXPECT_GE(dictionaries, 6);
    }
}

TEST(FoamReadsFieldFiles, KinematicFanCurveIsAnOpenFOAMTable)
{
    Built b(fan);
    writeCaseFiles(b);
    testsupport::ScratchDir dir("cwfields-fan");
    ASSERT_TRUE(writeAll(b.session, dir.path()));
    // foamDictionary reads a bare list as the entry of a dictionary named by the file.
    const std::string copy = dir / "curve";
    // The keyword before the list and the semicolon after it turn the bare list into a dictionary
    // entry that -entry can look up.
    testsupport::write_file(copy, "FoamFile { version 2.0; format ascii; class dictionary; object curve; }\ncurve\n" +
                                      testsupport::read_file(dir / "constant/fanCurve-inlet-0") + ";\n");
    std::string output;
    // Error output is merged in, so a warning from the tool would also break the exact comparison
    // below.
    ASSERT_EQ(testsupport::run_command("WM_PROJECT_DIR=/usr/share/openfoam foamDictionary -entry curve -value " +
                                           testsupport::shell_quote(copy) + " 2>&1",
                                       &output),
              0)
        << output;
    // With the reference density of 1000 kg/m^3, the 0.5 in the first row stands for 500 Pa, since
    // 500 / 1000 = 0.5; the flow rates are not divided.
    EXPECT_EQ(output, "( ( 0 0.5 ) ( 0.5 0.3 ) ( 1 0 ) )\n");
    // The quotes are part of the stored value. OpenFOAM expands $FOAM_CASE itself, so the entry
    // does not depend on where the case was written.
    EXPECT_EQ(value(b.file("0/p"), "boundaryField/duct_in_inlet/file"), "\"$FOAM_CASE/constant/fanCurve-inlet-0\"");
}
