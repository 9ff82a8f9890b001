// User scripts with their hooks, additional chart data files, comfort and age.
#include "ReportSetups.hpp"

using namespace reporttest;

namespace {

// The machine with changes, read as a setup of the directory /case/.
struct ReadInCase
{
    // Delegates to the constructor below, so a braced list and a ready-made Changes are read in
    // the same way.
    explicit ReadInCase(ChangeList changes) : ReadInCase(Changes(changes)) {}
    explicit ReadInCase(const Changes& changes)
    {
        // Must come before the read: the relative script and data paths expected below come out
        // under this directory.
        model.setupDirectory = "/case/";
        log = model.readFromString(setupText(changes));
    }
    // Declared ahead of model, so it is constructed before it and destroyed after it, and is in
    // place while the constructor body reads the setup.
    NoDefaults none;
    NYRAFile model;
    Log log;
};

// The entries without a location: the messages of these readers.
Log unlocated(const Log& log) { return at(log, {""}); }

}  // namespace

TEST(Scripts, UserScriptHooks)
{
    struct Case
    {
        std::string value;
        // Path and hook mask, one bit per execution point: afterWrite alone gives 2, so afterWrite
        // with afterReport is 2 + 128 = 130, and the three hooks of x.py give 256 + 512 + 1024 =
        // 1792.
        std::vector<std::pair<std::string, int>> scripts;
        Log expected;
    };
    // Relative paths are joined to the case directory with ".." resolved and backslashes turned
    // round; absolute ones stay. An unknown hook only warns and adds no bit, so its script
    // remains, with mask 0 if nothing else is known. A path without hooks is an error, but pairs
    // before it are kept.
    const std::vector<Case> cases = {
        {"sub/../post.py afterWrite,afterReport", {{"/case/post.py", 130}}, {}},
        {"sub\\post.py beforeMeshing", {{"/case/sub/post.py", 4}}, {}},
        {"/opt/tools/x.py beforeTransient,afterEverySpeedline,beforeEverySpeedline", {{"/opt/tools/x.py", 1792}}, {}},
        {"a.py \"afterWrite, afterReport\"",
         {{"/case/a.py", 2}},
         {{'W', "The execution point \" afterReport\" for script \"a.py\" is not known; will be ignored."}}},
        {"a.py nowhere",
         {{"/case/a.py", 0}},
         {{'W', "The execution point \"nowhere\" for script \"a.py\" is not known; will be ignored."}}},
        {"a.py afterWrite b.py",
         {{"/case/a.py", 2}},
         {{'E', "Invalid specification of user defined functions."}}},
        {"a.py", {}, {{'E', "Invalid specification of user defined functions."}}},
    };
    for (const auto& c : cases) {
        ReadInCase r({{"userDefinedFunctions", c.value}});
        std::vector<std::pair<std::string, int>> scripts;
        for (const auto& script : r.model.userDefinedFunctions) scripts.emplace_back(script.path, script.locations);
        EXPECT_EQ(scripts, c.scripts) << c.value;
        EXPECT_EQ(printed(unlocated(r.log)), printed(c.expected)) << c.value;
    }
}

TEST(Scripts, AdditionalGraphDataFiles)
{
    struct File
    {
        std::string path, name, title;
        // Column numbers: x falls back to 1 and y to 2, so "measured,3" gives 3 and 2.
        int x, y;
        bool operator==(const File& o) const
        {
            return path == o.path && name == o.name && title == o.title && x == o.x && y == o.y;
        }
    };
    const Log invalid = {{'E', "Invalid specification of additional graph data files."}};
    struct Case
    {
        std::string value;
        std::vector<File> files;
        Log expected;
    };
    // Reading stops at the first bad entry: "second,x,4" also drops the well-formed "c.dat third"
    // after it, while a.dat stays.
    const std::vector<Case> cases = {
        {"data/measured.csv measured", {{"/case/data/measured.csv", "measured", "\"measured.csv\"", 1, 2}}, {}},
        {"m.dat measured,3", {{"/case/m.dat", "measured", "\"m.dat\"", 3, 2}}, {}},
        {"/d/m.dat measured,4,5", {{"/d/m.dat", "measured", "\"m.dat\"", 4, 5}}, {}},
        {"a.dat first,2,3 b.dat second,x,4 c.dat third", {{"/case/a.dat", "first", "\"a.dat\"", 2, 3}}, invalid},
        {"a.dat first,-2", {}, invalid},
        {"a.dat first b.dat", {{"/case/a.dat", "first", "\"a.dat\"", 1, 2}}, invalid},
        {"a.dat", {}, invalid},
    };
    for (const auto& c : cases) {
        ReadInCase r({{"additionalGraphDataFiles", c.value}});
        std::vector<File> files;
        for (const auto& f : r.model.additionalDataFiles) files.push_back({f.path, f.name, f.title, f.xColumn, f.yColumn});
        EXPECT_TRUE(files == c.files) << c.value;
        EXPECT_EQ(printed(unlocated(r.log)), printed(c.expected)) << c.value;
    }
}

TEST(Scripts, ComfortParametersOnlyWhenSwitchedOn)
{
    {
        // Without calcComfort the value is not taken: the field stays 0 and the keyword is counted
        // as unused.
        ReadInCase r({{"comfort-clothing", "1.5"}});
        EXPECT_FALSE(r.model.calcComfort);
        EXPECT_EQ(r.model.comfortClothing, 0);
        EXPECT_EQ(r.model.unusedKeywords().count("comfort-clothing"), 1u);
    }
    {
        ReadInCase r({{"calcComfort", "yes"}, {"comfort-clothing", "1.5"}, {"calcAge", "yes"}});
        EXPECT_TRUE(r.model.calcComfort);
        EXPECT_TRUE(r.model.calcAge);
        EXPECT_EQ(r.model.comfortClothing, 1.5);
        // The changes give only the clothing value; the other three comfort parameters are
        // expected at 1.2, 0 and 60.
        EXPECT_EQ(r.model.comfortMetabolicRate, 1.2);
        EXPECT_EQ(r.model.comfortExternalWork, 0);
        EXPECT_EQ(r.model.comfortRelativeHumidity, 60);
        EXPECT_TRUE(r.model.unusedKeywords().empty());
    }
}
