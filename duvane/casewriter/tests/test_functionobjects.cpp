// Efficiency, force, interface, cavitation, phase, passive-scalar, comfort and age function objects.
#include <gtest/gtest.h>

#include "MeshSetup.hpp"
#include "casewriter/CaseWriter.hpp"
#include "util/Text.hpp"

using namespace meshtest;

namespace {

// Four points in total: three on speedline 1 and one on speedline 2, with each list holding one
// value per point of its speedline. The time of speedline 2 is given in revolutions, so its value
// in seconds depends on that speedline's speed: 2 * 2 pi / 200 = 0.0628 s.
Changes transientSetup(const std::string& transient)
{
    return {{"transient", transient},
            {"numberOfSpeedlines", "2"},
            {"1_numberOfPoints", "3"},
            {"1_iterations", "100 100 100"},
            {"2_numberOfPoints", "1"},
            {"2_iterations", "100"},
            {"2_referenceFrame-angularVelocity", "100_rad/s 200_rad/s"},
            {"1_transientTimes", "0.1_s 0.2_s 0.3_s"},
            {"2_transientTimes", "2_revolutions"},
            {"1_inletBoundaryCondition-1_totalPressure", "0 0 0"},
            {"1_inletBoundaryCondition-2_totalPressure", "0"},
            {"1_outletBoundaryCondition-1_fixedPressure", "0 100 200"},
            {"1_outletBoundaryCondition-2_fixedPressure", "0"}};
}

// Named speedline_point, counted from 1. The list must match the 3 + 1 points set up in
// transientSetup.
const std::vector<std::string> fourPoints = {"transient/1_1/", "transient/1_2/", "transient/1_3/", "transient/2_1/"};

}  // namespace

TEST(Efficiency, SteadyDictionaryOfTheDefaultProbe)
{
    Built b;
    ASSERT_TRUE(setupEfficiency(b.session, *b.setup));
    EXPECT_EQ(b.paths(), std::vector<std::string>{"system/efficiency-0.fun"});
    // The full text fixes both content and order. The write times 100 and 200 are the running
    // iteration counts at the end of the two steady points. The density is the constant rhoInf,
    // and axis, origin and omega are those of the frame the blade turns in.
    EXPECT_EQ(entries(b.file("system/efficiency-0.fun")),
              "efficiency-0\n{\n    type efficiency;\n    libs\n    (\n         \"libNYRAefficiency.so\"\n"
              "    );\n    writeControl timeStep;\n    writeInterval 1;\n    averagingWindow 100;\n"
              "    finalWriteTimes (100 200);\n    inletPatchesDict\n    {\n        duct_in_inlet 1;\n    }\n"
              "    outletPatchesDict\n    {\n        rotor_out_outlet 1;\n    }\n    torquePatchesDict\n    {\n"
              "        rotor_blade_wall 1;\n    }\n    fluxWeights true;\n    pName p;\n    UName U;\n    rhoName rhoInf;\n"
              "    rhoInf 1.2;\n    phiName phi;\n    log true;\n    axis (0 0 1);\n    omega 100;\n"
              "    origin (0 0 0.5);\n    machineType fan;\n    pRef 101325;\n    refDimension 0.3;\n}\n");
}

