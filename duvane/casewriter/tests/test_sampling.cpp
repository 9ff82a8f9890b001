// Snapshots, surface samples, probes, the face-load export dictionary and the ParaView markers.
#include <gtest/gtest.h>

#include "MeshSetup.hpp"
#include "casewriter/CaseWriter.hpp"

using namespace meshtest;

namespace {

// Speedline 1 gets two transient times and speedline 2 one, so three transient points follow: 1_1,
// 1_2 and 2_1. Tests below count files and pick paths by these names. The two speeds, 100 and 200
// rad/s, differ so that an interval given in revolutions must come out different per speedline.
Changes transientSetup(const std::string& transient)
{
    return {{"transient", transient},
            {"numberOfSpeedlines", "2"},
            {"2_numberOfPoints", "1"},
            {"2_iterations", "100"},
            {"2_referenceFrame-angularVelocity", "100_rad/s 200_rad/s"},
            {"1_transientTimes", "0.1_s 0.2_s"},
            {"2_transientTimes", "0.3_s"},
            {"1_inletBoundaryCondition-2_totalPressure", "0"},
            {"1_outletBoundaryCondition-2_fixedPressure", "0"},
            {"snapshotInterval", "0.5_revolutions"},
            {"snapshotFields", "U PMV p age"}};
}

}  // namespace

TEST(Snapshots, FieldsIntervalAndPoints)
{
    // The requested fields are "U PMV p age" in both cases. Neither PMV nor age reaches the
    // dictionary, and points is appended in mode "yes" but not in "semi".
    struct Case
    {
        std::string mode, fields;
    } cases[] = {{"yes", "(U p points)"}, {"semi", "(U p)"}};
    for (const Case& c : cases) {
        Built b(transientSetup(c.mode));
        ASSERT_TRUE(setupSnapshots(b.session, *b.setup));
        ASSERT_EQ(b.paths().size(), 3u) << c.mode;
        // Half a revolution is pi radians, so at 100 rad/s the interval is pi/100 s. The expected
        // digits come from pi taken as 3.14159265. A longer constant would change the printed text
        // and fail this exact comparison.
        EXPECT_EQ(entries(b.file("transient/1_2/system/snapshots.fun")),
                  "snapshots\n{\n    type writeObjects;\n    libs ( \"libutilityFunctionObjects.so\" );\n    fields " +
                      c.fields +
                      ";\n    writeOption autoWrite;\n    writeControl adjustableRunTime;\n    writeInterval 0.031415926500000003;\n}\n")
            << c.mode;
        // Half a revolution at the second speedline's 200 rad/s.
        EXPECT_EQ(value(b.file("transient/2_1/system/snapshots.fun"), "snapshots/writeInterval"), "0.015707963250000002");
    }
    // A zero interval and a setup that is not transient both mean no snapshots. The routine still
    // has to return true, because having nothing to write is not an error.
    for (const Changes& changes : {with(transientSetup("yes"), {{"snapshotInterval", "0_s"}}),
                                   with(transientSetup("no"), {})}) {
        Built none(changes);
        ASSERT_TRUE(setupSnapshots(none.session, *none.setup));
        EXPECT_TRUE(none.paths().empty());
    }
}

TEST(Sampling, SurfacesAndProbes)
{
    // The first sample names no fields, so its file shows the default (p), while the second shows
    // its own list. Setup keys count from 1 but the file names count from 0: key 1_surfaceSample
    // becomes surfaces-0.fun.
    Built b({{"numberOfSurfaceSamples", "2"},
             {"1_surfaceSample-patches", "2:blade 2:hub"},
             {"2_surfaceSample-patches", "1:casing"},
             {"2_surfaceSample-fields", "p U"},
             {"numberOfProbes", "1"},
             {"1_probe-location", "0.1 0 0"},
             {"1_probe-fields", "p U"}});
    ASSERT_TRUE(setupSurfaces(b.session, *b.setup));
    ASSERT_TRUE(setupProbes(b.session, *b.setup));
    // The paths come back in alphabetical order, not in the order of the calls, which is why the
    // probes file stands before the surfaces written ahead of it.
    EXPECT_EQ(b.paths(), (std::vector<std::string>{"system/probes-0.fun", "system/surfaces-0.fun", "system/surfaces-1.fun"}));
    EXPECT_EQ(entries(b.file("system/surfaces-0.fun")),
              "surfaceSample-0\n{\n    type surfaces;\n    libs (\"libsampling.so\");\n    writeControl writeTime;\n"
              "    surfaceFormat raw;\n    fields (p);\n    interpolationScheme cellPoint;\n    surfaces\n    (\n"
              "        surfacesSet\n        {\n            type patch;\n            patches (rotor_blade_wall rotor_hub_wall);\n"
              "            interpolate true;\n        }\n    );\n}\n");
    EXPECT_EQ(value(b.file("system/surfaces-1.fun"), "surfaceSample-1/fields"), "(p U)");
    EXPECT_EQ(entries(b.file("system/probes-0.fun")),
              "probe-0\n{\n    type probes;\n    libs (\"libsampling.so\");\n    writeControl timeStep;\n"
              "    fields (p U);\n    probeLocations ((0.1 0 0));\n}\n");
}

