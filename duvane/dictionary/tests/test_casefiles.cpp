/*
 * Checks how the case file classes turn a path and a tree of entries into files on disk, and how
 * dictionaries come back from disk. Each test gets its own scratch directory and session from the
 * fixture, writes or reads through them, then compares the bytes on disk and the messages left in
 * the session. The helpers strip what changes between runs, so the rest of a written dictionary
 * can be compared exactly. The tests then go through raw text, headers, tokens, reading, include
 * links and copies of outside files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "SessionMessages.hpp"
#include "SessionTmp.hpp"
#include "TestSupport.hpp"
#include "dictionary/CaseFiles.hpp"
#include "dictionary/FoamReader.hpp"
#include "os/Console.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"

using namespace DUVA;
using testsupport::CoutCapture;
using testsupport::read_file;
using testsupport::ScratchDir;
using testsupport::write_file;

using testsupport::drain;

namespace {

// Takes the messages out of the session while searching, so a single call uses up the others as
// well. Two expectations about the same write cannot both go through here; the second would find
// nothing.
bool hasMessage(DuvaneCase& session, int level, const std::string& text)
{
    for (const auto& m : drain(session))
        if (m.first == level && m.second == text) return true;
    return false;
}

// The text of a written dictionary after the eleven banner lines.
std::string body(const std::string& text)
{
    // Each pass moves just behind the next newline, so after eleven passes pos stands on the first
    // character of line twelve. The banner is seven fixed lines, the creation line, one more line
    // and two closing rules.
    size_t pos = 0;
    for (int i = 0; i < 11 && pos != std::string::npos; ++i) pos = text.find('\n', pos) + 1;
    return text.substr(pos);
}

const std::string closing = "// ************************************************************************* //\n";
const std::string separator =
    "// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //\n";

class CaseFiles : public ::testing::Test
{
protected:
    void SetUp() override { os::set_console_override(0); }
    // Declared before the session, so it is destroyed after it.
    ScratchDir dir{"duvane-casefiles"};
    DuvaneCase session;
};

}  // namespace

TEST_F(CaseFiles, RawFileJoinsDirectoryAndPath)
{
    RawFile raw("sub/dir/text.txt");
    raw.value = "unchanged {text}\n";
    // The directory is given with a trailing slash here and without one further down; the same
    // path comes out because the separator is added only where it is needed.
    ASSERT_TRUE(raw.write(&session, dir.path() + "/", DEFAULT_FORMAT));
    EXPECT_EQ(read_file(dir / "sub/dir/text.txt"), "unchanged {text}\n");
    EXPECT_TRUE(hasMessage(session, LevelInfo, "Writing file \"" + dir.path() + "/sub/dir/text.txt\"..."));

    ASSERT_TRUE(raw.write(&session, dir.path() + "/other", DEFAULT_FORMAT));
    EXPECT_EQ(read_file(dir / "other/sub/dir/text.txt"), "unchanged {text}\n");

    // An empty directory is the working directory.
    const auto cwd = std::filesystem::current_path();
    // The working directory belongs to the whole process. The result is kept in a variable so that
    // the old directory is back before anything is checked.
    std::filesystem::current_path(dir.path());
    const bool written = raw.write(&session, "", DEFAULT_FORMAT);
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(written);
    EXPECT_TRUE(hasMessage(session, LevelInfo, "Writing file \"./sub/dir/text.txt\"..."));
    EXPECT_TRUE(std::filesystem::exists(dir / "sub/dir/text.txt"));

    // A folder that is a file cannot hold the target.
    write_file(dir / "blocked", "x");
    // The message is only a warning, and it names the base directory with a slash added, not the
    // sub/dir below it. The caller learns of the failure from the return value.
    EXPECT_FALSE(raw.write(&session, dir / "blocked", DEFAULT_FORMAT));
    EXPECT_TRUE(hasMessage(session, LevelWarning, "Failed to create directory \"" + dir.path() + "/blocked/\""));
}

TEST_F(CaseFiles, FileCarriesBannerAndHeader)
{
    FileWithHeader file("system/controlDict", "dictionary");
    // getItem creates an entry that does not exist yet, so the result can be assigned to directly.
    file.getItem("application", 0)->value = "unknown";
    ASSERT_TRUE(file.write(&session, dir.path() + "/", DEFAULT_FORMAT));
    const std::string text = read_file(dir / "system/controlDict");

    const std::string banner =
        "/*--------------------------------*- C++ -*----------------------------------*\\\n"
        "  =========                 |\n"
        "  \\\\      /  F ield         | OpenFOAM: The Open Source CFD Toolbox\n"
        "   \\\\    /   O peration     | Website:  https://www.openfoam.com\n"
        "    \\\\  /    A nd           | Version:  dev\n"
        "     \\\\/     M anipulation  |\n"
        " *---------------------------------------------------------------------------*\n";
    EXPECT_EQ(text.substr(0, banner.size()), banner);
    std::smatch match;
    const std::string rest = text.substr(banner.size());
    // The creation time differs from run to run, so only its shape is compared. The day is padded
    // with a space, as in "Jan  5", hence the blank allowed as its first character.
    EXPECT_TRUE(std::regex_search(
        rest, match,
        std::regex("^   File created by Tarnwell  on   [A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] "
                   "[0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}\n {21}\\S+\n \\*-{75}\\*\n\\\\\\*-{75}\\*/\n")));

    // The path is split at its last slash: "system" becomes the quoted location and controlDict
    // the object. The separator line follows the header, and each top-level entry ends with an
    // empty line.
    EXPECT_EQ(body(text), "FoamFile\n{\n    version 2.0;\n    format ascii;\n    class dictionary;\n"
                          "    location \"system\";\n    object controlDict;\n}\n\n" +
                              separator + "\napplication unknown;\n\n" + closing);
    // Writing also leaves the rendered text, banner included, in the file's own value.
    EXPECT_EQ(file.value, text);

    // Without a folder in the path neither part is derived from it: the object is unknown too,
    // although the name is there, and only the location carries quotes.
    FileWithHeader bare("controlDict", "dictionary");
    EXPECT_EQ(bare.getItem("FoamFile/location", 0)->value, "\"unknown\"");
    EXPECT_EQ(bare.getItem("FoamFile/object", 0)->value, "unknown");

    File plain("constant/plain");
    plain.getItem("a", 0)->value = "1";
    FileWithHeader copied("constant/other", "dictionary");
    // Copying replaces the entries, the generated FoamFile header among them, but leaves the name,
    // so the copy still writes to its own path. The source keeps its entries.
    copied.copy(&plain);
    EXPECT_EQ(copied.name, "constant/other");
    ASSERT_EQ(copied.children.size(), 1u);
    EXPECT_EQ(copied.children[0]->name, "a");
    EXPECT_EQ(plain.children.size(), 1u);
    // The clone of a file is a plain list of entries and no longer a file, so it cannot be written
    // by itself. The caller owns it.
    std::unique_ptr<Item> clone(copied.Clone());
    EXPECT_TRUE(IsFoamList(clone.get()));
    EXPECT_EQ(dynamic_cast<RawFile*>(clone.get()), nullptr);
}

