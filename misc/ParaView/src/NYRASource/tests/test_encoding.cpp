// Line lists, paired tables and comma lists as the panel, the bridge and the setters share them.
#include "NYRAEncoding.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

using nyra::vec3;

namespace
{
// The work is kept as a function, so it runs inside the test's loop and not while the table is
// built. A failure is then reported with the text in what.
struct Case
{
  const char* what;
  std::function<std::string()> run; // the decoded (or encoded) value as text, or the error's type
  std::string expected;
};

// The -1 asks simplevec for all elements, where 0 gives none. The nested overload below prints
// each inner list through this one, so two levels read as "[[1,2],[]]".
template <class T>
std::string show(const std::vector<T>& list)
{
  return nyra::simplevec(list, -1, "[", "]", ",");
}

// Being no template, this overload is preferred for lists of vec3. It separates the vectors with
// ";" because the commas are already used between the three components of each.
std::string show(const std::vector<vec3>& list)
{
  std::string out = "[";
  for (size_t i = 0; i < list.size(); ++i)
    out += (i ? ";" : "") + nyra::elementText(list[i]);
  return out + "]";
}

template <class T>
std::string show(const std::vector<std::vector<T>>& list)
{
  std::string out = "[";
  for (size_t i = 0; i < list.size(); ++i)
    out += (i ? "," : "") + show(list[i]);
  return out + "]";
}

// A quantity whose valid() is false gets a "!" behind its text, so that an invalid entry cannot
// pass for a valid one with the same text.
template <class Q>
std::string showQuantities(const std::vector<Q>& list)
{
  std::string out = "[";
  for (size_t i = 0; i < list.size(); ++i)
    out += std::string(i ? "," : "") + list[i].string() + (list[i].valid() ? "" : "!");
  return out + "]";
}

// Decodes text into a list that held start; the thrown error's kind when decoding fails.
template <class T>
std::function<std::string()> decode(std::string text, std::vector<T> start)
{
  // The lambda works on its own copy of start, which deserialize fills and show then prints. The
  // result thus tells what became of the elements the list already had, not just what was read.
  // The three errors are told apart by name; an error of another type is not caught here and fails
  // the test.
  return [text, start]() mutable {
    try
    {
      nyra::deserialize(text, start);
    }
    catch (const std::invalid_argument&)
    {
      return std::string("invalid_argument");
    }
    catch (const std::out_of_range&)
    {
      return std::string("out_of_range");
    }
    catch (const std::length_error&)
    {
      return std::string("length_error");
    }
    return show(start);
  };
}

// The flag is printed behind the list because a failed conversion still leaves elements: "1,x,3"
// gives "[1] false", the 1 read before the x being kept.
template <class T>
std::function<std::string()> commaList(std::string text)
{
  return [text]() {
    std::vector<T> out;
    const bool ok = nyra::convert(text, out);
    return show(out) + (ok ? " true" : " false");
  };
}
}

