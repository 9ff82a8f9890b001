// Components with an existing mesh: OpenFOAM cases made by blockMesh, CGNS files written by the
// library and Fluent files written by foamMeshToFluent become the component's polyMesh with the
// case's patch names; patch lists that do not match the setup stop the step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>

#include "SessionTmp.hpp"
#include "SetupNyraSetup.hpp"
#include "casewriter/CaseWriter.hpp"
#include "input/Inputfile.hpp"
#include "mesh/CGNSFile.hpp"
#include "mesh/FluentMesh.hpp"
#include "mesh/MeshConverter.hpp"
#include "mesh/OpenFOAMMesh.hpp"

using namespace setupnyratest;
using testsupport::ScratchDir;

namespace {

// Key of component 1's mesh in session.files; the written case has the same path below its
// directory.
const std::string meshKey = "meshFactory/component1/constant/polyMesh/boundary";

// A unit box of 4 x 3 x 2 cells meshed by blockMesh in dir: "in" at x = 0, "out" at x = 1, "hub"
// at y = 0, and "blade" on the other three sides, or "blade" at y = 1 and "shroud" on both z sides.
void blockMeshBox(const std::string& dir, bool shroud)
{
    // blockMesh does not start without a controlDict, even though nothing is solved here.
    testsupport::write_file(dir + "/system/controlDict",
                            "FoamFile { version 2.0; format ascii; class dictionary; object controlDict; }\n"
                            "application blockMesh; startTime 0; endTime 1; deltaT 1; writeInterval 1;\n");
    // Faces are lists of vertex numbers: (3 7 6 2) joins the four vertices with y = 1, (0 3 2 1)
    // those with z = 0 and (4 5 6 7) those with z = 1. A side left out here would end up in
    // blockMesh's defaultFaces patch and upset the name comparisons, so both variants cover all
    // three remaining sides.
    const std::string sides = shroud ? " blade { type wall; faces ((3 7 6 2)); }\n"
                                       " shroud { type wall; faces ((0 3 2 1) (4 5 6 7)); }\n"
                                     : " blade { type wall; faces ((3 7 6 2) (0 3 2 1) (4 5 6 7)); }\n";
    // One block of 4 x 3 x 2 gives the 24 cells the tests count. The patches come out in the order
    // of this list, which the unsorted name comparisons rely on.
    testsupport::write_file(dir + "/system/blockMeshDict",
                            "FoamFile { version 2.0; format ascii; class dictionary; object blockMeshDict; }\n"
                            "vertices ((0 0 0) (1 0 0) (1 1 0) (0 1 0) (0 0 1) (1 0 1) (1 1 1) (0 1 1));\n"
                            "blocks (hex (0 1 2 3 4 5 6 7) (4 3 2) simpleGrading (1 1 1));\n"
                            "boundary (\n in { type patch; faces ((0 4 7 3)); }\n"
                            " out { type patch; faces ((1 2 6 5)); }\n hub { type wall; faces ((0 1 5 4)); }\n" +
                                sides + ");\n");
    std::string log;
    ASSERT_EQ(foam("blockMesh -case " + testsupport::shell_quote(dir), log), 0) << log;
}

// Flattens the patches of all regions into one list, region by region, keeping the order in the
// mesh, so comparing the result checks order as well as names.
std::vector<std::string> patchNames(const DUVA::RegionMesh& mesh)
{
    std::vector<std::string> names;
    for (const auto& region : mesh.patches)
        for (const auto& patch : region) names.push_back(patch.name);
    return names;
}

// The count is the highest owner index plus one, so owners up to 23 give 24, and a mesh without
// faces gives 0. A cell that owns no face could be missed if it had the highest index; with two
// layers in z, each cell of the box has a boundary face to own.
std::int32_t cellCount(const DUVA::RegionMesh& mesh)
{
    std::int32_t cells = 0;
    for (const auto& owners : mesh.owner)
        for (auto c : owners) cells = std::max(cells, c + 1);
    return cells;
}

// The duct setup with its surfaces replaced by the mesh at meshPath, read into a fresh session.
struct MeshComponent
{
    // Draining at the end puts messages from reading the setup into the same lists as those of
    // run(), so a test that expects one error also rules out errors from the reading.
    MeshComponent(const std::string& meshPath, const std::string& walls)
    {
        DUVA::Inputfile reader(&session);
        reader.readTokensFromString(setupText({{"1_filePath", ""}, {"1_meshPath", meshPath}, {"1_wall", walls}}));
        setup = std::make_unique<NYRAInputfile>(reader, fixtureDir());
        drain();
    }

