// Value texts of the hosts, wall layers and passive scalars, host lookups and script previews.
#include "CountedLists.h"
#include "Hosts.h"
#include "PassiveScalars.h"
#include "ScriptPreview.h"
#include "WallLayers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace nyra::post;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The count line alone sets the size: "3\na\n" gives three lines although one is present. An empty
// text reads as count 0, and 1000 is still accepted because the limit is inclusive.
TEST(CountedLists, BadCountsAreRefused)
{
  const struct
  {
    const char* text;
    bool ok;
    size_t size;
  } cases[] = { { "", true, 0 }, { "0\n", true, 0 }, { "2\na\nb\n", true, 2 }, { "3\na\n", true, 3 },
    { "2\r\na\r\nb\r\n", true, 2 }, { "-1\n", false, 0 }, { "x\n", false, 0 }, { "1.5\na\n", false, 0 },
    { "1001\n", false, 0 }, { "99999999999999999999\n", false, 0 }, { "1000\n", true, 1000 } };
  for (const auto& c : cases)
  {
    // The old entry shows that the list is replaced in every case: a refused count must leave it
    // empty, not untouched.
    Lines lines = { "old" };
    std::string error;
    EXPECT_EQ(readCountedLines(c.text, 1000, lines, error), c.ok) << c.text;
    EXPECT_EQ(lines.size(), c.size) << c.text;
    if (!c.ok)
    {
      EXPECT_NE(error.find("is not a number from 0 to 1000"), std::string::npos) << error;
    }
  }
  Lines lines;
  std::string error;
  ASSERT_TRUE(readCountedLines("2\r\na\r\nb\r\n", 10, lines, error));
  EXPECT_EQ(lines, (Lines{ "a", "b" }));
  // With false as the last argument the list is not filled up to its count, so one line comes back
  // instead of three.
  ASSERT_TRUE(readCountedLines("3\na\n", 10, lines, error, false));
  EXPECT_EQ(lines, (Lines{ "a" }));
}

TEST(Hosts, ValueTexts)
{
  EXPECT_EQ(hostsValue({}), "0\n");
  EXPECT_EQ(hostsValue({ { "localhost", "" } }), "1\nlocalhost\n");
  // The slot text is written after a colon only when it is a usable number; "0" and "x" leave the
  // bare host name.
  EXPECT_EQ(hostsValue({ { "localhost", "4" }, { "node2", "0" }, { "node3", "x" } }),
    "3\nlocalhost:4\nnode2\nnode3\n");

  std::vector<HostRow> rows;
  std::string error;
  ASSERT_TRUE(parseHosts("2\nlocalhost:4\nnode2\n", rows, error));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].host, "localhost");
  EXPECT_EQ(rows[0].slotText, "4");
  EXPECT_EQ(rows[1].slotText, "");
  ASSERT_TRUE(parseHosts("", rows, error));
  EXPECT_TRUE(rows.empty());
  // The missing second line still makes a row, with an empty host, because the count decides the
  // number of rows.
  ASSERT_TRUE(parseHosts("2\nonly\n", rows, error));
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].host, "");
  EXPECT_FALSE(parseHosts("1001\n", rows, error));
  EXPECT_TRUE(rows.empty());
}

TEST(Hosts, LookupArgumentsNeverTakeTheNameAsAnOption)
{
  EXPECT_STREQ(HostLookupProgram, "getent");
  // The "--" ends the options of getent, so a name that starts with a dash is looked up as a name.
  EXPECT_EQ(hostLookupArguments("-s evil"), (Lines{ "hosts", "--", "-s evil" }));
}

TEST(Hosts, OnlyASuccessfulLookupIsGreen)
{
  // A host is known only if the process finished, ended normally and returned 0. The output does
  // not decide: empty output with code 0 is still known, and "partial" from a crash is discarded.
  // Of several output lines only the first is shown, without its line feed.
  const struct
  {
    bool finished, normal;
    int code;
    const char* output;
    bool known;
    const char* info;
  } cases[] = {
    { true, true, 0, "127.0.0.1       localhost\n", true, "127.0.0.1       localhost" },
    { true, true, 0, "::1 localhost ip6-localhost\n::1 other\n", true, "::1 localhost ip6-localhost" },
    { true, true, 0, "", true, "" },
    { true, true, 2, "", false, "uknown host" },
    { false, true, 0, "", false, "uknown host" },   // did not start, or still running after 30 s
    { true, false, 0, "partial", false, "uknown host" },  // crashed
  };
  for (const auto& c : cases)
  {
    const HostLookup r = hostLookupResult(c.finished, c.normal, c.code, c.output);
    EXPECT_EQ(r.known, c.known) << c.output;
    EXPECT_EQ(r.info, c.info);
    if (r.known)
      EXPECT_EQ((std::array<int, 3>{ r.red, r.green, r.blue }), (std::array<int, 3>{ 200, 255, 200 }));
    else
      EXPECT_EQ((std::array<int, 3>{ r.red, r.green, r.blue }), (std::array<int, 3>{ 255, 200, 200 }));
  }
}