TEST(Efficiency, FramesWheelDiametersAndPatchLists)
{
    // Three probes, each with its own purpose. The first keeps the rotor's torque patches, the
    // second takes torque on the duct casing, which stands still, and the third names the same
    // inlet patch twice. The duct also gets a wheel diameter, so that a wrong choice of component
    // would show in the first probe.
    Built b({{"numberOfEfficiencyProbes", "3"},
             {"1_wheelDiameter", "0.2"},
             {"scaleFactor", "1_mm"},
             {"2_efficiencyProbe-torquePatches", "1:casing"},
             {"3_efficiencyProbe-inletPatches", "1:in 1:in"},
             {"physicalModel", "heatTransfer"}});
    ASSERT_TRUE(setupEfficiency(b.session, *b.setup));
    // Probes count from 1 in the setup keys but from 0 in the file names, so efficiency-0 belongs
    // to probe 1.
    DUVA::File* rotating = b.file("system/efficiency-0.fun");
    DUVA::File* still = b.file("system/efficiency-1.fun");
    ASSERT_TRUE(rotating && still);
    EXPECT_EQ(value(rotating, "efficiency-0/refDimension"), "0.0003");  // the rotor's 0.3 mm, not the duct's
    EXPECT_EQ(value(rotating, "efficiency-0/origin"), "(0 0 0.0005)");
    // With heat transfer the density is a field of the solution, so the probe refers to rho and
    // not to the constant rhoInf of the base setup.
    EXPECT_EQ(value(rotating, "efficiency-0/rhoName"), "rho");
    // Torque on a wall of the static frame: no speed (omega 1) and no reference dimension.
    EXPECT_EQ(value(still, "efficiency-1/omega"), "1");
    EXPECT_FALSE(find(still, "efficiency-1/refDimension"));
    // The repeated patch must be written once, since a second entry with the same keyword in one
    // dictionary would not add another patch.
    EXPECT_EQ(entries(find(b.file("system/efficiency-2.fun"), "efficiency-2/inletPatchesDict")), "duct_in_inlet 1;\n");

    // Zero probes is a valid setup: the routine reports success and writes nothing.
    Built none(Changes{{"numberOfEfficiencyProbes", "0"}});
    ASSERT_TRUE(setupEfficiency(none.session, *none.setup));
    EXPECT_TRUE(none.paths().empty());
}

// The reference diameter is the rotor's, whatever components with diameters follow it.
TEST(Efficiency, ReferenceDiameterOfTheWheelInTheTorqueFrame)
{
    // Adds a third component behind the rotor, in the static frame. The flow now leaves through
    // its patch out, so the rotor's outlet is cleared and the outlet patches of the probe move to
    // component 3.
    const Changes tail = {{"numberOfRegions", "3"},
                          {"3_componentName", "tail"},
                          {"3_componentFrame", "1"},
                          {"3_filePath", "geometry"},
                          {"3_backgroundMeshSize", "0.1 0.1 0.1"},
                          {"3_internalPoint", "0 0 1"},
                          {"3_2_inletInterface", "fromRotor"},
                          {"2_3_outletInterface", "toTail"},
                          {"2_outlet", ""},
                          {"3_outlet", "out"},
                          {"1_efficiencyProbe-outletPatches", "3:out"}};
    // The cases place other diameters around the rotor's 0.3: first 0.5 behind it, then 0.2 before
    // and 0.5 behind. Neither the first, the last nor the largest diameter may win. The last case
    // changes the rotor's own value to 0.4, and the result has to follow.
    struct Case
    {
        Changes changes;
        std::string refDimension;
    } cases[] = {
        {with(tail, {{"3_wheelDiameter", "0.5"}}), "0.3"},
        {with(tail, {{"1_wheelDiameter", "0.2"}, {"3_wheelDiameter", "0.5"}}), "0.3"},
        {with(tail, {{"2_wheelDiameter", "0.4"}}), "0.4"},
    };
    for (const Case& c : cases) {
        Built b(c.changes);
        ASSERT_TRUE(setupEfficiency(b.session, *b.setup));
        DUVA::File* file = b.file("system/efficiency-0.fun");
        ASSERT_TRUE(file);
        // An omega of 100 confirms that the torque patches still lie in the rotating frame, so the
        // diameter checked next is picked for that frame.
        EXPECT_EQ(value(file, "efficiency-0/omega"), "100");
        EXPECT_EQ(value(file, "efficiency-0/refDimension"), c.refDimension);
    }
}

