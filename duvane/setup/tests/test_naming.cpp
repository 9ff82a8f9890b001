/*
 * Checks the names NYRAFile builds for patches and for interfaces between components, and the
 * relative paths it makes for files. The patch and interface rules are first called directly on a
 * model without any setup text, then the interface rule is repeated on a model that was read.
 * Interface names depend on the state of the components, so the direct interface test changes one
 * model step by step and its checks hold only in that order. The path test works on real
 * directories under a scratch root.
 */
#include <filesystem>

#include "ReadingFixture.hpp"
#include "TestSupport.hpp"

using namespace readingtest;

TEST(PatchNaming, SuffixPatch)
{
    // A named object, so it lives until the test ends; an unnamed temporary would be gone before
    // the model is built.
    DefaultsFile none("/nonexistent/etc/DuvaneDefaults.nyra");
    const NYRAFile model;
    // The prefix and the ending chosen by the type are each added only when missing, and the
    // underscore counts: "statorInlet" has neither "stator_" nor "_inlet" and gets both. Types 0
    // and 20 share the inlet ending, 1 and 21 the outlet ending, 9 and 18 the wall ending, and 22
    // adds none. "ro" covers a name shorter than the prefix it is compared with.
    const struct
    {
        const char* name;
        const char* prefix;
        int type;
        const char* expected;
    } cases[] = {
        {"inlet", "stator", 0, "stator_inlet"},
        {"stator_inlet", "stator", 0, "stator_inlet"},
        {"outflow", "stator", 1, "stator_outflow_outlet"},
        {"statorInlet", "stator", 0, "stator_statorInlet_inlet"},
        {"hubCone", "rotor", 9, "rotor_hubCone_wall"},
        {"rotor_hubCone_wall", "rotor", 7, "rotor_hubCone_wall"},
        {"side", "rotor", 3, "rotor_side_ami"},
        {"front", "rotor", 5, "rotor_front_empty"},
        {"mid", "rotor", 6, "rotor_mid_symm"},
        {"tip", "rotor", 18, "rotor_tip_wall"},
        {"up", "rotor", 20, "rotor_up_inlet"},
        {"down", "rotor", 21, "rotor_down_outlet"},
        {"far", "rotor", 22, "rotor_far"},
        {"ro", "rotor", 22, "rotor_ro"},
    };
    for (const auto& c : cases) EXPECT_EQ(model.suffixPatch(c.name, c.prefix, c.type), c.expected) << c.name;
    // Each entry is treated on its own: "a" gains both parts, while the complete "stator_b_outlet"
    // stays as it is.
    EXPECT_EQ(model.suffixPatches({"a", "stator_b_outlet"}, "stator", 1),
              (std::vector<std::string>{"stator_a_outlet", "stator_b_outlet"}));
    EXPECT_TRUE(model.suffixPatches({}, "stator", 1).empty());
}

// The arguments are two component indices counted from 0 and a patch type; the order of the
// components is kept in the name, so (1, 0) gives B_A.
TEST(PatchNaming, InterfaceName)
{
    DefaultsFile none("/nonexistent/etc/DuvaneDefaults.nyra");
    NYRAFile model;
    model.components.resize(2);
    model.components[0].componentName = "A";
    model.components[1].componentName = "B";
    model.components[0].numberOfPeriodicSegments = 1;
    model.components[1].numberOfPeriodicSegments = 1;
    EXPECT_EQ(model.interfaceName(0, 1, 0), "interface_A_B_inlet_ami");
    EXPECT_EQ(model.interfaceName(0, 1, 1), "interface_A_B_outlet_ami");
    EXPECT_EQ(model.interfaceName(0, 1, 22), "interface_A_B_frs_ami");
    EXPECT_EQ(model.interfaceName(1, 0, 7), "interface_B_A_wall_ami");

    // One side with 2 segments is enough to turn the ending from "ami" into "per", although
    // component A still has 1.
    model.components[1].numberOfPeriodicSegments = 2;
    EXPECT_EQ(model.interfaceName(0, 1, 0), "interface_A_B_inlet_per");
    EXPECT_EQ(model.interfaceName(0, 1, 22), "interface_A_B_frs_per");

    // A mixing plane on the outlet-interface patches only changes the outlet side.
    NYRAFile::Component::Patch out;
    // Type 21 goes with the outlet name and type 20 with the inlet name. The link is an index from
    // 0, so 1 means B. A mixing plane takes precedence over "per", as the segment counts still
    // differ here.
    out.patchType = 21;
    out.linkedComponent = 1;
    out.mixingPlanes = 1;
    model.components[0].patches.push_back(out);
    EXPECT_EQ(model.interfaceName(0, 1, 1), "interface_A_B_mxp_outlet");
    EXPECT_EQ(model.interfaceName(0, 1, 0), "interface_A_B_inlet_per");
    // The copy keeps the link and the mixing plane, so only the type decides that the inlet name
    // now changes as well.
    NYRAFile::Component::Patch in = out;
    in.patchType = 20;
    model.components[0].patches.push_back(in);
    EXPECT_EQ(model.interfaceName(0, 1, 0), "interface_A_B_mxp_inlet");
    // Seen from the other component the patches of B count: none there.
    EXPECT_EQ(model.interfaceName(1, 0, 0), "interface_B_A_inlet_per");
}

