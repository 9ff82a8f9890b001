// Which keywords differ between two setups.
#include <gtest/gtest.h>

#include <filesystem>

#include "ReadingFixture.hpp"
#include "TestSupport.hpp"

using namespace readingtest;

namespace {

using Keys = std::vector<std::string>;

// Two setups, each read from the file setup.nyra of its own directory below one scratch directory.
class CompareSetups : public ::testing::Test
{
protected:
    CompareSetups() : none(scratch / "missing.nyra") {}

    void read(NYRAFile& model, const std::string& directory, const Changes& changes)
    {
        std::filesystem::create_directories(scratch / directory);
        testsupport::write_file(scratch / (directory + "/setup.nyra"), setupText(changes));
        model.readFromFile(scratch / (directory + "/setup.nyra"));
    }
    // Fresh models each time: a reading keeps the keywords of the readings before it.
    Keys compare(const Changes& left, const Changes& right, const std::string& rightDirectory = "a")
    {
        NYRAFile x, y;
        read(x, "a", left);
        read(y, rightDirectory, right);
        return NYRAFile::compare(x, y);
    }

    testsupport::ScratchDir scratch{"duvane-compare"};
    DefaultsFile none;
    NYRAFile a;
    NYRAFile b;
};

TEST_F(CompareSetups, EqualSetupsAndOrderOfValues)
{
    EXPECT_EQ(compare({}, {}), Keys{});
    // Patch lists of plain types and interfaces do not depend on order; sliding pairs do.
    EXPECT_EQ(compare({{"1_wall", "hub casing"}, {"1_2_outletInterface", "p q"}, {"snapshotFields", "p U"}},
                      {{"1_wall", "casing hub"}, {"1_2_outletInterface", "q p"}, {"snapshotFields", "U p"}}),
              Keys{});
    EXPECT_EQ(compare({{"1_rotationAMI", "a b"}, {"1_forcesProbe-patches", "1:a 1:b"}},
                      {{"1_rotationAMI", "b a"}, {"1_forcesProbe-patches", "1:b 1:a"}}),
              Keys{"1_rotationAMI"});
    // Other lists keep their order; the result is in keyword order.
    EXPECT_EQ(compare({{"reportSections", "Torque Efficiency"}, {"1_iterations", "500"}},
                      {{"reportSections", "Efficiency Torque"}, {"1_iterations", "600"}}),
              (Keys{"1_iterations", "reportSections"}));
}

TEST_F(CompareSetups, KeywordsOfOneSetupOnlyAndCounts)
{
    EXPECT_EQ(compare({{"streamPath", ""}}, {{"snapshotFields", "p"}}), Keys{"snapshotFields"});
    EXPECT_EQ(compare({}, {{"emptyList", " "}}), Keys{"emptyList"});
    EXPECT_EQ(compare({{"hosts", "n1:2"}}, {{"hosts", "n1:2 n2:2"}}), Keys{"hosts"});
}

TEST_F(CompareSetups, ChartDataCountsOnlyButScriptsByContent)
{
    EXPECT_EQ(compare({{"additionalGraphDataFiles", "a.dat x,1,2"}}, {{"additionalGraphDataFiles", "b.dat y,2,1"}}),
              Keys{});
    EXPECT_EQ(compare({{"additionalGraphDataFiles", "a.dat x,1,2"}}, {{"additionalGraphDataFiles", "a.dat"}}),
              Keys{"additionalGraphDataFiles"});
    // Another script, or the same script at another hook, is a change even with as many entries.
    EXPECT_EQ(compare({{"userDefinedFunctions", "a.py afterWrite"}}, {{"userDefinedFunctions", "b.py afterWrite"}}),
              Keys{"userDefinedFunctions"});
    EXPECT_EQ(compare({{"userDefinedFunctions", "a.py afterWrite"}}, {{"userDefinedFunctions", "a.py afterReport"}}),
              Keys{"userDefinedFunctions"});
    EXPECT_EQ(compare({{"userDefinedFunctions", "a.py afterWrite"}},
                      {{"userDefinedFunctions", "a.py afterWrite b.py afterReport"}}),
              Keys{"userDefinedFunctions"});
    // The same script named from the setup's directory and by its absolute path is no change.
    EXPECT_EQ(compare({{"userDefinedFunctions", "a.py afterWrite"}},
                      {{"userDefinedFunctions", scratch / "a/a.py" + " afterWrite"}}),
              Keys{});
}

TEST_F(CompareSetups, PathsAreComparedWhereTheyPoint)
{
    const std::string absolute = scratch / "a/geometry";
    EXPECT_EQ(compare({{"1_filePath", "geometry"}}, {{"1_filePath", absolute}}), Keys{});
    EXPECT_EQ(compare({{"1_filePath", "sub/../geometry"}}, {{"1_filePath", absolute}}), Keys{});
    EXPECT_EQ(compare({{"1_filePath", "geometry"}}, {{"1_filePath", scratch / "a\\geometry"}}), Keys{"1_filePath"});
    EXPECT_EQ(compare({{"1_filePath", "geometry"}}, {{"1_filePath", "geometry"}}, "b"), Keys{"1_filePath"});
    EXPECT_EQ(compare({{"1_inletBoundaryCondition-1_totalPressure-1_csv", "t/p.csv"}},
                      {{"1_inletBoundaryCondition-1_totalPressure-1_csv", scratch / "a/t/p.csv"}}),
              Keys{});
    // Other keywords compare their text.
    EXPECT_EQ(compare({{"1_initialConditionsCase", "old"}}, {{"1_initialConditionsCase", scratch / "a/old"}}),
              Keys{"1_initialConditionsCase"});
}

TEST_F(CompareSetups, EditedModelsCompareAfterWritingToTokens)
{
    read(a, "a", {});
    read(b, "a", {});
    b.processors = 3;
    EXPECT_EQ(NYRAFile::compare(a, b), Keys{});
    a.writeToTokens(scratch / "a");
    b.writeToTokens(scratch / "a");
    EXPECT_EQ(NYRAFile::compare(a, b), Keys{"processors"});
    EXPECT_EQ(b.processors, 3);
}

}  // namespace

