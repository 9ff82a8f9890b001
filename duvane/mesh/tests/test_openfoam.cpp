// OpenFOAM polyMesh reading and writing: round trips through checkMesh, files written by OpenFOAM
// itself in binary, ASCII and gzip, header rules, zones, regions and broken files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <sstream>

#include "MeshTestSupport.hpp"
#include "mesh/OpenFOAMMesh.hpp"

using DUVA::OpenFOAMMesh;
using testsupport::read_file;
using testsupport::ScratchDir;
using testsupport::write_file;

namespace {

// One slash between constant and polyMesh, as the writer's messages have it. Messages from reading
// the default region spell the same directory "constant//polyMesh/", so tests comparing those
// build their own path.
const std::string polyDir = "/constant/polyMesh/";

// The extra text goes in unchanged between class and object, so it must bring its own indentation,
// semicolon and line end. The result ends after the closing brace's newline, and the list can
// follow directly.
std::string head(const std::string& object, const std::string& cls, const std::string& format,
                 const std::string& extra = "")
{
    return "FoamFile\n{\n    version 2.0;\n    format " + format + ";\n    class " + cls + ";\n" + extra +
           "    object " + object + ";\n}\n";
}

// A two-cell ASCII case below dir (faces, owner, neighbour, points and boundary as OpenFOAM writes them).
void writeAsciiCase(const std::string& dir, const std::string& region = "")
{
    // This mesh supplies points and faces but is not written through write(), so the reader is
    // tried on text that our own writer did not produce.
    OpenFOAMMesh m("x");
    meshtest::twoHexes(m);
    // With the default empty region this yields "constant//polyMesh/", with "a" it yields
    // "constant/a/polyMesh/".
    const std::string p = dir + "/constant/" + region + "/polyMesh/";
    std::string points = head("points", "vectorField", "ascii") + "\n12\n(\n";
    // std::to_string keeps six decimals, so coordinates may come back rounded; compare points
    // exactly only if six decimals hold them.
    for (auto& pt : m.points[0]) points += "(" + std::to_string(pt[0]) + " " + std::to_string(pt[1]) + " " + std::to_string(pt[2]) + ")\n";
    write_file(p + "points", points + ")\n");
    std::string faces = head("faces", "faceList", "ascii") + "11\n(\n";
    for (auto& f : m.faces[0]) {
        // The count is fixed at 4 because the faces of the two hexes are quads. The blank left
        // before the closing bracket is part of what the reader has to accept.
        faces += "4(";
        for (auto v : f) faces += std::to_string(v) + " ";
        faces += ")\n";
    }
    write_file(p + "faces", faces + ")\n");
    // Face 0 lies between the two cells and belongs to cell 0. Face 1 (left) belongs to cell 0,
    // face 2 (right) to cell 1, and the eight sides are split four and four.
    write_file(p + "owner", head("owner", "labelList", "ascii", "    note \"nCells:2\";\n") +
                                "11\n(\n0\n0\n1\n0\n0\n0\n0\n1\n1\n1\n1\n)\n");
    // A single entry, as there is one internal face: face 0 has owner 0 and neighbour 1.
    write_file(p + "neighbour", head("neighbour", "labelList", "ascii") + "1(1)\n");
    // The patches cover the boundary faces without a gap: 1, then 2, then 3 to 10, since 3 + 8 =
    // 11 faces. Here nFaces stands before startFace and one patch has inGroups, unlike in our
    // writer's output, so the reader must not depend on the order of entries.
    write_file(p + "boundary", head("boundary", "polyBoundaryMesh", "ascii") +
                                   "3\n(\n left { type patch; nFaces 1; startFace 1; }\n"
                                   " right { type wall; inGroups 1(wall); nFaces 1; startFace 2; }\n"
                                   " sides { type patch; nFaces 8; startFace 3; }\n)\n");
}

}  // namespace

