// CGNS files: mesh and result sets written and checked with h5ls, read back zone by zone,
// structured blocks, fixed-node sections through checkMesh, the converter and broken files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cgnslib.h>

#include <filesystem>
#include <map>
#include <numeric>

#include "SessionTmp.hpp"
#include "MeshTestSupport.hpp"
#include "mesh/CGNSFile.hpp"
#include "mesh/MeshConverter.hpp"
#include "mesh/OpenFOAMMesh.hpp"

using DUVA::CGNSFile;
using DUVA::OpenFOAMMesh;
using DUVA::RegionMesh;
using testsupport::ScratchDir;

namespace {

// Standard error is merged into the listing, so when h5ls fails its error text ends up in the
// returned string and is shown by the checks that print the tree.
std::string h5ls(const std::string& path)
{
    std::string out;
    testsupport::run_command("h5ls -r '" + path + "' 2>&1", &out);
    return out;
}

// Plain substring search. To match a whole name rather than a prefix, callers end the pattern with
// a blank, which follows the path in an h5ls line, or with a slash, which asks for something below
// the node.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Writes a fixed-node zone: two HEXA_8 cells along x and one QUAD_4 section per side group.
void writeHexFile(const std::string& path, bool boundaryFirst, bool flipBoundary, bool duplicate = false)
{
    int fn, B, Z, C, S;
    // A fatal assertion leaves only this helper, not the test calling it, so the caller carries on
    // and then fails at its own read.
    ASSERT_EQ(cg_open(path.c_str(), CG_MODE_WRITE, &fn), CG_OK);
    cg_base_write(fn, "Base 1", 3, 3, &B);
    // For an unstructured zone the three sizes are points, cells and sorted boundary points: 3 x 2
    // x 2 = 12 points, two cells, none sorted.
    cgsize_t size[3] = {12, 2, 0};
    cg_zone_write(fn, B, "rotor 1.a", size, CGNS_ENUMV(Unstructured), &Z);
    double x[12], y[12], z[12];
    // x runs fastest, then y, then z. Point n = 10 gives 10 % 3 = 1, (10 / 3) % 2 = 1 and 10 / 6 =
    // 1, the position (1, 1, 1).
    for (int n = 0; n < 12; ++n) {
        x[n] = n % 3;
        y[n] = (n / 3) % 2;
        z[n] = n / 6;
    }
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateX", x, &C);
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateY", y, &C);
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateZ", z, &C);
    // CGNS counts nodes from 1, hence the final + 1: id(1, 1, 1) = 1 + 3 + 6 + 1 = 11, which is
    // array entry 10 above. The factors 3 and 6 must match the loop that fills the coordinates.
    auto id = [](int i, int j, int k) { return cgsize_t(i + 3 * j + 6 * k + 1); };
    std::vector<cgsize_t> hexes;
    for (int c = 0; c < 2; ++c) {
        // With duplicate set, both elements get the nodes of the first cell, so every face of
        // element 2 is already taken by element 1.
        const int ci = duplicate ? 0 : c;
        for (auto v : {id(ci, 0, 0), id(ci + 1, 0, 0), id(ci + 1, 1, 0), id(ci, 1, 0), id(ci, 0, 1), id(ci + 1, 0, 1),
                       id(ci + 1, 1, 1), id(ci, 1, 1)})
            hexes.push_back(v);
    }
    // The two ends (x = 0 and x = 2) as one patch, outward unless flipped.
    std::vector<cgsize_t> ends = {id(0, 0, 0), id(0, 0, 1), id(0, 1, 1), id(0, 1, 0),
                                  id(2, 0, 0), id(2, 1, 0), id(2, 1, 1), id(2, 0, 1)};
    // Each quad is reversed on its own, which turns its normal inward but leaves the quads in
    // place. Reversing the whole list at once would also swap the x = 0 end with the x = 2 end.
    if (flipBoundary) {
        std::reverse(ends.begin(), ends.begin() + 4);
        std::reverse(ends.begin() + 4, ends.end());
    }
    // Four outward quads per cell, in the order -y, +y, -z, +z: 16 node numbers a cell, 32 in all,
    // which is the eight elements the section ranges below count.
    std::vector<cgsize_t> sides;
    for (int c = 0; c < 2; ++c)
        for (auto v : {id(c, 0, 0), id(c + 1, 0, 0), id(c + 1, 0, 1), id(c, 0, 1), id(c, 1, 0), id(c, 1, 1),
                       id(c + 1, 1, 1), id(c + 1, 1, 0), id(c, 0, 0), id(c, 1, 0), id(c + 1, 1, 0), id(c + 1, 0, 0),
                       id(c, 0, 1), id(c + 1, 0, 1), id(c + 1, 1, 1), id(c, 1, 1)})
            sides.push_back(v);
    // Element numbers run on through the sections of a zone without gaps, so the ranges depend on
    // the order: ends 1-2, walls 3-10 and cells 11-12 here, or cells 1-2, ends 3-4 and walls 5-12
    // below. A reader that expects cells to come first would stumble over the first layout.
    if (boundaryFirst) {
        cg_section_write(fn, B, Z, "ends", CGNS_ENUMV(QUAD_4), 1, 2, 0, ends.data(), &S);
        cg_section_write(fn, B, Z, "side walls", CGNS_ENUMV(QUAD_4), 3, 10, 0, sides.data(), &S);
        cg_section_write(fn, B, Z, "cells", CGNS_ENUMV(HEXA_8), 11, 12, 0, hexes.data(), &S);
    } else {
        cg_section_write(fn, B, Z, "cells", CGNS_ENUMV(HEXA_8), 1, 2, 0, hexes.data(), &S);
        cg_section_write(fn, B, Z, "ends", CGNS_ENUMV(QUAD_4), 3, 4, 0, ends.data(), &S);
        cg_section_write(fn, B, Z, "side walls", CGNS_ENUMV(QUAD_4), 5, 12, 0, sides.data(), &S);
    }
    cg_close(fn);
}

// Copies one region into a fresh OpenFOAM mesh, writes it as a case and lets checkMesh judge it.
// That covers what the counts and names in the tests do not, such as face orientation, closed
// cells and face order. Zones and fields are not copied.
void expectCheckMeshOK(const RegionMesh& mesh, size_t region)
{
    ScratchDir out;
    // checkMesh needs the system dictionaries, so they have to be in the case directory before it
    // is run. They come from the pitzDaily case, which is built on first use.
    meshtest::foamSystem(out.path());
    OpenFOAMMesh single("constant/polyMesh/boundary");
    // The source region may be named, but the copy is a region without group or name, so that it
    // becomes the default mesh of the case that checkMesh opens.
    single.appendRegion({"", ""});
    single.points[0] = mesh.points[region];
    single.faces[0] = mesh.faces[region];
    single.owner[0] = mesh.owner[region];
    single.neighbour[0] = mesh.neighbour[region];
    single.patches[0] = mesh.patches[region];
    ASSERT_TRUE(single.write(nullptr, out.path() + "/", DUVA::DEFAULT_FORMAT));
    std::string log;
    EXPECT_TRUE(meshtest::foam(out.path(), "checkMesh", &log)) << log;
    // The exit status is not relied on alone: the log must also carry the verdict line.
    EXPECT_NE(log.find("Mesh OK."), std::string::npos) << log;
}

}  // namespace

