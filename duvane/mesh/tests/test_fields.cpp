// OpenFOAM field files: fields written by simpleFoam in binary against foamFormatConvert's ASCII
// and gzip copies, and the rules of the internal-field readers.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "MeshTestSupport.hpp"
#include "mesh/FoamFields.hpp"
#include "mesh/OpenFOAMMesh.hpp"

using DUVA::OpenFOAMMesh;
using DUVA::RegionMesh;
using testsupport::ScratchDir;
using testsupport::write_file;

namespace {

// The case's mesh with one zone holding every cell, so that fields know their length.
void readWithZone(OpenFOAMMesh& mesh, const std::string& dir)
{
    // ASSERT macros return from the function they stand in, which is why this helper returns void;
    // a failure here ends the helper and not the calling test.
    ASSERT_TRUE(mesh.readMesh(nullptr, dir, 15));
    std::int32_t cells = 0;
    // Cell indices start at 0, so the largest owner plus one is the count: 12224 gives 12225
    // cells.
    for (auto c : mesh.owner[0]) cells = std::max(cells, c + 1);
    RegionMesh::Zone all{"all", std::vector<std::int32_t>(size_t(cells))};
    std::iota(all.cells.begin(), all.cells.end(), 0);
    // Must be in place before readFields, which has no other length for a uniform field.
    mesh.zones[0].push_back(all);
}

std::string field(const std::string& cls, const std::string& format, const std::string& internal,
                  const std::string& object = "x", const std::string& extra = "")
{
    // The caller passes the internal field with its closing semicolon. The extra text goes inside
    // the header, where an arch entry belongs.
    return "FoamFile\n{\n    version 2.0;\n    format " + format + ";\n    class " + cls + ";\n" + extra +
           "    object " + object + ";\n}\ndimensions [0 0 0 0 0 0 0];\ninternalField " + internal +
           "\nboundaryField { }\n";
}

}  // namespace

TEST(FoamFields, SolverFieldsInBinaryAsciiAndGzipAgree)
{
    const std::string binary = meshtest::pitzDaily();
    ASSERT_FALSE(binary.empty());
    const std::string ascii = meshtest::converted("ascii", "ascii", false);
    const std::string gzip = meshtest::converted("gzip", "ascii", true);
    OpenFOAMMesh b(""), a(""), g("");
    readWithZone(b, binary);
    readWithZone(a, ascii);
    readWithZone(g, gzip);
    DuvaneCase session;
    ASSERT_TRUE(b.readFields(&session, binary + "/2", 0));
    ASSERT_TRUE(a.readFields(&session, ascii + "/2", 0));
    ASSERT_TRUE(g.readFields(&session, gzip + "/2", 0));
    // One session serves all three reads, so a warning from any of them shows here. It also proves
    // that the surface field phi is skipped silently.
    EXPECT_TRUE(meshtest::messages(session, 2).empty());
    for (const char* name : {"p", "k", "epsilon", "nut"}) {
        // Checked first because operator[] would insert an empty field for a missing name, and two
        // missing fields would then compare equal.
        ASSERT_EQ(b.cellScalarFields[0].count(name), 1u) << name;
        EXPECT_EQ(b.cellScalarFields[0][name].size(), 12225u);
        // Compared without tolerance: the text copies must give back exactly the doubles of the
        // binary file.
        EXPECT_EQ(b.cellScalarFields[0][name], a.cellScalarFields[0][name]) << name;
        EXPECT_EQ(b.cellScalarFields[0][name], g.cellScalarFields[0][name]) << name;
    }
    ASSERT_EQ(b.cellVectorFields[0].count("U"), 1u);
    EXPECT_EQ(b.cellVectorFields[0]["U"], a.cellVectorFields[0]["U"]);
    EXPECT_EQ(b.cellVectorFields[0]["U"], g.cellVectorFields[0]["U"]);
    EXPECT_EQ(b.cellScalarFields[0].count("phi"), 0u);  // a surface field is passed over
    // Guards against readers that agree only because they all return zeros.
    EXPECT_NE(b.cellScalarFields[0]["p"][0], 0.0);
}

