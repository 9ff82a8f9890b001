// The meshing run end to end with the real OpenFOAM programs and the project's meshStage and
// gridUnion: two small cube components snapped from their surfaces, merged and installed.
#include <gtest/gtest.h>

#include <filesystem>

#include "MeshingFixture.hpp"
#include "os/Files.hpp"
#include "runtime/Duvane.h"
#include "runtime/FoamLookup.hpp"

using namespace meshingtest;
using testsupport::read_file;
using testsupport::write_file;

namespace {

// Builds the FoamFile header that OpenFOAM expects at the top of a dictionary or mesh file, for
// the given class and object name.
const char* header(const char* cls, const char* object)
{
    // Static, so that the returned pointer outlives the call. Each call replaces the text, which
    // ends the use of any pointer from an earlier call: copy the result into a std::string or
    // stream it at once, and never take two headers before using the first.
    static std::string text;
    text = std::string("FoamFile { version 2.0; format ascii; class ") + cls + "; object " + object + "; }\n";
    return text.c_str();
}

// An ASCII STL of the axis-aligned cube [x0, x0 + 1] x [0, 1] x [0, 1], one solid.
std::string cube(double x0)
{
    // Corners 0 to 3 go round the side z = 0 and corners 4 to 7 lie above them in the same order,
    // so corner k + 4 is straight above corner k.
    const double v[8][3] = {{x0, 0, 0}, {x0 + 1, 0, 0}, {x0 + 1, 1, 0}, {x0, 1, 0},
                            {x0, 0, 1}, {x0 + 1, 0, 1}, {x0 + 1, 1, 1}, {x0, 1, 1}};
    // Each side lists its corners anticlockwise as seen from outside. For {0, 3, 2, 1} the edges
    // 0-3 (along y) and 0-2 (along x and y) have a cross product along -z, which points out of the
    // bottom side.
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    std::ostringstream out;
    out << "solid walls\n";
    // Each side is cut along the diagonal from its first to its third corner. Both halves keep the
    // side's winding, so the cube comes out as 12 triangles that all face outwards.
    for (const auto& q : quads)
        for (const auto& t : {std::array<int, 3>{q[0], q[1], q[2]}, std::array<int, 3>{q[0], q[2], q[3]}}) {
            // The normal is written as zero; the orientation of a facet is carried by the order of
            // its vertices alone.
            out << " facet normal 0 0 0\n  outer loop\n";
            for (int k : t) out << "   vertex " << v[k][0] << " " << v[k][1] << " " << v[k][2] << "\n";
            out << "  endloop\n endfacet\n";
        }
    out << "endsolid walls\n";
    return out.str();
}

// Writes the three system dictionaries that OpenFOAM programs look for in a case. No flow is
// solved here, so the schemes are plain defaults and fvSolution has nothing but its header.
void writeSystem(const std::string& caseDir)
{
    write_file(caseDir + "/system/controlDict",
               std::string(header("dictionary", "controlDict")) +
                   "application none; startFrom startTime; startTime 0; stopAt endTime; endTime 1; deltaT 1;\n"
                   "writeControl timeStep; writeInterval 1; writeFormat ascii; writePrecision 8;\n");
    write_file(caseDir + "/system/fvSchemes",
               std::string(header("dictionary", "fvSchemes")) +
                   "ddtSchemes { default steadyState; } gradSchemes { default Gauss linear; }\n"
                   "divSchemes { default none; } laplacianSchemes { default Gauss linear corrected; }\n"
                   "interpolationSchemes { default linear; } snGradSchemes { default corrected; }\n");
    write_file(caseDir + "/system/fvSolution", std::string(header("dictionary", "fvSolution")));
}

// Writes all that a component's meshing reads: the background block, the cube's surface, the
// feature edges, the snapping and the decomposition. The two components differ only in the shift
// x0, and the test relies on that when it compares their cell counts.
void writeComponent(const std::string& cdir, double x0)
{
    writeSystem(cdir);
    std::ostringstream block;
    block << header("dictionary", "blockMeshDict") << "vertices (";
    // The background box reaches 0.25 beyond the cube on every side, so it is 1.5 long. With the 6
    // cells per direction set below, a cell measures 0.25 and the cube's sides fall on grid
    // planes: for x0 = 0 these are at -0.25, 0, 0.25 and so on up to 1.25.
    const double lo = x0 - 0.25, hi = x0 + 1.25;
    for (const auto& p : {std::array<double, 3>{lo, -0.25, -0.25}, {hi, -0.25, -0.25}, {hi, 1.25, -0.25},
                          {lo, 1.25, -0.25}, {lo, -0.25, 1.25}, {hi, -0.25, 1.25}, {hi, 1.25, 1.25},
                          {lo, 1.25, 1.25}})
        block << " (" << p[0] << " " << p[1] << " " << p[2] << ")";
    // All six sides of the box form one patch, defaultPatch. It disappears from the mesh only when
    // snappyHexMesh removes the cells outside the cube, so its presence later shows that this did
    // not happen.
    block << " );\nblocks ( hex (0 1 2 3 4 5 6 7) (6 6 6) simpleGrading (1 1 1) );\n"
             "boundary ( defaultPatch { type patch; faces ((0 4 7 3) (1 2 6 5) (0 1 5 4) (3 7 6 2) (0 3 2 1) "
             "(4 5 6 7)); } );\n";
    write_file(cdir + "/constant/polyMesh/blockMeshDict", block.str());
    write_file(cdir + "/constant/triSurface/surface.stl", cube(x0));
    // The edges of a cube enclose 90 degrees, below the 150 given here, so all of them are taken
    // as features. The result is the surface.eMesh that the snappyHexMeshDict below names.
    write_file(cdir + "/system/surfaceFeatureExtractDict",
               std::string(header("dictionary", "surfaceFeatureExtractDict")) +
                   "surface.stl { extractionMethod extractFromSurface; includedAngle 150; writeObj no; }\n");
    // The point in locationInMesh chooses the side of the surface that is kept, here the inside of
    // the cube. Its odd offsets 0.51, 0.52 and 0.53 keep it off the grid planes at multiples of
    // 0.25, as the point must not lie on a cell face.
    std::ostringstream snappy;
    snappy << header("dictionary", "snappyHexMeshDict")
           << "castellatedMesh true; snap true; addLayers false;\n"
              "geometry { surface.stl { type triSurfaceMesh; name surface; } }\n"
              "castellatedMeshControls { maxLocalCells 100000; maxGlobalCells 200000; minRefinementCells 0;\n"
              "  maxLoadUnbalance 0.1; nCellsBetweenLevels 2; features ( { file \"surface.eMesh\"; level 0; } );\n"
              "  refinementSurfaces { surface { level (0 0); patchInfo { type wall; } } }\n"
              "  resolveFeatureAngle 30; refinementRegions { }; locationInMesh ("
           << x0 + 0.51 << " 0.52 0.53); allowFreeStandingZoneFaces true; }\n"
              "snapControls { nSmoothPatch 3; tolerance 2.0; nSolveIter 30; nRelaxIter 5; nFeatureSnapIter 10;\n"
              "  implicitFeatureSnap false; explicitFeatureSnap true; multiRegionFeatureSnap false; }\n"
              "addLayersControls { relativeSizes true; layers { } expansionRatio 1.0; finalLayerThickness 0.3;\n"
              "  minThickness 0.1; nGrow 0; featureAngle 60; nRelaxIter 3; nSmoothSurfaceNormals 1;\n"
              "  nSmoothNormals 3; nSmoothThickness 10; maxFaceThicknessRatio 0.5; maxThicknessToMedialRatio 0.3;\n"
              "  minMedialAxisAngle 90; nBufferCellsNoExtrude 0; nLayerIter 50; }\n"
              "meshQualityControls { maxNonOrtho 65; maxBoundarySkewness 20; maxInternalSkewness 4;\n"
              "  maxConcave 80; minVol 1e-13; minTetQuality 1e-15; minArea -1; minTwist 0.02; minDeterminant 0.001;\n"
              "  minFaceWeight 0.05; minVolRatio 0.01; minTriangleTwist -1; nSmoothScale 4; errorReduction 0.75; }\n"
              "mergeTolerance 1e-6;\n";
    write_file(cdir + "/system/snappyHexMeshDict", snappy.str());
    write_file(cdir + "/system/createPatchDict",
               std::string(header("dictionary", "createPatchDict")) + "pointSync false;\npatches ( );\n");
    // The product of n must equal numberOfSubdomains, and both must match the parallel case of the
    // test, which runs on two processes.
    write_file(cdir + "/system/decomposeParDict",
               std::string(header("dictionary", "decomposeParDict")) +
                   "numberOfSubdomains 2; method simple; coeffs { n (2 1 1); }\n");
}

// Both programs must be present, as a meshing run calls each of them; the tests skip themselves
// otherwise.
bool haveProjectPrograms()
{
    return os::path_exists(project_foam_bin() + "/meshStage") && os::path_exists(project_foam_bin() + "/gridUnion");
}

}  // namespace