TEST(WallLayers, ValueTexts)
{
  EXPECT_EQ(wallLayersValue({}), "0\n");
  // An empty layer is written as a lone colon, so it keeps its line and the count stays right.
  EXPECT_EQ(wallLayersValue({ { "", "" }, { "2.5", "0.04" } }), "2\n:\n2.5:0.04\n");
  std::vector<WallLayer> layers;
  std::string error;
  // A line without a colon is taken as the conductivity: "15" leaves the thickness empty.
  ASSERT_TRUE(parseWallLayers("2\n2.5:0.04\n15\n", layers, error));
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].thickness, "2.5");
  EXPECT_EQ(layers[0].conductivity, "0.04");
  EXPECT_EQ(layers[1].thickness, "");
  EXPECT_EQ(layers[1].conductivity, "15");
  ASSERT_TRUE(parseWallLayers("", layers, error));
  EXPECT_TRUE(layers.empty());
  EXPECT_FALSE(parseWallLayers("-3\n", layers, error));
}

TEST(PassiveScalars, InitialValues)
{
  EXPECT_EQ(initialScalarsValue({}), "0\n");
  EXPECT_EQ(initialScalarsValue({ "0", "1.5" }), "2\n0\n1.5\n");
  Lines values;
  std::string error;
  ASSERT_TRUE(parseInitialScalars("3\n1\n2\n3\n", values, error));
  EXPECT_EQ(values, (Lines{ "1", "2", "3" }));
  // Unlike the host rows, missing values are not filled in: a count of 3 with one value gives one
  // entry.
  ASSERT_TRUE(parseInitialScalars("3\n1\n", values, error));
  EXPECT_EQ(values, (Lines{ "1" }));
  EXPECT_FALSE(parseInitialScalars("101\n", values, error));
  // The row count is clamped to the range from 0 to MaxPassiveScalars, so a negative or huge
  // number cannot size the table.
  EXPECT_EQ(passiveScalarRows(-4), 0);
  EXPECT_EQ(passiveScalarRows(3), 3);
  EXPECT_EQ(passiveScalarRows(1000000), MaxPassiveScalars);
}

TEST(PassiveScalars, InletBlocksPerScalar)
{
  Lines blocks;
  std::string error;
  // The first 2 counts the scalars. Each block starts with its own count, followed by that many
  // groups of a count and its values: "1, 2, 0, 0" is one group of two values, and "2, 1, 5, 2, 6,
  // 7" is a group with 5 and a group with 6 and 7. The nested counts are the only way to find
  // where a block ends.
  ASSERT_TRUE(splitInletScalars("2\n1\n2\n0\n0\n2\n1\n5\n2\n6\n7\n", blocks, error));
  EXPECT_EQ(blocks, (Lines{ "1\n2\n0\n0\n", "2\n1\n5\n2\n6\n7\n" }));
  EXPECT_EQ(inletScalarsValue(blocks), "2\n1\n2\n0\n0\n2\n1\n5\n2\n6\n7\n");
  // A text that ends early gives the blocks that began.
  ASSERT_TRUE(splitInletScalars("3\n1\n1\n4\n", blocks, error));
  EXPECT_EQ(blocks, (Lines{ "1\n1\n4\n" }));
  // Bad counts at any level refuse the whole text.
  for (const char* bad : { "x\n", "1\n11\n", "1\n1\n1001\n", "1\n1\n-2\n", "101\n" })
  {
    EXPECT_FALSE(splitInletScalars(bad, blocks, error)) << bad;
    EXPECT_TRUE(blocks.empty());
    EXPECT_FALSE(error.empty());
  }
}

namespace
{
class ScriptPreviewTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The process id keeps test runs in parallel processes from sharing a directory.
    dir = fs::temp_directory_path() / ("nyra-scripts-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string write(const std::string& name, const std::string& contents)
  {
    // The temporary stream is closed at the end of this statement, so the contents are on file
    // before the path is returned. Binary mode keeps the bytes and the size exact.
    std::ofstream(dir / name, std::ios::binary) << contents;
    return (dir / name).string();
  }
  fs::path dir;
};
}

TEST_F(ScriptPreviewTest, SmallFilesAreTheirOwnPreview)
{
  // 1024 bytes is the largest size still shown; one byte more gives the message instead.
  const std::string text(1024, 'x');
  EXPECT_EQ(scriptPreview(write("a.py", text)), text);
  const std::string large = write("b.py", std::string(1025, 'x'));
  EXPECT_EQ(scriptPreview(large), "(no preview, file \"" + large + "\" too large)");
  // The explicit length 13 carries the zero byte and "junk" into the file (8 + 1 + 4). The preview
  // stops at the zero byte.
  EXPECT_EQ(scriptPreview(write("c.py", std::string("print(1)\0junk", 13))), "print(1)");
  EXPECT_EQ(scriptPreview(write("ü.py", "# ü\n")), "# ü\n");
}

TEST_F(ScriptPreviewTest, MissingFilesSayWhich)
{
  const std::string missing = (dir / "none.py").string();
  EXPECT_EQ(scriptPreview(missing), "(cannot open script \"" + missing + "\")");
  // A directory exists but is no script, so it gets the same message as a missing file.
  EXPECT_EQ(scriptPreview(dir.string()), "(cannot open script \"" + dir.string() + "\")");
}
