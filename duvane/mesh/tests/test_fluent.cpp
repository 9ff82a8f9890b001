// Fluent .msh meshes: files written by OpenFOAM's foamMeshToFluent, handmade ascii and binary
// twins (two cell zones, hexadecimal headers, a mixed face zone), section rules and broken files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "MeshTestSupport.hpp"
#include "mesh/FluentMesh.hpp"
#include "mesh/OpenFOAMMesh.hpp"

using DUVA::FluentMSHFile;
using DUVA::OpenFOAMMesh;
using testsupport::read_file;
using testsupport::ScratchDir;
using testsupport::write_file;

namespace {

// Lowercase digits without a prefix, the way MSH sections write their counts and indices: 26
// becomes "1a".
std::string hex(long v)
{
    std::ostringstream out;
    out << std::hex << v;
    return out.str();
}

// The memory image of a value in the byte order of the machine, so it suits only plain numbers
// such as the ints, floats and doubles used here.
template <class T>
std::string bytes(T v)
{
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// Two unit hexahedra along x (cells 1 and 2, nodes i + 3j + 6k + 1). Boundary faces are listed
// with their normal into c0 (Fluent's right cell), the shared face pointing into cell 2.
struct Handmade
{
    // Chooses the 2000 and 3000 series of section ids with raw bodies in place of the ascii
    // sections; the mesh described is the same.
    bool binary = false;
    // Puts cell 1 in zone 2 and cell 2 in zone 5, instead of both in zone 2.
    bool twoZones = false;
};

// Writes a complete file of 12 nodes, 11 faces and 2 cells: declarations, node blocks, cell zones,
// face zones, then zone names. Other tests find and replace pieces of this text literally, so a
// change in its spacing or numbering has to be carried over to them.
std::string handmade(const Handmade& o)
{
    // For example node(1,0,0) is 2 and node(1,1,1) is 11; the largest, node(2,1,1), is 12, the c
    // of the node declaration.
    auto node = [](int i, int j, int k) { return i + 3 * j + 6 * k + 1; };
    struct F
    {
        std::vector<int> nodes;
        int c0, c1;
    };
    std::vector<F> walls;
    // The nodes arrive by value in outward order, so they can be reversed in place. Leaving c1 out
    // of the braces sets it to 0, meaning no cell on that side.
    auto boundary = [&](std::vector<int> outward, int cell) {
        std::reverse(outward.begin(), outward.end());
        walls.push_back({outward, cell});
    };
    // The two end faces come first, then four side faces for each cell: 2 + 2*4 = 10 walls.
    boundary({node(0, 0, 0), node(0, 0, 1), node(0, 1, 1), node(0, 1, 0)}, 1);
    boundary({node(2, 0, 0), node(2, 1, 0), node(2, 1, 1), node(2, 0, 1)}, 2);
    for (int c = 0; c < 2; ++c) {
        boundary({node(c, 0, 0), node(c + 1, 0, 0), node(c + 1, 0, 1), node(c, 0, 1)}, c + 1);
        boundary({node(c, 1, 0), node(c, 1, 1), node(c + 1, 1, 1), node(c + 1, 1, 0)}, c + 1);
        boundary({node(c, 0, 0), node(c, 1, 0), node(c + 1, 1, 0), node(c + 1, 0, 0)}, c + 1);
        boundary({node(c, 0, 1), node(c + 1, 0, 1), node(c + 1, 1, 1), node(c, 1, 1)}, c + 1);
    }
    // The edges (0,1,0) and (0,0,1) give a normal along +x, which points into cell 2, so cell 2 is
    // c0.
    const F shared{{node(1, 0, 0), node(1, 1, 0), node(1, 1, 1), node(1, 0, 1)}, 2, 1};

    // Sections with zone 0 only declare totals, in hexadecimal: c is 12 nodes and b is 11 faces.
    std::string s = "(0 \"handmade (two hexes)\")\n(2 3)\n(10 (0 1 c 0 3))\n(12 (0 1 2 0))\n(13 (0 1 b 0))\n";
    // Nodes 7-12 come before nodes 1-6.
    for (int block : {1, 0}) {
        // Block 1 covers nodes 7 to c and block 0 nodes 1 to 6, so a reader has to place nodes by
        // their index and not by their order in the file.
        const int first = block * 6 + 1;
        if (o.binary) {
            s += "(3010 (1 " + hex(first) + " " + hex(first + 5) + " 1 3)\n(";
            for (int n = first; n < first + 6; ++n) {
                // The inverse of node(): n = 12 gives i = 11 % 3 = 2, j = (11 / 3) % 2 = 1 and k =
                // 11 / 6 = 1.
                const int i = (n - 1) % 3, j = ((n - 1) / 3) % 2, k = (n - 1) / 6;
                s += bytes(double(i)) + bytes(double(j)) + bytes(double(k));
            }
            s += ")\nEnd of Binary Section 3010)\n";
        } else {
            s += "(10 (1 " + hex(first) + " " + hex(first + 5) + " 1 3)(\n";
            // Each line mixes three spellings of numbers, such as "2.0 1 1e0", which the reader
            // must take alike.
            for (int n = first; n < first + 6; ++n)
                s += std::to_string((n - 1) % 3) + ".0 " + std::to_string(((n - 1) / 3) % 2) + " " +
                     std::to_string((n - 1) / 6) + "e0\n";
            s += "))\n";
        }
    }
    // The element type stands in the header, so no list of types follows, and the binary form has
    // no raw body either.
    if (o.twoZones)
        s += o.binary ? "(2012 (2 1 1 1 4))\n(2012 (5 2 2 1 4))\n" : "(12 (2 1 1 1 4))\n(12 (5 2 2 1 4))\n";
    else
        s += o.binary ? "(2012 (2 1 2 1 4))\n" : "(12 (2 1 2 1 4))\n";
    // Face zone 3: the shared face (quadrilaterals); zone 10 (written a): the walls, mixed.
    if (o.binary) {
        // The last header value, 4, fixes the number of nodes, so the body holds just four nodes
        // and two cells without a count in front.
        s += "(2013 (3 1 1 2 4)\n(";
        for (int n : shared.nodes) s += bytes(std::int32_t(n));
        s += bytes(std::int32_t(shared.c0)) + bytes(std::int32_t(shared.c1)) + ")\nEnd of Binary Section 2013)\n";
        // Type 0 marks a mixed zone, where each face starts with its own node count. Faces 2 to b
        // are the ten walls.
        s += "(2013 (a 2 b 3 0)\n(";
        for (const auto& f : walls) {
            s += bytes(std::int32_t(f.nodes.size()));
            for (int n : f.nodes) s += bytes(std::int32_t(n));
            s += bytes(std::int32_t(f.c0)) + bytes(std::int32_t(0));
        }
        s += ")\nEnd of Binary Section 2013)\n";
    } else {
        s += "(13 (3 1 1 2 4)(\n";
        // Node and cell numbers in ascii bodies are hexadecimal too: node 10 is written "a".
        for (int n : shared.nodes) s += hex(n) + " ";
        s += hex(shared.c0) + " " + hex(shared.c1) + "\n))\n";
        s += "(13 (a 2 b 3 0)(\n";
        for (const auto& f : walls) {
            s += std::to_string(f.nodes.size());
            for (int n : f.nodes) s += " " + hex(n);
            s += " " + hex(f.c0) + " 0\n";
        }
        s += "))\n";
    }
    s += o.twoZones ? "(39 (2 fluid rotor)())\n(39 (5 fluid stator)())\n" : "(39 (2 fluid block)())\n";
    // Zone ids are decimal in naming sections but hexadecimal in face sections, so 10 here is the
    // zone written a above. Reading both in the same base would leave the walls without their
    // name.
    s += "(39 (3 interior int_block)())\n(45 (10 wall walls)())\n";
    return s;
}

struct Counts
{
    // The internal count is the length of the neighbour list, and only patches that have faces are
    // counted.
    size_t cells, faces, internal, patches;
};

Counts counts(const DUVA::RegionMesh& m, size_t r)
{
    std::int32_t cells = 0;
    for (auto c : m.owner[r]) cells = std::max(cells, c + 1);
    // The neighbours are scanned too, because a cell that owns no face appears only there.
    for (auto c : m.neighbour[r]) cells = std::max(cells, c + 1);
    size_t patches = 0;
    // The comparison adds 1 for each patch with faces, so an empty patch kept by one reader does
    // not upset the comparison.
    for (const auto& p : m.patches[r]) patches += p.nFaces > 0;
    return {size_t(cells), m.faces[r].size(), m.neighbour[r].size(), patches};
}

// fluentMeshToFoam's view of a file: the counts of the polyMesh it writes.
Counts foamCounts(const std::string& msh)
{
    ScratchDir c;
    // OpenFOAM tools refuse to start without the system dictionaries, so these come before the
    // converter.
    meshtest::foamSystem(c.path());
    std::string log;
    // ASSERT cannot be used in a function that returns a value; a failure is recorded and the
    // function goes on.
    EXPECT_TRUE(meshtest::foam(c.path(), "fluentMeshToFoam '" + msh + "'", &log)) << log;
    OpenFOAMMesh m("");
    EXPECT_TRUE(m.readMesh(nullptr, c.path(), 15));
    // Without a region the counts are all zero, so the caller's comparison fails instead of
    // indexing an empty vector.
    if (m.regions.empty()) return {};
    return counts(m, 0);
}

void expectCounts(const Counts& a, const Counts& b)
{
    EXPECT_EQ(a.cells, b.cells);
    EXPECT_EQ(a.faces, b.faces);
    EXPECT_EQ(a.internal, b.internal);
    EXPECT_EQ(a.patches, b.patches);
}

}  // namespace

TEST(FluentMesh, FoamMeshToFluentFileAgreesWithFluentMeshToFoamAndPassesCheckMesh)
{
    ScratchDir dir;
    // The tool writes into its case directory, so it runs on a copy and leaves the shared
    // pitzDaily case as it was.
    testsupport::run_command("cp -r '" + meshtest::pitzDaily() + "/constant' '" + meshtest::pitzDaily() + "/system' '" +
                             dir.path() + "'");
    ASSERT_TRUE(meshtest::foam(dir.path(), "foamMeshToFluent"));
    // foamMeshToFluent names its file after the case directory, here the last component of the
    // scratch path.
    const std::string msh = dir.path() + "/fluentInterface/" + std::filesystem::path(dir.path()).filename().string() + ".msh";
    ASSERT_TRUE(std::filesystem::exists(msh));

    // The mesh name is a path inside a case: the write further down is given only the case
    // directory, and checkMesh looks in constant/polyMesh.
    FluentMSHFile mesh("constant/polyMesh/boundary");
    DuvaneCase session;
    // An empty zone name selects no particular zone, so the whole file is read.
    ASSERT_TRUE(mesh.readRegionMesh(&session, msh, "", 15)) << testing::PrintToString(meshtest::messages(session, 3));
    ASSERT_EQ(mesh.regions.size(), 1u);
    EXPECT_EQ(mesh.regions[0].group, "fluid");
    EXPECT_EQ(mesh.regions[0].name, "fluid-1");
    const Counts ours = counts(mesh, 0);
    EXPECT_EQ(ours.cells, 12225u);
    // OpenFOAM's own converter reads the same file, so the expected numbers do not rest on this
    // reader.
    expectCounts(ours, foamCounts(msh));
    ASSERT_EQ(mesh.patches[0].size(), 5u);
    EXPECT_EQ(mesh.patches[0][0].name, "inlet");

    ScratchDir out;
    meshtest::foamSystem(out.path());
    ASSERT_TRUE(mesh.write(nullptr, out.path() + "/", DUVA::DEFAULT_FORMAT));
    std::string log;
    EXPECT_TRUE(meshtest::foam(out.path(), "checkMesh", &log)) << log;
    // The log is searched as well as the status, because the verdict on mesh quality is in the
    // text.
    EXPECT_NE(log.find("Mesh OK."), std::string::npos) << log;
}

TEST(FluentMesh, HandmadeAsciiAndBinaryTwinsReadAlike)
{
    ScratchDir dir;
    for (bool two : {false, true}) {
        const std::string ascii = dir / (two ? "zones.msh" : "block.msh"), binary = dir / (two ? "zonesb.msh" : "blockb.msh");
        write_file(ascii, handmade({false, two}));
        write_file(binary, handmade({true, two}));
        FluentMSHFile a(""), b("");
        DuvaneCase session;
        ASSERT_TRUE(a.readMesh(&session, ascii, 15)) << testing::PrintToString(meshtest::messages(session, 3));
        ASSERT_TRUE(b.readMesh(&session, binary, 15)) << testing::PrintToString(meshtest::messages(session, 3));
        ASSERT_EQ(a.regions.size(), two ? 2u : 1u);
        ASSERT_EQ(b.regions.size(), a.regions.size());
        for (size_t r = 0; r < a.regions.size(); ++r) {
            EXPECT_EQ(a.regions[r].name, b.regions[r].name);
            meshtest::expectSameRegion(a, r, b, r);
        }
        if (!two) {
            // Two cells and 11 faces, of which one is internal and ten are walls. The interior
            // zone int_block adds no patch, as its face lies between two cells of the same region.
            expectCounts(counts(a, 0), {2, 11, 1, 1});
            expectCounts(counts(a, 0), foamCounts(ascii));
            ScratchDir out;
            meshtest::foamSystem(out.path());
            // The mesh was read with an empty name, and the path has to be set before it is
            // written as a case.
            a.name = "constant/polyMesh/boundary";
            ASSERT_TRUE(a.write(nullptr, out.path() + "/", DUVA::DEFAULT_FORMAT));
            std::string log;
            EXPECT_TRUE(meshtest::foam(out.path(), "checkMesh", &log)) << log;
            EXPECT_NE(log.find("Mesh OK."), std::string::npos) << log;
            // What follows holds only for the file with two cell zones.
            continue;
        }
        // Each cell zone a region of its own; the face to the other zone bounds it.
        EXPECT_EQ(a.regions[0].name, "rotor");
        EXPECT_EQ(a.regions[1].name, "stator");
        for (size_t r = 0; r < 2; ++r) {
            // Each hexahedron alone has six boundary faces: the shared one, now a patch of its
            // own, and five walls.
            expectCounts(counts(a, r), {1, 6, 0, 2});
            EXPECT_EQ(a.points[r].size(), 8u);  // unused nodes dropped
            EXPECT_EQ(a.patches[r][0].name, "int_block");
            EXPECT_EQ(a.patches[r][1].name, "walls");
        }
        // The same file through fluentMeshToFoam: one mesh with both cells.
        EXPECT_EQ(foamCounts(ascii).cells, 2u);
        FluentMSHFile stator("");
        ASSERT_TRUE(stator.readRegionMesh(nullptr, ascii, "stator", 15));
        ASSERT_EQ(stator.regions.size(), 1u);
        EXPECT_EQ(stator.regions[0].name, "stator");
        EXPECT_FALSE(stator.readRegionMesh(&session, ascii, "casing", 15));
        // An unknown zone name leaves the mesh empty, unlike a file that fails to read, which
        // keeps the earlier mesh.
        EXPECT_TRUE(stator.regions.empty());
        EXPECT_EQ(meshtest::messages(session, 3),
                  std::vector<std::string>{"The mesh zone \"casing\" is not present in file \"" + ascii + "\"."});
    }
}

TEST(FluentMesh, SectionRules)
{
    struct Case
    {
        std::string text;
        bool ok;
        // An empty message means that the errors are not compared.
        std::string message;
    };
    // In the first case 1a announces 26 nodes but the body is blank, so node 1 already fails. An
    // unknown ascii id such as 40 is accepted, while the same id in its binary form, 2040, is an
    // error. Nodes 1 to 2 in three dimensions need 6 numbers, so a seventh means the list does not
    // end where it should. Parentheses inside quotes do not count as lists.
    const std::vector<Case> cases = {
        {"(10 (0 1 1a 1 3))(10 (1 1 1a 1 3)(" + std::string(26 * 3, ' ').replace(0, 1, "") + "))", false,
         "Failed to read coordinates for node #1 of node zone 1."},
        {"(2040 (1 2))", false, "Unknown binary MSH file section ID = 2040."},
        {"(40 (1 2) \"x (y\")", true, ""},
        {"(0 \"a (b) c\")", true, ""},
        {"x", false, "Invalid format of the MSH file."},
        {"(10 1 2 3)", false, "Invalid format of the MSH file when reading nodes."},
        {"(10 (1 zz 2 1 3)())", false, "Failed to parse node zone parameters."},
        {"(10 (1 1 2 1 3)", false, "Failed to locate node zone coordinates list."},
        {"(10 (1 1 2 1 3)(1 2 3 4 5 6 7))", false, "Node list not terminated after 6 coordinates."},
        {"(13 (3 1 1 2 0)(4 1 2 3))", false, "Cannot read point indices for face 1."},
        {"(13 (3 1 1 2 4)(1 2 3 4 5))", false, "Cannot read right/left for face 1."},
        {"(39 (x fluid a)())", false, "Failed to parse zone parameters."},
        {"(12 (1 1 2 1 0)(4 4", false, "Element type list reading error."},
    };
    for (const auto& c : cases) {
        std::stringstream in(c.text);
        DuvaneCase session;
        bool ok = true;
        for (;;) {
            std::unique_ptr<FluentMSHFile::Section> section;
            // False means a broken section; true with a null section means the end of the input.
            // Both end the loop, but only the first makes the case fail.
            if (!FluentMSHFile::readSection(&session, in, section, 3, 15)) {
                ok = false;
                break;
            }
            if (!section) break;
        }
        EXPECT_EQ(ok, c.ok) << c.text;
        const auto errors = meshtest::messages(session, 3);
        if (!c.message.empty()) EXPECT_EQ(errors, std::vector<std::string>{c.message}) << c.text;
    }

    // Hexadecimal header counts, zone 0 declarations, decimal zone ids, quoted tokens.
    std::stringstream nodes("(10 (0 1 1a 0 3))(10 (1 1 1a 1 3)(" + [] {
        // 26 nodes with three coordinates each need the 78 numbers 0 to 77.
        std::string s;
        for (int i = 0; i < 26 * 3; ++i) s += std::to_string(i) + " ";
        return s;
    }() + "))(45 (10 wall blade)())(0 \"a (b) c\")(2 2)(10 (1 1 2 1)(1 2 3 4))(2 x)");
    std::vector<std::unique_ptr<FluentMSHFile::Section>> read;
    DuvaneCase session;
    // The dimension is carried from section to section by the caller. It starts at 3, and "(2 2)"
    // lowers it to 2 for the node section after it, whose header names no dimension.
    int dimension = 3;
    for (;;) {
        std::unique_ptr<FluentMSHFile::Section> section;
        ASSERT_TRUE(FluentMSHFile::readSection(&session, nodes, section, dimension, 15));
        if (!section) break;
        // Has to happen before the next section is read, since readSection gets the dimension as
        // an argument.
        if (auto* d = dynamic_cast<FluentMSHFile::DimensionSection*>(section.get())) dimension = d->dimension;
        read.push_back(std::move(section));
    }
    // The seven sections are two node sections, a zone, a comment, a dimension, the flat nodes and
    // the bad dimension.
    ASSERT_EQ(read.size(), 7u);
    auto* declared = dynamic_cast<FluentMSHFile::NodesSection*>(read[0].get());
    auto* block = dynamic_cast<FluentMSHFile::NodesSection*>(read[1].get());
    ASSERT_TRUE(declared && block);
    // A declaration for zone 0 gives only the range and has no coordinates.
    EXPECT_TRUE(declared->coordinates.empty());
    ASSERT_EQ(block->coordinates.size(), 26u);
    // Index 25 is the last node and takes the last three numbers.
    EXPECT_EQ(block->coordinates[25], (DUVA::RegionMesh::Point{75, 76, 77}));
    auto* zone = dynamic_cast<FluentMSHFile::ZoneSection*>(read[2].get());
    ASSERT_TRUE(zone);
    // Decimal: read as hexadecimal, the id would be 16.
    EXPECT_EQ(zone->zoneId, 10);
    EXPECT_EQ(zone->zoneName, "blade");
    // The quoted text is a single token, parentheses included, and the section id is not counted
    // among the items.
    ASSERT_EQ(read[3]->size(), 1u);
    EXPECT_EQ(read[3]->token(0), "a (b) c");
    // Asking for a list where a token stands and asking beyond the end are told apart by the type
    // of exception.
    EXPECT_THROW(read[3]->list(0), std::invalid_argument);
    EXPECT_THROW(read[3]->token(1), std::out_of_range);
    auto* flat = dynamic_cast<FluentMSHFile::NodesSection*>(read[5].get());
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->dimension, 2);
    // With two coordinates per node, 1 2 3 4 makes (1,2,0) and (3,4,0); the missing third
    // coordinate is 0.
    EXPECT_EQ(flat->coordinates[1], (DUVA::RegionMesh::Point{3, 4, 0}));
    // An unreadable dimension falls back to 3 with a warning, not to the 2 that was in force.
    EXPECT_EQ(dynamic_cast<FluentMSHFile::DimensionSection*>(read[6].get())->dimension, 3);
    EXPECT_EQ(meshtest::messages(session, 2),
              std::vector<std::string>{"Failed to convert mesh dimension \"x\" to number, assuming 3D."});

