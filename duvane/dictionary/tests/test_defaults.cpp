/*
 * Checks the default dictionaries in two ways: entry by entry against expected values, and by
 * handing the written files to the installed OpenFOAM tools. The helpers write a dictionary into a
 * scratch case, run foamDictionary or blockMesh there through the shell, and reduce the output to
 * tokens that can be compared. The last test closes the loop: files are read back, written to a
 * second case, and both cases must expand to the same tokens. It needs OpenFOAM and its pitzDaily
 * example at the fixed paths used below.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>

#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "dictionary/DefaultDictionaries.hpp"
#include "os/Console.hpp"
#include "runtime/DuvaneCase.hpp"

using namespace DUVA;
using testsupport::CoutCapture;
using testsupport::read_file;
using testsupport::run_command;
using testsupport::ScratchDir;
using testsupport::shell_quote;

namespace {

// The lines of a written dictionary after the banner, without the closing line.
std::vector<std::string> entryLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    // The count is tested before getline, so exactly eleven lines are consumed and the twelfth
    // stays for the next loop.
    for (int i = 0; i < 11 && std::getline(in, line); ++i) {}
    while (std::getline(in, line)) lines.push_back(line);
    // Only the closing comment line goes. The empty line before it stays, which is why expected
    // lists end with an empty string.
    if (!lines.empty()) lines.pop_back();
    return lines;
}

// Writes without a session, swallowing console output, and returns what reached the disk. The
// file's name is relative to the case, so the same object can be written into several cases.
std::string written(File& file, const std::string& dir, Format format = DEFAULT_FORMAT)
{
    CoutCapture quiet;
    EXPECT_TRUE(file.write(nullptr, dir + "/", format));
    return read_file(dir + "/" + file.name);
}

// A shell assignment in front of a command holds for that command alone. It must therefore stand
// directly before the program, after any "cd ... &&", and it needs its trailing space.
const std::string foamEnv = "WM_PROJECT_DIR=/usr/share/openfoam ";

// foamDictionary run in the case directory on a case-relative file; its exit status and output.
int foamDictionary(const std::string& caseDir, const std::string& args, std::string& output)
{
    // The arguments go to the shell as they are, so callers quote what needs it. Error output is
    // merged in, so that failure messages and the search for FATAL see it too.
    return run_command("cd " + shell_quote(caseDir) + " && " + foamEnv + "foamDictionary " + args + " 2>&1", &output);
}

// The tokens of `foamDictionary -expand` without comments and without list sizes: a number
// directly before "(" is dropped when it equals the number of elements of that list.
std::vector<std::string> expanded(const std::string& caseDir, const std::string& file)
{
    std::string output;
    EXPECT_EQ(foamDictionary(caseDir, "-expand " + file, output), 0) << output;
    std::istringstream in(output);
    std::vector<std::string> tokens;
    std::string line;
    bool inBanner = false;
    while (std::getline(in, line)) {
        if (line.rfind("/*", 0) == 0) inBanner = true;
        // The line that closes the banner is skipped as well: the flag is cleared first, but the
        // continue still applies to it.
        if (inBanner) {
            if (line.rfind("\\*", 0) == 0) inBanner = false;
            continue;
        }
        // This also removes the separator and closing lines, which consist of nothing but a
        // comment.
        const size_t comment = line.find("//");
        if (comment != std::string::npos) line.erase(comment);
        std::istringstream words(line);
        std::string word;
        while (words >> word) tokens.push_back(word);
    }
    // Counts the elements of the list whose "(" stands at the given index. At depth one a word
    // counts, and so does a nested "(", but not a "{", because its name was counted already. For
    // "( inlet { type patch; } outlet { type patch; } )" the result is 2: the words inside the
    // braces lie at depth two.
    auto elements = [&tokens](size_t open) {
        int depth = 0, count = 0;
        for (size_t k = open; k < tokens.size(); ++k) {
            std::string t = tokens[k];
            // The last bracket of an entry usually comes out as ");", which has to close the list
            // like a plain ")".
            if (t.size() > 1 && t.back() == ';') t.pop_back();
            if (t == "(" || t == "{") {
                if (depth == 1 && t == "(") ++count;
                ++depth;
            } else if (t == ")" || t == "}") {
                if (--depth == 0) break;
            } else if (depth == 1) {
                ++count;  // a word; a block that follows it belongs to it
            }
        }
        return count;
    };
    std::vector<std::string> result;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const std::string& t = tokens[k];
        const bool number = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
        // "2 ( a b )" loses its 2, while "3 ( a b )" keeps the 3, as it is no size of that list.
        // Thus a list written with its size equals the same list without it. The digit test comes
        // first because stoi throws on a word.
        if (number && k + 1 < tokens.size() && tokens[k + 1] == "(" && std::stoi(t) == elements(k + 1)) continue;
        result.push_back(t);
    }
    return result;
}

std::string joined(const std::vector<std::string>& tokens)
{
    std::string text;
    // Line breaks after semicolons and braces let a failed comparison show the differing lines
    // instead of one long string. Tokens must not be empty, since back() is called on each;
    // reading words from a stream never yields an empty one.
    for (const auto& token : tokens) text += token + (token.back() == ';' || token == "{" || token == "}" ? "\n" : " ");
    return text;
}

class DefaultDictionaries : public ::testing::Test
{
protected:
    void SetUp() override { os::set_console_override(0); }
    ScratchDir dir{"duvane-defaults"};
};

// The dictionaries of a small case made only of the default classes.
struct DefaultCase
{
    ControlDict controlDict{"system/controlDict"};
    FvSchemes fvSchemes{"system/fvSchemes"};
    FvSolution fvSolution{"system/fvSolution"};
    SnappyHexMeshDict snappy{"system/snappyHexMeshDict"};
    BlockMeshDict blockMesh{"system/blockMeshDict"};

    explicit DefaultCase(bool withFeatures)
    {
        // Each name gives an entry made of name and extension, and the suffix goes into its name
        // value: stator becomes stator.stl with the name stator_surface, which is probed below.
        snappy.setGeometry({"rotor", "stator"}, ".stl", "_surface");
        snappy.setRefinementSurfaces({"rotor"}, "(2 3)", ".stl", "wall");
        snappy.setRefinementRegions({"stator"}, ".stl", "inside", "levels", "((1e15 2))");
        if (withFeatures) snappy.addFeatures({"rotor"}, ".eMesh", "level", "2");
        // The unit cube in the order a hex block expects: four corners around the bottom at z = 0,
        // then the four above them in the same order.
        const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        for (const auto& c : corners) blockMesh.addVertex(c[0], c[1], c[2]);
        // Eight corner indices, then 4, 3 and 2 cells along x, y and z, then the grading of each
        // direction.
        blockMesh.addHex(0, 1, 2, 3, 4, 5, 6, 7, 4, 3, 2, 1, 1, 1.5);
        // ":0" addresses the first element of a list and creates it when it is missing. A new
        // element has no name, so the patch is given one here.
        Item* walls = blockMesh.getItem("boundary:0", '/');
        walls->name = "walls";
        walls->getItem("type", 0)->value = "wall";
        // Bottom and top, each listed so that its normal points out of the block. The four side
        // faces are left to blockMesh, which puts faces without a patch into a default one.
        walls->getItem("faces:0", 0)->value = "(0 3 2 1)";
        walls->getItem("faces:1", 0)->value = "(4 5 6 7)";
    }
    // The pointers lead into this object, so it must outlive the returned list.
    std::vector<File*> all() { return {&controlDict, &fvSchemes, &fvSolution, &snappy, &blockMesh}; }
};

}  // namespace

TEST_F(DefaultDictionaries, ControlDictListsItsDefaultsInOrder)
{
    ControlDict dict("system/controlDict");
    const std::vector<std::string> expected = {
        "FoamFile", "{", "    version 2.0;", "    format ascii;", "    class dictionary;",
        "    location \"system\";", "    object controlDict;", "}", "",
        "// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //", "",
        "application unknown;", "", "startFrom latestTime;", "", "startTime 0;", "", "stopAt endTime;", "",
        "endTime 2000;", "", "deltaT 1;", "", "writeControl timeStep;", "", "writeInterval 500;", "",
        "purgeWrite 1;", "", "writeFormat binary;", "", "writePrecision 7;", "", "writeCompression no;", "",
        "timeFormat general;", "", "timePrecision 6;", "", "runTimeModifiable true;", ""};
    // The whole sequence is compared, so a new, missing or moved default entry shows up here.
    EXPECT_EQ(entryLines(written(dict, dir.path())), expected);
    // Any format still gives one empty line after each top-level entry.
    EXPECT_EQ(entryLines(written(dict, dir.path(), {0, 0, true})), expected);

    // getItem creates what it does not find; looking up an existing entry must return that one and
    // leave the count as it was.
    const size_t before = dict.children.size();
    EXPECT_EQ(dict.getItem("stopAt", 0)->value, "endTime");
    EXPECT_EQ(dict.children.size(), before);
}

TEST_F(DefaultDictionaries, SchemesAndMeshDictionaryDefaults)
{
    FvSchemes schemes("system/fvSchemes");
    EXPECT_EQ(schemes.getItem("laplacianSchemes/default", 0)->value, "Gauss linear corrected");
    // The header and six scheme groups, snGradSchemes being the last.
    ASSERT_EQ(schemes.children.size(), 7u);
    EXPECT_EQ(schemes.children[6]->name, "snGradSchemes");
    FvSolution solution("system/fvSolution");
    EXPECT_EQ(solution.children.size(), 1u);

    SnappyHexMeshDict snappy("system/snappyHexMeshDict");
    std::vector<std::string> top;
    for (Item* entry : snappy.children) top.push_back(entry->name);
    EXPECT_EQ(top, (std::vector<std::string>{"FoamFile", "castellatedMesh", "snap", "addLayers", "geometry",
                                             "castellatedMeshControls", "snapControls", "addLayersControls",
                                             "meshQualityControls", "debug", "mergeTolerance"}));
    // Values are kept as text, so the trailing zero survives.
    EXPECT_EQ(snappy.getItem("castellatedMeshControls/maxLoadUnbalance", 0)->value, "0.10");
    EXPECT_EQ(snappy.getItem("castellatedMeshControls/locationInMesh", 0)->value, "(0 0 0)");
    EXPECT_TRUE(IsFoamList(snappy.getItem("castellatedMeshControls/features", 0)));
    EXPECT_EQ(snappy.getItem("meshQualityControls/relaxed/maxNonOrtho", 0)->value, "75");
    EXPECT_EQ(snappy.getItem("addLayersControls/nRelaxedIter", 0)->value, "20");

    snappy.addFeatures({"a", "b"}, ".eMesh", "level", "1");
    snappy.setRefinementSurfaces({"a"}, "(1 2)", "_key", "patch");
    // Indices start at 0, so b at index 1 also shows that the default feature list was empty. The
    // file name is stored with its quotes, while the surface key below is just name and suffix,
    // "a_key".
    EXPECT_EQ(snappy.getItem("castellatedMeshControls/features:1/file", 0)->value, "\"b.eMesh\"");
    EXPECT_EQ(snappy.getItem("castellatedMeshControls/refinementSurfaces/a_key/patchInfo/type", 0)->value, "patch");
}

TEST_F(DefaultDictionaries, BlockMeshBuilderPlacesPoints)
{
    BlockMeshDict dict("system/blockMeshDict");
    // Fetched once and used to the end of the test, so adding vertices must not replace the list
    // itself.
    Item* vertices = dict.getItem("vertices", 0);
    dict.addVertex(1, 2, 3);
    dict.addHex(0, 1, 2, 3, 4, 5, 6, 7, 10, 20, 30, 1, 1, 1);
    dict.addArc(0, 1, 0.5, 0.5, 0);
    EXPECT_EQ(vertices->children.back()->value, "(1 2 3)");
    EXPECT_EQ(dict.getItem("blocks:0", 0)->value, "hex (0 1 2 3 4 5 6 7) (10 20 30) simpleGrading (1 1 1)");
    EXPECT_EQ(dict.getItem("edges:0", 0)->value, "arc 0 1 (0.5 0.5 0)");
    // Numbers are written with six significant digits, so 1234567 is shortened to 1.23457e+06.
    // Coordinates or gradings that need more digits lose them.
    dict.addHex(0, 1, 2, 3, 4, 5, 6, 7, 1, 1, 1, 0.1, 1234567, 2.5);
    EXPECT_EQ(dict.getItem("blocks:1", 0)->value, "hex (0 1 2 3 4 5 6 7) (1 1 1) simpleGrading (0.1 1.23457e+06 2.5)");

    // The first argument is the origin, the second the direction the z axis is turned to. Here z
    // stays z, so the point is only shifted.
    dict.setTransform({1, 0, 0}, {0, 0, 1});
    dict.addVertex(0, 0, 0);
    EXPECT_EQ(vertices->children.back()->value, "(1 0 0)");

    // The z axis onto x: (0 0 1) lands on (1 0 0), then shifted by the origin.
    dict.setTransform({0, 0, 2}, {1, 0, 0});
    dict.addVertex(0, 0, 1);
    EXPECT_EQ(vertices->children.back()->value, "(1 0 2)");

    // Angles: a quarter turn about z maps x onto y.
    BlockMeshDict turned("system/blockMeshDict");
    turned.setTransform({0, 0, 0}, M_PI / 2, 0, 0);
    // The first index is the row, so column 0 is the image of the x axis and its y part must be 1.
    // The tolerance is needed because the cosine of a rounded quarter turn is not exactly 0.
    EXPECT_NEAR(turned.rotation[1][0], 1, 1e-12);
    EXPECT_NEAR(turned.rotation[0][0], 0, 1e-12);
    // z, then the new y, then the new z: equals Rz(a1) Ry(a2) Rz(a3).
    BlockMeshDict euler("e");
    euler.setTransform({0, 0, 0}, 0.3, 0.5, 0.7);
    // Three different angles, none of them special, so that a swapped order or a wrong sign cannot
    // cancel out. The last column is the image of the z axis.
    const double a = 0.3, b = 0.5, c = 0.7;
    const double expected[3][3] = {
        {cos(a) * cos(b) * cos(c) - sin(a) * sin(c), -cos(a) * cos(b) * sin(c) - sin(a) * cos(c), cos(a) * sin(b)},
        {sin(a) * cos(b) * cos(c) + cos(a) * sin(c), -sin(a) * cos(b) * sin(c) + cos(a) * cos(c), sin(a) * sin(b)},
        {-sin(b) * cos(c), sin(b) * sin(c), cos(b)}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(euler.rotation[i][j], expected[i][j], 1e-12) << i << j;
}

TEST_F(DefaultDictionaries, OpenFoamReadsEveryDefaultDictionary)
{
    DefaultCase defaults(true);
    // Bends the edge from (0 0 0) to (1 0 0) outwards through a point at y = -0.1, so that the
    // edges list is tried by OpenFOAM as well.
    defaults.blockMesh.addArc(0, 1, 0.5, -0.1, 0);
    for (File* file : defaults.all()) {
        written(*file, dir.path());
        std::string output;
        EXPECT_EQ(foamDictionary(dir.path(), "-expand " + file->name, output), 0) << file->name << "\n" << output;
        EXPECT_EQ(output.find("FATAL"), std::string::npos) << output;
    }
    struct Probe
    {
        std::string file, entry, value;
    };
    // Each entry is looked up by OpenFOAM itself, which proves the nesting and not just the
    // syntax. The path is separated by slashes, so the dot in rotor.stl stays part of the key.
    for (const Probe& p : std::vector<Probe>{
             {"system/controlDict", "stopAt", "endTime"},
             {"system/fvSchemes", "laplacianSchemes/default", "Gauss linear corrected"},
             {"system/snappyHexMeshDict", "castellatedMeshControls/refinementSurfaces/rotor.stl/patchInfo/type",
              "wall"},
             {"system/snappyHexMeshDict", "meshQualityControls/relaxed/maxNonOrtho", "75"},
             {"system/snappyHexMeshDict", "geometry/stator.stl/name", "stator_surface"}}) {
        std::string output;
        EXPECT_EQ(foamDictionary(dir.path(), "-entry " + shell_quote(p.entry) + " -value " + p.file, output), 0);
        EXPECT_EQ(output, p.value + "\n") << p.entry;
    }
    // The block mesh builder's dictionary makes a mesh.
    std::string output;
    ASSERT_EQ(run_command("cd " + shell_quote(dir.path()) + " && " + foamEnv + "blockMesh 2>&1", &output), 0)
        << output;
    // One block of 4 x 3 x 2 cells; the curved edge does not change the number.
    EXPECT_NE(output.find("nCells: 24"), std::string::npos) << output;
}

TEST_F(DefaultDictionaries, RewrittenDictionariesExpandLikeTheOriginals)
{
    // The tutorial's mesh boundary as blockMesh writes it.
    const std::string tutorial = "/usr/share/doc/openfoam-examples/examples/incompressible/simpleFoam/pitzDaily";
    ASSERT_TRUE(std::filesystem::exists(tutorial));
    // The tools and the loop below change the case, so they work on a copy of the tutorial.
    const std::string original = dir / "original";
    std::filesystem::copy(tutorial, original, std::filesystem::copy_options::recursive);
    std::string output;
    // Must run before the defaults are written: the boundary file checked below comes from the
    // tutorial's own blockMeshDict, which the loop then replaces. Unpacking first gives every
    // compressed file its plain name.
    ASSERT_EQ(run_command("cd " + shell_quote(original) + " && find . -name '*.gz' -exec gunzip -f {} + && " +
                              foamEnv + "blockMesh 2>&1",
                          &output),
              0)
        << output;

    DuvaneCase session;
    struct Source
    {
        std::string path, className;
    };
    std::vector<Source> sources = {{"constant/polyMesh/boundary", "polyBoundaryMesh"}};
    DefaultCase defaults(false);
    for (File* file : defaults.all()) {
        if (file == &defaults.fvSchemes) continue;  // "Gauss linear" values are beyond the reader
        std::filesystem::remove(original + "/" + file->name);
        written(*file, original);
        sources.push_back({file->name, "dictionary"});
    }

    const std::string copy = dir / "copy";
    // Each file goes from the original case through the reader and the writer into the copy, and
    // OpenFOAM expands both. Comparing tokens lets layout, comments and list sizes differ while
    // any changed entry or value still fails.
    for (const Source& source : sources) {
        FileWithHeader file(source.path, source.className);
        ASSERT_TRUE(file.read(&session, original + "/" + source.path)) << source.path;
        if (source.className == "polyBoundaryMesh") {
            // The boundary file is the header followed by one bare list, which is stored as an
            // entry without a name.
            ASSERT_EQ(file.children.size(), 2u);
            Item* patches = file.children[1];
            EXPECT_TRUE(IsFoamList(patches));
            EXPECT_EQ(patches->name, "");
            ASSERT_EQ(patches->children.size(), 5u);
            EXPECT_EQ(patches->children[2]->name, "upperWall");
            // A leading number picks an element of the unnamed list, "2/" being the third patch. A
            // bare word in a list, such as a group, is held as the name of its item and not as its
            // value.
            EXPECT_EQ(patches->getItem("2/inGroups:0", 0)->name, "wall");
            EXPECT_EQ(patches->getItem("4/nFaces", 0)->value, "24450");
        }
        written(file, copy);
        EXPECT_EQ(joined(expanded(copy, source.path)), joined(expanded(original, source.path))) << source.path;
    }

    FileWithHeader schemes("system/fvSchemes", "dictionary");
    // Kept out of the loop because its reading has to fail. The output capture starts only after
    // this call, so it holds nothing but the reader's complaint about the first default with
    // several words.
    written(defaults.fvSchemes, original);
    CoutCapture console;
    EXPECT_FALSE(schemes.read(&session, original + "/system/fvSchemes"));
    EXPECT_EQ(console.text(), "Error: Wrong entry starting with \"default\"\n");
}