// Writes one mesh split into three overlapping zones and two result sets, then looks at the file
// in three ways: through the HDF5 tree, through the CGNS library and through the reader itself.
TEST(CGNSFile, MeshAndTwoSolutionsWrittenAndReadBack)
{
    ScratchDir dir;
    const std::string path = dir / "case_stationary.cgns";
    CGNSFile mesh("");
    meshtest::twoHexes(mesh);
    // CGNS node names hold at most 32 characters, so 40 is too long for a section name.
    const std::string longName(40, 'p');
    mesh.patches[0][2].name = longName;  // "sides": cut to patch<startFace>
    mesh.zones[0].push_back({"first", {0}});
    mesh.zones[0].push_back({std::string(33, 'z'), {1}});  // longer than CGNS names allow
    // Both long names share their first 32 letters, so cutting alone would make them equal. The
    // first becomes 32 z; this one becomes 30 z and "_2", which is unique and again 32 long.
    mesh.zones[0].push_back({std::string(32, 'z') + "y", {0, 1}});
    // A field is written only if it has as many values as all zones have cells together. The third
    // zone repeats both cells, so the sum is 1 + 1 + 2 = 4 although the mesh has two cells;
    // "short" with three values is left out.
    mesh.cellScalarFields[0]["p"] = {1, 2, 3, 4};
    mesh.cellScalarFields[0]["short"] = {1, 2, 3};
    mesh.cellVectorFields[0]["U"] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}};
    DuvaneCase session;
    ASSERT_TRUE(mesh.writeMesh(&session, path, DUVA::DEFAULT_FORMAT)) << testing::PrintToString(meshtest::messages(session, 2));
    // The mesh goes first because it creates the file and its zones; each writeFields call then
    // adds one result set to them.
    ASSERT_TRUE(mesh.writeFields(&session, path, "1_1"));
    // The title becomes a node name too, so its 40 letters are expected back as 32.
    ASSERT_TRUE(mesh.writeFields(&session, path, std::string(40, 't')));
    EXPECT_TRUE(CGNSFile::canRead(path));
    // The CGNS library's own checker (cgns-convert) finds no error; it only warns of data classes.
    if (testsupport::run_command("command -v cgnscheck > /dev/null") == 0) {
        // This check is optional: where cgnscheck is not installed, the test goes on with the tree
        // and the library calls.
        std::string check;
        testsupport::run_command("cgnscheck '" + path + "' 2>&1", &check);
        EXPECT_FALSE(has(check, "ERROR")) << check;
        // An empty report would also be free of errors, so this makes sure that the checker really
        // got as far as the result sets.
        EXPECT_TRUE(has(check, "checking solution \"1_1\"")) << check;
    }

    const std::string tree = h5ls(path);
    EXPECT_TRUE(has(tree, "/region1/TimeSteps/TimeValues")) << tree;
    EXPECT_TRUE(has(tree, "/region1/first/MeshFaces")) << tree;
    EXPECT_TRUE(has(tree, "/region1/first/MeshCells")) << tree;
    EXPECT_TRUE(has(tree, "/region1/first/left")) << tree;
    EXPECT_FALSE(has(tree, "/region1/first/right ")) << tree;  // no faces in that zone
    EXPECT_TRUE(has(tree, "/region1/first/patch3")) << tree;
    EXPECT_TRUE(has(tree, "/region1/first/1_1/UX")) << tree;
    EXPECT_TRUE(has(tree, "/region1/first/1_1/p")) << tree;
    EXPECT_FALSE(has(tree, "/region1/first/1_1/short")) << tree;
    EXPECT_TRUE(has(tree, "/region1/first/" + std::string(32, 't') + "/UZ")) << tree;
    EXPECT_TRUE(has(tree, "/region1/first/StationarySolution/FlowSolutionPointers")) << tree;
    EXPECT_TRUE(has(tree, "/region1/" + std::string(32, 'z') + "/")) << tree;
    EXPECT_TRUE(has(tree, "/region1/" + std::string(30, 'z') + "_2/")) << tree;

    int fn, B = 1, steps = 0;
    char name[64];
    ASSERT_EQ(cg_open(path.c_str(), CG_MODE_READ, &fn), CG_OK);
    ASSERT_EQ(cg_biter_read(fn, B, name, &steps), CG_OK);
    EXPECT_EQ(steps, 2);
    ASSERT_EQ(cg_gopath(fn, "/region1/TimeSteps"), CG_OK);
    // Preset to -1, so that entries the read leaves untouched cannot pass for the expected 0 and
    // 1.
    double values[2] = {-1, -1};
    ASSERT_EQ(cg_array_read(1, values), CG_OK);
    // The time values are running numbers of the result sets, counted from 0; they are not taken
    // from the titles.
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 1);
    ASSERT_EQ(cg_gopath(fn, "/region1/first/StationarySolution"), CG_OK);
    // Two names of 32 characters each, padded with blanks and without a terminating zero. The
    // strings below are therefore built with an explicit length: "1_1" is followed by 29 blanks.
    char pointers[64];
    ASSERT_EQ(cg_array_read(1, pointers), CG_OK);
    EXPECT_EQ(std::string(pointers, 32), "1_1" + std::string(29, ' '));
    EXPECT_EQ(std::string(pointers + 32, 32), std::string(32, 't'));
    // Zone "first" holds cell 0: its six faces, its cell, then "left" and the four "sides" faces of
    // that cell ("right" lies in the other zone), each section exactly as long as its faces.
    std::map<std::string, std::pair<cgsize_t, cgsize_t>> ranges;
    int nsections = 0, first = 0;
    // Zone numbers in the file need not follow the order of writing, so the zone is looked up by
    // name; library indices start at 1.
    for (int z = 1; z <= 3; ++z) {
        cgsize_t zsize[3];
        cg_zone_read(fn, 1, z, name, zsize);
        if (std::string(name) == "first") first = z;
    }
    ASSERT_EQ(cg_nsections(fn, 1, first, &nsections), CG_OK);
    for (int s = 1; s <= nsections; ++s) {
        CGNS_ENUMT(ElementType_t) type;
        cgsize_t start, end;
        int nbndry, parent;
        ASSERT_EQ(cg_section_read(fn, 1, first, s, name, &type, &start, &end, &nbndry, &parent), CG_OK);
        ranges[name] = {start, end};
    }
    using Range = std::pair<cgsize_t, cgsize_t>;
    // Boundary faces are stored twice: once among the six faces that bound the cell, and again in
    // the section of their patch. So the numbers run 1-6 for faces, 7 for the cell, 8 for "left"
    // and 9-12 for the sides.
    EXPECT_EQ(ranges, (std::map<std::string, Range>{
                          {"MeshFaces", {1, 6}}, {"MeshCells", {7, 7}}, {"left", {8, 8}}, {"patch3", {9, 12}}}));
    double p[1];
    cgsize_t one = 1;
    int second = 0;  // the library lists zones by name
    for (int z = 1; z <= 3; ++z) {
        cgsize_t zsize[3];
        cg_zone_read(fn, 1, z, name, zsize);
        if (std::string(name) == std::string(32, 'z')) second = z;
    }
    // The range 1 to 1 reads a single value. Either solution would serve, as both were written
    // from the same unchanged fields.
    ASSERT_EQ(cg_field_read(fn, 1, second, 1, "p", CGNS_ENUMV(RealDouble), &one, &one, p), CG_OK);
    EXPECT_EQ(p[0], 2);  // that zone holds cell 1
    cg_close(fn);

    CGNSFile back("");
    ASSERT_TRUE(back.readMesh(&session, path, 15)) << testing::PrintToString(meshtest::messages(session, 3));
    ASSERT_EQ(back.regions.size(), 3u);
    // The region written had no name, so its base is called "region1"; on reading, the base name
    // becomes the group and the zone name the region name.
    EXPECT_EQ(back.regions[0].group, "region1");
    EXPECT_EQ(back.regions[0].name, "first");
    // The zone holding every cell in order reads back as the mesh written.
    size_t whole = 0;
    for (size_t r = 0; r < back.regions.size(); ++r)
        if (back.regions[r].name == std::string(30, 'z') + "_2") whole = r;
    mesh.patches[0][2].name = "patch3";  // the section's name
    // Points can be compared exactly, because the coordinates 0, 1 and 2 survive storage in single
    // precision unchanged.
    meshtest::expectSameRegion(mesh, 0, back, whole);
    CGNSFile only("");
    ASSERT_TRUE(only.readRegionMesh(nullptr, path, "first", 15));
    EXPECT_EQ(only.regions.size(), 1u);
}

