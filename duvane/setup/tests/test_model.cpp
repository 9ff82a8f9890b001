#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "TestSupport.hpp"
#include "setup/NYRAFile.hpp"

using DUVA::Inputfile;
using DUVA::NYRAFile;
using Log = Inputfile::Log;

namespace {

std::string fixture(const std::string& name)
{
    return std::string(DUVANE_SOURCE_DIR) + "/duvane/setup/tests/fixtures/" + name;
}

// Chooses the defaults file for the models a test builds, and restores the installed one after.
class DefaultsFile
{
public:
    explicit DefaultsFile(const std::string& path) { NYRAFile::useDefaultsFile(path); }
    ~DefaultsFile() { NYRAFile::useDefaultsFile(""); }
};

// A subclass that, like the case setup, fills the shared reader before the model is built.
class GivenSetup : public NYRAFile
{
public:
    explicit GivenSetup(const Inputfile& setup) : Inputfile(setup) {}
};

Inputfile readerOf(const std::string& text)
{
    Inputfile reader(nullptr);
    reader.readTokensFromString(text);
    return reader;
}

std::vector<std::string> values(const Inputfile& setup, const std::string& key)
{
    auto it = setup.keywordMap().find(key);
    return it == setup.keywordMap().end() ? std::vector<std::string>{} : it->second;
}

}  // namespace

TEST(NYRAInputLog, AppendsTextAndLocationWhenTheStatementEnds)
{
    Log log;
    NYRAFile::NYRAInputLog(log, 'E', "InletBC[" + std::to_string(2) + "]/TotalPressure")
        << "Expected " << 3 << " total pressures";
    NYRAFile::NYRAInputLog(log, 'W', "") << "plain " << 1.5;
    NYRAFile::NYRAInputLog(log, 'E', "FlowDirection") << "";
    const Log expected = {{'E', "Expected 3 total pressures|InletBC[2]/TotalPressure"},
                          {'W', "plain 1.5"},
                          {'E', "|FlowDirection"}};
    EXPECT_EQ(log, expected);
}

TEST(NYRAFileConstruction, DefaultsLieBesideTheLibraryDirectory)
{
    const std::string path = NYRAFile::defaultsFile();
    EXPECT_TRUE(path.size() > std::string("/etc/DuvaneDefaults.nyra").size());
    EXPECT_EQ(path.substr(path.size() - 24), "/etc/DuvaneDefaults.nyra");
    EXPECT_EQ(path.find('\\'), std::string::npos);
}

TEST(NYRAFileConstruction, WholeObjectWithoutDefaultsHoldsConstructedValues)
{
    DefaultsFile none("/nonexistent/etc/DuvaneDefaults.nyra");
    NYRAFile model;
    EXPECT_TRUE(model.keywordMap().empty());
    EXPECT_TRUE(model.unusedKeywords().empty());
    EXPECT_EQ(model.name, "setup.nyra");
    EXPECT_TRUE(model.setupDirectory.empty());

    // New records start from their constructed values.
    NYRAFile::InletBoundaryCondition inlet;
    NYRAFile::WallBoundaryCondition wall;
    NYRAFile::InterfaceCondition interface;
    EXPECT_EQ(inlet.temperatureBCType, 6);
    EXPECT_EQ(inlet.type, 0);
    EXPECT_DOUBLE_EQ(inlet.fanPressureP0.valueSI(), 0.0);
    EXPECT_EQ(wall.type, 1);
    EXPECT_EQ(interface.type, 12);
    EXPECT_TRUE(interface.interfaces.empty());
}

TEST(NYRAFileConstruction, GivenSetupOverlaysTheDefaultsFile)
{
    DefaultsFile site(fixture("defaults.nyra"));
    GivenSetup model(readerOf("processors 4\ntype pump\n"));
    EXPECT_EQ(values(model, "processors"), std::vector<std::string>{"4"});
    EXPECT_EQ(values(model, "hosts"), std::vector<std::string>{"nodeA:4"});
    // Keywords that only the defaults file gives are never reported as unused.
    EXPECT_EQ(model.unusedKeywords().count("hosts"), 0u);
    EXPECT_EQ(model.processors, 4);

    // A whole object ends its construction with nothing unused.
    NYRAFile whole;
    EXPECT_EQ(values(whole, "processors"), std::vector<std::string>{"2"});
    EXPECT_TRUE(whole.unusedKeywords().empty());
}

TEST(NYRAFileReading, LaterTextsReadOnTopOfEarlierOnes)
{
    DefaultsFile site(fixture("defaults.nyra"));
    NYRAFile model;
    model.readFromString("a 1\nb x y\n");
    model.readFromString("b z\n");
    EXPECT_EQ(values(model, "a"), std::vector<std::string>{"1"});
    EXPECT_EQ(values(model, "b"), std::vector<std::string>{"z"});
    EXPECT_EQ(values(model, "processors"), std::vector<std::string>{"2"});
    EXPECT_EQ(model.unusedKeywords().count("b"), 1u);
    EXPECT_TRUE(model.setupDirectory.empty());

    // The same text twice leaves the same table, no value twice.
    const auto before = model.keywordMap();
    model.readFromString("b z\n");
    EXPECT_EQ(model.keywordMap(), before);

    // The reader's warnings come first in the problem list.
    const Log log = model.readFromString("c 1\nc 2\n");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].first, 'W');
}

