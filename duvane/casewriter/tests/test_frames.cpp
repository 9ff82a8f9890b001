// Rotating frames, dynamic mesh, gravity, transient copies and the auxiliary meshing dictionaries.
#include <gtest/gtest.h>

#include "MeshSetup.hpp"
#include "casewriter/CaseWriter.hpp"

using namespace meshtest;

namespace {

// Two speedlines of two and one points, with their speeds and times.
Changes twoSpeedlines(const std::string& transient)
{
    // Keys that start with 1_ or 2_ here count speedlines, and lists hold one value per point.
    // Speedline 1 keeps the base setup's two points, so its transientTimes has two entries, while
    // speedline 2 is cut to one point with one time. The angular velocity belongs to frame 2 and
    // holds one value per speedline: 100 rad/s for the first, 200 rad/s for the second.
    return {{"transient", transient},
            {"numberOfSpeedlines", "2"},
            {"2_numberOfPoints", "1"},
            {"2_iterations", "100"},
            {"2_referenceFrame-angularVelocity", "100_rad/s 200_rad/s"},
            {"1_transientTimes", "0.1_s 0.2_s"},
            {"2_transientTimes", "0.3_s"},
            {"1_inletBoundaryCondition-2_totalPressure", "0"},
            {"1_outletBoundaryCondition-2_fixedPressure", "0"}};
}

// Directories are named speedline_point, both counted from 1, so two points and one point give
// 1_1, 1_2 and 2_1. This list must follow the point counts set in twoSpeedlines.
const std::vector<std::string> threePoints = {"transient/1_1/", "transient/1_2/", "transient/2_1/"};

}  // namespace

TEST(Frames, MRFPropertiesListsThePatchesAtRest)
{
    // Naming just the blade as a patch of the rotating frame leaves the hub out of it, which is
    // what brings the hub into nonRotatingPatches further down.
    Built b(Changes{{"2_2_patchFrame", "blade"}});
    ASSERT_TRUE(setupMRFProperties(b.session, *b.setup));
    DUVA::File* mrf = b.file("constant/MRFProperties");
    ASSERT_TRUE(mrf);
    ASSERT_EQ(mrf->children.size(), 2u);  // FoamFile header and the one rotating frame in use
    DUVA::Item* block = find(mrf, "MRF2");
    ASSERT_TRUE(block);
    std::vector<std::string> names;
    for (DUVA::Item* child : block->children) names.push_back(child->name);
    // The vectors are compared whole, so an added, missing or reordered entry in the block fails
    // here.
    EXPECT_EQ(names, (std::vector<std::string>{"active", "selectionMode", "cellZone", "nonRotatingPatches", "axis",
                                               "origin", "omega"}));
    EXPECT_EQ(value(block, "cellZone"), "referenceFrame2");
    // In patch order: the outlet, the hub left in the static frame (not the blade), the interface under its
    // interface name.
    EXPECT_EQ(elements(block, "nonRotatingPatches"), "rotor_out_outlet rotor_hub_wall interface_rotor_duct_inlet_ami");
    EXPECT_EQ(value(block, "axis"), "(0 0 1)");
    EXPECT_EQ(value(block, "origin"), "(0 0 0.5)");
    EXPECT_EQ(value(block, "omega"), "100");
    // The base setup is steady, so the stationary file must be the sole result and no per-point
    // copies may appear.
    EXPECT_TRUE(b.paths("transient/").empty());
}

TEST(Frames, MixingPlaneInterfaceNames)
{
    // One mixing plane between duct and rotor changes the interface patch from
    // interface_rotor_duct_inlet_ami to interface_rotor_duct_mxp_inlet. The MRF block has to use
    // the same name as the mesh patch. The patch frames stay at their defaults here, so neither
    // blade nor hub is listed as standing still.
    Built b(Changes{{"1_2_numberOfMixingPlanes", "1"}});
    ASSERT_TRUE(setupMRFProperties(b.session, *b.setup));
    EXPECT_EQ(elements(find(b.file("constant/MRFProperties"), "MRF2"), "nonRotatingPatches"),
              "rotor_out_outlet interface_rotor_duct_mxp_inlet");
}

