#include <gtest/gtest.h>

#include <cmath>

#include "SetupFixture.hpp"

using DUVA::NYRAFile;
using vec3 = NYRAFile::vec3;
using setuptest::Model;
using setuptest::NoDefaults;

namespace {

NYRAFile::Component::Patch patch(const std::string& name, int type, int linked)
{
    NYRAFile::Component::Patch p;
    p.name = name;
    p.patchType = type;
    p.linkedComponent = linked;
    return p;
}

}  // namespace

TEST(FindPatch, ResolvesReferencesAgainstTheComponents)
{
    NoDefaults none;
    Model model;
    model.components.resize(2);
    model.components[1].patches = {patch("wall_1", 7, -1), patch("toRotor", 20, 0), patch("wall_2", 7, 0),
                                   patch("wall_1", 11, -1)};

    struct Case
    {
        std::string reference;
        bool result;
        int patchType, componentIndex, linkedComponent;
        std::string patchName;
    };
    const int untouched = 99;
    const Case cases[] = {
        {"2:wall_1", true, 7, 1, -1, "wall_1"},  // the first patch of that name
        {"2:toRotor", true, 20, 1, 0, "toRotor"},
        {"2:wall_2", true, 7, 1, -1, "wall_2"},  // a wall's linked component is not reported
        {"2::wall_1", true, 7, 1, -1, "wall_1"},
        {" +2:wall_1", true, 7, 1, -1, "wall_1"},
        {"2x:wall_1", true, 7, 1, -1, "wall_1"},
        {"2:nosuchpatch", true, untouched, 1, -1, "nosuchpatch"},
        {"3:wall_1", false, untouched, 2, -1, ""},
        {"0:wall_1", false, untouched, -1, -1, ""},
        {"-4:wall_1", false, untouched, -5, -1, ""},
        {"x:wall_1", false, untouched, -1, -1, ""},
        {"99999999999:wall_1", false, untouched, -1, -1, ""},
        {"-99999999999:wall_1", false, untouched, -1, -1, ""},
        {"2", false, untouched, 1, -1, ""},
        {"2:a:b", false, untouched, 1, -1, ""},
        {"", false, untouched, -1, -1, ""},
        {":::", false, untouched, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        int type = untouched, index = 42, linked = 42;
        std::string name = "stale";
        EXPECT_EQ(model.findPatch(c.reference, type, name, index, linked), c.result);
        EXPECT_EQ(type, c.patchType);
        EXPECT_EQ(name, c.patchName);
        EXPECT_EQ(index, c.componentIndex);
        EXPECT_EQ(linked, c.linkedComponent);
    }
}

TEST(ConvertCSV, MakesPathsAbsoluteWithForwardSlashes)
{
    NoDefaults none;
    Model model;
    model.setupDirectory = "/case/";
    const std::pair<std::string, std::string> cases[] = {
        {"table.csv", "/case/table.csv"},
        {"/data/t.csv", "/data/t.csv"},
        {"", ""},
        {"sub\\t.csv", "/case/sub/t.csv"},
        {"../other/./t.csv", "/other/t.csv"},
        {"/data//x/../t.csv", "/data/t.csv"},
    };
    for (const auto& c : cases) {
        std::string path = c.first;
        model.convertCSV(path);
        EXPECT_EQ(path, c.second) << c.first;
    }

    // A setup read from text has no directory to put in front.
    model.setupDirectory.clear();
    std::string path = "table.csv";
    model.convertCSV(path);
    EXPECT_EQ(path, "table.csv");
}

TEST(ReportSectionsDefaults, FollowTheMachineType)
{
    NoDefaults none;
    Model model;
    model.machineType = "windTurbine";
    EXPECT_EQ(model.getReportSectionsDefaults(),
              (std::vector<std::string>{"Efficiency", "Torque", "ForceCoeffs", "Vortana"}));
    model.machineType = "WindTurbine";
    EXPECT_TRUE(model.getReportSectionsDefaults().empty());
    model.machineType = "fan";
    const auto fan = model.getReportSectionsDefaults();
    ASSERT_EQ(fan.size(), 12u);
    EXPECT_EQ(fan.front(), "FanCharacteristic");
}

TEST(CalcClearanceLevel, EightCellsAcrossTheGap)
{
    NoDefaults none;
    Model model;
    const NYRAFile::CylindricalBackgroundMesh cylinder;
    struct Case
    {
        vec3 size;
        double gap;
        int level;
    };
    const Case cases[] = {
        {{0.01, 0.02, 0.01}, 0.001, 7},           // log2(160) = 7.32
        {{1, 1, 1}, 8, 0},                        // one cell is the gap/8 already
        {{1, 1, 1}, 8 / std::pow(2.0, 2.9), 2},   // 2.9 truncates to 2
        {{1, 1, 1}, 8 * std::pow(2.0, 1.7), -1},  // -1.7 truncates toward zero
        {{0.5, 4, 2}, 1, 5},                      // the largest size counts
        {{0.01, 0.02, 0.01}, 0, 0},               // no gap: nothing to refine for
        {{0.01, 0.02, 0.01}, -0.001, 0},
        {{0, 0, 0}, 0.001, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.calcClearanceLevel(cylinder, c.size, c.gap), c.level) << c.gap;
}

TEST(SearchablePlates, FacesOfTheBoundingBox)
{
    NoDefaults none;
    Model model;
    // Corners in either order.
    model.boundingBoxPoint1 = {10, 0, 3};
    model.boundingBoxPoint2 = {0, 2, 0};
    struct Case
    {
        int flowDirection;
        std::string face;
        vec3 origin, span;
    };
    const Case cases[] = {
        {0, "x_max", {10, 0, 0}, {0, 2, 3}},     {0, "x_min", {0, 0, 0}, {0, 2, 3}},
        {0, "y_max", {0, 2, 0}, {10, 0, 3}},     {0, "y_min", {0, 0, 0}, {10, 0, 3}},
        {0, "z_max", {0, 0, 3}, {10, 2, 0}},     {0, "z_min", {0, 0, 0}, {10, 2, 0}},
        {0, "bb_outlet", {10, 0, 0}, {0, 2, 3}}, {0, "bb_inlet", {0, 0, 0}, {0, 2, 3}},
        {3, "bb_inlet", {0, 2, 0}, {10, 0, 3}},  {3, "bb_outlet", {0, 0, 0}, {10, 0, 3}},
        {4, "bb_outlet", {0, 0, 3}, {10, 2, 0}}, {5, "bb_inlet", {0, 0, 3}, {10, 2, 0}},
        {3, "x_max", {10, 0, 0}, {0, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face + " " + std::to_string(c.flowDirection));
        model.flowDirection = c.flowDirection;
        const unsigned code = NYRAFile::BoundingBoxPatchNames.at(c.face);
        EXPECT_EQ(model.searchablePlateOrigin(code), c.origin);
        EXPECT_EQ(model.searchablePlateSpan(code), c.span);
    }

    // Codes beyond the table and a broken direction stay inside the box.
    model.flowDirection = 9;
    EXPECT_EQ(model.searchablePlateOrigin(1), (vec3{0, 0, 0}));
    EXPECT_EQ(model.searchablePlateSpan(0), (vec3{10, 2, 3}));
    EXPECT_EQ(model.searchablePlateOrigin(0xFFFFu), (vec3{0, 0, 0}));
    EXPECT_EQ(model.searchablePlateSpan(0xFFFFu), (vec3{10, 2, 3}));
}
