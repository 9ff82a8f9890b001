// STL surfaces: ascii and binary files, gzip, directories by name rules, format errors, writing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <limits>

#include "TestSupport.hpp"
#include "mesh/STLFile.hpp"
#include "runtime/DuvaneCase.hpp"

using DUVA::RegionMesh;
using DUVA::STLSurface;

namespace {

// The texts of the session's error messages, in order.
std::vector<std::string> errors(DuvaneCase& session)
{
    // Popping empties the session's queue: messages of other levels are dropped on the way, and a
    // second call returns only what was reported since the first.
    std::vector<std::string> out;
    std::pair<int, std::string> message;
    while (session.pop_message(message))
        if (message.first == 3) out.push_back(message.second);
    return out;
}

// The part of a patch that the tests compare: its name and its run of faces, nFaces from startFace
// on. Equality and the output operator let gtest compare whole lists and print them readably on
// failure.
struct PatchSummary
{
    std::string name;
    int startFace, nFaces;
    bool operator==(const PatchSummary& o) const
    {
        return name == o.name && startFace == o.startFace && nFaces == o.nFaces;
    }
};

std::ostream& operator<<(std::ostream& out, const PatchSummary& p)
{
    return out << "{" << p.name << ", " << p.startFace << ", " << p.nFaces << "}";
}

std::vector<PatchSummary> summary(const STLSurface& surface)
{
    std::vector<PatchSummary> out;
    // at(0) throws when the surface has no region, so a failed read shows up as an exception in
    // the test and not as a stray access.
    for (const auto& p : surface.patches.at(0)) out.push_back({p.name, p.startFace, p.nFaces});
    return out;
}

// The per-region lists run in parallel, one entry for each region, and a surface has no owner
// cells or zones. The ASSERT leaves only this helper, so the calling test goes on after it fails.
void expectOneRegion(const STLSurface& s)
{
    ASSERT_EQ(s.regions.size(), 1u);
    EXPECT_EQ(s.points.size(), 1u);
    EXPECT_EQ(s.faces.size(), 1u);
    EXPECT_EQ(s.owner.size(), 1u);
    EXPECT_EQ(s.neighbour.size(), 1u);
    EXPECT_EQ(s.patches.size(), 1u);
    EXPECT_TRUE(s.owner[0].empty());
    EXPECT_TRUE(s.zones.empty());
}

void writeText(const std::string& path, const std::string& text)
{
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a reader opens it. Binary mode keeps NUL bytes and line ends as given.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(STL, DirectoryByNameRules)
{
    DuvaneCase session;
    STLSurface surface("meshFactory/component1/constant/triSurface/surface.stl");
    ASSERT_TRUE(surface.readMesh(&session, "fixtures/stl-dir", 15));
    expectOneRegion(surface);
    // Files in name order; every solid of an ascii file takes the stem; the .gz file is binary.
    const std::vector<PatchSummary> expected = {{"Hub", 0, 1}, {"blade", 1, 1}, {"blade", 2, 1}, {"hub", 3, 2}};
    EXPECT_EQ(summary(surface), expected);
    // Points are not shared between triangles: the 1 + 1 + 1 + 2 faces bring three each, 15 in
    // all, and face 4 uses points 3 * 4 = 12 to 14.
    EXPECT_EQ(surface.points[0].size(), 3u * 5u);
    EXPECT_EQ(surface.faces[0][4], (std::vector<std::int32_t>{12, 13, 14}));
    EXPECT_EQ(surface.points[0][12], (RegionMesh::Point{1, 0, 0}));
    EXPECT_EQ(surface.patches[0][3].axis, (RegionMesh::Point{0, 0, 1}));
    EXPECT_TRUE(errors(session).empty());
}

// The match respects case, so "hub" does not bring in "Hub". Faces are numbered over the files
// actually read: the hub patch starts at face 3 in the full directory and at 0 here.
TEST(STL, SelectedPatchesMatchStemsExactly)
{
    DuvaneCase session;
    STLSurface surface("s.stl");
    surface.selectedPatches = {"hub"};
    ASSERT_TRUE(surface.readMesh(&session, "fixtures/stl-dir/", 15));
    EXPECT_EQ(summary(surface), (std::vector<PatchSummary>{{"hub", 0, 2}}));

    // A patch named by the setup without a file is an error naming it; the mesh stays as it was.
    surface.selectedPatches = {"hub", "shroud"};
    EXPECT_FALSE(surface.readMesh(&session, "fixtures/stl-dir", 15));
    const auto messages = errors(session);
    // The queue was not emptied after the first read, so a single message here also shows that the
    // first read reported no error.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("no file for patch \"shroud\""), std::string::npos) << messages[0];
    EXPECT_EQ(summary(surface), (std::vector<PatchSummary>{{"hub", 0, 2}}));
}

TEST(STL, APathOfAnyLengthIsNoCrash)
{
    // A name check whose recursion grows with the length of the path would run out of stack here.
    // The second suffix goes wrong only at its last character, so a matcher has to get through the
    // whole name before it can refuse it.
    for (const std::string name : {std::string(10000000, 'k') + ".stl.gz", std::string(10000000, 'k') + ".stlb"}) {
        DuvaneCase session;
        STLSurface surface("s.stl");
        EXPECT_FALSE(surface.readMesh(&session, "/missing/" + name, 15));
        EXPECT_FALSE(errors(session).empty());
    }
}

TEST(STL, SingleAsciiFileKeepsSolidNames)
{
    DuvaneCase session;
    STLSurface surface("s.stl");
    ASSERT_TRUE(surface.readMesh(&session, "fixtures/wing.stl", 15));
    // Keywords in any case, CRLF lines, a solid without facets adds no patch, keywords on one line.
    EXPECT_EQ(summary(surface), (std::vector<PatchSummary>{{"wing", 0, 1}, {"tip", 1, 1}}));
    // Face 0 is a quad and keeps its four vertices, which leaves three of the 7 points for face 1.
    EXPECT_EQ(surface.faces[0][0].size(), 4u);
    EXPECT_EQ(surface.points[0][1], (RegionMesh::Point{2, 0, 0}));
    EXPECT_EQ(surface.points[0].size(), 7u);

    // Reading again replaces the first result.
    ASSERT_TRUE(surface.readRegionMesh(&session, "fixtures/wing.stl", "any", 15));
    // A reader that appended to the old mesh would give 14 points and 4 patches here.
    EXPECT_EQ(surface.points[0].size(), 7u);
    EXPECT_EQ(surface.patches[0].size(), 2u);
}

TEST(STL, BinaryFiles)
{
    // One file and what reading it must leave behind; error is null when no message is expected. A
    // file of zero triangles still gets its patch, with no faces. The truncated file keeps the 3
    // points of its first triangle but gets no patch, as reading stops at the second.
    struct Case
    {
        const char* file;
        bool ok;
        std::vector<PatchSummary> patches;
        std::size_t points;
        const char* error;
    };
    const Case table[] = {
        {"fixtures/solid-header.stl", true, {{"", 0, 1}}, 3, nullptr},
        {"fixtures/zero.stl", true, {{"", 0, 0}}, 0, nullptr},
        {"fixtures/truncated.stl", false, {}, 3, "Failed to read triangle #2 from \"fixtures/truncated.stl\"."},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.file);
        DuvaneCase session;
        STLSurface surface("s.stl");
        EXPECT_EQ(surface.readMesh(&session, c.file, 15), c.ok);
        // Holds for the failed read too: the region is already set up when the triangle data runs
        // out.
        expectOneRegion(surface);
        EXPECT_EQ(summary(surface), c.patches);
        EXPECT_EQ(surface.points[0].size(), c.points);
        const auto messages = errors(session);
        if (c.error) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], c.error);
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST(STL, AsciiFormatErrors)
{
    // Ends inside an open loop, so the keyword appended to it in the table arrives while a face is
    // still being read.
    const std::string loop = "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\n";
    // Each text but the last puts one keyword where the nesting of solid, face and vertex forbids
    // it. The last one nests correctly but holds no facet, which is an error for the file as a
    // whole.
    const std::pair<std::string, std::string> table[] = {
        {"solid a\nsolid b\n", "Wrong format of STL file: solid inside solid."},
        {"loop\n", "Wrong format of STL file: loop outside of solid."},
        {loop + "outer loop\n", "Wrong format of STL file: loop inside of face."},
        {"vertex 0 0 0\n", "Wrong format of STL file: vertex outside of solid."},
        {"solid a\nvertex 0 0 0\n", "Wrong format of STL file: vertex outside of face."},
        {"endloop\n", "Wrong format of STL file: endloop outside of solid."},
        {"solid a\nendloop\n", "Wrong format of STL file: endloop outside of face."},
        {"endsolid\n", "Wrong format of STL file: endsolid outside of solid."},
        {loop + "endsolid a\n", "Wrong format of STL file: endsolid inside of face."},
        {"solid a\nendsolid a\n", "Failed to parse the STL files. Do they contain ASCII data at all?"},
    };
    testsupport::ScratchDir dir("duvane-stl");
    for (const auto& [text, error] : table) {
        SCOPED_TRACE(text);
        writeText(dir / "bad.stl", text);
        DuvaneCase session;
        STLSurface surface("s.stl");
        EXPECT_FALSE(surface.readMesh(&session, dir / "bad.stl", 15));
        // Comparing the whole list also shows that reading stops at the first format error and
        // adds no second message.
        EXPECT_EQ(errors(session), std::vector<std::string>{error});
    }
}

TEST(STL, PathsThatReadNothing)
{
    testsupport::ScratchDir dir("duvane-stl");
    DuvaneCase session;
    STLSurface surface("s.stl");
    EXPECT_FALSE(surface.readMesh(&session, dir / "missing", 15));
    EXPECT_EQ(errors(session), std::vector<std::string>{"The STL file or directory \"" + (dir / "missing") +
                                                        "\" does not exist."});
    EXPECT_TRUE(surface.regions.empty()) << "a missing path leaves the mesh untouched";

    // The content starts like an STL file, so it is the name that keeps it from being read. The
    // directory must hold no STL name during the loop below, which is why broken.stl.gz is written
    // only afterwards.
    writeText(dir / "notes.txt", "solid a\n");
    for (const std::string& path : {dir.path(), dir / "notes.txt"}) {
        EXPECT_TRUE(surface.readMesh(&session, path, 15)) << path;
        expectOneRegion(surface);
        EXPECT_TRUE(surface.patches[0].empty());
    }
    // A file that cannot be opened stops reading without a message of its own.
    writeText(dir / "broken.stl.gz", "solid a\n");
    std::filesystem::permissions(dir / "broken.stl.gz", std::filesystem::perms::none);
    if (!std::ifstream(dir / "broken.stl.gz")) {  // root reads it anyway
        EXPECT_FALSE(surface.readMesh(&session, dir / "broken.stl.gz", 15));
        // The queue was last emptied after the missing path, so this also covers the two reads in
        // the loop.
        EXPECT_TRUE(errors(session).empty());
    }
}

TEST(STL, WritesOneAsciiSolidPerPatch)
{
    testsupport::ScratchDir dir("duvane-stl");
    DuvaneCase session;
    STLSurface surface("constant/triSurface/surface.stl");
    // Creates the entries at index 0 that the next lines fill; a surface without a region cannot
    // be written, as the end of this test shows.
    surface.appendRegion({});
    surface.points[0] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.15, -2.5e-7, 1e10}};
    surface.faces[0] = {{0, 1, 2}, {0, 1, 2, 3}};
    RegionMesh::Patch a;
    a.name = "a";
    a.nFaces = 1;
    RegionMesh::Patch quad;
    quad.name = "quad";
    quad.startFace = 1;
    quad.nFaces = 1;
    surface.patches[0] = {a, quad};
    // The path given to the constructor is taken relative to this directory, and the folders
    // constant/triSurface are created by the write, as the test does not make them.
    ASSERT_TRUE(surface.write(&session, dir.path(), DUVA::DEFAULT_FORMAT));
    const std::string text = testsupport::read_file(dir / "constant/triSurface/surface.stl");
    // The quad stays one facet with four vertices and is not split into triangles. Coordinates
    // have six decimals in exponent form, so 0.15 becomes 1.500000e-01, and the normal is written
    // as zeros although the first triangle lies in the plane z = 0.
    EXPECT_EQ(text,
              "solid a\n"
              "  facet normal 0 0 0\n"
              "    outer loop\n"
              "      vertex 0.000000e+00 0.000000e+00 0.000000e+00\n"
              "      vertex 1.000000e+00 0.000000e+00 0.000000e+00\n"
              "      vertex 0.000000e+00 1.000000e+00 0.000000e+00\n"
              "    endloop\n"
              "  endfacet\n"
              "endsolid a\n"
              "solid quad\n"
              "  facet normal 0 0 0\n"
              "    outer loop\n"
              "      vertex 0.000000e+00 0.000000e+00 0.000000e+00\n"
              "      vertex 1.000000e+00 0.000000e+00 0.000000e+00\n"
              "      vertex 0.000000e+00 1.000000e+00 0.000000e+00\n"
              "      vertex 1.500000e-01 -2.500000e-07 1.000000e+10\n"
              "    endloop\n"
              "  endfacet\n"
              "endsolid quad\n");

    // What was written reads back to the same patches and points.
    STLSurface again("again.stl");
    ASSERT_TRUE(again.readMesh(&session, dir / "constant/triSurface/surface.stl", 15));
    EXPECT_EQ(summary(again), (std::vector<PatchSummary>{{"a", 0, 1}, {"quad", 1, 1}}));
    // The quad's vertices are read as new points after the three of "a", so its fourth vertex,
    // point 3 of the written surface, comes back as point 3 + 3 = 6.
    EXPECT_EQ(again.points[0][6], (RegionMesh::Point{0.15, -2.5e-7, 1e10}));

    STLSurface never("never.stl");
    EXPECT_FALSE(never.write(&session, dir.path(), DUVA::DEFAULT_FORMAT));
}