TEST(Efficiency, TransientCopiesPerPoint)
{
    // The averaging window is given as one revolution, so its length in seconds differs between
    // the speedlines. The cavitation model makes the density a field, which is why rho is expected
    // in the copies.
    Built b(with(transientSetup("yes"), {{"transientWindow", "1_revolutions"}, {"multiphaseCavitation", "SchnerrSauer"}}));
    ASSERT_TRUE(setupEfficiency(b.session, *b.setup));
    ASSERT_EQ(b.paths("transient/").size(), 4u);
    // One revolution takes 2 pi / 100 = 0.0628319 s on speedline 1 and 2 pi / 200 = 0.0314159 s on
    // speedline 2. The final time of point 2_1 is two revolutions at 200 rad/s. It is compared as
    // text with its full digits, so converting revolutions with a more precise pi would change the
    // string and fail here.
    struct Case
    {
        std::string point, omega, finalTime, window;
    } cases[] = {{"transient/1_1/", "100", "( 0.1 )", "0.0628319"},
                 {"transient/1_3/", "100", "( 0.3 )", "0.0628319"},
                 {"transient/2_1/", "200", "( 0.06283185300000001 )", "0.0314159"}};
    for (const Case& c : cases) {
        DUVA::File* file = b.file(c.point + "system/efficiency-0.fun");
        ASSERT_TRUE(file) << c.point;
        DUVA::Item* block = find(file, "efficiency-0");
        EXPECT_EQ(value(block, "omega"), c.omega) << c.point;
        EXPECT_EQ(value(block, "finalWriteTimes"), c.finalTime) << c.point;
        EXPECT_EQ(value(block, "transientWindow"), c.window) << c.point;
        // The steady window counts iterations and has no meaning in a transient run, so
        // transientWindow has to replace it rather than stand beside it.
        EXPECT_FALSE(find(block, "averagingWindow")) << c.point;
        EXPECT_EQ(value(block, "rhoName"), "rho") << c.point;
        EXPECT_EQ(value(block, "inletPatchesDict/duct_in_inlet"), "1") << c.point;
    }
    // Making the copies must not alter the stationary file, which keeps its window of 100
    // iterations.
    EXPECT_EQ(value(b.file("system/efficiency-0.fun"), "efficiency-0/averagingWindow"), "100");
}

TEST(Forces, SteadyAndTransientDictionaries)
{
    // The scale of 1 mm is set to show which probe values are lengths to be converted and which
    // are taken over as given.
    Built b(with(transientSetup("semi"), {{"numberOfForcesProbes", "1"},
                                          {"1_forcesProbe-patches", "2:blade 2:hub"},
                                          {"1_forcesProbe-CofR", "1 0 0"},
                                          {"1_forcesProbe-liftDirection", "0 -1 0"},
                                          {"1_forcesProbe-referenceArea", "0.5"},
                                          {"scaleFactor", "1_mm"}}));
    ASSERT_TRUE(setupForces(b.session, *b.setup));
    // The centre of rotation is a position and is scaled, 1 * 0.001 = 0.001. The directions are
    // not scaled, and neither is the reference area, which stays 0.5. The two patches appear under
    // their mesh names, in the order of the setup.
    EXPECT_EQ(entries(b.file("system/forces-0.fun")),
              "forces-0\n{\n    type NYRAForceCoeffs;\n    libs\n    (\n         \"libNYRAForceCoeffs.so\"\n"
              "    );\n    writeControl timeStep;\n    writeInterval 1;\n    averagingWindow 100;\n"
              "    finalWriteTimes (100 200 300 500);\n    patches (rotor_blade_wall rotor_hub_wall);\n    rho rhoInf;\n"
              "    rhoInf 1.2;\n    CofR (0.001 0 0);\n    liftDir (0 -1 0);\n    dragDir (1 0 0);\n    pitchAxis (0 1 0);\n"
              "    torqueAxis (0 0 1);\n    magUInf 1;\n    lRef 1;\n    Aref 0.5;\n}\n");
    ASSERT_EQ(b.paths("transient/").size(), 4u);
    // Point 1_2 is the second on speedline 1 and so ends at 0.2 s. Patches and the scaled centre
    // are the same as in the steady file, which shows that the scale is applied once and not again
    // for the copy.
    DUVA::Item* copy = find(b.file("transient/1_2/system/forces-0.fun"), "forces-0");
    EXPECT_EQ(value(copy, "finalWriteTimes"), "( 0.2 )");
    EXPECT_EQ(value(copy, "patches"), "(rotor_blade_wall rotor_hub_wall)");
    EXPECT_EQ(value(copy, "CofR"), "(0.001 0 0)");
    EXPECT_FALSE(find(copy, "averagingWindow"));
    EXPECT_EQ(value(copy, "rho"), "rhoInf");

    // A compressible solver has a density field, so rho replaces rhoInf as the value of the entry.
    Built compressible({{"numberOfForcesProbes", "1"}, {"physicalModel", "compressible"}});
    ASSERT_TRUE(setupForces(compressible.session, *compressible.setup));
    EXPECT_EQ(value(compressible.file("system/forces-0.fun"), "forces-0/rho"), "rho");
    // The absolute pressure in Pa is taken relative to the reference pressure
    EXPECT_EQ(value(compressible.file("system/forces-0.fun"), "forces-0/pRef"),
              tostring(compressible.setup->referencePressure.valueSI()));
    // Guards the comparison above, which would prove little if the reference pressure of the setup
    // were zero.
    EXPECT_GT(compressible.setup->referencePressure.valueSI(), 0);
}