    bool run()
    {
        // The messages are collected whether or not the step succeeds, so errors and infos are
        // complete when the result is returned.
        const bool done = setupBlockMeshDict(session, *setup, -1, fixtureDir());
        drain();
        return done;
    }
    void drain()
    {
        // Type 3 counts as an error and any other type goes to infos. Popping empties the
        // session's queue while the two lists keep growing, so nothing is recorded twice.
        std::pair<int, std::string> message;
        while (session.pop_message(message)) (message.first == 3 ? errors : infos).push_back(message.second);
    }
    DUVA::RegionMesh* mesh()
    {
        // Null means either that nothing is stored under the key or that the stored file is no
        // RegionMesh. The session keeps ownership, so the pointer must not be deleted or used
        // after this object is gone.
        auto found = session.files.find(meshKey);
        return found == session.files.end() ? nullptr : dynamic_cast<DUVA::RegionMesh*>(found->second.get());
    }
    std::string allInfo() const
    {
        std::string out;
        for (const auto& text : infos) out += text + "\n";
        return out;
    }

    // Declared before setup and therefore destroyed after it: the setup is built from a reader
    // tied to this session.
    DuvaneCase session;
    std::unique_ptr<NYRAInputfile> setup;
    std::vector<std::string> errors, infos;
};

// Names expected after the step, in blockMeshBox's patch order: the mesh's "in" becomes
// "duct_in_inlet", "hub" becomes "duct_hub_wall".
const std::vector<std::string> caseNames = {"duct_in_inlet", "duct_out_outlet", "duct_hub_wall", "duct_blade_wall"};

}  // namespace