TEST(Frames, MRFPropertiesScaleAndFramesWithoutComponents)
{
    // Lengths are given in millimetres here, so the frame origin 0.5 has to arrive as 0.5 * 0.001
    // = 0.0005. Frame 3 rotates at 5 rad/s, but no component is assigned to it.
    Built b({{"scaleFactor", "1_mm"}, {"numberOfReferenceFrames", "3"}, {"3_referenceFrame-rotating", "yes"},
             {"3_referenceFrame-angularVelocity", "5_rad/s"}});
    ASSERT_TRUE(setupMRFProperties(b.session, *b.setup));
    DUVA::File* mrf = b.file("constant/MRFProperties");
    EXPECT_EQ(value(mrf, "MRF2/origin"), "(0 0 0.0005)");
    // A rotating frame alone is not enough for a block; a component has to use it. Frame 3 has
    // none, so it must leave no trace.
    EXPECT_FALSE(find(mrf, "MRF3"));

    // With frame 2 at rest and the rotor moved to frame 1, nothing rotates. The writer still
    // succeeds and creates the file, with no entries besides its header.
    Built still({{"2_referenceFrame-rotating", "no"}, {"2_componentFrame", "1"}});
    ASSERT_TRUE(setupMRFProperties(still.session, *still.setup));
    EXPECT_EQ(entries(still.file("constant/MRFProperties")), "");
}

TEST(Frames, SemiTransientCasesGetTheirSpeedlinesOmega)
{
    // Both semi-transient modes rotate through the MRF zones of per-point copies. The full
    // transient mode "yes" and the steady mode "no" must not create such copies, so they expect a
    // count of 0 instead of 2 + 1 = 3.
    struct Case
    {
        std::string mode;
        bool copies;
    } cases[] = {{"semi", true}, {"semiMXP", true}, {"yes", false}, {"no", false}};
    for (const Case& c : cases) {
        Built b(twoSpeedlines(c.mode));
        ASSERT_TRUE(setupMRFProperties(b.session, *b.setup)) << c.mode;
        EXPECT_EQ(b.paths("transient/").size(), c.copies ? 3u : 0u) << c.mode;
        // Modes without copies have no per-point files to look up, so the omega checks below apply
        // to the semi modes alone.
        if (!c.copies) continue;
        // Point 1_2 is the second point of speedline 1 and still gets the first omega: the value
        // is picked by speedline, not by point. Point 2_1 gets the second, 200.
        EXPECT_EQ(value(b.file("transient/1_2/constant/MRFProperties"), "MRF2/omega"), "100");
        EXPECT_EQ(value(b.file("transient/2_1/constant/MRFProperties"), "MRF2/omega"), "200");
        EXPECT_EQ(elements(find(b.file("transient/2_1/constant/MRFProperties"), "MRF2"), "nonRotatingPatches"),
                  "rotor_out_outlet interface_rotor_duct_inlet_ami");
    }
}

TEST(Frames, TwoRotatingFramesShareEveryTransientFile)
{
    // A third frame rotates with its own speeds, 7 and 8 rad/s for the two speedlines, and
    // component 1 is put into it. Now two blocks have to end up in each file checked here.
    Built b(with(twoSpeedlines("semi"), {{"numberOfReferenceFrames", "3"},
                                         {"3_referenceFrame-rotating", "yes"},
                                         {"3_referenceFrame-angularVelocity", "7_rad/s 8_rad/s"},
                                         {"1_componentFrame", "3"}}));
    ASSERT_TRUE(setupMRFProperties(b.session, *b.setup));
    DUVA::File* file = b.file("transient/2_1/constant/MRFProperties");
    ASSERT_TRUE(file);
    // Both blocks must be in the same file with the values of speedline 2, so writing the block of
    // frame 3 may not replace that of frame 2.
    EXPECT_EQ(value(file, "MRF2/omega"), "200");
    EXPECT_EQ(value(file, "MRF3/omega"), "8");
    // The stationary file takes the value of the first speedline, 7, while the copy for point 2_1
    // holds 8.
    EXPECT_EQ(value(b.file("constant/MRFProperties"), "MRF3/omega"), "7");
}