TEST(STL, OpenFOAMReadsTheWrittenSurface)
{
    // OpenFOAM's own reader takes the written surface (surfaceCheck parses ascii STL).
    if (std::system("command -v surfaceCheck > /dev/null 2>&1") != 0) GTEST_SKIP() << "no surfaceCheck";
    testsupport::ScratchDir dir("duvane-stl");
    DuvaneCase session;
    STLSurface surface("surface.stl");
    ASSERT_TRUE(surface.readMesh(&session, "fixtures/stl-dir", 15));
    ASSERT_TRUE(surface.write(&session, dir.path(), DUVA::DEFAULT_FORMAT));
    // The cd applies to the child shell only, so relative fixture paths stay valid in this
    // process. The log lands in the scratch directory, where a failed check can print it.
    const std::string command = "cd " + dir.path() + " && surfaceCheck surface.stl > check.log 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << testsupport::read_file(dir / "check.log");
    // Five is the sum of the fixture's patches, 1 + 1 + 1 + 2, so no facet was lost in writing.
    EXPECT_NE(testsupport::read_file(dir / "check.log").find("Triangles    : 5"), std::string::npos)
        << testsupport::read_file(dir / "check.log");
}

namespace {

// Builds a binary STL in memory: an 80-byte header, a 4-byte count and 50 bytes for each triangle,
// followed by extra zero bytes. One triangle without extra bytes gives 80 + 4 + 50 = 134.
std::string binaryStl(const std::vector<std::array<float, 9>>& triangles, std::size_t extra = 0)
{
    std::string data(80, ' ');
    const auto put = [&data](const void* p, std::size_t n) { data.append(static_cast<const char*>(p), n); };
    const std::uint32_t count = std::uint32_t(triangles.size());
    put(&count, 4);
    for (const auto& t : triangles) {
        const float normal[3] = {0, 0, 1};
        const std::uint16_t attributes = 0;
        // The fields are appended one by one because a struct of them would be padded from 50 to
        // 52 bytes.
        put(normal, 12);
        put(t.data(), 36);
        put(&attributes, 2);
    }
    return data + std::string(extra, '\0');
}

// Errors and information of the session, in order, each after its level's letter.
std::vector<std::string> reported(DuvaneCase& session)
{
    std::vector<std::string> out;
    std::pair<int, std::string> message;
    while (session.pop_message(message))
        if (message.first == 3 || message.first == 1) out.push_back((message.first == 3 ? "E " : "I ") + message.second);
    return out;
}

}  // namespace