// A block with one boundary condition: the reader has to build cells, faces and patches from the
// index ranges alone, and to name the five sides that have no condition.
TEST(CGNSFile, StructuredBlockOfThreeByThreeByThree)
{
    ScratchDir dir;
    const std::string path = dir / "block.cgns";
    int fn, B, Z, C, BC;
    ASSERT_EQ(cg_open(path.c_str(), CG_MODE_WRITE, &fn), CG_OK);
    cg_base_write(fn, "Base", 3, 3, &B);
    // Three numbers per direction group: points 3 3 3, cells 2 2 2, then zeros, which structured
    // zones require.
    cgsize_t size[9] = {3, 3, 3, 2, 2, 2, 0, 0, 0};
    cg_zone_write(fn, B, "block", size, CGNS_ENUMV(Structured), &Z);
    double xyz[3][27];
    // The first index runs fastest. Point n = 14 gives 14 % 3 = 2, (14 / 3) % 3 = 1 and 14 / 9 =
    // 1, the position (2, 1, 1).
    for (int n = 0; n < 27; ++n) {
        xyz[0][n] = n % 3;
        xyz[1][n] = (n / 3) % 3;
        xyz[2][n] = n / 9;
    }
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateX", xyz[0], &C);
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateY", xyz[1], &C);
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateZ", xyz[2], &C);
    // Two opposite corners, (1, 1, 1) and (1, 3, 3). The first index stays at 1, so the range is
    // the whole low i side, and "wall" takes the place of "i_min" in the names expected below.
    cgsize_t range[6] = {1, 1, 1, 1, 3, 3};
    cg_boco_write(fn, B, Z, "wall", CGNS_ENUMV(BCWall), CGNS_ENUMV(PointRange), 2, range, &BC);
    cg_close(fn);

    CGNSFile mesh("");
    ASSERT_TRUE(mesh.readMesh(nullptr, path, 15));
    ASSERT_EQ(mesh.regions.size(), 1u);
    std::int32_t cells = 0;
    // The highest owner gives the cell count because each of the eight cells lies at a corner of
    // the block and owns its outer faces.
    for (auto c : mesh.owner[0]) cells = std::max(cells, c + 1);
    EXPECT_EQ(cells, 8);
    // Each direction has one inner plane of 2 x 2 faces, so 3 x 4 = 12 internal faces; six sides
    // of four faces bring the total to 36.
    EXPECT_EQ(mesh.neighbour[0].size(), 12u);
    EXPECT_EQ(mesh.faces[0].size(), 36u);
    std::vector<std::string> names;
    for (const auto& p : mesh.patches[0]) {
        names.push_back(p.name);
        EXPECT_EQ(p.nFaces, 4);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"wall", "i_max", "j_min", "j_max", "k_min", "k_max"}));
    // Patches begin right after the internal faces, 0 to 11.
    EXPECT_EQ(mesh.patches[0][0].startFace, 12);
    expectCheckMeshOK(mesh, 0);
}