    // A mixed face: node count first; "4 1 2 3 4 a 0" is a boundary quadrilateral of cell 10.
    std::stringstream mixed("(13 (3 1 1 3 0)(4 1 2 3 4 a 0))");
    std::unique_ptr<FluentMSHFile::Section> section;
    ASSERT_TRUE(FluentMSHFile::readSection(nullptr, mixed, section, 3, 15));
    auto* faces = dynamic_cast<FluentMSHFile::FacesSection*>(section.get());
    ASSERT_TRUE(faces);
    EXPECT_EQ(faces->faceNodes[0], (std::vector<std::int32_t>{1, 2, 3, 4}));
    // The cell number a is hexadecimal, hence 10, and stands before the left cell.
    EXPECT_EQ(faces->rightCells[0], 10);
    EXPECT_EQ(faces->leftCells[0], 0);

    // Coordinates skipped (no coordinate flags): the size comes from the header, however large.
    for (const char* text : {"(3010 (1 1 2 1 3)(abc))", "(62010 (1 1 7fffffff 1 40)(abc))"}) {
        std::stringstream skipped(text);
        DuvaneCase quiet;
        EXPECT_FALSE(FluentMSHFile::readSection(&quiet, skipped, section, 3, 0)) << text;
        EXPECT_EQ(meshtest::messages(quiet, 3), std::vector<std::string>{"Binary node list has wrong size."}) << text;
    }

