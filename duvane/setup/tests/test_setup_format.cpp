// The setup format document (docs/setup-format.md, written by the panel generator from its help
// tables): the reader's defaults it lists are current, and it names every keyword that the
// setup writer writes and every keyword that the example and the test fixtures give the reader.
#include <filesystem>
#include <regex>
#include <set>

#include "SetupFixture.hpp"

using namespace setuptest;
using DUVA::NYRAFile;

namespace {

const std::string sourceDir = DUVANE_SOURCE_DIR;
const std::string defaultsPath = sourceDir + "/misc/ParaView/src/NYRASource/generator/reader_defaults.nyra";

// The setup text the reader and writer give a setup that names only its machine type.
std::string readerDefaults()
{
    NoDefaults none;
    NYRAFile model;
    model.readFromString("type fan\n");
    model.writeToTokens("");
    return "# Written by duvane/setup/tests/test_setup_format.cpp: every keyword the setup writer writes for\n"
           "# \"type fan\" with the reader's defaults; generator/generate.py reads it for docs/setup-format.md.\n" +
           model.tokensToText();
}

// The keywords a documented keyword stands for: n, m, i, j, k and c numbers, <name> a patch's
// name, <type> a patch type.
std::string patternOf(const std::string& keyword)
{
    std::string re;
    for (size_t i = 0; i < keyword.size();) {
        if (keyword.compare(i, 6, "<name>") == 0) {
            re += "[^ ]+";
            i += 6;
            continue;
        }
        if (keyword.compare(i, 6, "<type>") == 0) {
            re += "[A-Za-z]+";
            i += 6;
            continue;
        }
        const char c = keyword[i];
        const bool starts = i == 0 || keyword[i - 1] == '_' || keyword[i - 1] == '-';
        // A number is followed by "_"; only k ends a keyword ("-n" ends names such as "SchnerrSauer-n").
        const bool ends = (i + 1 < keyword.size() && keyword[i + 1] == '_') || (i + 1 == keyword.size() && c == 'k');
        if (starts && ends && std::string("nmijkc").find(c) != std::string::npos)
            re += "[0-9]+";
        else if (std::string("^$.|?*+()[]{}\\").find(c) != std::string::npos)
            re += std::string("\\") + c;
        else
            re += c;
        ++i;
    }
    return re;
}

// The keywords of the document's tables (their first column), with the -p_csv form of those
// that say a point may take its values from a CSV table.
std::vector<std::regex> documentedKeywords(std::vector<std::string>* names = nullptr)
{
    const std::string doc = testsupport::read_file(sourceDir + "/docs/setup-format.md");
    std::vector<std::regex> out;
    const std::regex row(R"(\n\| `([^`]+)` \|([^\n]*))");
    for (std::sregex_iterator it(doc.begin(), doc.end(), row), end; it != end; ++it) {
        const std::string keyword = (*it)[1];
        if (names) names->push_back(keyword);
        out.emplace_back(patternOf(keyword));
        if ((*it)[2].str().find("-p_csv") != std::string::npos) out.emplace_back(patternOf(keyword) + "-[0-9]+_csv");
    }
    return out;
}

bool documented(const std::vector<std::regex>& patterns, const std::string& key)
{
    for (const auto& p : patterns)
        if (std::regex_match(key, p)) return true;
    return false;
}

// Every setup file of the example and of the tests.
std::vector<std::string> setupFiles()
{
    std::vector<std::string> files;
    for (const char* root : {"/examples", "/duvane", "/openfoam", "/misc", "/etc"}) {
        const std::filesystem::path top = sourceDir + root;
        if (!std::filesystem::exists(top)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
            if (entry.is_regular_file() && entry.path().extension() == ".nyra" && entry.path() != defaultsPath)
                files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(SetupFormatDocument, ReaderDefaultsAreCurrent)
{
    const std::string text = readerDefaults();
    if (std::getenv("DUVANE_UPDATE_GOLDEN")) testsupport::write_file(defaultsPath, text);
    EXPECT_EQ(text, testsupport::read_file(defaultsPath))
        << "the reader's defaults changed: DUVANE_UPDATE_GOLDEN=1 rewrites " << defaultsPath
        << ", then run misc/ParaView/src/NYRASource/generator/generate.py";
}

TEST(SetupFormatDocument, NamesEveryKeywordTheWriterWrites)
{
    std::vector<std::string> names;
    const auto patterns = documentedKeywords(&names);
    ASSERT_GT(names.size(), 300u);
    std::set<std::string> missing;
    std::istringstream text(readerDefaults());
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::string key = line.substr(0, line.find_first_of(" \t"));
        if (!documented(patterns, key)) missing.insert(key);
    }
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

// The keywords that a setup file of the example or the tests gives and the reader takes (those it
// leaves unused, on purpose or not, are not the format's); keywords written as expressions stand
// for others.
TEST(SetupFormatDocument, NamesEveryKeywordTheExampleAndTheFixturesGive)
{
    const auto patterns = documentedKeywords();
    const auto files = setupFiles();
    ASSERT_GT(files.size(), 20u);
    std::map<std::string, std::string> missing;
    const std::regex expression(R"([()\[\]*+?\\|{}^$])");
    size_t seen = 0;
    for (const std::string& file : files) {
        NYRAFile model;
        model.readFromFile(file);
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string key;
            if (!(words >> key) || key[0] == '#' || std::regex_search(key, expression)) continue;
            if (model.unusedKeywords().count(key)) continue;
            ++seen;
            if (!documented(patterns, key)) missing.emplace(key, file.substr(sourceDir.size() + 1));
        }
    }
    EXPECT_GT(seen, 1000u);
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}
