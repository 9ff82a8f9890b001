/*
 * Exercises the dictionary tree through its whole life: entries made by path lookup, grown,
 * removed and copied, then written as text and read back from tokens. Trees are compared as
 * one-line pictures from shape, output as exact strings from written, and messages through
 * CoutCapture. The cases share no tree, since each test or table row builds its own root. Tables
 * hold input next to the expected picture, so a new rule of the path or token syntax is mostly one
 * more row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "TestSupport.hpp"
#include "dictionary/DictionaryTree.hpp"
#include "dictionary/FoamReader.hpp"
#include "os/Console.hpp"

using namespace DUVA;
using testsupport::CoutCapture;

namespace {

std::string written(Item& item, Format format = DEFAULT_FORMAT)
{
    std::ostringstream out;
    item.write(out, format);
    return out.str();
}

// A compact picture of a tree: kind letter, name, "=" value, children in brackets.
std::string shape(const Item* item)
{
    // The Block test comes first, then the list test, and whatever is neither shows as I, an
    // include entry too. The item is dereferenced at once, so a lookup that may fail needs a null
    // check before its result comes here.
    std::string text = dynamic_cast<const Block*>(item) ? "B" : IsFoamList(item) ? "L" : "I";
    text += item->name;
    if (!item->value.empty()) text += "=" + item->value;
    if (!item->children.empty()) {
        text += "[";
        for (size_t i = 0; i < item->children.size(); ++i) text += (i ? "," : "") + shape(item->children[i]);
        text += "]";
    }
    return text;
}

// A wrong result of read is recorded as a failure but does not stop the test, so callers still get
// the partial tree and can compare its shape.
std::unique_ptr<Block> readBlock(const std::string& text, bool expected = true)
{
    auto block = std::make_unique<Block>("");
    EXPECT_EQ(block->read(foamTokens(text)), expected) << text;
    return block;
}

class Tree : public ::testing::Test
{
protected:
    void SetUp() override { os::set_console_override(0); }
};

}  // namespace

// The character after a path part decides its kind: a slash makes a block, a colon a list. The
// last part has no such character and takes its kind from the mode, where 0 gives a plain entry.
TEST_F(Tree, PathsCreateKindsOnTheWay)
{
    struct Case
    {
        std::string path;
        int mode;
        std::string shape;  // of the root after the lookup
    };
    // For example "l:0/k" makes the list l, then element 0 as a nameless block because a slash
    // follows it, then the plain entry k inside.
    const std::vector<Case> cases = {
        {"", 0, "B"},
        {"a/", 0, "B[Ba]"},
        {"a/b:2", 0, "B[Ba[Lb]]"},  // b is a new empty list: 2 is not its next element
        {"a/b:0", 0, "B[Ba[Lb[I]]]"},
        {"x", ':', "B[Lx]"},
        {"x", '/', "B[Bx]"},
        {"x", 0, "B[Ix]"},
        {"relaxed/maxNonOrtho", 0, "B[Brelaxed[ImaxNonOrtho]]"},
        {"0", 0, "B[I0]"},  // a number on a block is a name
        {"l:0/k", 0, "B[Ll[B[Ik]]]"},
        {"l:0:", 0, "B[Ll[L]]"},
    };
    for (const auto& c : cases) {
        Block root("");
        // A refused index such as the 2 in "a/b:2" prints an error; the capture keeps it out of
        // the test log, and only the tree is compared here.
        CoutCapture quiet;
        root.getItem(c.path, c.mode);
        EXPECT_EQ(shape(&root), c.shape) << c.path;
    }
}

TEST_F(Tree, LookupReturnsExistingEntries)
{
    Block root("");
    Item* a = root.getItem("a/b:0", 0);
    Item* x = root.getItem("x", ':');
    EXPECT_EQ(root.getItem("", 0), &root);
    EXPECT_EQ(root.getItem("a/b:0", 0), a);
    EXPECT_EQ(root.getItem("x", ':'), x);
    EXPECT_EQ(root.getItem("x", '/'), x);  // the existing entry wins over the mode
    // An element's parent is the list itself, not the block that holds the list.
    EXPECT_EQ(a->parent, root.getItem("a/b", 0));
    EXPECT_EQ(shape(&root), "B[Ba[Lb[I]],Lx]");
}

// An index below the number of children finds that element, an index equal to it appends one, and
// a larger one is refused with null and a message.
TEST_F(Tree, ListGrowsOnlyByItsNextElement)
{
    List list("vertices");
    list.appendItem(new Item("", "(0 0 0)"));
    list.appendItem(new Item("", "(1 0 0)"));

    EXPECT_EQ(list.getItem("1", 0), list.children[1]);
    Item* third = list.getItem("2", 0);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(shape(third), "I");
    EXPECT_EQ(list.children.size(), 3u);

    // Index 3 equals the three children present, and the trailing colon makes the new element a
    // list.
    Item* nested = list.getItem("3:", 0);
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(IsFoamList(nested));

    for (const std::string path : {"5", "-1", "99999999999", "7/a"}) {
        CoutCapture console;
        EXPECT_EQ(list.getItem(path, 0), nullptr) << path;
        EXPECT_EQ(list.children.size(), 4u) << path;
        // The list holds 4 elements, so 4 would be the next index and all these are refused. "-1"
        // is reported as the unsigned value 4294967295, and "7/a" fails at its first part, so the
        // message names just 7. The long number does not fit 32 bits, so only the start of its
        // message is compared.
        const std::string index = path == "-1" ? "4294967295" : path == "7/a" ? "7" : path;
        if (path != "99999999999")
            EXPECT_EQ(console.text(),
                      "Error: Can't add element " + index + " to list vertices - not an incremental change.\n");
        else
            EXPECT_NE(console.text().find("Can't add element "), std::string::npos);
    }

    // Entries created for earlier parts stay when a later part fails.
    Block root("");
    CoutCapture console;
    EXPECT_EQ(root.getItem("a/b:1", 0), nullptr);
    EXPECT_EQ(shape(&root), "B[Ba[Lb]]");
    EXPECT_EQ(console.text(), "Error: Can't add element 1 to list b - not an incremental change.\n");
}

TEST_F(Tree, RemoveAndCopy)
{
    Block root("root");
    Item* a = root.getItem("a", 0);
    Item* b = root.getItem("b/l:0", '/');
    root.getItem("c", 0)->value = "3";
    root.getItem("i", 0);
    // A copy that dropped its old content before reading the source would lose the name i here;
    // the picture below still expects Ii.
    root.children.back()->copy(root.children.back());  // self copy keeps the entry
    root.appendItem(new Incl("other"));

    EXPECT_EQ(root.removeItem(a), a);
    // The second removal finds no such child and gives null. The entry must still be alive for
    // this call and for the parent check, so it is deleted only afterwards.
    EXPECT_EQ(root.removeItem(a), nullptr);
    // Removal hands the entry back without deleting it and leaves its parent pointer as it was.
    EXPECT_EQ(a->parent, &root);
    delete a;
    EXPECT_EQ(shape(&root), "Broot[Bb[Ll[B]],Ic=3,Ii,I#include=\"other\"]");

    Block copy("mine");
    copy.getItem("old", 0);
    // The copy replaces both the name "mine" and the child "old". The checks that follow ask for
    // new nodes whose parent chain, element to l to b, ends at the copy and not at root.
    copy.copy(&root);
    EXPECT_EQ(shape(&copy), shape(&root));
    EXPECT_EQ(copy.getItem("b/l:0", 0)->parent->parent->parent, &copy);
    EXPECT_NE(copy.getItem("b/l:0", 0), b);
    EXPECT_EQ(shape(&root), "Broot[Bb[Ll[B]],Ic=3,Ii,I#include=\"other\"]");
    EXPECT_EQ(written(copy), written(root));

    // Copies into a part of the source, or from a part of this entry, end and keep the source's shape.
    Block outer("outer");
    outer.getItem("inner/deep:0", 0)->value = "v";
    Item* inner = outer.getItem("inner", 0);
    // The source contains the target, so a copy that followed the live tree would meet its own new
    // nodes and not end. The result holds outer as it was before the call.
    inner->copy(&outer);
    EXPECT_EQ(shape(&outer), "Bouter[Bouter[Binner[Ldeep[I=v]]]]");
    // Here the source is a descendant of the target: deleting the target's children first would
    // destroy what is still to be copied.
    outer.copy(outer.getItem("outer/inner", 0));
    EXPECT_EQ(shape(&outer), "Binner[Ldeep[I=v]]");

    std::unique_ptr<Item> clone(Incl("x").Clone());
    EXPECT_EQ(clone->name, "#include");
    EXPECT_EQ(clone->value, "\"\"");
}

TEST_F(Tree, WritesEntriesBlocksAndLists)
{
    Item application("application", "unknown");
    EXPECT_EQ(written(application), "application unknown;\n\n");

    Block schemes("ddtSchemes");
    schemes.getItem("default", 0)->value = "steadyState";
    EXPECT_EQ(written(schemes), "ddtSchemes\n{\n    default steadyState;\n}\n\n");

    List vertices("vertices");
    vertices.getItem("0", 0)->value = "(0 0 0)";
    // An element has an empty name, so its line is four blanks of indentation, the blank between
    // name and value, and the value, without a semicolon.
    EXPECT_EQ(written(vertices, {0, 0, true}), "vertices\n(\n     (0 0 0)\n);\n");
    EXPECT_EQ(written(*vertices.children[0], {0, 0, false}), " (0 0 0)\n");

    Block nested("a");
    nested.getItem("l:0", 0)->value = "x";
    nested.getItem("l:1:0", 0)->value = "y";
    nested.appendItem(new Incl("file"));
    // The 2 shows as two blank lines after the closing brace and the 1 as one indentation step of
    // four blanks. A list inside a list closes without a semicolon, while the named list in the
    // block closes with one.
    EXPECT_EQ(written(nested, {2, 1, false}),
              "    a\n    {\n        l\n        (\n             x\n            (\n                 y\n            )\n"
              "        );\n        #include \"file\"\n    }\n\n\n");

    Block unnamed("");
    EXPECT_EQ(written(unnamed, {0, 0, true}), "{\n}\n");
}

TEST_F(Tree, ReadsTokensIntoEntries)
{
    struct Case
    {
        std::string text;
        std::string shape;
    };
    // A count or a type such as List<word> before a bracket leaves no entry. A comma inside
    // brackets is a token of its own, so div(phi,U) has three elements, the middle one named ",".
    // Words after the last complete entry are dropped without an error.
    const std::vector<Case> cases = {
        {"FoamFile { version 2.0; } 2 ( inlet { type patch; } outlet { type wall; } )",
         "B[BFoamFile[Iversion=2.0],L[Binlet[Itype=patch],Boutlet[Itype=wall]]]"},
        {"locationInMesh (0 0 0);", "B[LlocationInMesh[I0,I0,I0]]"},
        {"div(phi,U) Gauss linear;", "B[Ldiv[Iphi,I,,IU],IGauss=linear]"},
        {"inGroups 1(wall);", "B[LinGroups[Iwall]]"},
        {"inGroups List<word> 1(wall);", "B[LinGroups[Iwall]]"},
        {"{ a 1; } ( b ) c;", "B[B[Ia=1],L[Ib],Ic]"},
        {"levels ((1e15 2));", "B[Llevels[L[I1e15,I2]]]"},
        {"l ( 3 ( a ) b { c d; } { e f; } );", "B[Ll[L[Ia],Bb[Ic=d],B[Ie=f]]]"},
        {"l ( ( ( a ) ) );", "B[Ll[L[L[Ia]]]]"},
        {"a 1; trailing words", "B[Ia=1]"},
        {"; ; a;", "B[Ia]"},
        {"", "B"},
    };
    for (const auto& c : cases) EXPECT_EQ(shape(readBlock(c.text).get()), c.shape) << c.text;

    auto block = readBlock("locationInMesh (0 0 0);");
    // Elements that were read carry their text as the name and have no value, so the blank comes
    // after the text, unlike elements whose value was set.
    EXPECT_EQ(written(*block->children[0]), "locationInMesh\n(\n    0 \n    0 \n    0 \n);\n\n");
}

TEST_F(Tree, ReadErrorsNameTheEntryAndKeepThePartialTree)
{
    struct Case
    {
        std::string text;
        std::string shape;
        std::string console;
    };
    // Reading stops at the first faulty entry: those before it stay, those after it are not read.
    // In "x { y 1 2; }" the message names the inner y, and the block x is not kept.
    const std::vector<Case> cases = {
        {"a 1; #include \"other\" b 2;", "B[Ia=1]", "Error: Wrong entry starting with \"#include\"\n"},
        {"x { y 1 2; }", "B", "Error: Wrong entry starting with \"y\"\n"},
        {"a 1; } b 2;", "B[Ia=1]", "Error: Unbalanced brackets in the entry starting with \"}\"\n"},
        {"a 1; b ) ;", "B[Ia=1]", "Error: Unbalanced brackets in the entry starting with \"b\"\n"},
        {"a { b ) c;", "B", "Error: Unbalanced brackets in the entry starting with \"a\"\n"},
        {"a ( b } c;", "B", "Error: Unbalanced brackets in the entry starting with \"a\"\n"},
        {"a ( b { c; ", "B", ""},  // unclosed: nothing complete to read
    };
    for (const auto& c : cases) {
        CoutCapture console;
        // A row without console text is one where read must succeed, as with the unclosed
        // brackets. The capture has to exist before this call because the messages appear during
        // reading.
        auto block = readBlock(c.text, c.console.empty());
        EXPECT_EQ(shape(block.get()), c.shape) << c.text;
        EXPECT_EQ(console.text(), c.console) << c.text;
    }

    Item item("", "");
    EXPECT_TRUE(item.read({}));
    EXPECT_TRUE(item.read({"name", "value"}));
    EXPECT_EQ(item.name + "=" + item.value, "name=value");
}

TEST_F(Tree, Predicates)
{
    unsigned int n = 99;
    // Empty text counts as an integer and sets the number to 0; starting from 99 proves that it is
    // written.
    EXPECT_TRUE(IsInteger("", n));
    EXPECT_EQ(n, 0u);
    EXPECT_TRUE(IsInteger("42", n));
    EXPECT_EQ(n, 42u);
    EXPECT_FALSE(IsInteger("4x", n));
    EXPECT_FALSE(IsInteger("1.5", n));

    Block block("b");
    List list("l");
    Item item("i", "");
    EXPECT_TRUE(IsFoamList(&list));
    EXPECT_FALSE(IsFoamList(&block));
    EXPECT_FALSE(IsFoamList(&item));
    EXPECT_FALSE(IsFoamList(nullptr));
}