    // The ending is compared without regard to case and must be the last one, so a compressed file
    // is not accepted.
    EXPECT_TRUE(FluentMSHFile::canRead("/case/mesh.MSH"));
    EXPECT_FALSE(FluentMSHFile::canRead("/case/mesh.msh.gz"));
    // A path of any length from the setup is told apart by its ending, without a crash.
    EXPECT_TRUE(FluentMSHFile::canRead(std::string(10000000, 'm') + ".msh"));
    EXPECT_FALSE(FluentMSHFile::canRead(std::string(10000000, 'm') + ".msh.x"));
    // A line break in the path is refused even with the right ending.
    EXPECT_FALSE(FluentMSHFile::canRead("a\nb.msh"));
}

TEST(FluentMesh, NodeNumberingAndFailuresKeepTheMesh)
{
    ScratchDir dir;
    write_file(dir / "good.msh", handmade({false, true}));
    FluentMSHFile mesh("");
    // A good mesh with two regions is loaded first, so that the failures below can be seen to
    // leave it alone.
    ASSERT_TRUE(mesh.readMesh(nullptr, dir / "good.msh", 15));
    std::string gap = handmade({false, true});
    // The replaced header is 15 characters long. Its nodes become 8 to 13, so together with 1 to 6
    // number 7 is missing.
    gap.replace(gap.find("(10 (1 7 c 1 3)"), 15, "(10 (1 8 d 1 3)");
    write_file(dir / "gap.msh", gap);
    DuvaneCase session;
    EXPECT_FALSE(mesh.readMesh(&session, dir / "gap.msh", 15));
    EXPECT_EQ(meshtest::messages(session, 3), std::vector<std::string>{"MSH nodes have not consecutive numbering!"});
    EXPECT_EQ(mesh.regions.size(), 2u);  // the earlier mesh stays

    EXPECT_FALSE(mesh.readMesh(&session, dir / "missing.msh", 15));
    EXPECT_EQ(meshtest::messages(session, 3),
              std::vector<std::string>{"Failed to open the file \"" + dir.path() + "/missing.msh\"."});

    // A face naming a node beyond the nodes of the file.
    std::string beyond = handmade({false, true});
    // The searched text is 17 characters long, so this overwrites the first node of the shared
    // face: 2 becomes f, which is 15.
    beyond.replace(beyond.find("(13 (3 1 1 2 4)(\n") + 17, 1, "f");
    write_file(dir / "beyond.msh", beyond);
    EXPECT_FALSE(mesh.readMesh(&session, dir / "beyond.msh", 15));
    EXPECT_TRUE(meshtest::contains(meshtest::messages(session, 3), "refers to node 15, but the file has 12 nodes."));
}