TEST(DynamicMesh, RotationOnlyForFullTransientWithARotatingFrame)
{
    {
        Built b(twoSpeedlines("yes"));
        ASSERT_TRUE(setupDynamicMeshDict(b.session, *b.setup));
        // Counting under transient/ shows one dictionary for each of the three points before one
        // of them is looked at in detail.
        ASSERT_EQ(b.paths("transient/").size(), 3u);
        DUVA::File* dict = b.file("transient/2_1/constant/dynamicMeshDict");
        ASSERT_TRUE(dict);
        EXPECT_EQ(value(dict, "dynamicFvMesh"), "dynamicMotionSolverFvMesh");
        // The quotes belong to the list element: OpenFOAM reads the library name as a string, so
        // they must be written out with it.
        EXPECT_EQ(elements(dict, "motionSolverLibs"), "\"libfvMotionSolvers.so\"");
        EXPECT_EQ(value(dict, "solver"), "multiSolidBodyMotionSolver");
        // Frame 1 is at rest and gets no motion block, so the solver moves just the zone named
        // after frame 2.
        EXPECT_FALSE(find(dict, "referenceFrame1"));
        // The block of point 2_1 carries 200, the omega of speedline 2. The check on point 1_1
        // below expects 100 and so rules out one shared value for the copies.
        EXPECT_EQ(entries(find(dict, "referenceFrame2")),
                  "solidBodyMotionFunction rotatingMotion;\nrotatingMotionCoeffs\n{\n    axis (0 0 1);\n    omega 200;\n"
                  "    origin (0 0 0.5);\n}\n");
        EXPECT_EQ(value(b.file("transient/1_1/constant/dynamicMeshDict"), "referenceFrame2/rotatingMotionCoeffs/omega"),
                  "100");
    }
    // Two separate reasons lead to a static mesh: a semi-transient run, and a full transient run
    // in which frame 2 stands still and the rotor sits in frame 1. In both cases the points still
    // get a dictionary, one that names staticFvMesh and has no solver.
    for (const Changes& changes : {twoSpeedlines("semi"), with(twoSpeedlines("yes"), {{"2_referenceFrame-rotating", "no"},
                                                                                      {"2_componentFrame", "1"}})}) {
        Built b(changes);
        ASSERT_TRUE(setupDynamicMeshDict(b.session, *b.setup));
        DUVA::File* dict = b.file("transient/1_2/constant/dynamicMeshDict");
        ASSERT_TRUE(dict);
        EXPECT_EQ(entries(dict), "dynamicFvMesh staticFvMesh;\nmotionSolverLibs\n(\n     \"libfvMotionSolvers.so\"\n);\n");
    }
    // A steady setup needs no mesh motion at all, so the writer returns true without creating a
    // file, not even a stationary one.
    Built steady;
    ASSERT_TRUE(setupDynamicMeshDict(steady.session, *steady.setup));
    EXPECT_TRUE(steady.paths().empty());
}

TEST(Gravity, StationaryFileAndTransientLinks)
{
    Built steady(Changes{{"gravitationalAcceleration", "0 0 -9.81"}});
    ASSERT_TRUE(setupGravitationaAcceleration(steady.session, *steady.setup));
    // The whole path list is compared, which also proves that a steady run gets no links.
    EXPECT_EQ(steady.paths(), std::vector<std::string>{"constant/g"});
    // OpenFOAM orders the exponents as mass, length, time and so on, so [0 1 -2 0 0 0 0] stands
    // for m/s^2.
    EXPECT_EQ(entries(steady.file("constant/g")), "dimensions [0 1 -2 0 0 0 0];\nvalue (0 0 -9.81);\n");

    Built transient(twoSpeedlines("yes"));
    ASSERT_TRUE(setupGravitationaAcceleration(transient.session, *transient.setup));
    // The points hold links rather than copies of the gravity file. A plain file at that path, or
    // none at all, makes the cast return null and fails the check.
    for (const std::string& point : threePoints)
        EXPECT_TRUE(dynamic_cast<DUVA::FileLink*>(transient.file(point + "constant/g"))) << point;
}