TEST_F(CaseFiles, TokensKeepQuotedTextAndDropComments)
{
    using Tokens = std::vector<std::string>;
    // Quotes hold a path together and are dropped from the token; without them the slash becomes a
    // token of its own.
    EXPECT_EQ(foamTokens("location \"constant/polyMesh\";"), (Tokens{"location", "constant/polyMesh", ";"}));
    EXPECT_EQ(foamTokens("location constant/polyMesh;"), (Tokens{"location", "constant", "/", "polyMesh", ";"}));
    EXPECT_EQ(foamTokens("a \"b c\" d"), (Tokens{"a", "b c"}));  // a word at the very end is no token
    EXPECT_EQ(foamTokens("f(x,y);\r\n"), (Tokens{"f", "(", "x", ",", "y", ")", ";"}));

    // The block comment goes together with its inner newline, leaving the blanks on both sides,
    // hence two spaces after "a". A line comment takes its line end with it, in either order of
    // the two characters, so "d " and "f" end up on one line.
    EXPECT_EQ(removeFoamComments("a /* b \n c */ d // e\n\rf // g"), "a  d f ");
    EXPECT_EQ(removeFoamComments("a /* open"), "a ");
    EXPECT_EQ(removeFoamComments("x // c\r\ny"), "x y");
}