TEST(FluentMesh, TruncatedAndCorruptedFilesGiveErrors)
{
    ScratchDir dir;
    for (bool binary : {false, true}) {
        const std::string whole = handmade({binary, true});
        // Cuts at every fifth byte fall inside headers, bodies, quoted names and the marks that
        // end binary sections.
        for (size_t cut = 0; cut < whole.size(); cut += 5) {
            write_file(dir / "cut.msh", whole.substr(0, cut));
            FluentMSHFile mesh("");
            DuvaneCase session;
            // A file that ends between two sections may still be a readable mesh; any cut that
            // fails must leave an error message.
            if (mesh.readMesh(&session, dir / "cut.msh", 15)) continue;  // a cut between sections
            EXPECT_FALSE(meshtest::messages(session, 3).empty()) << cut;
        }
        // Flipped bytes throughout.
        for (size_t at = 0; at < whole.size(); at += 3) {
            std::string bad = whole;
            // The mask is not zero, so the byte always changes: "(" (0x28) becomes "r" (0x72).
            bad[at] = char(bad[at] ^ 0x5a);
            write_file(dir / "bad.msh", bad);
            FluentMSHFile mesh("");
            // The result is not checked, since some changes, as in a name, still give a readable
            // file. What matters is that every read returns.
            mesh.readMesh(nullptr, dir / "bad.msh", 15);
        }
    }
}