// The key forms that decide how values compare (interfaces and component names unordered, paths
// by location) are recognised by hand, also in keys of any length.
TEST_F(CompareSetups, KeyFormsOfAnyLength)
{
    const std::string letters(10000000, 'k');
    // A component key of letters: its values in any order unless the letters end in "AMI".
    EXPECT_EQ(compare({{"1_" + letters, "a b"}}, {{"1_" + letters, "b a"}}), Keys{});
    EXPECT_EQ(compare({{"1_" + letters + "AMI", "a b"}}, {{"1_" + letters + "AMI", "b a"}}), Keys{"1_" + letters + "AMI"});
    EXPECT_EQ(compare({{"1_" + letters + "2", "a b"}}, {{"1_" + letters + "2", "b a"}}), Keys{"1_" + letters + "2"});
    // A table key ("-<n>_csv"): paths by where they point.
    EXPECT_EQ(compare({{letters + "-12_csv", "t.csv"}}, {{letters + "-12_csv", "./t.csv"}}), Keys{});
    EXPECT_EQ(compare({{letters + "-_csv", "t.csv"}}, {{letters + "-_csv", "./t.csv"}}), Keys{letters + "-_csv"});
    EXPECT_EQ(compare({{"12_3_freestreamInterface", "p q"}}, {{"12_3_freestreamInterface", "q p"}}), Keys{});
    EXPECT_EQ(compare({{"12__freestreamInterface", "p q"}}, {{"12__freestreamInterface", "q p"}}),
              Keys{"12__freestreamInterface"});
    EXPECT_EQ(compare({{"2_meshPath", "m"}}, {{"2_meshPath", "./m"}}), Keys{});
    EXPECT_EQ(compare({{"x2_meshPath", "m"}}, {{"x2_meshPath", "./m"}}), Keys{"x2_meshPath"});
}