TEST(CGNSFile, FixedNodeSectionsAssembleInOpenFOAMOrder)
{
    ScratchDir dir;
    for (int variant = 0; variant < 3; ++variant) {
        const std::string path = dir / ("hex" + std::to_string(variant) + ".cgns");
        // Variant 0 has the cells first, variant 1 the boundary first, and variant 2 also has the
        // end quads wound inward. All three must give the same mesh, so the reader may depend
        // neither on section order nor on the winding of boundary faces.
        writeHexFile(path, variant > 0, variant == 2);
        CGNSFile mesh("");
        DuvaneCase session;
        ASSERT_TRUE(mesh.readMesh(&session, path, 15)) << testing::PrintToString(meshtest::messages(session, 3));
        ASSERT_EQ(mesh.regions.size(), 1u);
        // Names are fixed on reading: the blank in "Base 1" and the blank and dot in "rotor 1.a"
        // turn into underscores.
        EXPECT_EQ(mesh.regions[0].group, "Base_1");
        EXPECT_EQ(mesh.regions[0].name, "rotor_1_a");
        EXPECT_EQ(mesh.neighbour[0], std::vector<std::int32_t>{1});
        EXPECT_EQ(mesh.owner[0][0], 0);
        ASSERT_EQ(mesh.patches[0].size(), 2u);
        EXPECT_EQ(mesh.patches[0][0].name, "ends");
        // Face 0 is the one face between the two cells, so the ends are faces 1 and 2 and the
        // eight walls follow.
        EXPECT_EQ(mesh.patches[0][0].startFace, 1);
        EXPECT_EQ(mesh.patches[0][1].name, "side_walls");
        EXPECT_EQ(mesh.patches[0][1].nFaces, 8);
        expectCheckMeshOK(mesh, 0);
    }
    // Zones are selected by their fixed name.
    CGNSFile fixed(""), unfixed("");
    ASSERT_TRUE(fixed.readRegionMesh(nullptr, dir / "hex0.cgns", "rotor_1_a", 15));
    EXPECT_EQ(fixed.regions.size(), 1u);
    // A name that matches no zone is not a failure: the call returns true and leaves the mesh
    // without regions. Callers have to look at the regions to tell the difference.
    ASSERT_TRUE(unfixed.readRegionMesh(nullptr, dir / "hex0.cgns", "rotor 1.a", 15));
    EXPECT_TRUE(unfixed.regions.empty());

    // Surfaces alone: the patch faces without cells.
    CGNSFile surface("");
    ASSERT_TRUE(surface.readMesh(nullptr, dir / "hex0.cgns", 0));
    // Two ends and eight walls; the face between the cells is missing because no cells are read.
    // An owner of -1 marks a face without a cell.
    EXPECT_EQ(surface.faces[0].size(), 10u);
    EXPECT_EQ(surface.owner[0][0], -1);

    writeHexFile(dir / "twice.cgns", false, false, true);
    CGNSFile twice("");
    DuvaneCase session;
    EXPECT_FALSE(twice.readMesh(&session, dir / "twice.cgns", 15));
    // The message counts faces and elements from 1, as the file does. The comparison with a
    // one-entry list also rules out follow-up errors.
    EXPECT_EQ(meshtest::messages(session, 3),
              std::vector<std::string>{"Invalid CGNS file: Face 1 of element 2 of the section \"cells\" is owned by another cell."});
}