TEST(Encoding, LineListsCommaListsAndTheirErrors)
{
  using ints = std::vector<int>;
  using doubles = std::vector<double>;
  using texts = std::vector<std::string>;
  // The first line sets the size, and the lines after it replace elements one by one. For "2\n7"
  // over 1, 2, 3 the list is cut to two, 7 replaces the 1, and the 2 stays for want of a line.
  // Elements that are new and get no line are zero, as in "3\n1" read into an empty list.
  const std::vector<Case> cases = {
    { "empty text leaves the list", decode("", ints{ 1, 2, 3 }), "[1,2,3]" },
    { "shorter count keeps the second element", decode("2\n7", ints{ 1, 2, 3 }), "[7,2]" },
    { "count 0 empties", decode("0", ints{ 1, 2 }), "[]" },
    { "final line feed or none decode alike", decode("2\n4\n5\n", ints{}), "[4,5]" },
    { "count read as stoi does", decode("3abc\n1\n2\n3", ints{}), "[1,2,3]" },
    { "count after a blank", decode(" 2\n1\n2", ints{}), "[1,2]" },
    { "early end leaves zeros", decode("3\n1", ints{}), "[1,0,0]" },
    { "unparsable double is 0", decode("1\nabc", doubles{}), "[0]" },
    { "double with trailing text", decode("1\n2.5kg", doubles{}), "[2.5]" },
    { "first line x", decode("x\n1", ints{ 4 }), "invalid_argument" },
    { "first line -1", decode("-1", ints{ 4 }), "length_error" },
    { "count beyond int", decode("99999999999", ints{}), "out_of_range" },
    { "texts keep blanks and CR", decode("2\na b\nc\r", texts{}), "[a b,c\r]" },
    { "nested lists", decode("2\n2\n1\n2\n0", std::vector<ints>{}), "[[1,2],[]]" },
    { "nested early end keeps inner lists", decode("2\n1\n5", std::vector<ints>{ { 9 }, { 8, 8 } }), "[[5],[8,8]]" },
    { "3-vector of two values is skipped", decode("1\n1,2", std::vector<vec3>{ { 7, 7, 7 } }), "[7,7,7]" },
    { "3-vector of four values is skipped", decode("1\n1,2,3,4", std::vector<vec3>{ { 7, 7, 7 } }), "[7,7,7]" },
    { "blanks after commas are read", decode("1\n1, 2, 3", std::vector<vec3>{}), "[1,2,3]" },
    { "blank before a comma is not", decode("1\n1 ,2,3", std::vector<vec3>{ { 7, 7, 7 } }), "[7,7,7]" },
    { "comma texts", commaList<std::string>("a,,b,"), "[a,,b] true" },
    { "comma empty", commaList<double>(""), "[] true" },
    { "comma empty piece reads 0", commaList<double>("1,,2"), "[1,0,2] true" },
    { "comma stops at x", commaList<double>("1,x,3"), "[1] false" },
    { "comma trailing blank", commaList<int>("2 "), "[] false" },
    { "comma leading blank", commaList<int>(" 2"), "[2] true" },
    { "simplevec", [] { return nyra::simplevec(ints{ 4, 5 }, -1, "[", "]", ";"); }, "[4;5]" },
    { "simplevec none", [] { return nyra::simplevec(ints{ 4, 5 }, 0, "[", "]", ";"); }, "[]" },
    { "six digits", [] { return nyra::serialize(doubles{ 1234567, 0.1, 300, 0.00001, 123456789 }); },
      "5\n1.23457e+06\n0.1\n300\n1e-05\n1.23457e+08\n" },
    { "nested encoding", [] { return nyra::serialize(std::vector<ints>{ { 1, 2 }, {} }); }, "2\n2\n1\n2\n0\n" },
    { "3-vectors", [] { return nyra::serialize(std::vector<vec3>{ { 1.5, 0, -2 } }); }, "1\n1.5,0,-2\n" },
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST(Encoding, QuantitiesAndPairedTables)
{
  std::vector<std::vector<DimensionedMassFlowRate>> flows;
  std::vector<std::vector<std::string>> names{ { "keep" } };
  // One row with one value, then the text ends. The second table has no block of its own here, so
  // names is not even emptied.
  nyra::deserialize("1\n1\n2.5_kg/s\n", flows, names);
  ASSERT_EQ(flows.size(), 1u);
  EXPECT_EQ(showQuantities(flows[0]), "[2.5_kg/s]");
  EXPECT_EQ(show(names), "[[keep]]") << "a text that ends after the values leaves the names";

  // The second block now holds one row with one empty name. Printed, that looks like a row without
  // names, "[[]]"; encoding the tables again tells the two apart, because the count of 1 and the
  // blank line come back.
  nyra::deserialize("1\n1\n2.5_kg/s\n1\n1\n\n", flows, names);
  EXPECT_EQ(show(names), "[[]]");
  EXPECT_EQ(nyra::serialize(flows, names), "1\n1\n2.5_kg/s\n1\n1\n\n");

  std::vector<DimensionedPressure> pressures;
  nyra::deserialize("3\n1_bar\n3_xyz\n5_+%", pressures);
  // An entry that cannot be understood still takes its place in the list. The values after it keep
  // their positions, so the third line is still found at index 2.
  ASSERT_EQ(pressures.size(), 3u);
  EXPECT_EQ(pressures[0].string(), "1_bar");
  EXPECT_FALSE(pressures[1].valid()) << "an invalid quantity is stored with its flag cleared";
  EXPECT_EQ(pressures[2].string(), "5_+%");

  std::vector<std::vector<DimensionedTime>> times;
  nyra::deserialize("1\n1\n1_s", times);
  EXPECT_EQ(times[0][0].valueSI(), 1.0);
}

TEST(Encoding, StringHelpers)
{
  // The separator ends a piece instead of opening a new one: "a;b;" gives two pieces and ";" a
  // single empty one. An empty piece in the middle is kept, and an empty text gives none at all.
  EXPECT_EQ(nyra::tokenize("", ';').size(), 0u);
  EXPECT_EQ(nyra::tokenize(";", ';'), (std::vector<std::string>{ "" }));
  EXPECT_EQ(nyra::tokenize("a;b;", ';'), (std::vector<std::string>{ "a", "b" }));
  EXPECT_EQ(nyra::tokenize("a;;b", ';'), (std::vector<std::string>{ "a", "", "b" }));
  // White space at both ends is removed, and a run of it inside, here blank, tab, blank, becomes
  // one blank.
  EXPECT_EQ(nyra::clean_wcs("  a \t b\n "), "a b");
  EXPECT_EQ(nyra::clean_wcs(" \t "), "");
  EXPECT_EQ(nyra::double_array_deserialize("1 2;3"),
    (std::vector<std::vector<std::string>>{ { "1", "2" }, { "3" } }));
}
