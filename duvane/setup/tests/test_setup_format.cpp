// The setup format document (docs/setup-format.md, written by the panel generator from its help
// tables): it names every keyword the reader looks up, the setup writer writes and the example and
// the test fixtures give; the keywords it marks required are those the reader misses, and every
// default it gives is the reader's.
#include <filesystem>
#include <regex>
#include <set>

#include "SetupFixture.hpp"
#include "input/AskedKeywords.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"
#include "setup/NYRAInputfile.hpp"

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

// The rows of the document's tables whose header starts with first: each row's cells, the first
// (in backticks) without its backticks.
std::vector<std::vector<std::string>> tableRows(const std::string& first)
{
    std::istringstream doc(testsupport::read_file(sourceDir + "/docs/setup-format.md"));
    std::vector<std::vector<std::string>> rows;
    bool inside = false;
    std::string line;
    while (std::getline(doc, line)) {
        if (line.rfind("| `", 0) != 0) {
            if (line.rfind("| ", 0) == 0) inside = line.rfind("| " + first + " |", 0) == 0;
            continue;
        }
        if (!inside) continue;
        // Cells split at "|" not escaped as "\|".
        std::vector<std::string> cells;
        std::string cell;
        for (size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') {
                cell += '|';
                ++i;
            } else if (line[i] == '|') {
                cells.push_back(cell.size() > 1 ? cell.substr(1, cell.size() - 2) : std::string());
                cell.clear();
            } else {
                cell += line[i];
            }
        }
        if (cells.empty()) continue;
        cells[0] = cells[0].substr(1, cells[0].size() - 2);
        rows.push_back(cells);
    }
    return rows;
}

// The patch types the document lists: the words that <type> stands for.
std::vector<std::string> documentedPatchTypes()
{
    std::vector<std::string> types;
    for (const auto& row : tableRows("Type")) types.push_back(row[0]);
    return types;
}