// Reads with one format and writes with another through a single object that holds the mesh, so no
// copy between reader and writer is needed.
TEST(CGNSFile, ConverterPacksAnOpenFOAMCase)
{
    ScratchDir dir;
    const std::string path = dir / "case_stationary.cgns";
    DUVA::meshConvertor<OpenFOAMMesh, CGNSFile> convertor;
    ASSERT_TRUE(convertor.readMesh(nullptr, meshtest::pitzDaily(), 15));
    std::int32_t cells = 0;
    for (auto c : convertor.owner[0]) cells = std::max(cells, c + 1);
    RegionMesh::Zone all{"fluid", std::vector<std::int32_t>(size_t(cells))};
    // The zone lists every cell in ascending order, so its numbering equals that of the mesh. Only
    // then can the zone read back be compared with the source face by face.
    std::iota(all.cells.begin(), all.cells.end(), 0);
    convertor.zones[0].push_back(all);
    // The call goes through the common base on purpose: both formats can write a mesh, and the
    // virtual call has to end in the CGNS writer.
    RegionMesh& asMesh = convertor;
    ASSERT_TRUE(asMesh.writeMesh(nullptr, path, DUVA::DEFAULT_FORMAT));  // CGNS, not a polyMesh
    EXPECT_FALSE(std::filesystem::exists(dir / "constant"));
    for (const char* title : {"1_1", "1_2"}) {
        // The case runs two iterations and writes at the second, so "2" is its result directory.
        // It is read again for each title, which gives two result sets with the same values.
        ASSERT_TRUE(convertor.readFields(nullptr, meshtest::pitzDaily() + "/2", 0));
        ASSERT_TRUE(convertor.writeFields(nullptr, path, title));
    }
    const std::string tree = h5ls(path);
    EXPECT_TRUE(has(tree, "/region1/fluid/1_2/UX")) << tree;
    EXPECT_TRUE(has(tree, "/region1/fluid/1_1/epsilon")) << tree;
    CGNSFile back("");
    ASSERT_TRUE(back.readMesh(nullptr, path, 15));
    // Coordinates went through single precision.
    for (auto& p : convertor.points[0])
        for (auto& c : p) c = double(float(c));
    // The rounding just above changes the source mesh itself, so it has to stay after the last
    // write.
    meshtest::expectSameRegion(convertor, 0, back, 0);
}

TEST(CGNSFile, BrokenFilesGiveErrors)
{
    ScratchDir dir;
    CGNSFile mesh("");
    meshtest::twoHexes(mesh);
    mesh.zones[0].push_back({"all", {0, 1}});
    const std::string path = dir / "good.cgns";
    ASSERT_TRUE(mesh.writeMesh(nullptr, path, DUVA::DEFAULT_FORMAT));
    const std::string whole = testsupport::read_file(path);
    // The step is more than a 23rd of the file, so there are at most 23 cuts, beginning with an
    // empty file. The + 1 also keeps the step above zero for a tiny file, where the loop would
    // otherwise never end.
    for (size_t cut = 0; cut < whole.size(); cut += whole.size() / 23 + 1) {
        testsupport::write_file(dir / "cut.cgns", whole.substr(0, cut));
        CGNSFile back("");
        DuvaneCase session;
        // A cut file may still be readable, which is accepted. What must not happen is a failed
        // read without an error message.
        if (!back.readMesh(&session, dir / "cut.cgns", 15)) EXPECT_FALSE(meshtest::messages(session, 3).empty()) << cut;
    }
    DuvaneCase session;
    CGNSFile none("");
    EXPECT_FALSE(none.readMesh(&session, dir / "missing.cgns", 15));
    EXPECT_FALSE(meshtest::messages(session, 3).empty());
    EXPECT_FALSE(CGNSFile::canRead(dir / "missing.cgns"));
    // A failed write is reported as a warning, level 2, whereas failed reads give errors, level 3.
    // The earlier check has already drained the session, so the message found here belongs to this
    // call.
    EXPECT_FALSE(mesh.writeMesh(&session, dir / "no/such/dir/x.cgns", DUVA::DEFAULT_FORMAT));
    EXPECT_TRUE(meshtest::contains(meshtest::messages(session, 2), "Failed to create file"));
}

TEST(CGNSFile, NamesAndElementTables)
{
    EXPECT_EQ(CGNSFile::fixName("rotor 1.a"), "rotor_1_a");
    EXPECT_EQ(CGNSFile::fixName("inlet-2"), "inlet-2");
    EXPECT_EQ(CGNSFile::fileTypeString(CG_FILE_HDF5), "HDF5");
    EXPECT_EQ(CGNSFile::fileTypeString(99), "unknown");
    EXPECT_EQ(CGNSFile::elementOrder(CGNS_ENUMV(HEXA_20)), 2);
    EXPECT_EQ(CGNSFile::elementDimension(CGNS_ENUMV(QUAD_9)), 2);
    // Elements of a mixed section each carry their own type, so the section type has no dimension.
    EXPECT_EQ(CGNSFile::elementDimension(CGNS_ENUMV(MIXED)), -1);
    EXPECT_EQ(CGNSFile::elementDimension(CGNS_ENUMV(PENTA_6)), 3);
}