TEST(OpenFOAMMesh, WrittenMeshPassesCheckMeshAndReadsBack)
{
    ScratchDir dir;
    OpenFOAMMesh source("constant/polyMesh/boundary");
    meshtest::twoHexes(source);
    // The target directory is passed with a trailing slash and the mesh name is the path below it;
    // readMesh takes the directory without the slash.
    ASSERT_TRUE(source.write(nullptr, dir.path() + "/", DUVA::DEFAULT_FORMAT));
    // One-line headers, binary data, no arch entry.
    const std::string owner = read_file(dir / "constant/polyMesh/owner");
    // Comparison stops at the first line end because binary data follows the header.
    EXPECT_EQ(owner.substr(0, owner.find('\n')),
              "FoamFile { version 2.0; object owner; class labelList; location \"polyMesh\"; format binary; }");
    // The boundary file stays ASCII even when the lists are binary, so it can be compared as a
    // whole.
    EXPECT_EQ(read_file(dir / "constant/polyMesh/boundary"),
              "FoamFile { version 2.0; object boundary; class polyBoundaryMesh; location \"polyMesh\"; format ascii; }\n"
              "3\n(\n    left { type patch; startFace 1; nFaces 1; }\n    right { type patch; startFace 2; nFaces 1; }\n"
              "    sides { type patch; startFace 3; nFaces 8; }\n);\n");
    // OpenFOAM's tools do not start without a system directory holding a controlDict, so this has
    // to come before checkMesh.
    meshtest::foamSystem(dir.path());
    std::string log;
    EXPECT_TRUE(meshtest::foam(dir.path(), "checkMesh", &log)) << log;
    // The exit status is not enough, because checkMesh gives its verdict on the mesh in its
    // output.
    EXPECT_NE(log.find("Mesh OK."), std::string::npos) << log;

    OpenFOAMMesh back("");
    ASSERT_TRUE(back.readMesh(nullptr, dir.path(), 15));
    ASSERT_EQ(back.regions.size(), 1u);
    EXPECT_EQ(back.regions[0].name, "");
    meshtest::expectSameRegion(source, 0, back, 0);
    EXPECT_TRUE(back.zones[0].empty());

    // Boundary only: the faces of the patches, the first patch at 0, no cells.
    OpenFOAMMesh surface("");
    // With 0 instead of 15 the internal faces are dropped and the rest move down: of 11 faces 10
    // remain, and source face 1 becomes face 0.
    ASSERT_TRUE(surface.readMesh(nullptr, dir.path(), 0));
    EXPECT_EQ(surface.faces[0].size(), 10u);
    EXPECT_EQ(surface.faces[0][0], source.faces[0][1]);
    // Start faces are shifted by the one internal face, from 1, 2, 3 to 0, 1, 2, so that they
    // still index the shortened face list.
    EXPECT_EQ(surface.patches[0][0].startFace, 0);
    EXPECT_EQ(surface.patches[0][2].startFace, 2);
    EXPECT_TRUE(surface.owner[0].empty());
    EXPECT_TRUE(surface.neighbour[0].empty());
}

TEST(OpenFOAMMesh, OpenFOAMsOwnBinaryAsciiAndGzipMeshesAgree)
{
    const std::string binary = meshtest::pitzDaily();
    ASSERT_FALSE(binary.empty());
    const std::string ascii = meshtest::converted("ascii", "ascii", false);
    const std::string gzip = meshtest::converted("gzip", "ascii", true);  // v1912 compresses ASCII only
    // This check and the next prove that the conversions took place. Otherwise three copies in one
    // format would agree and the test would show nothing.
    ASSERT_TRUE(std::filesystem::exists(gzip + polyDir + "faces.gz"));
    ASSERT_NE(read_file(ascii + polyDir + "faces").find("format      ascii;"), std::string::npos);

    OpenFOAMMesh b(""), a(""), g("");
    DuvaneCase session;
    ASSERT_TRUE(b.readMesh(&session, binary, 15)) << testing::PrintToString(meshtest::messages(session, 3));
    ASSERT_TRUE(a.readMesh(&session, ascii, 15)) << testing::PrintToString(meshtest::messages(session, 3));
    ASSERT_TRUE(g.readMesh(&session, gzip, 15)) << testing::PrintToString(meshtest::messages(session, 3));
    EXPECT_EQ(b.points[0].size(), 25012u);
    EXPECT_EQ(b.owner[0].size(), 49180u);
    // Internal faces come first, so the neighbour list is as long as the number of internal faces.
    // The first patch therefore starts at 24170, leaving 49180 - 24170 = 25010 boundary faces.
    EXPECT_EQ(b.neighbour[0].size(), 24170u);
    ASSERT_EQ(b.patches[0].size(), 5u);
    EXPECT_EQ(b.patches[0][0].name, "inlet");
    EXPECT_EQ(b.patches[0][0].startFace, 24170);
    meshtest::expectSameRegion(b, 0, a, 0);
    meshtest::expectSameRegion(b, 0, g, 0);

    // Written again by our writer, OpenFOAM accepts it as it is.
    ScratchDir out;
    // The mesh was built with an empty name; before writing it gets the relative path that the
    // other written meshes here use.
    b.name = "constant/polyMesh/boundary";
    ASSERT_TRUE(b.write(nullptr, out.path() + "/", DUVA::DEFAULT_FORMAT));
    meshtest::foamSystem(out.path());
    std::string log;
    EXPECT_TRUE(meshtest::foam(out.path(), "checkMesh", &log)) << log;
    EXPECT_NE(log.find("Mesh OK."), std::string::npos) << log;
    OpenFOAMMesh again("");
    ASSERT_TRUE(again.readMesh(nullptr, out.path(), 15));
    meshtest::expectSameRegion(b, 0, again, 0);
}

