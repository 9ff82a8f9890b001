// Time directories of a case directory.
#include "TimeDirectories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace nyra::post;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace
{
class TimeDirectoriesTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name is part of the path, so tests of this fixture do not see each other's
    // directories.
    dir = fs::temp_directory_path() / ("nyra-times-" + std::to_string(::getpid()) + "-" + info->name());
    // Clears what an aborted run with the same process id may have left, which would add
    // unexpected times.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void make(const Lines& names)
  {
    for (const std::string& n : names)
      fs::create_directories(dir / n);
  }
  fs::path dir;
};
}

TEST_F(TimeDirectoriesTest, NumericDirectoriesInTimeOrder)
{
  make({ "0", "10", "2.5", "constant", "system" });
  const Lines times = timeDirectories(dir.string());
  EXPECT_EQ(times, (Lines{ "0", "2.5", "10" }));
  // The result is an index into the list. A time that is not in it selects the first entry, and an
  // empty list gives -1.
  EXPECT_EQ(timeSelection(times, "2.5"), 1);
  EXPECT_EQ(timeSelection(times, "7"), 0);
}

TEST_F(TimeDirectoriesTest, NumericOrderNotTextOrder)
{
  make({ "1000", "2", "0.25", "100", "1", "0", "10", "1e-05", "0.001", "processor0" });
  EXPECT_EQ(timeDirectories(dir.string()), (Lines{ "0", "1e-05", "0.001", "0.25", "1", "2", "10", "100", "1000" }));
}

TEST_F(TimeDirectoriesTest, OnlyFiniteNumbersAndOnlyDirectories)
{
  // "1e999" overflows to infinity, and "1 " fails on its trailing blank, so "3" is the only one of
  // these names that counts.
  make({ "inf", "nan", "-inf", "1e999", "0x10", "1 ", "3", "4a" });
  std::ofstream(dir / "5") << "a file";
  // A link to a directory counts as a directory, while the plain file "5" is skipped despite its
  // numeric name.
  fs::create_directory_symlink(dir / "3", dir / "6");
  EXPECT_EQ(timeDirectories(dir.string()), (Lines{ "3", "6" }));
}

TEST_F(TimeDirectoriesTest, NoTimes)
{
  make({ "constant", "system" });
  const Lines times = timeDirectories(dir.string());
  EXPECT_TRUE(times.empty());
  EXPECT_EQ(timeSelection(times, "0"), -1);
  EXPECT_STREQ(NoTimeDirectory, "N/A");
  EXPECT_TRUE(timeDirectories((dir / "missing").string()).empty());
}

TEST_F(TimeDirectoriesTest, EmptyPathIsNotTheWorkingDirectory)
{
  make({ "0", "1" });
  const fs::path before = fs::current_path();
  // The working directory holds times, so an empty path read as "." would find them. It is
  // restored before the checks and before TearDown removes the directory.
  fs::current_path(dir);
  const Lines times = timeDirectories("");
  const Lines relative = timeDirectories(".");
  fs::current_path(before);
  EXPECT_TRUE(times.empty());
  EXPECT_EQ(relative, (Lines{ "0", "1" }));
}

TEST(TimeNames, SortIsStableForEqualValues)
{
  // "1.0" and "1" have the same value, so they keep their input order.
  EXPECT_EQ(sortedTimeNames({ "1.0", "0.5", "1" }), (Lines{ "0.5", "1.0", "1" }));
}