TEST_F(CaseFiles, ReadsDictionariesAndRejectsBadOnes)
{
    const std::string header = "FoamFile { version 2.0; format ascii; class dictionary; object d; }\n";
    struct Case
    {
        std::string name;
        std::string content;
        bool ok;
        std::string error;    // session error, "" for none; <path> stands for the file's path
        size_t entries;       // top-level entries after the read (the own header included)
    };
    // FoamFile must be the first entry, so a valid dictionary with something before it is refused.
    // An unclosed comment swallows the rest of the text: "b 2;" is lost, yet the read succeeds
    // with the header and a. A failed read keeps none of the entries it had already passed, such
    // as "a 1;" in three-tokens, and leaves only the file's own header.
    const std::vector<Case> cases = {
        {"plain", header + "a 1;\nb { c \"two words\"; }\n", true, "", 3},
        {"crlf", "FoamFile\r\n{\r\n    version 2.0;\r\n}\r\n// note\r\nx 1;\r\n", true, "", 2},
        {"comments-only", "/* nothing */\n// at all\n", false, "File \"<path>\" is not a valid OpenFOAM file.", 1},
        {"empty", "", false, "File \"<path>\" is not a valid OpenFOAM file.", 1},
        {"no-header", "a 1;\nFoamFile { version 2.0; }\n", false, "File \"<path>\" is not a valid OpenFOAM file.", 1},
        {"last-comment", header + "a 1;\n// last line without newline", true, "", 2},
        {"open-comment", header + "a 1;\n/* never closed\nb 2;\n", true, "", 2},
        {"three-tokens", header + "a 1;\ndefault Gauss linear;\nb 2;\n", false, "", 1},
        {"unbalanced", header + "a 1;\n}\n", false, "", 1},
        {"binary", std::string("\0\x01\xff{{(;\x7f)\"", 12), false, "", 1},
    };
    for (const auto& c : cases) {
        const std::string path = dir / c.name;
        write_file(path, c.content);
        // The name differs from the object d in the text. The header expected below carries the
        // name, which shows that a read does not take over the header it finds.
        FileWithHeader file("system/" + c.name, "dictionary");
        CoutCapture console;
        EXPECT_EQ(file.read(&session, path), c.ok) << c.name;
        EXPECT_EQ(file.children.size(), c.entries) << c.name;
        EXPECT_EQ(file.children.front()->name, "FoamFile") << c.name;
        EXPECT_EQ(file.getItem("FoamFile/object", 0)->value, c.name) << c.name;
        // The session is shared by all cases, and the count of one message below relies on this
        // call having emptied it in the earlier passes.
        const auto messages = drain(session);
        if (!c.error.empty()) {
            const std::string expected = std::regex_replace(c.error, std::regex("<path>"), path);
            ASSERT_EQ(messages.size(), 1u) << c.name;
            EXPECT_EQ(messages[0], std::make_pair(int(LevelError), expected)) << c.name;
        }
        // A name followed by two bare words is refused, and this complaint goes to standard output
        // instead of the session.
        if (c.name == "three-tokens") {
            EXPECT_EQ(console.text(), "Error: Wrong entry starting with \"default\"\n");
        }
        if (c.name == "plain") {
            EXPECT_EQ(file.getItem("b/c", 0)->value, "two words");
        }
    }

    FileWithHeader missing("system/missing", "dictionary");
    EXPECT_FALSE(missing.read(&session, dir / "nowhere"));
    EXPECT_TRUE(hasMessage(session, LevelError, "File \"" + dir.path() + "/nowhere\" not found."));
    EXPECT_FALSE(missing.read(&session, dir.path()));  // a directory is no dictionary
}

TEST_F(CaseFiles, LinksIncludeTheirTargetRelatively)
{
    struct Case
    {
        std::string target, path, include;
    };
    // Leading folders shared by both paths are dropped, then one ".." is added for each folder
    // left on the link's side. From system/sub/fvSchemes the common "system" goes, "sub" costs one
    // step up, and "../fvSchemes" remains.
    const std::vector<Case> cases = {
        {"system/controlDict", "transient/1_1/system/controlDict", "\"../../../system/controlDict\""},
        {"system/fvSchemes", "system/sub/fvSchemes", "\"../fvSchemes\""},
        {"constant/a/b", "constant/a/c", "\"b\""},
        {"top", "dir/link", "\"../top\""},
        {"a/b", "a/b", "\"b\""},      // own path: ends, includes itself by name
        {"a", "a/b", "\"../a\""},     // a leading folder of the link: ends
        {"x/y/z", "x", "\"x/y/z\""},
    };
    for (const auto& c : cases) {
        FileLink link(c.target, c.path);
        // A new link holds nothing but the include; a header can only join it on writing, when the
        // session is at hand to look up the target.
        ASSERT_EQ(link.children.size(), 1u);
        EXPECT_EQ(link.children[0]->name, "#include") << c.path;
        EXPECT_EQ(link.children[0]->value, c.include) << c.target << " from " << c.path;
    }
}