TEST(OpenFOAMMesh, ClassicAsciiFacesAndOneLineLists)
{
    ScratchDir dir;
    writeAsciiCase(dir.path());
    OpenFOAMMesh ascii(""), reference("");
    meshtest::twoHexes(reference);
    DuvaneCase session;
    ASSERT_TRUE(ascii.readMesh(&session, dir.path(), 15)) << testing::PrintToString(meshtest::messages(session, 3));
    // Faces, owner and neighbour are compared with the reference, but not the points, which went
    // through six-decimal text.
    EXPECT_EQ(ascii.faces[0], reference.faces[0]);
    EXPECT_EQ(ascii.owner[0], reference.owner[0]);
    EXPECT_EQ(ascii.neighbour[0], std::vector<std::int32_t>{1});

    // "3(0 1 2)" on one line; a negative label is refused.
    std::stringstream one("3(0 1 2)"), negative("3(0 -1 2)");
    std::vector<std::int32_t> labels;
    // The list readers are static and take a stream placed at the count, so no header or case
    // directory is needed here.
    EXPECT_TRUE(OpenFOAMMesh::readLabelListA(nullptr, one, labels));
    EXPECT_EQ(labels, (std::vector<std::int32_t>{0, 1, 2}));
    // A minus sign is not accepted as part of a label, which is why -1 is reported with the
    // wording for non-numerical text.
    EXPECT_FALSE(OpenFOAMMesh::readLabelListA(&session, negative, labels));
    EXPECT_EQ(meshtest::messages(session, 3), std::vector<std::string>{"Non-numerical value in mesh file."});
}

TEST(OpenFOAMMesh, HeaderRules)
{
    struct Case
    {
        std::string body;
        bool valid;
    };
    // An arch entry may be missing, but if present it must match how data is held here: little
    // endian, 32-bit labels and 64-bit scalars. The other refusals are a version that is no
    // number, an unknown format, an unknown key and a missing semicolon.
    const std::vector<Case> cases = {
        {"version 2.0; format binary; class labelList; location \"constant/polyMesh\"; note \"n:1\"; object owner;", true},
        {"version 2.0; format binary; arch \"LSB;label=32;scalar=64\"; object owner;", true},
        {"version 2.0; format binary; arch \"LSB;label=64;scalar=64\"; object owner;", false},
        {"version 2.0; format binary; arch \"LSB;label=32;scalar=32\"; object owner;", false},
        {"version 2.0; format binary; arch \"MSB;label=32;scalar=64\"; object owner;", false},
        {"version 2.0a; format ascii;", false},
        {"version 2.0; format text;", false},
        {"version 2.0; colour blue;", false},
        {"version 2.0; format ascii", false},
    };
    for (const auto& c : cases) {
        // A comment before FoamFile has to be skipped, as OpenFOAM puts a banner there. This
        // header spans several lines; the one further down stands on a single line.
        std::stringstream in("/* banner */\nFoamFile\n{\n" + c.body + "\n}\n");
        OpenFOAMMesh::OpenFOAMHeader header;
        EXPECT_EQ(OpenFOAMMesh::readHeader(nullptr, in, header), c.valid) << c.body;
    }
    std::stringstream in("FoamFile { version 2.0; format binary; class labelList; location \"constant/polyMesh\"; object owner; }");
    OpenFOAMMesh::OpenFOAMHeader header;
    ASSERT_TRUE(OpenFOAMMesh::readHeader(nullptr, in, header));
    EXPECT_TRUE(header.binary);
    EXPECT_EQ(header.class_, "labelList");
    EXPECT_EQ(header.location, "constant/polyMesh");
    EXPECT_EQ(header.object, "owner");
    std::stringstream none("no header at all");
    // Text without a FoamFile block is a failure, not an empty header.
    EXPECT_FALSE(OpenFOAMMesh::readHeader(nullptr, none, header));
}