TEST(Sampling, TransientCopiesOfSurfacesProbesAndExport)
{
    // The sample and the probe are only counted here, with no patches, location or fields, so both
    // run on their defaults. The test compares each copy with the stationary file instead of with
    // fixed text, so a changed default does not break it.
    Built b(with(transientSetup("yes"), {{"numberOfSurfaceSamples", "1"}, {"numberOfProbes", "1"},
                                         {"writeSurfaceQuantities", "yes"}}));
    ASSERT_TRUE(setupSurfaces(b.session, *b.setup));
    ASSERT_TRUE(setupProbes(b.session, *b.setup));
    ASSERT_TRUE(setupFaceLoadExport(b.session, *b.setup));
    for (const char* point : {"transient/1_1/system/", "transient/1_2/system/", "transient/2_1/system/"}) {
        EXPECT_EQ(entries(b.file(std::string(point) + "surfaces-0.fun")), entries(b.file("system/surfaces-0.fun")));
        EXPECT_EQ(entries(b.file(std::string(point) + "probes-0.fun")), entries(b.file("system/probes-0.fun")));
        // The export dictionary is read on its own: its copies keep the FoamFile header.
        EXPECT_TRUE(dynamic_cast<DUVA::FileWithHeader*>(b.file(std::string(point) + "faceLoadExportDict"))) << point;
    }
}

TEST(Sampling, FaceLoadExportListsWallsInletsOutlets)
{
    // The expected list follows the order of the conditions and of the patches inside each one:
    // casing, then hub before blade as written, then the inlet, then the outlet. Sorting the
    // patches would break it.
    Built b({{"writeSurfaceQuantities", "yes"},
             {"numberOfWallBoundaryConditions", "2"},
             {"1_wallBoundaryCondition-patches", "1:casing"},
             {"2_wallBoundaryCondition-patches", "2:hub 2:blade"}});
    ASSERT_TRUE(setupFaceLoadExport(b.session, *b.setup));
    DUVA::File* dict = b.file("system/faceLoadExportDict");
    ASSERT_TRUE(dynamic_cast<DUVA::FileWithHeader*>(dict));
    EXPECT_EQ(entries(dict), "bcs\n(\n      duct_casing_wall rotor_hub_wall rotor_blade_wall duct_in_inlet rotor_out_outlet\n);\n");

    // Without writeSurfaceQuantities the step succeeds and leaves no file, neither for the
    // stationary run nor for a point.
    Built off;
    ASSERT_TRUE(setupFaceLoadExport(off.session, *off.setup));
    EXPECT_TRUE(off.paths().empty());
}

TEST(Sampling, ParaViewMarkers)
{
    Built steady;
    ASSERT_TRUE(setupParaViewPlaceholders(steady.session, *steady.setup));
    EXPECT_EQ(steady.paths(), (std::vector<std::string>{"case.OpenFOAM", "case.foam"}));

    Built transient(transientSetup("semi"));
    ASSERT_TRUE(setupParaViewPlaceholders(transient.session, *transient.setup));
    // Two marker files for the stationary case and two for each of the three transient points: 2 *
    // (1 + 3) = 8.
    EXPECT_EQ(transient.paths().size(), 8u);
    EXPECT_TRUE(transient.has("transient/2_1/case.foam"));
    testsupport::ScratchDir dir("cwmesh-markers");
    ASSERT_TRUE(writeAll(transient.session, dir.path()));
    // The marker has to exist on disk with no content, so this reads the written file and not the
    // entry in memory.
    EXPECT_EQ(testsupport::read_file(dir / "transient/1_2/case.OpenFOAM"), "");
}

TEST(Sampling, FieldNameThatIsNoPlainWordIsRefused)
{
    // The quote, the semicolon and the # all have a meaning in OpenFOAM's dictionary syntax, so
    // copying this word would change the structure of the file. The routine must return false,
    // leave no probes file and report exactly one message.
    Built b({{"numberOfProbes", "1"}, {"1_probe-fields", "p \"U;#calc\""}});
    EXPECT_FALSE(setupProbes(b.session, *b.setup));
    EXPECT_FALSE(b.has("system/probes-0.fun"));
    EXPECT_EQ(b.take(3).size(), 1u);
}

TEST(Sampling, FoamDictionaryReadsEveryFile)
{
    const Changes extras = {{"numberOfSurfaceSamples", "2"}, {"numberOfProbes", "2"}, {"writeSurfaceQuantities", "yes"}};
    // The same extras run once without and once with transient points, so the copies under
    // transient/ go through OpenFOAM's parser as well as the stationary files.
    for (const Changes& changes : {extras, with(transientSetup("yes"), extras)}) {
        Built b(changes);
        // The braces deduce one function pointer type for the loop variable, so a routine added
        // here must have the same signature as the other four. In the stationary pass
        // setupSnapshots has nothing to write and must still return true.
        for (auto routine : {setupSnapshots, setupSurfaces, setupProbes, setupFaceLoadExport})
            ASSERT_TRUE(routine(b.session, *b.setup));
        testsupport::ScratchDir dir("cwmesh-sampling");
        ASSERT_TRUE(writeAll(b.session, dir.path()));
        for (const std::string& path : b.paths()) {
            std::string output;
            EXPECT_EQ(foamDictionary(dir / path, output), 0) << path << "\n" << output;
        }
    }
}