TEST(ExternalMesh, PatchListsThatDoNotMatchTheSetupStopTheStep)
{
    struct Case
    {
        bool meshHasShroud;
        std::string walls;
        std::string error;
        std::vector<std::string> meshPatches;
    };
    // One mismatch in each direction: the setup asks for a shroud that the mesh lacks, then the
    // mesh has a shroud that the setup does not mention.
    const std::vector<Case> cases = {
        {false, "hub blade shroud",
         "The following patches defined in NYRA setup do not exist in mesh of component #1: shroud",
         {"in", "out", "hub", "blade"}},
        {true, "hub blade",
         "The following patches defined in mesh of component #1 are not used in NYRA setup: shroud",
         {"in", "out", "hub", "blade", "shroud"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walls);
        ScratchDir dir("extmesh");
        blockMeshBox(dir.path(), c.meshHasShroud);
        MeshComponent m(dir.path(), c.walls);
        EXPECT_FALSE(m.run());
        // Comparing the whole list demands exactly one error, with no follow-up messages behind
        // it.
        EXPECT_EQ(m.errors, std::vector<std::string>{c.error});
        // The mesh is in the session even though the step failed, so the return value, not the
        // presence of a mesh, tells whether it may be used.
        ASSERT_NE(m.mesh(), nullptr);
        EXPECT_EQ(patchNames(*m.mesh()), c.meshPatches);  // nothing renamed
    }
}

TEST(ExternalMesh, OpenFOAMMeshWithTheSetupsPatchesBecomesTheComponentMesh)
{
    ScratchDir dir("extmesh");
    blockMeshBox(dir.path(), false);
    MeshComponent m(dir.path(), "hub blade");
    // The source is settled while the setup is read, before run(): a case directory gives 2, and
    // the test with the other formats expects 3 for the .msh file and 4 for the .cgns file.
    ASSERT_EQ(m.setup->components[0].geometrySource, 2);
    ASSERT_TRUE(m.run()) << testing::PrintToString(m.errors);
    EXPECT_TRUE(m.errors.empty());
    // A cast of null is null as well, so this one assertion covers both a missing mesh and one
    // made by another reader, and guards the dereferences below.
    ASSERT_NE(dynamic_cast<DUVA::OpenFOAMMesh*>(m.mesh()), nullptr);
    EXPECT_EQ(patchNames(*m.mesh()), caseNames);
    EXPECT_EQ(cellCount(*m.mesh()), 24);
    // The mesh is taken over as it is, so the session must hold neither a blockMesh dictionary nor
    // a surface for this component.
    EXPECT_EQ(m.session.files.count("meshFactory/component1/constant/polyMesh/blockMeshDict"), 0u);
    EXPECT_EQ(m.session.files.count("meshFactory/component1/constant/triSurface/surface.stl"), 0u);

    // Measured under the setup's names, before the renaming; the inlet record is the x = 0 side.
    const auto& extents = m.setup->componentExtents[0];
    EXPECT_EQ(extents.total.x[0], 0);
    EXPECT_EQ(extents.total.x[1], 1);
    ASSERT_EQ(extents.patches.count("hub"), 1u);
    // The inlet is a flat side, so its lower and upper x are both 0. The exact comparisons work
    // because the box's corners, 0 and 1, have exact binary forms.
    EXPECT_EQ(m.setup->inletExtents[0].x[0], 0);
    EXPECT_EQ(m.setup->inletExtents[0].x[1], 0);
    EXPECT_EQ(m.setup->outletExtents[0].x[0], 1);

    const std::string info = m.allInfo();
    EXPECT_NE(info.find("Component #1 dimensions: "), std::string::npos) << info;
    EXPECT_NE(info.find(" * patch \"blade\""), std::string::npos) << info;
    EXPECT_NE(info.find("     y : from 0 to 1"), std::string::npos) << info;
}

TEST(ExternalMesh, CGNSAndFluentMeshesAreReadWithTheirOwnReaders)
{
    ScratchDir dir("extmesh");
    blockMeshBox(dir.path(), false);

    // CGNS written by the library from the OpenFOAM mesh, one cell zone over every cell.
    const std::string cgns = dir / "box.cgns";
    {
        // One object plays both parts: it reads as an OpenFOAM mesh and is then written as CGNS.
        // The enclosing block destroys it before the file is read back.
        DUVA::meshConvertor<DUVA::OpenFOAMMesh, DUVA::CGNSFile> convertor;
        ASSERT_TRUE(convertor.readMesh(nullptr, dir.path(), 15));
        DUVA::RegionMesh::Zone all{"fluid", std::vector<std::int32_t>(size_t(cellCount(convertor)))};
        // Numbers the zone's cells 0 to 23, so that it covers the whole box.
        std::iota(all.cells.begin(), all.cells.end(), 0);
        convertor.zones[0].push_back(all);
        DUVA::RegionMesh& asMesh = convertor;
        ASSERT_TRUE(asMesh.writeMesh(nullptr, cgns, DUVA::DEFAULT_FORMAT));
    }
    std::string log;
    ASSERT_EQ(foam("foamMeshToFluent -case " + testsupport::shell_quote(dir.path()), log), 0) << log;
    // foamMeshToFluent names its file after the case directory. filename() returns an empty name
    // for a path ending in a slash, so dir.path() must not have one.
    const std::string msh = dir.path() + "/fluentInterface/" + std::filesystem::path(dir.path()).filename().string() + ".msh";

    struct Case
    {
        std::string path;
        int source;
    };
    for (const auto& c : std::vector<Case>{{cgns, 4}, {msh, 3}}) {
        SCOPED_TRACE(c.path);
        MeshComponent m(c.path, "hub blade");
        ASSERT_EQ(m.setup->components[0].geometrySource, c.source);
        ASSERT_TRUE(m.run()) << testing::PrintToString(m.errors);
        DUVA::RegionMesh* mesh = m.mesh();
        ASSERT_NE(mesh, nullptr);
        // Each cast must succeed for its own source and fail for the other: box.cgns has to be a
        // CGNSFile and no FluentMSHFile.
        EXPECT_EQ(dynamic_cast<DUVA::CGNSFile*>(mesh) != nullptr, c.source == 4);
        EXPECT_EQ(dynamic_cast<DUVA::FluentMSHFile*>(mesh) != nullptr, c.source == 3);
        auto names = patchNames(*mesh);
        // Both lists are sorted because the patch order is not part of what is checked for these
        // formats; only the set of names has to agree.
        std::sort(names.begin(), names.end());
        auto expected = caseNames;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        EXPECT_EQ(cellCount(*mesh), 24);
        EXPECT_EQ(m.setup->componentExtents[0].total.z[1], 1);
    }
}

TEST(ExternalMesh, UnreadableMeshFailsWithTheReadersMessage)
{
    ScratchDir dir("extmesh");
    // constant exists but holds no polyMesh, so the reader finds no mesh. Only the presence of an
    // error is checked, not its wording.
    std::filesystem::create_directories(dir / "constant");
    MeshComponent m(dir.path(), "hub blade");
    EXPECT_FALSE(m.run());
    EXPECT_FALSE(m.errors.empty());
}

TEST(ExternalMesh, ProgramWritesACaseWhoseComponentMeshPassesCheckMesh)
{
    ScratchDir dir("extmesh");
    blockMeshBox(dir / "mesh", false);
    // The mesh path relative to the setup file.
    testsupport::write_file(dir / "s.nyra", setupText({{"1_filePath", ""}, {"1_meshPath", "mesh"}, {"1_wall", "hub blade"}}));
    const std::string program = std::string(DUVANE_BINARY_DIR) + "/bin/Duvane";
    std::string output;
    const int status = foam(testsupport::shell_quote(program) + " -setup " + testsupport::shell_quote(dir / "s.nyra") +
                                " -dir " + testsupport::shell_quote(dir / "case") + " -write",
                            output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Component #1 dimensions: "), std::string::npos) << output;
    EXPECT_NE(output.find("The case has been successfully written to the directory"), std::string::npos) << output;

    const std::string component = dir / "case/meshFactory/component1";
    EXPECT_FALSE(std::filesystem::exists(component + "/constant/polyMesh/blockMeshDict"));
    // The program ran in its own process, so its mesh can only be checked by reading it back from
    // disk, with the component's directory as the case.
    DUVA::OpenFOAMMesh written("constant/polyMesh/boundary");
    ASSERT_TRUE(written.readRegionMesh(nullptr, component, "", 15));
    EXPECT_EQ(patchNames(written), caseNames);
    EXPECT_EQ(cellCount(written), 24);

    std::string log;
    // The exit status shows that the tool ran through; its verdict on the mesh is the line
    // searched for in the log.
    EXPECT_EQ(foam("checkMesh -case " + testsupport::shell_quote(component), log), 0) << log;
    EXPECT_NE(log.find("Mesh OK."), std::string::npos) << log;
}