TEST(OpenFOAMMesh, GzipFallbackMissingFilesAndInvalidHeader)
{
    ScratchDir dir;
    writeAsciiCase(dir.path());
    const std::string p = dir.path() + "/constant//polyMesh/";  // the empty region name
    // gzip replaces points by points.gz, so the plain file is gone and the reader has to fall back
    // to the compressed one.
    ASSERT_EQ(testsupport::run_command("gzip '" + p + "points'"), 0);
    OpenFOAMMesh gz("");
    ASSERT_TRUE(gz.readMesh(nullptr, dir.path(), 15));
    EXPECT_EQ(gz.points[0].size(), 12u);

    // Now neither form exists. The error names the plain file, not the .gz one tried as its
    // substitute.
    std::filesystem::remove(p + "points.gz");
    DuvaneCase session;
    OpenFOAMMesh missing("");
    EXPECT_FALSE(missing.readMesh(&session, dir.path(), 15));
    EXPECT_EQ(meshtest::messages(session, 3), std::vector<std::string>{"File \"" + p + "points\" not found."});

    writeAsciiCase(dir.path());
    // The arch rule holds for ASCII files too, although label width has no effect on text. The
    // other files were just restored, so owner is the sole cause of the failure.
    write_file(p + "owner", head("owner", "labelList", "ascii", "    arch \"LSB;label=64;scalar=64\";\n") + "11(0 0 1 0 0 0 0 1 1 1 1)\n");
    OpenFOAMMesh arch("");
    EXPECT_FALSE(arch.readMesh(&session, dir.path(), 15));
    // The session is the same as before, yet the list holds one message: the earlier "not found"
    // is no longer in it.
    EXPECT_EQ(meshtest::messages(session, 3), std::vector<std::string>{"File \"" + p + "owner\" has invalid format."});

    // The owner file is still the refused one, so a positive answer does not promise that readMesh
    // will succeed. The argument must be the case directory; a file inside it or a missing path
    // gives false.
    EXPECT_TRUE(OpenFOAMMesh::canRead(dir.path()));
    EXPECT_FALSE(OpenFOAMMesh::canRead(p + "owner"));
    EXPECT_FALSE(OpenFOAMMesh::canRead(dir / "nothing"));
}

TEST(OpenFOAMMesh, RegionPropertiesReadsEveryRegionAndStopsAtTheFirstFailure)
{
    ScratchDir dir;
    for (const char* r : {"a", "b", "c"}) writeAsciiCase(dir.path(), r);
    // Regions are taken in the order of this list across the groups, so a and b of fluid come
    // before c of solid.
    write_file(dir / "constant/regionProperties",
               head("regionProperties", "dictionary", "ascii") + "regions ( fluid ( a b ) solid ( c ) );\n");
    OpenFOAMMesh mesh("");
    ASSERT_TRUE(mesh.readMesh(nullptr, dir.path(), 15));
    ASSERT_EQ(mesh.regions.size(), 3u);
    EXPECT_EQ(mesh.regions[0].name, "a");
    EXPECT_EQ(mesh.regions[2].name, "c");
    // Zones and cell fields get an entry for each region even though this case has neither, so one
    // region index fits these arrays alike.
    EXPECT_EQ(mesh.zones.size(), 3u);
    EXPECT_EQ(mesh.cellScalarFields.size(), 3u);

    std::filesystem::remove(dir / "constant/b/polyMesh/faces");
    OpenFOAMMesh partial("");
    EXPECT_FALSE(partial.readMesh(nullptr, dir.path(), 15));
    EXPECT_EQ(partial.regions.size(), 2u);  // a read, b started and failed, c not tried
}