TEST(Interfaces, BlocksPerInletOutletAndNeighbour)
{
    // Two patches at the duct inlet and two on the rotor side of the interface test the grouping:
    // patches that serve the same opening must share one block.
    Built b({{"1_inlet", "in in2"}, {"2_1_inletInterface", "fromDuct fromDuct2"}, {"1_componentFrame", "1"}});
    // Only the first inlet gets extents: 1 across the radius against 0.1 along the axis. This flat
    // ring is crossed along the axis, so its block is expected to say axial.
    InterfaceGeometry geometry;
    geometry.inlets.resize(2);
    geometry.inlets[0].radius = {0, 1};
    geometry.inlets[0].axial = {0, 0.1};
    ASSERT_TRUE(setupInterfaces(b.session, *b.setup, geometry));
    DUVA::File* file = b.file("system/interfaces.fun");
    ASSERT_TRUE(file);
    std::vector<std::string> names;
    for (DUVA::Item* block : file->children) names.push_back(block->name);
    // Blocks follow the component order. Each component first lists its outer opening and then its
    // side of the shared interface, so the interface appears twice, once seen from the duct and
    // once from the rotor.
    EXPECT_EQ(names, (std::vector<std::string>{"duct-in", "duct-to-rotor", "rotor-out", "rotor-from-duct"}));

    DUVA::Item* inlet = find(file, "duct-in");
    // Both inlet patches are in one block. The duct stands still, and its omega is written as 1,
    // the same value the efficiency probe uses for a static frame.
    EXPECT_EQ(entries(inlet),
              "type interfaces;\nlibs\n(\n     \"libNYRAinterfaces.so\"\n);\nwriteControl timeStep;\n"
              "writeInterval 1;\naveragingWindow 100;\nfinalWriteTimes (100 200);\nfields ( pTot p phi magU );\n"
              "calculateAngles on;\nrhoInf 1.2;\nlog debug;\npRef 101325;\nweightField phi;\naxis (0 0 1);\nomega 1;\n"
              "patches\n(\n     duct_in_inlet\n     duct_in2_inlet\n);\nmultiplier 1;\norientation axial;\n");
    // The two rotor patches facing the duct were merged into one interface patch in the mesh, so
    // the block names that patch and not the two it was made from.
    EXPECT_EQ(elements(find(file, "rotor-from-duct"), "patches"), "interface_rotor_duct_inlet_ami");
    EXPECT_EQ(value(find(file, "rotor-from-duct"), "omega"), "100");
    // No geometry was passed for the outlet, and the block still gets an orientation, radial in
    // this case.
    EXPECT_EQ(value(find(file, "rotor-out"), "orientation"), "radial");

    // Without any regions there is nothing to report on. The file is still created, with no blocks
    // in it, and the call succeeds without the geometry argument.
    Built stator({{"type", "stator"}, {"numberOfRegions", "0"}, {"physicalModel", "compressible"}});
    ASSERT_TRUE(setupInterfaces(stator.session, *stator.setup));
    EXPECT_EQ(entries(stator.file("system/interfaces.fun")), "");
}

TEST(Interfaces, TransientCopiesShareTheirPointsTimes)
{
    Built b(transientSetup("yes"));
    ASSERT_TRUE(setupInterfaces(b.session, *b.setup));
    DUVA::File* copy = b.file("transient/2_1/system/interfaces.fun");
    ASSERT_TRUE(copy);
    // Four blocks, as many as the steady file has for one inlet, one outlet and the two sides of
    // the interface. A missing block would otherwise go unnoticed in the loop below.
    ASSERT_EQ(copy->children.size(), 4u);
    // The times have to be set in each block, not just in the first. They belong to speedline 2:
    // two revolutions at 200 rad/s as final time and one revolution, 0.0314159 s, as window.
    for (DUVA::Item* block : copy->children) {
        EXPECT_EQ(value(block, "finalWriteTimes"), "( 0.06283185300000001 )") << block->name;
        EXPECT_EQ(value(block, "transientWindow"), "0.0314159") << block->name;
        EXPECT_FALSE(find(block, "averagingWindow")) << block->name;
    }
}