TEST(FluentMesh, FaceOrientationByRightAndLeftCells)
{
    // Internal faces with c0 < c1 (reversed) and c0 > c1 (kept); boundary faces with c1 = 0
    // (reversed, owner c0) and c0 = 0 (kept, owner c1).
    ScratchDir dir;
    // Four nodes and four triangles, written so that each of the four orders of c0 and c1 occurs
    // once.
    write_file(dir / "turns.msh", "(10 (0 1 4 0 3))\n(10 (1 1 4 1 3)(0 0 0 1 0 0 0 1 0 0 0 1))\n(12 (2 1 2 1 2))\n"
                                  "(13 (3 1 2 2 3)(1 2 4 1 2\n2 3 4 2 1))\n(13 (4 3 4 3 3)(1 2 3 1 0\n1 2 3 0 2))\n"
                                  "(39 (2 fluid box)())(39 (3 interior int)())(39 (4 wall walls)())\n");
    FluentMSHFile mesh("");
    ASSERT_TRUE(mesh.readMesh(nullptr, dir / "turns.msh", 15));
    ASSERT_EQ(mesh.regions.size(), 1u);
    EXPECT_EQ(mesh.regions[0].group, "fluid");
    // Nodes become 0-based. The first face, 1 2 4 with cells 1 and 2, is 0 1 3 reversed to 3 1 0;
    // the second, 2 3 4 with cells 2 and 1, stays 1 2 3. The third and fourth are the boundary
    // faces, reversed and kept.
    EXPECT_EQ(mesh.faces[0], (std::vector<std::vector<std::int32_t>>{{3, 1, 0}, {1, 2, 3}, {2, 1, 0}, {0, 1, 2}}));
    // An internal face is owned by the lower cell, so both belong to cell 0 with cell 1 as
    // neighbour. The boundary faces belong to the one cell they have, 0 and 1.
    EXPECT_EQ(mesh.owner[0], (std::vector<std::int32_t>{0, 0, 0, 1}));
    EXPECT_EQ(mesh.neighbour[0], (std::vector<std::int32_t>{1, 1}));
    ASSERT_EQ(mesh.patches[0].size(), 1u);
    EXPECT_EQ(mesh.patches[0][0].name, "walls");
    // Patches start after the two internal faces.
    EXPECT_EQ(mesh.patches[0][0].startFace, 2);
    EXPECT_EQ(mesh.patches[0][0].nFaces, 2);

    // The same nodes as 4-byte floats (2010); faces of the 3000 series as 4-byte integers.
    std::string floats;
    for (float v : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f}) floats += bytes(v);
    std::string ints;
    // Five numbers for each of the two faces, three nodes and two cells. The header fixes the type
    // as triangles, so no count comes first.
    for (std::int32_t v : {1, 2, 4, 1, 2, 2, 3, 4, 2, 1}) ints += bytes(v);
    std::string walls;
    for (std::int32_t v : {1, 2, 3, 1, 0, 1, 2, 3, 0, 2}) walls += bytes(v);
    // The end mark follows the closing parenthesis directly here, while handmade() puts a line
    // break between them; the reader takes both.
    write_file(dir / "turnsb.msh", "(10 (0 1 4 0 3))\n(2010 (1 1 4 1 3)(" + floats + ")End of Binary Section 2010)\n"
                                   "(12 (2 1 2 1 2))\n(3013 (3 1 2 2 3)(" + ints + ")End of Binary Section 3013)\n"
                                   "(3013 (4 3 4 3 3)(" + walls + ")End of Binary Section 3013)\n"
                                   "(39 (2 fluid box)())(39 (3 interior int)())(39 (4 wall walls)())\n");
    FluentMSHFile binary("");
    DuvaneCase session;
    ASSERT_TRUE(binary.readMesh(&session, dir / "turnsb.msh", 15)) << testing::PrintToString(meshtest::messages(session, 3));
    meshtest::expectSameRegion(mesh, 0, binary, 0);
}