TEST_F(CaseFiles, LinkTakesOverTheTargetHeaderOnce)
{
    auto* target = new FileWithHeader("system/controlDict", "dictionary");
    target->getItem("endTime", 0)->value = "10";
    // The map takes ownership; the raw pointers stay usable because the session outlives the test
    // body. The key has to be the target's path, since the link finds it by that.
    session.files["system/controlDict"].reset(target);
    auto* link = new FileLink("system/controlDict", "transient/1_1/system/controlDict");
    session.files[link->name].reset(link);

    ASSERT_TRUE(link->write(&session, dir.path() + "/", DEFAULT_FORMAT));
    // The second write must not add a second header, which the comparison of the whole body would
    // show.
    ASSERT_TRUE(link->write(&session, dir.path() + "/", DEFAULT_FORMAT));
    const std::string text = read_file(dir / "transient/1_1/system/controlDict");
    EXPECT_EQ(body(text), "FoamFile\n{\n    version 2.0;\n    format ascii;\n    class dictionary;\n"
                          "    location \"transient/1_1/system/controlDict\";\n    object controlDict;\n}\n\n" +
                              separator + "\n#include \"../../../system/controlDict\"\n\n" + closing);
    // The link changed the location in a copy of the header, so the target still has its own.
    EXPECT_EQ(target->getItem("FoamFile/location", 0)->value, "\"system\"");

    // A target the session does not know costs a warning, not the write. The file then has no
    // FoamFile block and no separator line, only the include.
    FileLink dangling("system/none", "system/link");
    ASSERT_TRUE(dangling.write(&session, dir.path() + "/", DEFAULT_FORMAT));
    EXPECT_TRUE(hasMessage(session, LevelWarning,
                           "File \"system/none\" referenced by \"system/link\" does not (yet?) exist."));
    EXPECT_EQ(body(read_file(dir / "system/link")), "#include \"none\"\n\n" + closing);

    FileLink console("system/none", "system/link2");
    CoutCapture quiet;
    // Without a session the missing target still does not make the write fail.
    EXPECT_TRUE(console.write(nullptr, dir.path() + "/", DEFAULT_FORMAT));
}

TEST_F(CaseFiles, ExternalFileCopiesAndMayRemoveItsSource)
{
    const std::string source = dir / "outside/data.csv";
    write_file(source, "a,b\n1,2\n");
    // The last argument says whether the source is removed once it has been copied.
    ExternalFile keep(source, "data/data.csv", false);
    ASSERT_TRUE(keep.write(&session, dir.path() + "/case/", DEFAULT_FORMAT));
    EXPECT_EQ(read_file(dir / "case/data/data.csv"), "a,b\n1,2\n");
    EXPECT_TRUE(std::filesystem::exists(source));

    ExternalFile move(source, "data/moved.csv", true);
    ASSERT_TRUE(move.write(&session, dir.path() + "/case/", DEFAULT_FORMAT));
    EXPECT_EQ(read_file(dir / "case/data/moved.csv"), "a,b\n1,2\n");
    EXPECT_FALSE(std::filesystem::exists(source));
    drain(session);
    // The first write removed the source, so writing the same object again fails with an error.
    EXPECT_FALSE(move.write(&session, dir.path() + "/case/", DEFAULT_FORMAT));
    EXPECT_TRUE(hasMessage(session, LevelError, "File " + source + " does not exist."));

    // A source that already is the file of the case keeps its bytes, also when it was to be removed.
    const std::string inCase = dir / "case/scripts/edit.py";
    write_file(inCase, "print('kept')\n");
    // Copying and then removing would destroy the only copy here, so source and target have to be
    // recognised as one file, also when the paths are spelled with "/./" or "//". The text is
    // written once before the loop, so every pass relies on the one before having left it alone.
    for (bool remove : {false, true}) {
        ExternalFile self(inCase, "scripts/edit.py", remove);
        EXPECT_TRUE(self.write(&session, dir.path() + "/case/", DEFAULT_FORMAT));
        EXPECT_EQ(read_file(inCase), "print('kept')\n");
        ExternalFile spelled(dir.path() + "/case/./scripts/edit.py", "scripts/edit.py", remove);
        EXPECT_TRUE(spelled.write(&session, dir.path() + "/case//", DEFAULT_FORMAT));
        EXPECT_EQ(read_file(inCase), "print('kept')\n");
    }
}