TEST(Cavitation, ReportsPatchesAndGravity)
{
    // The two-phase model is switched on with its own vapour pressure, while the steady cavitation
    // reports stay off. The second inlet patch is there to test which one the dictionary names.
    Built b(with(transientSetup("yes"), {{"multiphaseCavitation", "SchnerrSauer"},
                                         {"multiphaseCavitation-pSat", "3169_Pa"},
                                         {"1_inlet", "in in2"}}));
    ASSERT_TRUE(setupCavitation(b.session, *b.setup));
    DUVA::File* file = b.file("system/cavitation.fun");
    ASSERT_TRUE(file);
    DUVA::Item* block = find(file, "cavitation");
    EXPECT_EQ(elements(block, "libs"), "\"libNYRAcavitation.so\"");
    // The three switches are joined into one string, in the order risk, index, NPSH, so a failure
    // shows their combined state.
    EXPECT_EQ(value(block, "cavitationRisk") + value(block, "cavitationIndex") + value(block, "NPSH"), "nonono");
    EXPECT_EQ(value(block, "g"), "9.81");
    // The entry takes a single patch, so with in and in2 given, the first one is used.
    EXPECT_EQ(value(block, "inletPatch"), "duct_in_inlet");
    EXPECT_EQ(value(block, "outletPatch"), "rotor_out_outlet");
    // Blade and hub both belong to the rotating frame by default, and the walls of that frame are
    // the ones examined for cavitation.
    EXPECT_EQ(value(block, "cavitatingPatches"), "(rotor_hub_wall rotor_blade_wall)");
    DUVA::Item* copy = find(b.file("transient/1_3/system/cavitation.fun"), "cavitation");
    // The transient points run with the two-phase model, for which the NPSH is switched on, while
    // risk and index stay off. The steady file of the same setup has all three off.
    EXPECT_EQ(value(copy, "cavitationRisk") + value(copy, "cavitationIndex") + value(copy, "NPSH"), "nonoyes");
    EXPECT_EQ(value(copy, "finalWriteTimes"), "( 0.3 )");
    // The NPSH of the two-phase points takes the model's vapour pressure (in Pa), not the reference temperature's.
    EXPECT_EQ(value(copy, "saturatedVapourPressure"), "3169");

    // Blade and hub left in the static frame; no outlet patch at all.
    Built still({{"cavitationRisk", "yes"}, {"gravitationalAcceleration", "0 0 -9.80665"}, {"2_2_patchFrame", ""},
                 {"2_outlet", ""}});
    ASSERT_TRUE(setupCavitation(still.session, *still.setup));
    block = find(still.file("system/cavitation.fun"), "cavitation");
    // Asking for the cavitation risk in a steady run turns the NPSH on as well.
    EXPECT_EQ(value(block, "NPSH"), "yes");
    // The setup gives gravity as a vector pointing down, and the entry holds its magnitude, so the
    // sign is gone: 0 0 -9.80665 becomes 9.80665.
    EXPECT_EQ(value(block, "g"), "9.80665");
    EXPECT_EQ(value(block, "cavitatingPatches"), "()");
    // Without an outlet patch the entry holds an empty quoted string, so the keyword still has a
    // value the parser can read. The empty patch list is likewise written as ().
    EXPECT_EQ(value(block, "outletPatch"), "\"\"");
    // The vapour pressure comes from the two-phase model, so a setup without that model must not
    // write the entry.
    EXPECT_FALSE(find(block, "saturatedVapourPressure"));

    // With neither the risk report nor the two-phase model requested, success means that no file
    // is created.
    Built off;
    ASSERT_TRUE(setupCavitation(off.session, *off.setup));
    EXPECT_TRUE(off.paths().empty());
}