// The keys a documented keyword stands for: n, m, i, j, k and c numbers, <name> a patch's name,
// <type> a patch type that the document lists.
std::string patternOf(const std::string& keyword)
{
    static const std::string types = [] {
        std::string alternatives;
        for (const std::string& type : documentedPatchTypes()) alternatives += (alternatives.empty() ? "" : "|") + type;
        return "(" + alternatives + ")";
    }();
    std::string re;
    for (size_t i = 0; i < keyword.size();) {
        if (keyword.compare(i, 6, "<name>") == 0) {
            re += "[^ ]+";
            i += 6;
            continue;
        }
        if (keyword.compare(i, 6, "<type>") == 0) {
            re += types;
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

// A row of the document's keyword tables: its keyword, the keys it stands for and its other cells
// (meaning, unit, default and values; meaning and default for keywords the panel does not set).
struct Row
{
    std::string keyword;
    std::regex pattern;
    std::vector<std::string> cells;
};

std::vector<Row> documentRows()
{
    std::vector<Row> rows;
    for (auto& cells : tableRows("Keyword")) {
        const std::string keyword = cells[0];
        cells.erase(cells.begin());
        rows.push_back({keyword, std::regex(patternOf(keyword)), cells});
    }
    return rows;
}

// The keywords of the document's tables (their first column), with the -p_csv form of those
// that say a point may take its values from a CSV table.
std::vector<std::regex> documentedKeywords(std::vector<std::string>* names = nullptr)
{
    std::vector<std::regex> out;
    for (const Row& row : documentRows()) {
        if (names) names->push_back(row.keyword);
        out.push_back(row.pattern);
        const std::string meaning = row.cells.empty() ? "" : row.cells[0];
        if (meaning.find("-p_csv") != std::string::npos) out.emplace_back(patternOf(row.keyword) + "-[0-9]+_csv");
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

// The case set-up that Duvane builds over a setup text, as a session holds it, with the messages
// it sent.
struct CaseRead
{
    explicit CaseRead(const std::string& text) : reader(&session)
    {
        reader.readTokensFromString(text);
        setup.reset(new NYRAInputfile(reader, "/case"));
        std::pair<int, std::string> message;
        while (session.pop_message(message)) messages.push_back(message);
    }
    // The keywords the unused-entries warning lists.
    std::set<std::string> unused() const
    {
        const std::string head = "There are some unused entries in the input file: ";
        std::set<std::string> keys;
        for (const auto& m : messages)
            if (m.first == LevelWarning && m.second.rfind(head, 0) == 0) {
                std::istringstream words(m.second.substr(head.size()));
                for (std::string word; words >> word;) keys.insert(word);
            }
        return keys;
    }
    DuvaneCase session;
    DUVA::Inputfile reader;
    std::unique_ptr<NYRAInputfile> setup;
    std::vector<std::pair<int, std::string>> messages;
};

// The words in double quotes of text after its first "one of" ("" none).
std::vector<std::string> namedChoices(const std::string& text)
{
    std::vector<std::string> words;
    const size_t at = text.find("one of");
    if (at == std::string::npos) return words;
    const std::regex quoted("\"([^\"]*)\"");
    const std::string rest = text.substr(at);
    for (std::sregex_iterator it(rest.begin(), rest.end(), quoted), end; it != end; ++it) words.push_back((*it)[1]);
    return words;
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

namespace {
// Setups that open the reader's branches: the clean base fixture with these changes.
const std::vector<Changes>& variants()
{
    static const Changes customFluid = {
        {"physicalModel", "heatTransfer"}, {"fluidName", "custom"}, {"dynamicViscosity", "1.8e-5"},
        {"referenceDensity", "1.2"}, {"molarWeight", "28.9"}, {"Cp", "1004"}, {"heatCapacityRatio", "1.4"},
        {"initialPressure", ""}, {"1_initialPressure", "1e5"}, {"initialVelocity", ""}, {"1_initialVelocity", "0 0 0"},
        {"1_initialTemperature", "293"}, {"1_inletBoundaryCondition-1_totalPressure", "1e5"},
        {"1_outletBoundaryCondition-1_fixedPressure", "1e5"}};
    static const std::vector<Changes> all = {
        {},
        {{"numberOfReferenceFrames", "2"}, {"1_referenceFrame-rotating", ""}, {"1_referenceFrame-angularVelocity", ""},
         {"2_referenceFrame-rotating", "yes"}, {"2_referenceFrame-angularVelocity", "1000_RPM"}},
        {{"transient", "yes"}, {"1_transientTimes", "1_revolutions"}, {"timeStep", "constant"}, {"deltaT", "2_degrees"}},
        {{"transient", "semi"}, {"1_transientRevolutions", "1"}, {"snapshotInterval", "0.25_revolutions"}},
        {{"physicalModel", "compressible"}, {"referenceTemperature", "293_K"}, {"transient", "semiMXP"},
         {"1_transientTimes", "1_revolutions"}},
        {{"physicalModel", "heatTransfer"}, {"equationOfState", "Boussinesq"}, {"referenceTemperature", "293_K"},
         {"Boussinesq-beta", "0.003"}, {"calcComfort", "yes"}, {"numberOfWallBoundaryConditions", "1"},
         {"1_wallBoundaryCondition-patches", "1:blade"}, {"1_wallBoundaryCondition-temperatureBCType", "fixedTemperature"}},
        customFluid + Changes{{"transport", "constant"}, {"Pr", "0.7"}},
        customFluid + Changes{{"transport", "sutherland"}, {"As", "1.512e-6"}, {"Ts", "120"}},
        {{"type", "pump"}, {"fluidName", "water"}, {"cavitationRisk", "yes"}, {"referenceTemperature", "293_K"},
         {"multiphaseCavitation", "SchnerrSauer"}, {"transient", "yes"}, {"1_transientTimes", "1_s"}},
        {{"turbulence", "kEpsilon"}, {"roughWalls", "yes"}, {"calcAge", "yes"}},
        {{"turbulence", "realizableKE"}, {"lowReWalls", "yes"}},
        {{"turbulence", "RNGkEpsilon"}},
        {{"turbulence", "SpalartAllmaras"}, {"turbulenceInletQuantities", "turbulentIntensityAndLengthScale"}},
        {{"turbulence", "SpalartAllmarasDDES"}, {"transient", "yes"}, {"1_transientTimes", "1_s"}},
        {{"turbulence", "laminar"}},
        {{"numberOfPassiveScalars", "2"}, {"1_passiveScalar-diffusivityType", "constant"}},
        {{"1_inletBoundaryCondition-type", "massFlowRate"}, {"1_inletBoundaryCondition-1_totalPressure", ""},
         {"1_inletBoundaryCondition-1_massFlowRate", "1"}, {"1_outletBoundaryCondition-type", "opening"},
         {"1_outletBoundaryCondition-1_totalPressure", "0"}},
        {{"1_inletBoundaryCondition-type", "opening"}, {"1_outletBoundaryCondition-type", "outletVent"},
         {"1_outletBoundaryCondition-1_outletVentResistance", "1"}, {"1_outletBoundaryCondition-outletVentP0", "0"},
         {"1_outletBoundaryCondition-outletVentRelaxation", "0.1"}, {"1_outletBoundaryCondition-outletVentMaxPressure", "1000"}},
        {{"1_inletBoundaryCondition-type", "fixedVelocity"}, {"1_inletBoundaryCondition-1_fixedVelocity", "0 0 1"},
         {"1_outletBoundaryCondition-type", "fixedMeanPressure"}},
        {{"1_inletBoundaryCondition-type", "volumetricFlowRate"}, {"1_inletBoundaryCondition-1_volumetricFlowRate", "1"},
         {"1_outletBoundaryCondition-type", "massFlowRate"}, {"1_outletBoundaryCondition-1_massFlowRate", "1"}},
        {{"1_inletBoundaryCondition-type", "directedVolumetricFlowRate"},
         {"1_inletBoundaryCondition-1_volumetricFlowRate", "1"}, {"1_outletBoundaryCondition-type", "volumetricFlowRate"},
         {"1_outletBoundaryCondition-1_volumetricFlowRate", "1"}},
        {{"1_inletBoundaryCondition-type", "directedMassFlowRate"}, {"1_inletBoundaryCondition-1_massFlowRate", "1"},
         {"1_outletBoundaryCondition-type", "fixedVelocity"}, {"1_outletBoundaryCondition-1_fixedVelocity", "0 0 1"}},
        {{"physicalModel", "compressible"}, {"initialPressure", "1e5"}, {"initialTemperature", "293"},
         {"1_inletBoundaryCondition-type", "opening"}, {"1_inletBoundaryCondition-1_totalPressure", "1e5"},
         {"1_inletBoundaryCondition-1_totalTemperature", "293"}, {"1_outletBoundaryCondition-type", "opening"},
         {"1_outletBoundaryCondition-1_totalPressure", "1e5"}, {"1_outletBoundaryCondition-1_totalTemperature", "293"}},
        {{"physicalModel", "heatTransfer"}, {"initialPressure", "1e5"}, {"initialTemperature", "293"},
         {"1_inletBoundaryCondition-1_totalPressure", "1e5"}, {"1_inletBoundaryCondition-temperatureBCType", "fixedTemperature"},
         {"1_inletBoundaryCondition-1_fixedTemperature", "293"}, {"1_outletBoundaryCondition-1_fixedPressure", "1e5"},
         {"numberOfWallBoundaryConditions", "4"}, {"1_wallBoundaryCondition-patches", "1:blade"},
         {"1_wallBoundaryCondition-temperatureBCType", "fixedTemperature"}, {"1_wallBoundaryCondition-1_fixedTemperature", "300"},
         {"2_wallBoundaryCondition-temperatureBCType", "fixedHeatTransferCoeff"},
         {"2_wallBoundaryCondition-1_ambientTemperature", "300"}, {"2_wallBoundaryCondition-heatTransferCoeff", "10"},
         {"2_wallBoundaryCondition-thicknessLayers", "0.01"}, {"2_wallBoundaryCondition-kappaLayers", "1"},
         {"3_wallBoundaryCondition-temperatureBCType", "fixedPower"}, {"3_wallBoundaryCondition-power", "10"},
         {"4_wallBoundaryCondition-temperatureBCType", "fixedHeatFlux"}, {"4_wallBoundaryCondition-heatFlux", "10"}},
        {{"numberOfInterfaceConditions", "1"}, {"1_interfaceCondition-1_pressureJump", "10"}},
        {{"numberOfPassiveScalars", "1"}},
        {{"type", "stator"}, {"1_referenceFrame-rotating", ""}, {"1_referenceFrame-angularVelocity", ""},
         {"1_rotatingRegion", ""}, {"1_inletBoundaryCondition-type", "fanPressure"},
         {"1_outletBoundaryCondition-type", "fanPressure"}, {"transient", "yes"}, {"1_transientTimes", "1_s"}},
        {{"1_cylindricalBackgroundMesh", "yes"}, {"1_cylindricalBackgroundMeshRadii", "-1 -1 -1"},
         {"1_cylindricalBackgroundMeshWarp", "0.5"}, {"1_cylindricalBackgroundMeshGrading", "1 1"}, {"1_addLayers", "yes"},
         {"1_numberOfRefinementRegions", "3"}, {"1_refinementRegion-1_type", "box"}, {"1_refinementRegion-1_mode", "inside"},
         {"1_refinementRegion-2_type", "sphere"}, {"1_refinementRegion-2_mode", "inside"},
         {"1_refinementRegion-3_type", "cylinder"}, {"1_refinementRegion-3_mode", "outside"}},
        {{"1_numberOfRefinementRegions", "1"}, {"1_refinementRegion-1_type", "sphere"}, {"1_refinementRegion-1_mode", "inside"}},
        {{"1_numberOfRefinementRegions", "1"}, {"1_refinementRegion-1_type", "cylinder"}, {"1_refinementRegion-1_mode", "inside"}},
        {{"numberOfProbes", "1"}, {"numberOfSurfaceSamples", "1"}, {"numberOfForcesProbes", "1"},
         {"numberOfBladeToBladeViews", "1"}, {"numberOfCircMeans", "1"}, {"numberOfEfficiencyProbes", "2"}},
        {{"1_initialConditionsCase", fixturePath("")}, {"1_initialConditionsTime", "0"}, {"initialPressure", ""},
         {"initialVelocity", ""}},
        {{"initialPressure", ""}, {"initialVelocity", ""}, {"1_initialPressure", "0"}, {"1_initialVelocity", "0 0 0"},
         {"initialTurbConditionsFromInlet", "yes"}},
        {{"boundingBox", "yes"}, {"1_componentName", "bounding-box"}, {"flowDirection", "plusZ"}},
    };
    return all;
}

std::string variantText(const Changes& changes) { return changedSetup("reading-base.nyra", changes); }

// The keys the reader looks up while it reads the setup text, and what it writes back.
std::set<std::string> askedWhileReading(const std::string& text, std::string* written = nullptr,
                                        Log* log = nullptr)
{
    DUVA::AskedKeywords asked;
    NYRAFile model;
    const Log read = model.readFromString(text);
    model.type();  // the program asks for the setup's class beside the reader
    if (log) *log = read;
    if (written) {
        model.writeToTokens("");
        *written = model.tokensToText();
    }
    return asked.keys();
}

// The errors of the log that the other log does not hold.
std::vector<std::string> newErrors(const Log& log, const Log& before)
{
    std::vector<std::string> errors;
    for (const auto& entry : log)
        if (entry.first == 'E' && std::find(before.begin(), before.end(), entry) == before.end())
            errors.push_back(entry.second);
    return errors;
}

std::string firstCode(const std::string& cell)
{
    const size_t open = cell.find('`');
    if (open == std::string::npos) return "";
    const size_t close = cell.find('`', open + 1);
    return close == std::string::npos ? "" : cell.substr(open + 1, close - open - 1);
}

std::string defaultCell(const Row& row) { return row.cells.size() >= 4 ? row.cells[2] : row.cells.size() >= 2 ? row.cells[1] : ""; }
std::string valuesCell(const Row& row) { return row.cells.size() >= 4 ? row.cells[3] : ""; }

bool markedRequired(const Row& row) { return defaultCell(row).find("required") != std::string::npos; }

// The default the row gives before it says where the keyword is required ("" for none).
std::string documentedDefault(const Row& row)
{
    const std::string cell = defaultCell(row);
    return firstCode(cell.substr(0, cell.find("required")));
}

// A key that a documented keyword stands for: numbers 1, the neighbouring component 2, a patch of the base.
std::string instanceOf(std::string keyword)
{
    keyword = std::regex_replace(keyword, std::regex("<name>"), "blade");
    std::string key;
    for (size_t i = 0; i < keyword.size(); ++i) {
        const char c = keyword[i];
        const bool starts = i == 0 || keyword[i - 1] == '_' || keyword[i - 1] == '-';
        const bool ends = (i + 1 < keyword.size() && keyword[i + 1] == '_') || (i + 1 == keyword.size() && c == 'k');
        key += starts && ends && std::string("nmijkc").find(c) != std::string::npos ? std::string(c == 'c' ? "2" : "1")
                                                                                  : std::string(1, c);
    }
    return key;
}

// The key that an error names: in its text as "key", or by the place in the panel it points to
// where its text names none.
bool errorNames(const std::string& error, const std::string& key)
{
    if (error.find("\"" + key + "\"") != std::string::npos) return true;
    static const std::map<std::string, std::string> places = {
        {"PhysicalModel", "physicalModel"},   {"ReferenceTemperature", "referenceTemperature"},
        {"DynamicViscosity", "dynamicViscosity"}, {"ReferenceDensity", "referenceDensity"},
        {"MolarWeight", "molarWeight"},       {"HeatCapacity", "Cp"},
        {"Pr", "Pr"},                         {"As", "As"},
        {"Ts", "Ts"},                         {"HeatCapacityRatio", "heatCapacityRatio"},
        {"BoussinesqBeta", "Boussinesq-beta"}, {"TransientTimes", "1_transientTimes"}, {"FlowDirection", "flowDirection"},
        {"RegionInfoList[1]/RefinementRegions[1]/RefinementRegionType", "1_refinementRegion-1_type"},
        {"RegionInfoList[1]/RefinementRegions[1]/RefinementRegionMode", "1_refinementRegion-1_mode"}};
    const size_t bar = error.rfind('|');
    if (bar == std::string::npos) return false;
    const auto found = places.find(error.substr(bar + 1));
    return found != places.end() && found->second == key;
}

}  // namespace

// Every key the reader looks up, reading the example, the fixtures and setups that open its
// branches, is a keyword of the document.
TEST(SetupFormatDocument, NamesEveryKeywordTheReaderLooksUp)
{
    NoDefaults none;
    const auto patterns = documentedKeywords();
    std::map<std::string, std::string> missing;
    auto note = [&](const std::set<std::string>& keys, const std::string& where) {
        for (const std::string& key : keys)
            if (!documented(patterns, key)) missing.emplace(key, where);
    };
    for (const std::string& file : setupFiles()) {
        DUVA::AskedKeywords asked;
        NYRAFile model;
        model.readFromFile(file);
        note(asked.keys(), file.substr(sourceDir.size() + 1));
    }
    for (size_t v = 0; v < variants().size(); ++v)
        note(askedWhileReading(variantText(variants()[v])), "variant " + std::to_string(v));
    std::string listed;
    for (const auto& entry : missing) listed += "\n" + entry.first + " (" + entry.second + ")";
    EXPECT_TRUE(missing.empty()) << "not in the document:" << listed;
}

// Every keyword that the reader's code names as it stands (the first argument of its optional and
// required lookups, "%d" a number and "%s" a patch type or name) is a keyword of the document: the
// branches no setup above opens included.
TEST(SetupFormatDocument, NamesEveryKeywordTheReadersCodeNames)
{
    const auto patterns = documentedKeywords();
    const std::regex lookup(R"re(\b(?:optional|required)\(\s*(?:format\(\s*)?"([^"]+)")re");
    std::map<std::string, std::string> missing;
    size_t seen = 0;
    for (const char* folder : {"/duvane/setup", "/duvane/input"})
        for (const auto& entry : std::filesystem::directory_iterator(sourceDir + folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".cpp" || name.rfind("NYRAFileWrit", 0) == 0) continue;
            const std::string code = testsupport::read_file(entry.path().string());
            for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it) {
                std::string key = (*it)[1];
                key = std::regex_replace(key, std::regex("%[du]"), "1");
                key = std::regex_replace(key, std::regex("%s"), "blade");
                ++seen;
                if (!documented(patterns, key)) missing.emplace((*it)[1], name);
            }
        }
    EXPECT_GT(seen, 300u);
    std::string listed;
    for (const auto& entry : missing) listed += "\n" + entry.first + " (" + entry.second + ")";
    EXPECT_TRUE(missing.empty()) << "not in the document:" << listed;
}

// The words that <type> stands for are the reader's patch types, in its order.
TEST(SetupFormatDocument, ListsThePatchTypesTheReaderTakes)
{
    EXPECT_EQ(documentedPatchTypes(), NYRAFile::PatchNames);
}

// The keywords the document marks required are those the reader refuses to do without: the empty
// setup and each variant with one of its keywords left out get an error that names the keyword.
TEST(SetupFormatDocument, MarksRequiredTheKeywordsTheReaderMisses)
{
    NoDefaults none;
    const std::regex missingKey("Required keyword \"([^\"]+)\"");
    std::map<std::string, std::string> reported;  // key -> the setup that missed it
    Log empty;
    askedWhileReading("", nullptr, &empty);
    for (const auto& entry : empty) {
        std::smatch m;
        if (entry.first == 'E' && std::regex_search(entry.second, m, missingKey)) reported.emplace(m[1], "the empty setup");
    }
    for (size_t v = 0; v < variants().size(); ++v) {
        Log before;
        const std::string text = variantText(variants()[v]);
        askedWhileReading(text, nullptr, &before);
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            const std::string key = line.substr(0, line.find(' '));
            Changes without = variants()[v];
            without.push_back({key, ""});
            Log log;
            askedWhileReading(variantText(without), nullptr, &log);
            for (const std::string& error : newErrors(log, before))
                if (errorNames(error, key)) reported.emplace(key, "variant " + std::to_string(v) + ": " + error);
        }
    }
    const auto rows = documentRows();
    for (const auto& entry : reported) {
        bool marked = false;
        for (const Row& row : rows) marked = marked || (std::regex_match(entry.first, row.pattern) && markedRequired(row));
        EXPECT_TRUE(marked) << entry.first << " is not marked required, but the reader misses it (" << entry.second << ")";
    }
    for (const Row& row : rows) {
        if (!markedRequired(row)) continue;
        bool seen = false;
        for (const auto& entry : reported) seen = seen || std::regex_match(entry.first, row.pattern);
        EXPECT_TRUE(seen) << row.keyword << " is marked required, but no setup without it is refused";
    }
}

// A documented default written out changes nothing the reader takes: the setup that gives it
// writes back what the setup that leaves it out does, and logs the same, in the first two variants
// whose reading looks the keyword up (the second, with a stationary frame 1 and a rotating frame 2,
// tells the frame defaults apart).
TEST(SetupFormatDocument, DefaultsAreTheReaders)
{
    NoDefaults none;
    size_t checked = 0;
    for (const Row& row : documentRows()) {
        const std::string value = documentedDefault(row);
        // A patch type's keyword lists patches; hosts is passed to the launch, not read into the model;
        // "bindToCore yes" asks for a binding that no launch makes, and is warned of.
        if (value.empty() || row.keyword.find("<type>") != std::string::npos || row.keyword == "hosts" ||
            row.keyword == "bindToCore")
            continue;
        const std::string key = instanceOf(row.keyword);
        int tried = 0;
        for (const Changes& variant : variants()) {
            Changes without = variant;
            without.push_back({key, ""});
            std::string left, right;
            Log leftLog, rightLog;
            if (!askedWhileReading(variantText(without), &left, &leftLog).count(key)) continue;
            Changes with = variant;
            with.push_back({key, value});
            askedWhileReading(variantText(with), &right, &rightLog);
            EXPECT_EQ(left, right) << key << " " << value << " is not the reader's default";
            EXPECT_EQ(printed(leftLog), printed(rightLog)) << key << " " << value;
            if (++tried == 2) break;
        }
        checked += tried > 0;
        EXPECT_GT(tried, 0) << row.keyword << ": no variant reads " << key;
    }
    EXPECT_GT(checked, 200u);
}

// What the Values column says the reader takes of a number: the values just beyond each bound it
// names are refused, a value the bounds let through is not, and "any" takes a negative number.
TEST(SetupFormatDocument, ReaderLimitsAreTheDocuments)
{
    NoDefaults none;
    const std::regex claim(
        R"(the reader takes (any )?(whole )?numbers?(?: above (\S+?)(?: up to (\S+))?| from (\S+?)(?: to (\S+))?)?$)");
    size_t checked = 0;
    for (const Row& row : documentRows()) {
        std::smatch m;
        const std::string values = valuesCell(row);
        const size_t at = values.find("the reader takes");
        if (at == std::string::npos) continue;
        const std::string said = values.substr(at);
        ASSERT_TRUE(std::regex_match(said, m, claim)) << row.keyword << ": " << said;
        const bool whole = m[2].matched;
        // (value, refused)
        std::vector<std::pair<std::string, bool>> probes;
        auto number = [](double x) {
            std::ostringstream text;
            text << x;
            return text.str();
        };
        if (m[1].matched) probes.push_back({"-1", false});
        if (m[3].matched) probes.push_back({m[3], true});
        // "above X up to Y": Y itself is taken, beyond it not.
        if (m[4].matched) probes.push_back({m[4], false});
        if (m[4].matched) probes.push_back({number(std::stod(m[4]) + 1), true});
        if (m[5].matched) probes.push_back({number(std::stod(m[5]) - 1), true});
        if (m[6].matched) probes.push_back({number(std::stod(m[6]) + 1), true});
        if (whole) probes.push_back({m[5].matched ? number(std::stod(m[5]) + 0.5) : "1.5", true});

        const std::string key = instanceOf(row.keyword);
        bool tried = false;
        for (const Changes& variant : variants()) {
            const std::string text = variantText(variant);
            Log before;
            if (!askedWhileReading(text, nullptr, &before).count(key)) continue;
            // As many values as the variant gives the key, else one.
            size_t count = 1;
            std::istringstream lines(text);
            std::string line;
            while (std::getline(lines, line)) {
                if (line.rfind(key + " ", 0) != 0) continue;
                std::istringstream words(line.substr(key.size()));
                std::string word;
                for (count = 0; words >> word;) ++count;
            }
            for (const auto& probe : probes) {
                std::string given = probe.first;
                for (size_t c = 1; c < count; ++c) given += " " + probe.first;
                Changes with = variant;
                with.push_back({key, given});
                Log log;
                askedWhileReading(variantText(with), nullptr, &log);
                const auto errors = newErrors(log, before);
                EXPECT_EQ(!errors.empty(), probe.second)
                    << key << " " << given << ": the document says " << said << (errors.empty() ? "" : "; " + errors[0]);
            }
            tried = true;
            ++checked;
            break;
        }
        EXPECT_TRUE(tried) << row.keyword << ": no variant reads " << key;
    }
    EXPECT_GT(checked, 50u);
}

// A documented default written out is used where Duvane builds its case over the setup: in the first
// variant whose reading looks the keyword up, the unused-entries warning does not name it.
TEST(SetupFormatDocument, DefaultsWrittenOutAreUsedByTheCase)
{
    NoDefaults none;
    size_t checked = 0;
    std::set<std::string> unused;
    for (const Row& row : documentRows()) {
        const std::string value = documentedDefault(row);
        if (value.empty() || row.keyword.find("<type>") != std::string::npos) continue;
        const std::string key = instanceOf(row.keyword);
        for (const Changes& variant : variants()) {
            Changes without = variant;
            without.push_back({key, ""});
            if (!askedWhileReading(variantText(without)).count(key)) continue;
            Changes with = variant;
            with.push_back({key, value});
            if (CaseRead(variantText(with)).unused().count(key)) unused.insert(key + " " + value);
            ++checked;
            break;
        }
    }
    EXPECT_TRUE(unused.empty()) << "written out, these documented defaults are unused: "
                                << testing::PrintToString(unused);
    EXPECT_GT(checked, 200u);
}

// A choice list is complete: where the reader names the words it takes in refusing another word,
// each of them is in the document's list of the keyword.
TEST(SetupFormatDocument, ChoiceListsHoldEveryWordTheReaderNames)
{
    NoDefaults none;
    size_t named = 0;
    for (const Row& row : documentRows()) {
        const std::string values = valuesCell(row);
        const size_t at = values.find("one of ");
        if (at == std::string::npos) continue;
        std::set<std::string> listed;
        const std::regex code("`([^`]*)`");
        const std::string list = values.substr(at, values.find(';', at) - at);
        for (std::sregex_iterator it(list.begin(), list.end(), code), end; it != end; ++it) listed.insert((*it)[1]);
        const std::string key = instanceOf(row.keyword);
        for (const Changes& variant : variants()) {
            Log before;
            if (!askedWhileReading(variantText(variant), nullptr, &before).count(key)) continue;
            Changes with = variant;
            with.push_back({key, "notAWord"});
            Log log;
            askedWhileReading(variantText(with), nullptr, &log);
            for (const auto& entry : log) {
                if (std::find(before.begin(), before.end(), entry) != before.end()) continue;
                const auto words = namedChoices(entry.second);
                named += !words.empty();
                for (const std::string& word : words)
                    EXPECT_TRUE(listed.count(word) || word == "notAWord")
                        << row.keyword << ": the reader takes \"" << word << "\" (" << entry.second
                        << "), the document lists " << testing::PrintToString(listed);
            }
            break;
        }
    }
    EXPECT_GT(named, 5u);
}

// An expression keyword of the defaults file stands for the keys a setup does not give; one in the
// setup itself stands for none and is named unused, as the document says.
TEST(SetupFormatDocument, ExpressionsStandForKeysInTheDefaultsFileOnly)
{
    testsupport::ScratchDir scratch("duvane-format-defaults");
    const std::string defaults = scratch / "DuvaneDefaults.nyra";
    testsupport::write_file(defaults, "([0-9]+)_componentName part{1}\n");
    const std::string text = variantText({{"numberOfRegions", "2"},
                                          {"2_filePath", "geometry"},
                                          {"2_backgroundMeshSize", "0.1 0.1 0.1"},
                                          {"2_internalPoint", "0 0 0"},
                                          {"2_componentName", "rotor"}});
    {
        DefaultsFile chosen(defaults);
        CaseRead c(text);
        ASSERT_EQ(c.setup->components.size(), 2u);
        EXPECT_EQ(c.setup->components[0].componentName, "part1");
        EXPECT_EQ(c.setup->components[1].componentName, "rotor");
        EXPECT_TRUE(c.unused().empty()) << testing::PrintToString(c.unused());
    }
    NoDefaults none;
    CaseRead c(text + "([0-9]+)_componentName part{1}\n");
    ASSERT_EQ(c.setup->components.size(), 2u);
    EXPECT_EQ(c.setup->components[0].componentName, "Co1");
    EXPECT_EQ(c.unused(), std::set<std::string>{"([0-9]+)_componentName"});
}