TEST(OpenFOAMMesh, SeveralRegionsAreWrittenEachToItsOwnDirectory)
{
    ScratchDir dir;
    OpenFOAMMesh mesh("constant/polyMesh/boundary");
    meshtest::twoHexes(mesh, "rotor");
    meshtest::twoHexes(mesh, "stator");
    // Without this shift the two regions would have equal geometry, and data swapped between them
    // would go unnoticed.
    mesh.points[1][0][0] = -0.5;
    ASSERT_TRUE(mesh.write(nullptr, dir.path() + "/", DUVA::DEFAULT_FORMAT));
    OpenFOAMMesh back("");
    // The test writes no regionProperties itself, so what write() left behind must be enough for
    // the reader to find both regions and their order.
    ASSERT_TRUE(back.readMesh(nullptr, dir.path(), 15));
    ASSERT_EQ(back.regions.size(), 2u);
    EXPECT_EQ(back.regions[0].name, "rotor");
    EXPECT_EQ(back.regions[1].name, "stator");
    meshtest::expectSameRegion(mesh, 0, back, 0);
    meshtest::expectSameRegion(mesh, 1, back, 1);
}

TEST(OpenFOAMMesh, WriteFailureIsReported)
{
    ScratchDir dir;
    // Creating points/x makes points a directory, and opening that for writing fails even for
    // root, which removing write permission would not ensure.
    write_file(dir / "constant/polyMesh/points/x", "");  // a directory where the file belongs
    OpenFOAMMesh mesh("constant/polyMesh/boundary");
    meshtest::twoHexes(mesh);
    DuvaneCase session;
    EXPECT_FALSE(mesh.write(&session, dir.path() + "/", DUVA::DEFAULT_FORMAT));
    EXPECT_TRUE(meshtest::contains(meshtest::messages(session, 3), "Failed to write file " + dir.path() + polyDir + "points"));
}