// When a point field named "points" is present, each result set gets its own grid with the moved
// positions, and the pointer lists tie step, solution and grid together.
TEST(CGNSFile, MovingGridResultSetsReplaceTheGridCoordinates)
{
    ScratchDir dir;
    const std::string path = dir / "case_transient.cgns";
    CGNSFile mesh("");
    meshtest::twoHexes(mesh);
    mesh.zones[0].push_back({"all", {0, 1}});
    mesh.cellScalarFields[0]["p"] = {1, 2};
    auto& moved = mesh.pointVectorFields[0]["points"];
    moved = mesh.points[0];
    // 0.1 has no exact binary form, so the stored single precision values differ from these
    // doubles; the comparison further down converts to float first.
    for (auto& p : moved) p[2] += 0.1;
    DuvaneCase session;
    ASSERT_TRUE(mesh.writeMesh(&session, path, DUVA::DEFAULT_FORMAT));
    for (const char* title : {"1_1", "1_2", "1_3"}) ASSERT_TRUE(mesh.writeFields(&session, path, title));

    const std::string tree = h5ls(path);
    // The slash looks for coordinate arrays below the original grid node; none may remain once
    // result sets bring their own grids.
    EXPECT_FALSE(has(tree, "/region1/all/GridCoordinates/")) << tree;
    EXPECT_TRUE(has(tree, "/region1/all/Grid_1_1/CoordinateX")) << tree;
    EXPECT_TRUE(has(tree, "/region1/all/Grid_1_3/CoordinateZ")) << tree;
    EXPECT_TRUE(has(tree, "/region1/all/1_3/p")) << tree;

    int fn, steps = 0;
    char name[64];
    ASSERT_EQ(cg_open(path.c_str(), CG_MODE_READ, &fn), CG_OK);
    ASSERT_EQ(cg_biter_read(fn, 1, name, &steps), CG_OK);
    EXPECT_EQ(steps, 3);
    ASSERT_EQ(cg_gopath(fn, "/region1/TimeSteps"), CG_OK);
    double values[3] = {-1, -1, -1};
    ASSERT_EQ(cg_array_read(1, values), CG_OK);
    EXPECT_EQ(std::vector<double>(values, values + 3), (std::vector<double>{0, 1, 2}));
    ASSERT_EQ(cg_gopath(fn, "/region1/all/StationarySolution"), CG_OK);
    int narrays = 0;
    ASSERT_EQ(cg_narrays(&narrays), CG_OK);
    // Collected by name, because the order in which the library lists the arrays is not something
    // to depend on.
    std::map<std::string, std::string> pointers;
    for (int a = 1; a <= narrays; ++a) {
        CGNS_ENUMT(DataType_t) type;
        int ndims = 0;
        cgsize_t dims[12];
        ASSERT_EQ(cg_array_info(a, name, &type, &ndims, dims), CG_OK);
        ASSERT_EQ(ndims, 2);
        EXPECT_EQ(dims[0], 32);
        // The first dimension is the name length, the second the number of steps: 32 x 3 = 96
        // characters in one run without separators.
        std::string text(size_t(dims[0] * dims[1]), ' ');
        ASSERT_EQ(cg_array_read(a, text.data()), CG_OK);
        pointers[name] = text;
    }
    // Pads to the fixed width of 32; the name must not be longer, or the unsigned subtraction
    // would wrap around.
    auto entry = [](const std::string& s) { return s + std::string(32 - s.size(), ' '); };
    EXPECT_EQ(pointers["FlowSolutionPointers"], entry("1_1") + entry("1_2") + entry("1_3"));
    EXPECT_EQ(pointers["GridCoordinatesPointers"], entry("Grid_1_1") + entry("Grid_1_2") + entry("Grid_1_3"));
    // The moved positions, in single precision, at the zone's point numbers.
    ASSERT_EQ(cg_gopath(fn, "/region1/all/Grid_1_2"), CG_OK);
    float z[12];
    for (int a = 1; a <= 3; ++a) {
        CGNS_ENUMT(DataType_t) type;
        int ndims = 0;
        cgsize_t dims[12];
        ASSERT_EQ(cg_array_info(a, name, &type, &ndims, dims), CG_OK);
        if (std::string(name) != "CoordinateZ") continue;
        EXPECT_EQ(type, CGNS_ENUMV(RealSingle));
        // Fatal on purpose: the read below fills z, which has room for exactly 12 values.
        ASSERT_EQ(dims[0], 12);
        ASSERT_EQ(cg_array_read(a, z), CG_OK);
    }
    for (size_t p = 0; p < 12; ++p) EXPECT_EQ(z[p], float(moved[p][2])) << p;
    cg_close(fn);

    // An object that did not write the mesh has no point numbers: no grid step, the fields still go.
    CGNSFile other("");
    meshtest::twoHexes(other);
    other.zones[0].push_back({"all", {0, 1}});
    other.cellScalarFields[0]["p"] = {1, 2};
    // The moved points are supplied here as well, so a missing grid can only come from the missing
    // point numbers and not from a missing field.
    other.pointVectorFields[0]["points"] = moved;
    ASSERT_TRUE(other.writeFields(nullptr, path, "2_1"));
    const std::string after = h5ls(path);
    EXPECT_TRUE(has(after, "/region1/all/2_1/p")) << after;
    EXPECT_FALSE(has(after, "/region1/all/Grid_2_1")) << after;
}