TEST(Cavitation, PhasesOnlyForTransientTwoPhaseRuns)
{
    Built b(with(transientSetup("yes"), {{"multiphaseCavitation", "SchnerrSauer"}}));
    ASSERT_TRUE(setupPhases(b.session, *b.setup));
    // The count covers the whole session, so four files means one per point and no stationary file
    // in system/.
    ASSERT_EQ(b.paths().size(), 4u);
    EXPECT_EQ(entries(b.file("transient/1_2/system/phases.fun")),
              "phases\n{\n    type volFieldValue;\n    libs\n    (\n         \"libfieldFunctionObjects.so\"\n"
              "    );\n    writeControl timeStep;\n    writeInterval 1;\n    writeFields false;\n    log true;\n"
              "    fields ( alpha.water alpha.vapour );\n    operation volIntegrate;\n}\n");
    // Each setup lacks one of the two conditions: the first has the cavitation model but is
    // steady, the second is transient but has a single phase. Either gap alone must stop the
    // output.
    for (const Changes& changes : {Changes{{"multiphaseCavitation", "SchnerrSauer"}}, transientSetup("yes")}) {
        Built none(changes);
        ASSERT_TRUE(setupPhases(none.session, *none.setup));
        EXPECT_TRUE(none.paths().empty());
    }
}

TEST(Scalars, PassiveScalarsComfortAndAge)
{
    // Two scalars cover the two kinds of diffusivity. The snapshot list names PPD, which comfort
    // produces, but not age, so the two function objects must get different write controls in
    // their copies.
    Built b(with(transientSetup("yes"), {{"numberOfPassiveScalars", "2"},
                                         {"1_passiveScalar-name", "s1"},
                                         {"1_passiveScalar-diffusivityType", "turbulent"},
                                         {"1_passiveScalar-alphaD", "0.7"},
                                         {"2_passiveScalar-name", "s2"},
                                         {"2_passiveScalar-diffusivityType", "constant"},
                                         {"2_passiveScalar-diffusivity", "1e-05"},
                                         {"calcComfort", "yes"},
                                         {"calcAge", "yes"},
                                         {"snapshotInterval", "0.01_s"},
                                         {"snapshotFields", "U PPD"}}));
    ASSERT_TRUE(setupPassiveScalar(b.session, *b.setup));
    ASSERT_TRUE(setupComfort(b.session, *b.setup));
    ASSERT_TRUE(setupAge(b.session, *b.setup));
    DUVA::File* scalars = b.file("system/passiveScalar.fun");
    ASSERT_TRUE(scalars);
    // A turbulent scalar is described by the factors alphaD and alphaDt. The second scalar has a
    // constant diffusivity and is described by D alone, so alphaD must be absent there.
    EXPECT_EQ(entries(find(scalars, "s1")),
              "type scalarTransport;\nlibs\n(\n     \"libsolverFunctionObjects.so\"\n);\nwriteControl outputTime;\n"
              "active true;\nschemesField scalars;\nfield s1;\nalphaD 0.7;\nalphaDt 1;\n");
    EXPECT_EQ(value(scalars, "s2/D"), "1e-05");
    EXPECT_FALSE(find(scalars, "s2/alphaD"));
    for (const std::string& point : fourPoints) EXPECT_TRUE(b.file(point + "system/passiveScalar.fun")) << point;

    // The steady file writes at the solver's own write times and therefore has no interval
    // entries.
    EXPECT_EQ(entries(b.file("system/comfort.fun")),
              "comfort\n{\n    libs\n    (\n         \"libNYRAcomfort.so\"\n    );\n    type comfort;\n    clothing 0.5;\n"
              "    metabolicRate 1.2;\n    extWork 0;\n    relHumidity 60;\n    writeControl writeTime;\n"
              "    executeControl writeTime;\n}\n");
    DUVA::Item* comfort = find(b.file("transient/2_1/system/comfort.fun"), "comfort");
    // Because PPD is a snapshot field, the copy runs at the snapshot interval of 0.01 s. Execution
    // has to follow the same rhythm as writing, otherwise a snapshot could hold values from an
    // earlier step.
    EXPECT_EQ(value(comfort, "writeControl") + " " + value(comfort, "writeInterval"), "adjustableRunTime 0.01");
    EXPECT_EQ(value(comfort, "executeControl") + " " + value(comfort, "executeInterval"), "adjustableRunTime 0.01");
    // "age" is not among the snapshot fields: its copies keep the steady controls.
    DUVA::Item* age = find(b.file("transient/1_1/system/age.fun"), "age");
    EXPECT_EQ(value(age, "writeControl"), "writeTime");
    EXPECT_FALSE(find(age, "writeInterval"));
    EXPECT_FALSE(find(find(b.file("system/age.fun"), "age"), "writeInterval"));

    // No snapshot field belongs to comfort here, so its copies keep the steady control. The list
    // names age although its calculation is not requested, and that alone must not create the age
    // file.
    Built plain(with(transientSetup("yes"), {{"calcComfort", "yes"}, {"snapshotFields", "U p age"}}));
    ASSERT_TRUE(setupComfort(plain.session, *plain.setup));
    ASSERT_TRUE(setupAge(plain.session, *plain.setup));
    ASSERT_TRUE(setupPassiveScalar(plain.session, *plain.setup));
    EXPECT_EQ(value(plain.file("transient/1_2/system/comfort.fun"), "comfort/writeControl"), "writeTime");
    EXPECT_FALSE(plain.has("system/age.fun"));
    EXPECT_FALSE(plain.has("system/passiveScalar.fun"));
}