TEST(OpenFOAMMesh, CellZonesBinaryAndAscii)
{
    // The length is given explicitly because a string built from the literal alone would end at
    // the first zero byte. The eight bytes are two little-endian 32-bit labels, 1 and 3.
    const std::string labels = std::string("\x01\x00\x00\x00\x03\x00\x00\x00", 8);
    const std::string binary = head("cellZones", "regIOobject", "binary") +
                               "3\n(\nrotor\n{\n    type cellZone;\ncellLabels      List<label> 2(" + labels +
                               ");\n}\nreferenceFrame1\n{\n    type cellZone;\ncellLabels List<label> 1(" +
                               labels.substr(0, 4) + ");\n}\nreferenceFrame1a\n{\ncellLabels List<label> 0();\n}\n)\n";
    std::stringstream in(binary);
    std::vector<DUVA::RegionMesh::Zone> zones;
    ASSERT_TRUE(OpenFOAMMesh::readZonesList(nullptr, in, zones));
    // Three zones are declared but two come back: referenceFrame1 is left out, while its raw label
    // still has to be read past to reach the next zone. The name must match in full, as
    // referenceFrame1a is kept, even with no cells.
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].name, "rotor");
    EXPECT_EQ(zones[0].cells, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(zones[1].name, "referenceFrame1a");

    // Two layouts in one list: the first zone has its count, brackets and labels on separate
    // lines, the second is on one line. A comment stands before the zone count.
    const std::string ascii = head("cellZones", "regIOobject", "ascii") +
                              "// comment\n2\n(\nrotor\n{\n    type cellZone;\ncellLabels      List<label> \n3\n(\n0\n2\n4\n)\n;\n}\n"
                              "stator { type cellZone; cellLabels List<label> 2(1 3); }\n)\n";
    std::stringstream a(ascii);
    // Emptied so that the size checked below counts the zones of this list alone.
    zones.clear();
    ASSERT_TRUE(OpenFOAMMesh::readZonesList(nullptr, a, zones));
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].cells, (std::vector<std::int32_t>{0, 2, 4}));
    EXPECT_EQ(zones[1].name, "stator");

    // Five labels need 20 bytes, but only 15 are left: the 8 of the labels and 7 of closing text.
    // The read runs into the end of the stream. Zones are numbered from 1 in the message.
    std::stringstream broken(head("cellZones", "regIOobject", "binary") + "1\n(\nrotor\n{\ncellLabels List<label> 5(" + labels + ");\n}\n)\n");
    DuvaneCase session;
    EXPECT_FALSE(OpenFOAMMesh::readZonesList(&session, broken, zones));
    EXPECT_EQ(meshtest::messages(session, 3), std::vector<std::string>{"Invalid specification of zone #1."});

    // Zones of a real mesh: topoSet's cellZone of pitzDaily, in binary.
    ScratchDir dir;
    // topoSet writes into the case it runs on, so it works on a copy and leaves the shared
    // pitzDaily case unchanged.
    testsupport::run_command("cp -r '" + meshtest::pitzDaily() + "/constant' '" + meshtest::pitzDaily() + "/system' '" + dir.path() + "'");
    // boxToCell picks the cells whose centres lie in the box, here those with y between -1 and 0.
    write_file(dir / "system/topoSetDict",
               "FoamFile { version 2.0; format ascii; class dictionary; object topoSetDict; }\n"
               "actions ( { name lower; type cellZoneSet; action new; source boxToCell; box (-1 -1 -1) (1 0 1); } );\n");
    ASSERT_TRUE(meshtest::foam(dir.path(), "topoSet"));
    OpenFOAMMesh mesh("");
    ASSERT_TRUE(mesh.readMesh(nullptr, dir.path(), 15));
    ASSERT_EQ(mesh.zones[0].size(), 1u);
    EXPECT_EQ(mesh.zones[0][0].name, "lower");
    EXPECT_GT(mesh.zones[0][0].cells.size(), 1000u);
    // The same zones converted to ASCII by OpenFOAM read alike.
    ASSERT_TRUE(meshtest::foam(dir.path(), "foamDictionary -entry writeFormat -set ascii system/controlDict"));
    // foamFormatConvert rewrites the files in the format that controlDict names, so the entry has
    // to be set before this call.
    ASSERT_TRUE(meshtest::foam(dir.path(), "foamFormatConvert -constant"));
    // Without this check a conversion that did nothing would compare the binary zones with
    // themselves.
    ASSERT_NE(read_file(dir / "constant/polyMesh/cellZones").find("format      ascii;"), std::string::npos);
    OpenFOAMMesh converted("");
    ASSERT_TRUE(converted.readMesh(nullptr, dir.path(), 15));
    ASSERT_EQ(converted.zones[0].size(), 1u);
    EXPECT_EQ(converted.zones[0][0].name, "lower");
    EXPECT_EQ(converted.zones[0][0].cells, mesh.zones[0][0].cells);
}