TEST(TransientCopies, OneFullCopyPerTransientPoint)
{
    Built b(twoSpeedlines("yes"));
    // The source is a local object that is never added to the session, so the three paths counted
    // after the call are the copies themselves.
    DUVA::File source("system/probes-0.fun");
    source.getItem("probe-0/type", 0)->value = "probes";
    simpleCopyToTransientSystem(b.session, *b.setup, &source, "probes-0.fun");
    ASSERT_EQ(b.paths().size(), 3u);
    for (const std::string& point : threePoints)
        EXPECT_EQ(entries(b.file(point + "system/probes-0.fun")), "probe-0\n{\n    type probes;\n}\n") << point;

    // A second call with changed content must refresh the existing copies. The count stays at 3
    // and the new type shows up, so the files are neither doubled nor left with the old value.
    source.getItem("probe-0/type", 0)->value = "surfaces";
    simpleCopyToTransientSystem(b.session, *b.setup, &source, "probes-0.fun");
    EXPECT_EQ(b.paths().size(), 3u);
    EXPECT_EQ(value(b.file("transient/2_1/system/probes-0.fun"), "probe-0/type"), "surfaces");
}

TEST(TransientCopies, MixingPlanesBecomeSlidingInterfaces)
{
    // This text is what the lambda below has to build. It holds one mixing patch, a plain wall,
    // and a patch without a type entry, which the conversion has to cope with as well.
    const std::string mixing =
        "boundary\n{\n    rotor_out\n    {\n        type mixingInterfacePatch;\n        transientType cyclicAMI;\n"
        "        axis (0 0 1);\n        origin (0 0 0);\n        samplePatch stator_in;\n        planes 4;\n"
        "        division (1 2);\n    }\n    wall\n    {\n        type wall;\n    }\n    side\n    {\n"
        "        inGroups (sides);\n    }\n}\n";
    // Builds the input dictionary and checks it at once against the text above, so a fault in the
    // input is told apart from a fault in the conversion.
    auto changeDictionary = [&mixing](DUVA::File& file) {
        file.getItem("boundary/rotor_out/type", 0)->value = "mixingInterfacePatch";
        DUVA::Item* patch = file.getItem("boundary/rotor_out", '/');
        patch->getItem("transientType", 0)->value = "cyclicAMI";
        patch->getItem("axis", 0)->value = "(0 0 1)";
        patch->getItem("origin", 0)->value = "(0 0 0)";
        patch->getItem("samplePatch", 0)->value = "stator_in";
        patch->getItem("planes", 0)->value = "4";
        patch->getItem("division", 0)->value = "(1 2)";
        file.getItem("boundary/wall/type", 0)->value = "wall";
        file.getItem("boundary/side/inGroups", 0)->value = "(sides)";
        EXPECT_EQ(entries(&file), mixing);
    };

    // In semiMXP mode the mixing planes are kept for the transient points, so the call must leave
    // the dictionary exactly as it was.
    Built kept(twoSpeedlines("semiMXP"));
    DUVA::File unchanged("transient/1_1/system/changeDictionaryDict");
    changeDictionary(unchanged);
    setupMixingInterfacesTransientChangeDictionary(*kept.setup, &unchanged);
    EXPECT_EQ(entries(&unchanged), mixing);

    // In plain semi mode the mixing patch is rewritten in place. The type takes the value of
    // transientType, axis becomes rotationAxis, origin becomes rotationCentre and samplePatch
    // becomes neighbourPatch. The entries planes and division are dropped, transform and
    // lowWeightCorrection are added, and the other two patches stay untouched.
    Built sliding(twoSpeedlines("semi"));
    DUVA::File changed("transient/1_1/system/changeDictionaryDict");
    changeDictionary(changed);
    setupMixingInterfacesTransientChangeDictionary(*sliding.setup, &changed);
    EXPECT_EQ(entries(&changed),
              "boundary\n{\n    rotor_out\n    {\n        type cyclicAMI;\n        transientType cyclicAMI;\n"
              "        rotationAxis (0 0 1);\n        rotationCentre (0 0 0);\n        neighbourPatch stator_in;\n"
              "        transform noOrdering;\n        lowWeightCorrection 0.2;\n    }\n    wall\n    {\n"
              "        type wall;\n    }\n    side\n    {\n        inGroups (sides);\n    }\n}\n");
}