namespace {

// The whole result of a read as text: regions, points (all digits), faces, cells and patches.
std::string dump(const DUVA::RegionMesh& m)
{
    std::ostringstream s;
    // 17 significant digits tell any two different doubles apart, so equal text means equal
    // coordinates.
    s.precision(17);
    for (size_t r = 0; r < m.regions.size(); ++r) {
        s << "region " << m.regions[r].group << " " << m.regions[r].name << "\npoints " << m.points[r].size() << "\n";
        for (const auto& p : m.points[r]) s << p[0] << " " << p[1] << " " << p[2] << "\n";
        s << "faces " << m.faces[r].size() << "\n";
        for (size_t f = 0; f < m.faces[r].size(); ++f) {
            for (auto n : m.faces[r][f]) s << n << " ";
            s << ": " << m.owner[r][f];
            // Internal faces come first, so only faces with an index below the length of the
            // neighbour list have a second cell.
            if (f < m.neighbour[r].size()) s << " " << m.neighbour[r][f];
            s << "\n";
        }
        for (const auto& p : m.patches[r]) s << "patch " << p.name << " " << p.startFace << " " << p.nFaces << "\n";
    }
    return s.str();
}

}  // namespace

TEST(FluentMesh, ResultsOfShuffledAndOrderedFilesStayAsRecorded)
{
    // Files with comments, hexadecimal and decimal numbers, ascii and binary sections, two cell
    // zones and faces shuffled or already in the written order (fixtures/fluent/make-fixtures.py);
    // the expected results were recorded with the stream reader that came before.
    const std::string dir = std::string(DUVANE_SOURCE_DIR) + "/duvane/mesh/tests/fixtures/fluent/";
    for (const char* name : {"shuffled-ascii", "shuffled-binary", "ordered-ascii"}) {
        FluentMSHFile mesh("");
        DuvaneCase session;
        ASSERT_TRUE(mesh.readMesh(&session, dir + name + ".msh", 15))
            << name << testing::PrintToString(meshtest::messages(session, 3));
        ASSERT_EQ(mesh.regions.size(), 2u) << name;
        // The recorded text has the exact layout of dump(), so a change to that function makes the
        // recorded files useless.
        EXPECT_EQ(dump(mesh), read_file(dir + name + ".expected")) << name;
        FluentMSHFile stator("");
        ASSERT_TRUE(stator.readRegionMesh(nullptr, dir + name + ".msh", "stator", 15)) << name;
        ASSERT_EQ(stator.regions.size(), 1u);
        const std::string whole = read_file(dir + name + ".expected");
        // Works because stator is the last region in the recorded text: everything from its
        // heading to the end must equal the dump of that zone read alone.
        EXPECT_EQ(dump(stator), whole.substr(whole.find("region fluid stator"))) << name;
    }
}