TEST(OpenFOAMMesh, CorruptFilesGiveErrorsNotCrashes)
{
    ScratchDir dir;
    OpenFOAMMesh source("constant/polyMesh/boundary");
    meshtest::twoHexes(source);
    ASSERT_TRUE(source.write(nullptr, dir.path() + "/", DUVA::DEFAULT_FORMAT));
    const std::string p = dir.path() + polyDir;

    // Every truncation of every file: an error or a consistent mesh, never a crash.
    for (const char* name : {"points", "faces", "owner", "neighbour", "boundary"}) {
        // The intact text is kept and put back after the inner loop, so just one file is damaged
        // at a time.
        const std::string whole = read_file(p + name);
        // The first cut leaves an empty file; later ones end at bytes 7, 14, 21 and so on, inside
        // headers, counts and data alike.
        for (size_t cut = 0; cut < whole.size(); cut += 7) {
            write_file(p + name, whole.substr(0, cut));
            OpenFOAMMesh mesh("");
            DuvaneCase session;
            // A cut may still leave a readable mesh, for example when it removes only what follows
            // a list. Then the owner and face counts must agree; a failure must leave at least one
            // message.
            if (mesh.readMesh(&session, dir.path(), 15)) {
                EXPECT_EQ(mesh.owner[0].size(), mesh.faces[0].size());
            } else {
                EXPECT_FALSE(meshtest::messages(session, 3).empty()) << name << " cut at " << cut;
            }
        }
        write_file(p + name, whole);
    }

    // Patches that end before the last face, or reach beyond it.
    const std::string boundary = read_file(p + "boundary");
    // The sides patch starts at face 3. With 7 faces it ends before face 10, leaving that face
    // without a patch; with 9 it would reach face 11, but the last of the 11 faces is number 10.
    for (const auto& [count, error] : std::vector<std::pair<std::string, std::string>>{
             {"7", "The mesh has 11 faces, but its patches end at face 10."},
             {"9", "Patch sides of the mesh \"" + dir.path() + "/constant//polyMesh/\" (faces 3 to 11) lies outside its 11 faces."}}) {
        std::string changed = boundary;
        // "nFaces 8" occurs once, in the sides patch. Each round starts from the intact text, so
        // the changes do not add up.
        changed.replace(changed.find("nFaces 8"), 8, "nFaces " + count);
        write_file(p + "boundary", changed);
        OpenFOAMMesh mesh("");
        DuvaneCase session;
        EXPECT_FALSE(mesh.readMesh(&session, dir.path(), 15));
        EXPECT_TRUE(meshtest::contains(meshtest::messages(session, 3), error)) << error;
    }
    write_file(p + "boundary", boundary);

    // A face label beyond the points, an owner beyond the cells, huge counts.
    OpenFOAMMesh bad("constant/polyMesh/boundary");
    meshtest::twoHexes(bad);
    // The 12 points are numbered 0 to 11. The writer accepts label 99 and returns true, so finding
    // it is up to the reader.
    bad.faces[0][4][2] = 99;
    ASSERT_TRUE(bad.write(nullptr, dir.path() + "/", DUVA::DEFAULT_FORMAT));
    DuvaneCase session;
    OpenFOAMMesh mesh("");
    EXPECT_FALSE(mesh.readMesh(&session, dir.path(), 15));
    EXPECT_TRUE(meshtest::contains(meshtest::messages(session, 3), "refers to point 99, but the mesh has 12 points."));

    // The 48 bytes hold two points of three doubles each, so points 0 and 1 are read and point 2
    // fails. Reserving memory by the declared count would ask for 48 GB.
    write_file(p + "points", head("points", "vectorField", "binary") + "2000000000\n(" + std::string(48, '\0'));
    OpenFOAMMesh huge("");
    EXPECT_FALSE(huge.readMesh(&session, dir.path(), 15));
    EXPECT_TRUE(meshtest::contains(meshtest::messages(session, 3),
                                   "Binary file \"points\" not valid; failed to read point 2 of 2000000000."));
}

TEST(OpenFOAMMesh, OnlyRegularFilesAreRead)
{
    ScratchDir dir;
    writeAsciiCase(dir.path());
    const std::string p = dir.path() + "/constant//polyMesh/";
    std::filesystem::remove(p + "points");
    // No writer and no end: a reader that waits or reads on would never return.
    for (const std::string kind : {"fifo", "/dev/zero"}) {
        SCOPED_TRACE(kind);
        // Removes the fifo of the previous round; in the first round there is nothing to remove,
        // which is no error. For a symlink this deletes the link, not its target.
        std::filesystem::remove(p + "points");
        if (kind == "fifo")
            ASSERT_EQ(::mkfifo((p + "points").c_str(), 0600), 0);
        else
            std::filesystem::create_symlink(kind, p + "points");
        DuvaneCase session;
        OpenFOAMMesh mesh("");
        // A plain open of a fifo already blocks until a writer appears, so the kind of file has to
        // be settled before reading starts.
        EXPECT_FALSE(mesh.readMesh(&session, dir.path(), 15));
        EXPECT_EQ(meshtest::messages(session, 3),
                  std::vector<std::string>{"File \"" + p + "points\" cannot be read: not a regular file."});
    }
}