TEST(MeshAuxiliary, DecompositionAndSurfaceDictionaries)
{
    Built b(with(twoSpeedlines("yes"), {{"1_featureEdgesIncludedAngle", "120"}}));
    ASSERT_TRUE(setupDecomposeParDict(b.session, *b.setup));
    ASSERT_TRUE(setupSurfaceHookupDict(b.session, *b.setup));
    ASSERT_TRUE(setupSurfaceFeatureExtractDict(b.session, *b.setup));
    EXPECT_EQ(entries(b.file("system/decomposeParDict")), "numberOfSubdomains 4;\nmethod scotch;\n");
    // The subdomain count has to agree wherever the case is run in parallel, so both component
    // meshes and the three points link to the one dictionary in system/.
    for (const std::string& link : {"meshFactory/component1/system/decomposeParDict",
                                    "meshFactory/component2/system/decomposeParDict", "transient/1_1/system/decomposeParDict",
                                    "transient/1_2/system/decomposeParDict", "transient/2_1/system/decomposeParDict"})
        EXPECT_TRUE(dynamic_cast<DUVA::FileLink*>(b.file(link))) << link;
    EXPECT_EQ(entries(b.file("meshFactory/component2/system/surfaceHookUpDict")),
              "surface.stl\n{\n    type triSurfaceMesh;\n}\n");
    // The included angle 120 comes from the change made for component 1 at the top of this test.
    EXPECT_EQ(entries(b.file("meshFactory/component1/system/surfaceFeatureExtractDict")),
              "surface.stl\n{\n    extractionMethod extractFromSurface;\n    extractFromSurfaceCoeffs\n    {\n"
              "        includedAngle 120;\n    }\n    writeObj yes;\n}\n");

    Built steady;
    ASSERT_TRUE(setupDecomposeParDict(steady.session, *steady.setup));
    EXPECT_TRUE(steady.paths("transient/").empty());
}

TEST(MeshAuxiliary, ExternalMeshComponentsGetNoSurfaceDictionaries)
{
    // Each component names a finished mesh and has its geometry path cleared, so there is no
    // surface to hook up or to extract edges from.
    Built b({{"1_meshPath", fixtureDir()}, {"1_filePath", ""}, {"2_meshPath", fixtureDir()}, {"2_filePath", ""}});
    ASSERT_TRUE(setupDecomposeParDict(b.session, *b.setup));
    ASSERT_TRUE(setupSurfaceHookupDict(b.session, *b.setup));
    ASSERT_TRUE(setupSurfaceFeatureExtractDict(b.session, *b.setup));
    ASSERT_TRUE(setupCreatePatchDict(b.session, *b.setup));
    // Comparing the full list shows what remains: the patch dictionaries, still needed to form the
    // interfaces, and the main decomposition file without links into meshFactory.
    EXPECT_EQ(b.paths(), (std::vector<std::string>{"meshFactory/component1/system/createPatchDict",
                                                   "meshFactory/component2/system/createPatchDict",
                                                   "system/decomposeParDict"}));
}