namespace {

// Two tetrahedra sharing the face of nodes 2 3 4, with TRI_3 sections for the outer faces of B
// first, then of A; a HEXA_20 and a BAR_2 section in between. In MIXED sections when mixed.
void writeTetFile(const std::string& path, bool mixed)
{
    int fn, B, Z, C, S;
    ASSERT_EQ(cg_open(path.c_str(), CG_MODE_WRITE, &fn), CG_OK);
    cg_base_write(fn, "tets", 3, 3, &B);
    cgsize_t size[3] = {5, 2, 0};
    cg_zone_write(fn, B, "pair", size, CGNS_ENUMV(Unstructured), &Z);
    double x[5] = {0, 1, 0, 0, 1}, y[5] = {0, 0, 1, 0, 1}, z[5] = {0, 0, 0, 1, 1};
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateX", x, &C);
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateY", y, &C);
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateZ", z, &C);
    // The cells share nodes 2, 3 and 4. No section describes that face, so the reader has to find
    // it by matching the two cells.
    const std::vector<std::vector<cgsize_t>> cells = {{1, 2, 3, 4}, {2, 3, 4, 5}};
    const std::vector<std::vector<cgsize_t>> outerB = {{2, 3, 5}, {3, 4, 5}, {5, 4, 2}};
    const std::vector<std::vector<cgsize_t>> outerA = {{1, 2, 4}, {4, 3, 1}, {3, 2, 1}};
    cgsize_t next = 1;
    // Appends a section and advances next, so the order of the calls fixes the element numbers.
    // Plain: 1-3, 4, 5, 6-7 and 8-10; mixed, without the two extra sections: 1-3, 4-5 and 6-8.
    auto section = [&](const char* name, CGNS_ENUMT(ElementType_t) type, const std::vector<std::vector<cgsize_t>>& elements) {
        const cgsize_t first = next, last = next + cgsize_t(elements.size()) - 1;
        next = last + 1;
        std::vector<cgsize_t> data, offsets{0};
        for (const auto& e : elements) {
            // In a MIXED section each element is preceded by its type, and the offsets, one more
            // than there are elements, mark where each begins. Three triangles give 0, 4, 8, 12.
            if (mixed) data.push_back(type);
            data.insert(data.end(), e.begin(), e.end());
            offsets.push_back(cgsize_t(data.size()));
        }
        if (mixed)
            cg_poly_section_write(fn, B, Z, name, CGNS_ENUMV(MIXED), first, last, 0, data.data(), offsets.data(), &S);
        else
            cg_section_write(fn, B, Z, name, type, first, last, 0, data.data(), &S);
    };
    section("outer B", CGNS_ENUMV(TRI_3), outerB);
    if (!mixed) {
        std::vector<cgsize_t> twenty(20);
        std::iota(twenty.begin(), twenty.end(), 1);
        // Wraps the numbers 1 to 20 onto the five existing points, so 6 becomes 1 and 20 becomes
        // 5. The element has no sensible shape and only has to be skipped.
        for (auto& n : twenty) n = (n - 1) % 5 + 1;
        section("curved", CGNS_ENUMV(HEXA_20), {twenty});
        section("edges", CGNS_ENUMV(BAR_2), {{1, 2}});
    }
    section("cells", CGNS_ENUMV(TETRA_4), cells);
    section("outerA", CGNS_ENUMV(TRI_3), outerA);
    cg_close(fn);
}

}  // namespace

TEST(CGNSFile, TetrahedraWithATriangleSectionPerPatch)
{
    ScratchDir dir;
    for (bool mixed : {false, true}) {
        const std::string path = dir / (mixed ? "mixed.cgns" : "tets.cgns");
        writeTetFile(path, mixed);
        CGNSFile mesh("");
        DuvaneCase session;
        ASSERT_TRUE(mesh.readMesh(&session, path, 15)) << testing::PrintToString(meshtest::messages(session, 3));
        ASSERT_EQ(mesh.regions.size(), 1u);
        // One shared face and three outer faces for each of the two tetrahedra.
        EXPECT_EQ(mesh.faces[0].size(), 7u);
        EXPECT_EQ(mesh.neighbour[0], std::vector<std::int32_t>{1});
        // After the internal face come the outer faces of cell 1 and then those of cell 0: patches
        // follow the sections, not the cell numbers.
        EXPECT_EQ(mesh.owner[0], (std::vector<std::int32_t>{0, 1, 1, 1, 0, 0, 0}));
        ASSERT_EQ(mesh.patches[0].size(), 2u);
        EXPECT_EQ(mesh.patches[0][0].name, "outer_B");  // section order
        EXPECT_EQ(mesh.patches[0][0].startFace, 1);
        EXPECT_EQ(mesh.patches[0][0].nFaces, 3);
        EXPECT_EQ(mesh.patches[0][1].name, "outerA");
        EXPECT_EQ(mesh.patches[0][1].startFace, 4);
        EXPECT_EQ(mesh.patches[0][1].nFaces, 3);
        // Fetching messages empties the session whatever the level. The warnings are still there
        // because the text streamed to the assertion above is evaluated only when it fails.
        const auto warnings = meshtest::messages(session, 2);
        if (mixed)
            EXPECT_TRUE(warnings.empty()) << testing::PrintToString(warnings);
        else
            EXPECT_EQ(warnings, std::vector<std::string>{"The CGNS file contains non-linear elements. These will be skipped."});
        expectCheckMeshOK(mesh, 0);
    }
    // Surfaces alone: the volume sections are passed over with a warning each, the triangles kept.
    CGNSFile surface("");
    DuvaneCase session;
    ASSERT_TRUE(surface.readMesh(&session, dir / "tets.cgns", 0));
    EXPECT_EQ(surface.faces[0].size(), 6u);
    // Only one of the warnings is looked for, since the other volume sections add their own.
    EXPECT_TRUE(meshtest::contains(meshtest::messages(session, 2), "Skipping section \"cells\" with non-planar elements."));
}