// The parameter is the number of processes given to the case.
class MeshingRunReal : public testing::TestWithParam<int>
{
};

// Serial, and with snappyHexMesh on two processes between decomposePar and reconstructParMesh.
TEST_P(MeshingRunReal, TwoCubesMeshedMergedAndInstalled)
{
    if (!haveProjectPrograms()) GTEST_SKIP() << "meshStage and gridUnion are not built in " << project_foam_bin();
    const int processors = GetParam();
    MeshingCase mc({{"1_componentName", "left"}, {"2_componentName", "right"}, {"processors", std::to_string(processors)}},
                   false);
    writeComponent(mc.dir + "meshFactory/component1", 0);
    // With the shift of 1.5 this cube spans x from 1.5 to 2.5, leaving a gap of 0.5 to the first,
    // so the merged cubes do not touch.
    writeComponent(mc.dir + "meshFactory/component2", 1.5);
    writeSystem(mc.dir + "meshFactory/final");
    writeSystem(mc.dir);
    // The session's own entry for this file is dropped first, so that the one added next takes its
    // place.
    mc.session.files.erase("meshFactory/final/constant/polyMesh/boundary");
    mc.addFile("meshFactory/final/constant/polyMesh/boundary",
               std::string(header("polyBoundaryMesh", "boundary")) + "0()\n");
    // Lists of zero entries make the final case an empty but readable mesh before the merge. Each
    // file needs the class that belongs to its content, hence the choice by name.
    for (const char* name : {"points", "faces", "owner", "neighbour"}) {
        const char* cls = std::string(name) == "points" ? "vectorField" : std::string(name) == "faces" ? "faceList"
                                                                                                       : "labelList";
        mc.addFile(std::string("meshFactory/final/constant/polyMesh/") + name,
                   std::string(header(cls, name)) + "0()\n");
    }
    write_file(mc.dir + "system/changeDictionaryDict",
               std::string(header("dictionary", "changeDictionaryDict")) +
                   "dictionaryReplacement { boundary { left_walls { type wall; } } }\n");

    // Serially through the exported interface, as "Duvane -mesh" calls it (real programs on PATH).
    int job = -1;
    ASSERT_EQ(duva_init(), 0);
    // The parameter also selects the way in: two processes go through the fixture's run, one
    // through the exported function.
    const int result = processors > 1 ? mc.run()
                                      : duva_exec_case(&mc.session, &job, mc.dir.c_str(), "/usr/share/openfoam",
                                                       0x24, nullptr);
    const auto messages = mc.texts(0);
    ASSERT_EQ(result, 0) << read_file(mc.dir + "logRun/all.log");
    EXPECT_TRUE(contains(messages, "\nMesh DONE!"));
    // The number in a log's name counts the steps of the run. On two processes each component
    // takes two more, decomposePar and reconstructParMesh, so gridUnion moves from 09 to 13 and
    // changeDictionary from 10 to 14.
    const std::vector<std::string> serialLogs = {
        "mesh-out-01-blockMesh-component1.log", "mesh-out-03-snappyHexMeshDict-component1.log",
        "mesh-out-08-meshStage-component2.log", "mesh-out-09-gridUnion.log",
        "mesh-out-10-changeDictionary-stationary.log"};
    const std::vector<std::string> parallelLogs = {
        "mesh-out-03-decomposePar-component1.log", "mesh-out-05-reconstructParMesh-component1.log",
        "mesh-out-10-snappyHexMeshDict-component2.log", "mesh-out-13-gridUnion.log",
        "mesh-out-14-changeDictionary-stationary.log"};
    for (const auto& log : processors > 1 ? parallelLogs : serialLogs) EXPECT_TRUE(contains(mc.logs(), log)) << log;
    EXPECT_FALSE(os::path_exists(mc.dir + "meshFactory/component1/processor0"));

    // Both components have cells; their sum is the merged mesh's.
    std::istringstream counts(read_file(mc.dir + "cells.txt"));
    // The file holds pairs of component number and cell count. Starting from zero makes a missing
    // or short file fail the checks below.
    int a = 0, ca = 0, b = 0, cb = 0;
    counts >> a >> ca >> b >> cb;
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_GT(ca, 0);
    // The cubes and their background grids are the same but for the shift in x, so the counts must
    // agree exactly.
    EXPECT_EQ(ca, cb);
    const std::string boundary = read_file(mc.dir + "constant/polyMesh/boundary");
    EXPECT_EQ(boundary.find("defaultPatch"), std::string::npos) << boundary;
    const std::string zones = read_file(mc.dir + "constant/polyMesh/cellZones");
    EXPECT_NE(zones.find("left_zone"), std::string::npos);
    EXPECT_NE(zones.find("right_zone"), std::string::npos);
    EXPECT_FALSE(contains(messages, "Meshed boundary of component 1 contains the \"defaultPatch\" patch!"));
}