TEST(MeshAuxiliary, CreatePatchDictGroupsInterfacesPerNeighbour)
{
    // The rotor now sits between duct and a third component, stator. Two of its patches face the
    // duct and one faces the stator, and since the rotor's own outlet is cleared, the outlet
    // condition is pointed at patch out of component 3.
    Built b({{"numberOfRegions", "3"},
             {"3_componentName", "stator"},
             {"3_componentFrame", "1"},
             {"3_filePath", "geometry"},
             {"3_backgroundMeshSize", "0.1 0.1 0.1"},
             {"3_internalPoint", "0 0 1"},
             {"2_1_inletInterface", "fromDuct fromDuct2"},
             {"2_3_outletInterface", "back"},
             {"2_outlet", ""},
             {"3_2_inletInterface", "front"},
             {"3_outlet", "out"},
             {"1_outletBoundaryCondition-patches", "3:out"}});
    ASSERT_TRUE(setupCreatePatchDict(b.session, *b.setup));
    DUVA::File* rotor = b.file("meshFactory/component2/system/createPatchDict");
    ASSERT_TRUE(rotor);
    // Patches are grouped by neighbour and side. The two that face the duct merge into
    // interface_rotor_duct_inlet_ami, and the single one facing the stator forms
    // interface_rotor_stator_outlet_ami.
    EXPECT_EQ(entries(rotor),
              "pointSync false;\npatches\n(\n    {\n        name interface_rotor_duct_inlet_ami;\n        patchInfo\n"
              "        {\n            type patch;\n        }\n        constructFrom patches;\n        patches\n        (\n"
              "             rotor_fromDuct_inlet\n             rotor_fromDuct2_inlet\n        );\n    }\n    {\n"
              "        name interface_rotor_stator_outlet_ami;\n        patchInfo\n        {\n            type patch;\n"
              "        }\n        constructFrom patches;\n        patches\n        (\n             rotor_back_outlet\n"
              "        );\n    }\n);\n");

    // The interface is removed on both sides, duct outlet and rotor inlet. The dictionary is still
    // written, with an empty patch list that remains valid syntax.
    Built plain({{"1_2_outletInterface", ""}, {"2_1_inletInterface", ""}});
    ASSERT_TRUE(setupCreatePatchDict(plain.session, *plain.setup));
    EXPECT_EQ(entries(plain.file("meshFactory/component1/system/createPatchDict")), "pointSync false;\npatches\n(\n);\n");
}

// Every dictionary of these writers is read by OpenFOAM's own parser.
TEST(Frames, FoamDictionaryReadsEveryFile)
{
    // The four setups take the writers through different branches: semi-transient, full transient,
    // steady, and semi-transient with a mixing plane kept.
    for (const Changes& changes : {twoSpeedlines("semi"), twoSpeedlines("yes"), Changes{},
                                   with(twoSpeedlines("semiMXP"), {{"1_2_numberOfMixingPlanes", "1"}})}) {
        Built b(changes);
        NYRAInputfile& setup = *b.setup;
        ASSERT_TRUE(setupMRFProperties(b.session, setup));
        ASSERT_TRUE(setupDynamicMeshDict(b.session, setup));
        ASSERT_TRUE(setupGravitationaAcceleration(b.session, setup));
        ASSERT_TRUE(setupDecomposeParDict(b.session, setup));
        ASSERT_TRUE(setupSurfaceHookupDict(b.session, setup));
        ASSERT_TRUE(setupSurfaceFeatureExtractDict(b.session, setup));
        ASSERT_TRUE(setupCreatePatchDict(b.session, setup));
        // The component index counts from 0 here, unlike the setup keys, which count from 1.
        for (int c = 0; c < 2; ++c) ASSERT_TRUE(setup_nyra_snappyHexMeshDict(b.session, c, setup));
        testsupport::ScratchDir dir("cwmesh-frames");
        // The parser works on real files, so the session has to be written to disk before the loop
        // over its paths starts.
        ASSERT_TRUE(writeAll(b.session, dir.path()));
        for (const std::string& path : b.paths()) {
            std::string output;
            // A failing file does not end the loop, so one run reports each unreadable dictionary
            // along with the parser's output.
            EXPECT_EQ(foamDictionary(dir / path, output), 0) << path << "\n" << output;
        }
    }
}