TEST(OpenFOAMMesh, PointsThatAreNoneAndImpossibleCountsAreRefusedNamingFileAndEntry)
{
    ScratchDir dir;
    writeAsciiCase(dir.path());
    const std::string p = dir.path() + polyDir;
    const std::string whole = read_file(p + "points");
    // The offset 4 skips "\n12\n", so the body begins at the opening bracket and a test can put
    // its own count in front.
    const std::string body = whole.substr(whole.find("\n12\n(\n") + 4);  // "(\n(x y z)\n...)\n"
    // The ASCII file with point k given as text.
    const auto withPoint = [&](int k, const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(body);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        lines[size_t(k) + 1] = text;
        std::string out = head("points", "vectorField", "ascii") + "12\n";
        for (const auto& line : lines) out += line + "\n";
        return out;
    };
    std::string binaryBody;
    for (int k = 0; k < 12; ++k) {
        // Raw doubles, 24 bytes a point, as a binary file holds them. Point 5 alone has an
        // infinite x, which gives the "(inf 1 2)" expected below.
        const double xyz[3] = {k == 5 ? std::numeric_limits<double>::infinity() : 0.0, 1.0, 2.0};
        binaryBody.append(reinterpret_cast<const char*>(xyz), sizeof xyz);
    }
    // The reader names the files of the default region by "constant/" + region + "/polyMesh/".
    const std::string file = dir.path() + "/constant//polyMesh/points";
    const std::string named = "of \"" + file + "\"";
    // Each entry pairs a file text with its first expected error. 1e400 is beyond the range of a
    // double, and 9223372036854775808 is one more than a signed 64-bit integer holds. 13 is a
    // possible count, so it fails later, when the list turns out to have 12 points.
    const std::pair<std::string, std::string> table[] = {
        {withPoint(1, "(nan 0 0)"), "Point 1 \"(nan 0 0)\" " + named + " is no point of three finite numbers."},
        {withPoint(1, "(1 inf 0)"), "Point 1 \"(1 inf 0)\" " + named + " is no point of three finite numbers."},
        {withPoint(0, "(1e400 0 0)"), "Point 0 \"(1e400 0 0)\" " + named + " is no point of three finite numbers."},
        {head("points", "vectorField", "ascii") + "1000000000000\n" + body,
         "The number of points \"1000000000000\" before the list " + named + " is no possible count."},
        {head("points", "vectorField", "ascii") + "1e12\n" + body,
         "The number of points \"1e12\" before the list " + named + " is no possible count."},
        {head("points", "vectorField", "ascii") + "9223372036854775808\n" + body,
         "The number of points \"9223372036854775808\" before the list " + named + " is no possible count."},
        {head("points", "vectorField", "ascii") + "-5\n" + body,
         "The number of points \"-5\" before the list " + named + " is no possible count."},
        {head("points", "vectorField", "ascii") + "13\n" + body,
         "The list " + named + " holds 12 points, not the 13 it declares."},
        {head("points", "vectorField", "binary") + "12\n(" + binaryBody + ")\n",
         "Point 5 (inf 1 2) " + named + " is no point of three finite numbers."},
        {head("points", "vectorField", "binary") + "-5\n(" + binaryBody + ")\n",
         "The binary file \"" + file + "\" holds no possible number of points before its list."},
        {head("points", "vectorField", "binary") + "9223372036854775808\n(" + binaryBody + ")\n",
         "The binary file \"" + file + "\" holds no possible number of points before its list."},
    };
    for (const auto& [text, error] : table) {
        // Labels a failure with the first 60 characters after the header, where the count and the
        // first points stand.
        SCOPED_TRACE(text.substr(text.find("}\n") + 2, 60));
        write_file(p + "points", text);
        OpenFOAMMesh mesh("");
        DuvaneCase session;
        EXPECT_FALSE(mesh.readMesh(&session, dir.path(), 15));
        const auto errors = meshtest::messages(session, 3);
        // Stops here if there is no message, since front() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty());
        // The precise cause must come first; further messages may follow it.
        EXPECT_EQ(errors.front(), error);
    }
    // The mesh as written reads.
    write_file(p + "points", whole);
    OpenFOAMMesh mesh("");
    DuvaneCase session;
    // With the original points back the same case reads, so the refusals above came from the
    // changed text and not from the other files.
    EXPECT_TRUE(mesh.readMesh(&session, dir.path(), 15)) << ::testing::PrintToString(meshtest::messages(session, 3));
    EXPECT_EQ(mesh.points[0].size(), 12u);
}