TEST(FoamFields, InternalFieldForms)
{
    struct Case
    {
        std::string text;
        std::vector<double> values;
    };
    // A nonuniform list carries its own count, and 5{7} means five times 7. A count that disagrees
    // with the values, an unreadable value and an absent field all give an empty result, the same
    // as a valid list of length 0.
    const std::vector<Case> cases = {
        {"internalField nonuniform List<scalar> 3(1 2 3);", {1, 2, 3}},
        {"internalField nonuniform List<scalar> 4(1 2 3);", {}},
        {"internalField nonuniform List<scalar> 5{7};", {7, 7, 7, 7, 7}},
        {"internalField nonuniform List<scalar>\n2\n(\n1e-3\n-4\n)\n;", {1e-3, -4}},
        {"internalField uniform 2.5;", {2.5, 2.5}},
        {"internalField uniform x;", {}},
        {"internalField nonuniform List<scalar> 0();", {}},
        {"no field here", {}},
    };
    for (const auto& c : cases) {
        std::stringstream in(c.text);
        // The 2 is the length for uniform values only: "uniform 2.5" gives two entries, while the
        // list of three keeps all three.
        EXPECT_EQ(DUVA::readFieldA<double>(in, 2), c.values) << c.text;
    }
    std::stringstream vectors("internalField nonuniform List<vector> 2((1 2 3) (4 5 6));");
    EXPECT_EQ(DUVA::readFieldA<RegionMesh::Point>(vectors, 2),
              (std::vector<RegionMesh::Point>{{1, 2, 3}, {4, 5, 6}}));
    const double raw[2] = {1.5, -2};
    // The size is passed explicitly because the doubles contain zero bytes, at which a plain C
    // string would end.
    std::stringstream binary("internalField nonuniform List<scalar> 2(" +
                             std::string(reinterpret_cast<const char*>(raw), sizeof raw) + ");");
    EXPECT_EQ(DUVA::readFieldB<double>(binary, 2), (std::vector<double>{1.5, -2}));
    // 12 of the 16 bytes are one and a half values. The whole field is refused, and the complete
    // first value is not returned.
    std::stringstream cut("internalField nonuniform List<scalar> 2(" + std::string(reinterpret_cast<const char*>(raw), 12));
    EXPECT_TRUE(DUVA::readFieldB<double>(cut, 2).empty());
}

TEST(FoamFields, DirectoryRules)
{
    ScratchDir dir;
    OpenFOAMMesh mesh("");
    meshtest::twoHexes(mesh);
    // The zone's two cells give the uniform fields below their length.
    mesh.zones[0].push_back({"z", {0, 1}});
    const std::string t = dir / "5";
    write_file(t + "/p", field("volScalarField", "ascii", "uniform 0;", "p"));
    write_file(t + "/U", field("volVectorField", "ascii", "uniform (1 0 0);", "U"));
    write_file(t + "/phi", field("surfaceScalarField", "ascii", "nonuniform List<scalar> 1(3);", "phi"));
    // Fields are stored under the object name of the header, so this file appears as "T" and not
    // as "renamed".
    write_file(t + "/renamed", field("volScalarField", "ascii", "nonuniform List<scalar> 2(4 5);", "T"));
    // The count 4 does not match three values; the warning names the file, "short", and not the
    // object "s".
    write_file(t + "/short", field("volScalarField", "ascii", "nonuniform List<scalar> 4(1 2 3);", "s"));
    // The header is refused although the uniform value holds no binary data, and two warnings
    // result: one for the header, one for the field.
    write_file(t + "/arch", field("volScalarField", "binary", "uniform 1;", "a", "    arch \"LSB;label=64;scalar=64\";\n"));
    // Points in a time directory land among the point fields, sized by their own list and not by
    // the zones.
    write_file(t + "/polyMesh/points",
               "FoamFile { version 2.0; format ascii; class vectorField; object points; }\n2((0 0 0) (1 1 1))\n");
    DuvaneCase session;
    ASSERT_TRUE(mesh.readFields(&session, t, 0));
    EXPECT_EQ(mesh.cellScalarFields[0]["p"], (std::vector<double>{0, 0}));
    EXPECT_EQ(mesh.cellVectorFields[0]["U"], (std::vector<RegionMesh::Point>{{1, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(mesh.cellScalarFields[0]["T"], (std::vector<double>{4, 5}));
    EXPECT_EQ(mesh.cellScalarFields[0].count("phi"), 0u);
    EXPECT_EQ(mesh.cellScalarFields[0].count("s"), 0u);
    EXPECT_EQ(mesh.pointVectorFields[0]["points"].size(), 2u);
    auto warnings = meshtest::messages(session, 2);
    // Sorted because the order in which the directory is listed is no part of the rule.
    std::sort(warnings.begin(), warnings.end());
    EXPECT_EQ(warnings, (std::vector<std::string>{"Failed to read field \"arch\" from directory " + t + ".",
                                                  "Failed to read field \"short\" from directory " + t + ".",
                                                  "Invalid header in OpenFOAM file \"" + t + "/arch\"."}));

    // Without zones nothing has a length; out-of-range regions and empty directories give false.
    OpenFOAMMesh bare("");
    meshtest::twoHexes(bare);
    // A field without a known length is left out, but the read still succeeds; a null session is
    // accepted.
    EXPECT_TRUE(bare.readFields(nullptr, t, 0));
    EXPECT_EQ(bare.cellVectorFields[0].count("U"), 0u);
    EXPECT_FALSE(bare.readFields(nullptr, t, 1));
    EXPECT_FALSE(bare.readFields(&session, dir / "missing", 0));
    // This holds because the earlier messages() call took its warnings out of the session, and
    // because a missing directory gives false without a warning.
    EXPECT_TRUE(meshtest::messages(session, 2).empty());
}