TEST(FluentMesh, NestingIsReadToItsLimitAndRefusedBeyond)
{
    // The section's own parentheses are the first level, so depth 3 gives "(0 (()))".
    const auto nested = [](int depth) { return "(0 " + std::string(depth - 1, '(') + std::string(depth - 1, ')') + ")"; };
    // The limit itself has to pass and one level more has to fail, which fixes the boundary
    // exactly.
    for (const int depth : {FluentMSHFile::TokenList::maxDepth, FluentMSHFile::TokenList::maxDepth + 1}) {
        SCOPED_TRACE(depth);
        std::stringstream in(nested(depth));
        DuvaneCase session;
        std::unique_ptr<FluentMSHFile::Section> section;
        const bool ok = FluentMSHFile::readSection(&session, in, section, 3, 15);
        EXPECT_EQ(ok, depth <= FluentMSHFile::TokenList::maxDepth);
        EXPECT_EQ(meshtest::messages(session, 3),
                  ok ? std::vector<std::string>{} : std::vector<std::string>{"The MSH file nests lists more than 256 deep."});
    }
    // Far deeper: refused at once, without a stack overflow.
    ScratchDir dir;
    // Nearly 400 times the limit. Descending this far by recursion before checking the depth could
    // exhaust the stack.
    const int N = 100000;
    write_file(dir / "deep.msh", "(0 " + std::string(N, '(') + std::string(N, ')') + ")\n");
    DuvaneCase session;
    FluentMSHFile mesh("");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(mesh.readMesh(&session, dir / "deep.msh", 15));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
    // Two errors are expected: the parser gives the cause, and the file reader adds which file
    // failed.
    EXPECT_EQ(meshtest::messages(session, 3),
              (std::vector<std::string>{"The MSH file nests lists more than 256 deep.",
                                        "Failed to read the MSH file \"" + dir / "deep.msh" + "\"."}));

    // Wide instead: a million lists side by side in one section read in time linear in the file.
    std::string wide = "(0 ";
    // Each piece is a list holding a list holding x, so the depth stays small while the section
    // gains a million items.
    for (int k = 0; k < 1000000; ++k) wide += "((x))";
    std::stringstream in(wide + ")");
    std::unique_ptr<FluentMSHFile::Section> section;
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(FluentMSHFile::readSection(nullptr, in, section, 3, 15));
    // A generous bound for linear work; copying or rescanning the earlier items for each new one
    // would go far past it.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), 5.0);
    EXPECT_EQ(section->size(), 1000000u);
    // The last item is reached through both of its levels, which shows that the nesting was kept
    // to the end.
    EXPECT_EQ(section->list(999999).list(0).token(0), "x");
}

TEST(FluentMesh, OnlyRegularFilesAreRead)
{
    ScratchDir dir;
    // Opening a pipe for reading blocks until a writer comes, so the reader has to check the kind
    // of file before it opens it in the usual way.
    ASSERT_EQ(::mkfifo((dir / "fifo.msh").c_str(), 0600), 0);
    // The link leads to a device that never ends, so a reader that went by the link alone would
    // read for ever. The kind that counts is that of the target.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.msh");
    std::filesystem::create_directory(dir / "folder.msh");
    for (const std::string name : {"fifo.msh", "zero.msh", "folder.msh"}) {
        SCOPED_TRACE(name);
        DuvaneCase session;
        FluentMSHFile mesh("");
        EXPECT_FALSE(mesh.readMesh(&session, dir / name, 15));
        EXPECT_EQ(meshtest::messages(session, 3),
                  std::vector<std::string>{"Failed to open the file \"" + dir / name + "\": not a regular file."});
    }
}