TEST(Scalars, ScalarNameThatIsNoPlainWordIsRefused)
{
    // The inner quotes keep the blank inside one name. A scalar's name serves both as dictionary
    // keyword and as field name, so it has to be a single plain word.
    Built b({{"numberOfPassiveScalars", "1"}, {"1_passiveScalar-name", "\"s 1\""}});
    EXPECT_FALSE(setupPassiveScalar(b.session, *b.setup));
    // The refusal must leave no file behind, so a failed setup cannot be mistaken for a usable
    // one.
    EXPECT_FALSE(b.has("system/passiveScalar.fun"));
    EXPECT_EQ(b.take(3).size(), 1u);
}

// Every dictionary of these writers is read by OpenFOAM's own parser, for steady and transient setups.
TEST(FunctionObjects, FoamDictionaryReadsEveryFile)
{
    // These switches turn on the optional function objects, so the setups below have files to
    // check beyond efficiency and interfaces. The interval in revolutions also needs converting
    // with a frame's speed.
    const Changes extras = {{"numberOfForcesProbes", "1"}, {"cavitationRisk", "yes"},       {"calcComfort", "yes"},
                            {"calcAge", "yes"},             {"numberOfPassiveScalars", "1"}, {"snapshotFields", "U PMV age"},
                            {"snapshotInterval", "0.1_revolutions"}};
    // The five setups combine the extras with steady, full transient and semi-transient runs, and
    // then with a compressible two-phase case and a heat transfer case with a mixing plane, since
    // density names, copies and interface names depend on these choices.
    for (const Changes& changes : {extras, with(transientSetup("yes"), extras), with(transientSetup("semiMXP"), extras),
                                   with(extras, {{"physicalModel", "compressible"}, {"multiphaseCavitation", "SchnerrSauer"}}),
                                   with(extras, {{"physicalModel", "heatTransfer"}, {"1_2_numberOfMixingPlanes", "1"}})}) {
        Built b(changes);
        NYRAInputfile& setup = *b.setup;
        // The list works because these routines share one signature, which lets a single function
        // pointer type be deduced. setupInterfaces has an additional geometry parameter, so its
        // pointer type differs and it is called on its own, where its default argument applies.
        for (auto routine : {setupEfficiency, setupForces, setupCavitation, setupPhases, setupPassiveScalar, setupComfort,
                             setupAge})
            ASSERT_TRUE(routine(b.session, setup));
        ASSERT_TRUE(setupInterfaces(b.session, setup));
        testsupport::ScratchDir dir("cwmesh-fo");
        // Files have to be on disk before the external parser can read them. A failed write ends
        // the test here instead of producing misleading parser errors.
        ASSERT_TRUE(writeAll(b.session, dir.path()));
        for (const std::string& path : b.paths()) {
            std::string output;
            EXPECT_EQ(foamDictionary(dir / path, output), 0) << path << "\n" << output;
        }
    }
}