// Gives the instances Processors/MeshingRunReal.TwoCubesMeshedMergedAndInstalled/0 for one process
// and /1 for two.
INSTANTIATE_TEST_SUITE_P(Processors, MeshingRunReal, testing::Values(1, 2));

// "Duvane -write" then "-mesh" on the example study; then, with snappyHexMesh told to do nothing in
// component 1, its background boundary reaches the merged mesh and the meshing fails. The second
// run also re-meshes components that an earlier snappyHexMesh run left with a refinement history.
TEST(MeshingRunReal, ExampleStudyThroughTheProgram)
{
    const std::string program = std::string(DUVANE_BINARY_DIR) + "/bin/Duvane";
    const std::string study = std::string(DUVANE_SOURCE_DIR) + "/examples/axialFan/axialFan.nyra";
    if (!haveProjectPrograms() || !os::path_exists(program)) GTEST_SKIP() << "Duvane, meshStage or gridUnion not built";
    if (!os::path_exists(study)) GTEST_SKIP() << "no example study " << study;
    testsupport::ScratchDir scratch("duvane-example");
    const std::string caseDir = scratch / "case";
    // The variable is set in front of the program for that command alone. Both streams are joined
    // below, so that the checks see messages from either.
    const std::string base = "WM_PROJECT_DIR=/usr/share/openfoam " + testsupport::shell_quote(program) + " -setup " +
                             testsupport::shell_quote(study) + " -dir " + testsupport::shell_quote(caseDir);
    std::string output;
    ASSERT_EQ(testsupport::run_command(base + " -write 2>&1", &output), 0) << output;
    ASSERT_EQ(testsupport::run_command(base + " -mesh 2>&1", &output), 0) << output;
    EXPECT_NE(output.find("\nMesh DONE!\n"), std::string::npos) << output;
    EXPECT_NE(output.find("Mesh successfully created."), std::string::npos);
    for (const char* log : {"mesh-out-01-blockMesh-component1.log", "mesh-out-04-meshStage-component1.log",
                            "mesh-out-08-meshStage-component2.log", "mesh-out-09-gridUnion.log",
                            "mesh-out-10-changeDictionary-stationary.log", "mesh-err-10-changeDictionary-stationary.log"})
        EXPECT_TRUE(os::path_exists(caseDir + "/logRun/" + log)) << log;
    std::istringstream counts(read_file(caseDir + "/cells.txt"));
    int a = 0, ca = 0, b = 0, cb = 0;
    counts >> a >> ca >> b >> cb;
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    // The example's components differ in shape, so their counts are only required to be positive.
    EXPECT_GT(ca, 0);
    EXPECT_GT(cb, 0);

    const std::string snappy = caseDir + "/meshFactory/component1/system/snappyHexMeshDict";
    // With all three stages off, snappyHexMesh leaves the background block as it is. No -write
    // follows, so the edited dictionary is the one that the next -mesh reads.
    for (const char* step : {"castellatedMesh", "snap", "addLayers"})
        ASSERT_EQ(testsupport::run_command("WM_PROJECT_DIR=/usr/share/openfoam foamDictionary -entry " +
                                               std::string(step) + " -set false " + testsupport::shell_quote(snappy) +
                                               " >/dev/null 2>&1"),
                  0);
    EXPECT_EQ(testsupport::run_command(base + " -mesh 2>&1", &output), 1) << output;
    EXPECT_NE(output.find("Meshed boundary of component 1 contains the \"defaultPatch\" patch!"), std::string::npos)
        << output;
    EXPECT_NE(output.find("Meshed boundary of the final mesh contains the \"defaultPatch\" patch!"), std::string::npos);
    // Disk space is not the cause here: this is one numbered item of the text printed on failure,
    // and finding it shows that the text came out that far.
    EXPECT_NE(output.find("  4. There is not enough space on your disk drive."), std::string::npos);
    EXPECT_NE(output.find("Mesh creation FAILED!"), std::string::npos);
    // The first -mesh run printed these words too, so this check needs output to hold the latest
    // command's text alone.
    EXPECT_EQ(output.find("Mesh DONE!"), std::string::npos);
    // all.log starts anew with every run: no changeDictionary in this one.
    const std::string all = read_file(caseDir + "/logRun/all.log");
    // The leftover patch in component 1 does not stop the run at once: the merge still takes
    // place, and the run ends before changeDictionary.
    EXPECT_NE(all.find("/gridUnion -mergeCases"), std::string::npos);
    EXPECT_EQ(all.find("/changeDictionary"), std::string::npos);
}