TEST(NYRAFileReading, FromFileTakesRegularFilesOnlyAndSkipsAByteOrderMark)
{
    testsupport::ScratchDir dir("duvane-setup");
    DefaultsFile none(dir / "missing.nyra");
    ASSERT_EQ(::mkfifo((dir / "fifo.nyra").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.nyra");
    for (const std::string name : {"fifo.nyra", "zero.nyra"}) {
        NYRAFile model;
        EXPECT_EQ(model.readFromFile(dir / name),
                  (Log{{'E', "File " + dir / name + " cannot be read: not a regular file."}}));
    }
    std::ofstream(dir / "bom.nyra") << "\xEF\xBB\xBFtype fan\n1_componentName rotor\n";
    NYRAFile model;
    model.readFromFile(dir / "bom.nyra");
    EXPECT_EQ(values(model, "1_componentName"), std::vector<std::string>{"rotor"});
    EXPECT_EQ(values(model, "type"), std::vector<std::string>{"fan"});
}

TEST(NYRAFileReading, FromFileSetsTheSetupDirectory)
{
    testsupport::ScratchDir dir("duvane-setup");
    DefaultsFile none(dir / "missing.nyra");
    NYRAFile model;

    const std::string missing = dir / "a/none.nyra";
    EXPECT_EQ(model.readFromFile(missing), (Log{{'E', "File " + missing + " not found."}}));
    EXPECT_EQ(model.readFromFile(dir.path()), (Log{{'E', "File " + dir.path() + " not found."}}));
    EXPECT_TRUE(model.setupDirectory.empty());

    std::filesystem::copy_file(fixture("small.nyra"), dir / "setup.nyra");
    model.readFromFile(dir / "setup.nyra");
    EXPECT_EQ(model.setupDirectory, dir.path() + "/");
    EXPECT_EQ(values(model, "1_componentName"), std::vector<std::string>{"rotor"});

    // A later reading from text keeps the directory.
    model.readFromString("type fan\n");
    EXPECT_EQ(model.setupDirectory, dir.path() + "/");
}

TEST(NYRAFileReading, RelativeSetupPathKeepsItsFilesInPlaceWhenWritten)
{
    testsupport::ScratchDir dir("duvane-setup");
    DefaultsFile none(dir / "missing.nyra");
    {
        std::ofstream out(dir / "setup.nyra");
        out << "1_filePath \"geometry/rotor.stl\"\n";
    }
    // The setup named relative to the working directory; the surface file does not exist yet.
    const std::string relativeDir =
        std::filesystem::relative(dir.path(), std::filesystem::current_path()).string();
    ASSERT_FALSE(std::filesystem::path(relativeDir).is_absolute());
    NYRAFile model;
    model.readFromFile(relativeDir + "/setup.nyra");
    const std::string canonical = std::filesystem::canonical(dir.path()).string();
    EXPECT_EQ(model.setupDirectory, canonical + "/");
    ASSERT_EQ(model.components.size(), 1u);
    EXPECT_EQ(model.components[0].filePath, canonical + "/geometry/rotor.stl");

    // Written beside the setup, the path is the one the setup gave.
    model.writeToTokens(canonical + "/");
    ASSERT_EQ(model.keywordMap().count("1_filePath"), 1u);
    EXPECT_EQ(model.keywordMap().at("1_filePath"), Inputfile::Values{"geometry/rotor.stl"});
}

TEST(NYRAFileWriting, KeywordsBecomeQuotedLinesInKeywordOrder)
{
    testsupport::ScratchDir dir("duvane-setup");
    DefaultsFile none(dir / "missing.nyra");
    NYRAFile model;
    model.readFromString("type pump\nkey a b\nempty\n");
    EXPECT_EQ(model.tokensToText(), "empty\nkey \"a\" \"b\"\ntype \"pump\"\n");

    // A case keeps its setup under the session's entry name; the file holds the table the model wrote
    // from its values.
    model.name = "setup-nyra.nyra";
    ASSERT_TRUE(model.write(nullptr, dir.path(), DUVA::DEFAULT_FORMAT));
    const std::string text = testsupport::read_file(dir / "setup-nyra.nyra");
    EXPECT_EQ(text, model.tokensToText());
    EXPECT_NE(text.find("\ntype \"pump\"\n"), std::string::npos) << text;

    // Written through the reader's own write slot, the model writes itself.
    std::unique_ptr<DUVA::RawFile> asFile = std::make_unique<NYRAFile>();
    NYRAFile& fan = dynamic_cast<NYRAFile&>(*asFile);
    fan.readFromString("type fan\n");
    ASSERT_TRUE(asFile->write(nullptr, dir.path() + "/", DUVA::DEFAULT_FORMAT));
    EXPECT_EQ(testsupport::read_file(dir / "setup.nyra"), fan.tokensToText());
    EXPECT_NE(fan.tokensToText().find("\ntype \"fan\"\n"), std::string::npos);

    // A directory that cannot exist: a failure, not a success.
    testsupport::write_file(dir / "blocker", "");
    EXPECT_FALSE(model.write(nullptr, dir / "blocker/sub", DUVA::DEFAULT_FORMAT));
}