// Keywords count components from 1 and interfaceName from 0, so (1, 0) is the pair "2_1". The
// patch names "o" and "i" do not enter the result, and the 5 segments of B give "per" from both
// sides.
TEST(PatchNaming, InterfaceNamesOfAReadSetup)
{
    Read read({{"numberOfRegions", "2"},
               {"1_componentName", "A"},
               {"2_componentName", "B"},
               {"2_numberOfPeriodicSegments", "5"},
               {"2_filePath", "geometry"},
               {"2_backgroundMeshSize", "0.1 0.1 0.1"},
               {"2_internalPoint", "0 0 0"},
               {"1_2_outletInterface", "o"},
               {"2_1_inletInterface", "i"}});
    EXPECT_EQ(read.model.interfaceName(1, 0, 0), "interface_B_A_inlet_per");
    EXPECT_EQ(read.model.interfaceName(0, 1, 1), "interface_A_B_outlet_per");
}

TEST(PatchNaming, Relative)
{
    testsupport::ScratchDir dir("duvane-naming");
    // Only directories are created; the files named below never exist, so a path can be made
    // relative without its file.
    std::filesystem::create_directories(dir / "work/study/geometry");
    std::filesystem::create_directories(dir / "work/data");
    const std::string root = dir.path();
    // A trailing slash on the base makes no difference. From study/geometry to data takes two
    // steps up, hence "../../data/inlet.csv". With an empty base, or a path that is already
    // relative, the path comes back unchanged.
    const struct
    {
        std::string base;
        std::string path;
        std::string expected;
    } cases[] = {
        {root + "/work/study", root + "/work/study/geometry/rotor.stl", "geometry/rotor.stl"},
        {root + "/work/study/", root + "/work/data/inlet.csv", "../data/inlet.csv"},
        {root + "/work/study/geometry", root + "/work/data/inlet.csv", "../../data/inlet.csv"},
        {"", "C:\\data\\t.csv", "C:\\data\\t.csv"},
        {root + "/work/study", "relative-that-does-not-exist.csv", "relative-that-does-not-exist.csv"},
    };
    for (const auto& c : cases) EXPECT_EQ(NYRAFile::relative(c.base, c.path), c.expected) << c.base << " + " << c.path;

    // Every Linux path shares the root directory.
    std::string ups;
    // One step up for each directory of the base: an absolute path has as many slashes as
    // directories, so "/a/work/study" would give three.
    for (char ch : root + "/work/study")
        if (ch == '/') ups += "../";
    EXPECT_EQ(NYRAFile::relative(root + "/work/study", "/elsewhere/x.csv"), ups + "elsewhere/x.csv");

    // Backslashes of both inputs become '/'.
    std::string base = root + "/work/study";
    std::string path = root + "/work/study/geometry/rotor.stl";
    for (char& ch : base)
        if (ch == '/') ch = '\\';
    EXPECT_EQ(NYRAFile::relative(base, path), "geometry/rotor.stl");
}
