#pragma once
// Helpers of the mesh format tests: OpenFOAM cases made once per test program with the real
// programs, message capture, mesh comparison.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.hpp"
#include "mesh/RegionMesh.hpp"
#include "runtime/DuvaneCase.hpp"

namespace meshtest {

// Runs an OpenFOAM program in a case directory; true on exit status 0.
inline bool foam(const std::string& caseDir, const std::string& command, std::string* output = nullptr)
{
    return testsupport::run_command("cd '" + caseDir + "' && WM_PROJECT_DIR=/usr/share/openfoam " + command +
                                        " > log.meshtest 2>&1; s=$?; cat log.meshtest; exit $s",
                                    output) == 0;
}

// Messages of a level (3 errors, 2 warnings) drained from the session, in order.
inline std::vector<std::string> messages(DuvaneCase& session, int level)
{
    std::vector<std::string> out;
    std::pair<int, std::string> message;
    while (session.pop_message(message))
        if (message.first == level) out.push_back(message.second);
    return out;
}

inline bool contains(const std::vector<std::string>& texts, const std::string& part)
{
    for (const auto& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// Scratch directory holding cases made once for the whole test program.
inline testsupport::ScratchDir& shared()
{
    static testsupport::ScratchDir dir("duvane-meshfmt");
    return dir;
}

// pitzDaily run for two iterations of simpleFoam, mesh and fields in binary ("<shared>/pitzDaily").
inline std::string pitzDaily()
{
    static const std::string path = [] {
        const std::string c = shared() / "pitzDaily";
        testsupport::run_command("cp -r /usr/share/doc/openfoam-examples/examples/incompressible/simpleFoam/pitzDaily '" +
                                 c + "' && rm -f '" + c + "/system/streamlines'");
        foam(c, "foamDictionary -entry functions -remove system/controlDict");
        foam(c, "foamDictionary -entry endTime -set 2 system/controlDict");
        foam(c, "foamDictionary -entry writeInterval -set 2 system/controlDict");
        foam(c, "foamDictionary -entry writeFormat -set binary system/controlDict");
        foam(c, "foamDictionary -entry writePrecision -set 17 system/controlDict");
        if (!foam(c, "blockMesh") || !foam(c, "simpleFoam")) return std::string();
        return c;
    }();
    return path;
}

// A copy of pitzDaily converted by foamFormatConvert (format ascii or binary, compression on/off).
inline std::string converted(const std::string& tag, const std::string& format, bool compressed)
{
    const std::string c = shared() / tag;
    if (testsupport::run_command("test -d '" + c + "'") == 0) return c;
    testsupport::run_command("cp -r '" + pitzDaily() + "' '" + c + "'");
    foam(c, "foamDictionary -entry writeFormat -set " + format + " system/controlDict");
    foam(c, std::string("foamDictionary -entry writeCompression -set ") + (compressed ? "on" : "off") +
                " system/controlDict");
    if (!foam(c, "foamFormatConvert")) return std::string();
    return c;
}

// The system dictionaries of pitzDaily below dir, so that OpenFOAM's utilities run there.
inline void foamSystem(const std::string& dir)
{
    testsupport::run_command("mkdir -p '" + dir + "/system' && cp '" + pitzDaily() + "'/system/* '" + dir + "/system/'");
}

inline void expectSameRegion(const DUVA::RegionMesh& a, size_t ra, const DUVA::RegionMesh& b, size_t rb)
{
    ASSERT_LT(ra, a.regions.size());
    ASSERT_LT(rb, b.regions.size());
    EXPECT_EQ(a.points[ra], b.points[rb]);
    EXPECT_EQ(a.faces[ra], b.faces[rb]);
    EXPECT_EQ(a.owner[ra], b.owner[rb]);
    EXPECT_EQ(a.neighbour[ra], b.neighbour[rb]);
    ASSERT_EQ(a.patches[ra].size(), b.patches[rb].size());
    for (size_t p = 0; p < a.patches[ra].size(); ++p) {
        EXPECT_EQ(a.patches[ra][p].name, b.patches[rb][p].name);
        EXPECT_EQ(a.patches[ra][p].startFace, b.patches[rb][p].startFace);
        EXPECT_EQ(a.patches[ra][p].nFaces, b.patches[rb][p].nFaces);
    }
}

// Two hexahedra side by side along x, unit cells; patches "left", "right" and "sides".
inline void twoHexes(DUVA::RegionMesh& mesh, const std::string& region = "")
{
    mesh.appendRegion({"", region});
    mesh.zones.emplace_back();
    mesh.cellScalarFields.emplace_back();
    mesh.cellVectorFields.emplace_back();
    mesh.pointVectorFields.emplace_back();
    auto& pts = mesh.points.back();
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) pts.push_back({double(i), double(j), double(k)});
    auto id = [](int i, int j, int k) { return (k * 2 + j) * 3 + i; };
    auto& f = mesh.faces.back();
    auto& o = mesh.owner.back();
    auto& n = mesh.neighbour.back();
    f.push_back({id(1, 0, 0), id(1, 1, 0), id(1, 1, 1), id(1, 0, 1)});  // internal, +x
    o.push_back(0);
    n.push_back(1);
    f.push_back({id(0, 0, 0), id(0, 0, 1), id(0, 1, 1), id(0, 1, 0)});  // left, -x
    o.push_back(0);
    f.push_back({id(2, 0, 0), id(2, 1, 0), id(2, 1, 1), id(2, 0, 1)});  // right, +x
    o.push_back(1);
    for (int c = 0; c < 2; ++c) {
        f.push_back({id(c, 0, 0), id(c + 1, 0, 0), id(c + 1, 0, 1), id(c, 0, 1)});  // -y
        f.push_back({id(c, 1, 0), id(c, 1, 1), id(c + 1, 1, 1), id(c + 1, 1, 0)});  // +y
        f.push_back({id(c, 0, 0), id(c, 1, 0), id(c + 1, 1, 0), id(c + 1, 0, 0)});  // -z
        f.push_back({id(c, 0, 1), id(c + 1, 0, 1), id(c + 1, 1, 1), id(c, 1, 1)});  // +z
        for (int q = 0; q < 4; ++q) o.push_back(c);
    }
    auto& p = mesh.patches.back();
    p.push_back({{0, 0, 1}, {0, 0, 0}, "left", 1, 1});
    p.push_back({{0, 0, 1}, {0, 0, 0}, "right", 2, 1});
    p.push_back({{0, 0, 1}, {0, 0, 0}, "sides", 3, 8});
}

}  // namespace meshtest