TEST(CGNSFile, StructuredTwoDimensionalZoneGivesPointsOnly)
{
    ScratchDir dir;
    const std::string path = dir / "plane.cgns";
    int fn, B, Z, C;
    ASSERT_EQ(cg_open(path.c_str(), CG_MODE_WRITE, &fn), CG_OK);
    cg_base_write(fn, "plane", 2, 3, &B);
    // Two numbers per group for a two-dimensional zone: points 3 3, cells 2 2, then zeros.
    cgsize_t size[6] = {3, 3, 2, 2, 0, 0};
    cg_zone_write(fn, B, "sheet", size, CGNS_ENUMV(Structured), &Z);
    double x[9], y[9], z[9] = {};
    for (int n = 0; n < 9; ++n) {
        x[n] = n % 3;
        y[n] = n / 3;
    }
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateX", x, &C);
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateY", y, &C);
    cg_coord_write(fn, B, Z, CGNS_ENUMV(RealDouble), "CoordinateZ", z, &C);
    cg_close(fn);
    CGNSFile mesh("");
    ASSERT_TRUE(mesh.readMesh(nullptr, path, 15));
    ASSERT_EQ(mesh.regions.size(), 1u);
    ASSERT_EQ(mesh.points[0].size(), 9u);
    // The last point, n = 8, gives x = 8 % 3 = 2 and y = 8 / 3 = 2.
    EXPECT_EQ(mesh.points[0][8], (RegionMesh::Point{2, 2, 0}));
    EXPECT_TRUE(mesh.faces[0].empty());
    EXPECT_TRUE(mesh.patches[0].empty());
}

TEST(CGNSFile, FieldsThatDoNotReachTheZoneCellsAreLeftOut)
{
    // A zone of cell 1 alone: a uniform field read for it holds one value, which is no value of cell 1.
    ScratchDir dir;
    const std::string path = dir / "part.cgns";
    CGNSFile mesh("");
    meshtest::twoHexes(mesh);
    mesh.zones[0].push_back({"upper", {1}});
    // One value equals the zone's total of one cell, but that cell has number 1 and the only value
    // has index 0. The field "p" reaches index 1 but has two values for one cell, so both are
    // dropped.
    mesh.cellScalarFields[0]["nut"] = {7};
    mesh.cellScalarFields[0]["p"] = {1, 2};
    ASSERT_TRUE(mesh.writeMesh(nullptr, path, DUVA::DEFAULT_FORMAT));
    mesh.cellVectorFields[0]["U"] = {{1, 0, 0}};
    // Fields that are left out do not make the call fail: it returns true, and the solution node
    // is there without them.
    ASSERT_TRUE(mesh.writeFields(nullptr, path, "1_1"));
    const std::string tree = h5ls(path);
    EXPECT_TRUE(has(tree, "/region1/upper/1_1 ")) << tree;
    EXPECT_FALSE(has(tree, "/region1/upper/1_1/nut")) << tree;
    EXPECT_FALSE(has(tree, "/region1/upper/1_1/UX")) << tree;
    EXPECT_FALSE(has(tree, "/region1/upper/1_1/p")) << tree;  // two values for a one-cell total

    // A mesh of another reader: zones given, no field maps at all.
    CGNSFile bare("");
    bare.appendRegion({"", "solid"});
    bare.points[0] = mesh.points[0];
    bare.faces[0] = mesh.faces[0];
    bare.owner[0] = mesh.owner[0];
    bare.neighbour[0] = mesh.neighbour[0];
    // Only the zones are filled in. The field lists stay empty, without even an entry for this
    // region, so the writer must check their size before using the region number as an index.
    bare.zones.push_back({{"all", {0, 1}}});
    ASSERT_TRUE(bare.writeMesh(nullptr, dir / "bare.cgns", DUVA::DEFAULT_FORMAT));
    ASSERT_TRUE(bare.writeFields(nullptr, dir / "bare.cgns", "1_1"));
    EXPECT_TRUE(has(h5ls(dir / "bare.cgns"), "/solid/all/1_1 "));
}

TEST(CGNSFile, OnlyRegularFilesAreRead)
{
    testsupport::ScratchDir dir;
    // Opening a pipe for reading waits until someone writes to it, so the reader has to check the
    // file type first or this test would hang.
    ASSERT_EQ(::mkfifo((dir / "fifo.cgns").c_str(), 0600), 0);
    // The link points to a device that never ends. It must be judged by its target, not by being a
    // link.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.cgns");
    for (const std::string name : {"fifo.cgns", "zero.cgns"}) {
        SCOPED_TRACE(name);
        DuvaneCase session;
        CGNSFile mesh("");
        EXPECT_FALSE(mesh.readMesh(&session, dir / name, 15));
        EXPECT_EQ(meshtest::messages(session, 3), std::vector<std::string>{"Failed to open the CGNS file \"" + dir / name +
                                                                           "\": not a regular file."});
    }
}