TEST(STL, SurfacesThatAreNoneAreErrorsNamingTheFileAndWhere)
{
    testsupport::ScratchDir dir("duvane-stl");
    const std::string path = dir / "bad.stl";
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::array<float, 9> good{0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::string facet = "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex ";
    const std::string vertex = "E The STL file \"" + path + "\" has a vertex without three finite coordinates at line 6: ";
    struct Case
    {
        std::string name, data;
        std::vector<std::string> messages;
    };
    // Of the 1000 NUL bytes, 84 are header and count, the count reads as 0, and 1000 - 84 = 916
    // are left over. Triangles are numbered from 1 in the messages. 1e400 is well-formed but
    // exceeds the range of a double, so it is reported as not finite and not as no number.
    const std::vector<Case> cases = {
        {"1000 NUL bytes", std::string(1000, '\0'),
         {"E The binary STL file \"" + path + "\" holds 916 bytes after its 0 triangles: its triangle count is "
                                              "wrong, or it is no STL file."}},
        {"NaN vertex", binaryStl({good, {0, 0, 0, 1, nan, 0, 0, 1, 0}}),
         {"E Triangle #2 of the binary STL file \"" + path + "\" has a vertex coordinate that is no finite number."}},
        {"inf vertex", binaryStl({{0, 0, 0, 1, 0, 0, 0, 1, -inf}}),
         {"E Triangle #1 of the binary STL file \"" + path + "\" has a vertex coordinate that is no finite number."}},
        {"vertex nan", facet + "nan 1 0\n", {vertex + "\"nan\" is no finite number."}},
        {"vertex 1e400", facet + "0 1e400 0\n", {vertex + "\"1e400\" is no finite number."}},
        {"vertex a b c", facet + "a b c\n", {vertex + "\"a\" is no number."}},
        {"two coordinates", facet + "0 1\n", {vertex + "the line ends."}},
        {"empty", "", {"E The STL file \"" + path + "\" is empty."}},
        {"40 bytes", "solid a\n" + std::string(31, 'x') + "\n",
         {"E Failed to parse the STL files. Do they contain ASCII data at all?",
          "I The STL file \"" + path + "\" holds no vertex."}},
        {"format error", "solid a\nsolid b\n",
         {"E Wrong format of STL file: solid inside solid.", "I At line 2 of the STL file \"" + path + "\"."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(path, c.data);
        DuvaneCase session;
        STLSurface surface("s.stl");
        EXPECT_FALSE(surface.readMesh(&session, path, 15));
        EXPECT_EQ(reported(session), c.messages);
    }
    // Fewer bytes than a triangle after the last one are no second triangle.
    writeText(path, binaryStl({good}, 49));
    STLSurface surface("s.stl");
    // Reading works without a session as well.
    EXPECT_TRUE(surface.readMesh(nullptr, path, 15));
    EXPECT_EQ(surface.points[0].size(), 3u);
}

TEST(STL, OnlyRegularFilesAreRead)
{
    testsupport::ScratchDir dir("duvane-stl");
    ASSERT_EQ(::mkfifo((dir / "fifo.stl").c_str(), 0600), 0);
    // The links have STL names but lead to devices, so the file type that counts is the target's,
    // not the link's.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.stl");
    std::filesystem::create_symlink("/dev/urandom", dir / "random.stl.gz");
    for (const std::string name : {"fifo.stl", "zero.stl", "random.stl.gz"}) {
        SCOPED_TRACE(name);
        DuvaneCase session;
        STLSurface surface("s.stl");
        // No writer and no end: a reader that waits or reads on would never return.
        EXPECT_FALSE(surface.readMesh(&session, dir / name, 15));
        EXPECT_EQ(errors(session),
                  std::vector<std::string>{"The STL file \"" + dir / name + "\" cannot be read: not a regular file."});
    }
}
