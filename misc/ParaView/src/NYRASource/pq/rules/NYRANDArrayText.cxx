/*
 * Reads and writes lists as a count line followed by one element per line. The readers share two
 * helpers, one for a flat list and one for a list of lists, and both have each count line checked
 * by readCount before they read that many elements. Input that runs out is reported through ended
 * and is no error, while a rejected count returns false with a reason.
 */
#include "NYRANDArrayText.h"

#include "NYRAText.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <istream>
#include <sstream>

namespace nyra
{
namespace rules
{
namespace
{
// Drops one carriage return at the end, so that texts with CRLF line ends give the same elements
// and counts.
bool nextLine(std::istream& is, std::string& line)
{
  if (!std::getline(is, line))
    return false;
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return true;
}

// One list of texts whose count is at most limit. False on a rejected count; ended is set when the
// input ran out (the list then holds the elements read).
bool readTexts(std::istream& is, std::vector<std::string>& list, int limit, const char* what,
  bool& ended, std::string& problem)
{
  std::string line;
  if (!nextLine(is, line))
  {
    // The list is left as it came in, which works because the callers hand over an empty one.
    ended = true;
    return true;
  }
  int n = 0;
  if (!readCount(line, limit, what, n, problem))
    return false;
  list.clear();
  for (int i = 0; i < n; ++i)
  {
    if (!nextLine(is, line))
    {
      ended = true;
      return true;
    }
    list.push_back(line);
  }
  return true;
}

bool readNestedTexts(std::istream& is, PointTexts& list, bool& ended, std::string& problem)
{
  std::string line;
  if (!nextLine(is, line))
  {
    ended = true;
    return true;
  }
  int n = 0;
  if (!readCount(line, maxSpeedlines, "speedlines", n, problem))
    return false;
  list.clear();
  for (int i = 0; i < n; ++i)
  {
    std::vector<std::string> points;
    bool inner = false;
    // Input that ends between two inner lists must not add an empty list for a speedline that was
    // never given. "2", "1", "5" on three lines gives one inner list holding "5", not a second,
    // empty one.
    if (is.peek() == std::char_traits<char>::eof())
    {
      ended = true;
      return true;
    }
    if (!readTexts(is, points, maxPoints, "points", inner, problem))
      return false;
    list.push_back(std::move(points));
    // The list that was cut short has been kept with the elements it got; ended then tells
    // readPointTexts not to look for a CSV block.
    if (inner)
    {
      ended = true;
      return true;
    }
  }
  return true;
}

// Tells a number that leadingInt could not hold from a text that is no number: blanks, one
// optional sign and a digit are enough.
bool startsWithNumber(const std::string& text)
{
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
    ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    ++i;
  return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

void writeTexts(std::ostream& os, const std::vector<std::string>& list)
{
  os << list.size() << '\n';
  for (const std::string& element : list)
    os << element << '\n';
}

void writeNested(std::ostream& os, const PointTexts& list)
{
  os << list.size() << '\n';
  for (const auto& inner : list)
    writeTexts(os, inner);
}
}

bool readCount(const std::string& line, int limit, const char* what, int& count, std::string& problem)
{
  std::size_t b = 0, e = line.size();
  while (b < e && std::isspace(static_cast<unsigned char>(line[b])))
    ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(line[e - 1])))
    --e;
  const std::string digits = line.substr(b, e - b);
  bool decimal = !digits.empty();
  // A leading minus passes here so that "-3" is reported as negative further down and not as a
  // non-decimal text. "+3" is turned away at this point.
  for (std::size_t i = 0; i < digits.size() && decimal; ++i)
    decimal = std::isdigit(static_cast<unsigned char>(digits[i])) || (i == 0 && digits[i] == '-');
  int value = 0;
  if (!decimal || digits == "-")
  {
    problem = "the count \"" + line + "\" is no decimal number";
    return false;
  }
  // The text is known to be a decimal number by now, so a failing leadingInt is taken as a value
  // outside the int range and reported like a count over the limit.
  if (!leadingInt(digits, value) || value > limit)
  {
    problem = "the count " + digits + " exceeds " + std::to_string(limit) + " " + what;
    return false;
  }
  if (value < 0)
  {
    problem = "the count " + digits + " is negative";
    return false;
  }
  count = value;
  return true;
}

bool readPointCounts(const std::string& text, std::vector<int>& counts, std::string& problem)
{
  counts.clear();
  std::istringstream is(text);
  std::string line;
  if (!nextLine(is, line))
    return true;
  int n = 0;
  if (!readCount(line, maxSpeedlines, "speedlines", n, problem))
    return false;
  // Sized before the points are read, so a text that stops early keeps zeros: "3" and "5" on two
  // lines give 5, 0, 0.
  counts.assign(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i)
  {
    if (!nextLine(is, line))
      break;
    // A point count that is no number reads 0, as an integer element does; one too large for an
    // int is rejected like any count over the limit.
    int points = 0;
    const bool number = leadingInt(line, points);
    // leadingInt fails both for "abc" and for a number too large for an int. The first stays 0;
    // the second is set to 1001, one over maxPoints, so that the test below rejects it.
    if (!number && startsWithNumber(line))
      points = maxPoints + 1;
    if (points < 0 || points > maxPoints)
    {
      problem = "the point count " + line + " of speedline " + std::to_string(i + 1) +
        (points < 0 ? " is negative" : " exceeds " + std::to_string(maxPoints) + " points");
      counts.clear();
      return false;
    }
    counts[static_cast<std::size_t>(i)] = points;
  }
  return true;
}

std::string writePointCounts(const std::vector<int>& counts)
{
  std::ostringstream os;
  os << counts.size() << '\n';
  for (int c : counts)
    os << c << '\n';
  return os.str();
}

bool readSpeedlineTexts(const std::string& text, SpeedlineTexts& values, std::string& problem)
{
  values.clear();
  std::istringstream is(text);
  bool ended = false;
  if (!readTexts(is, values, maxSpeedlines, "speedlines", ended, problem))
  {
    values.clear();
    return false;
  }
  return true;
}

std::string writeSpeedlineTexts(const SpeedlineTexts& values)
{
  std::ostringstream os;
  writeTexts(os, values);
  return os.str();
}

bool readPointTexts(const std::string& text, PointTexts& values, PointTexts& csv, std::string& problem)
{
  values.clear();
  csv.clear();
  std::istringstream is(text);
  bool ended = false;
  if (!readNestedTexts(is, values, ended, problem))
  {
    values.clear();
    return false;
  }
  if (ended)
    return true;
  if (!readNestedTexts(is, csv, ended, problem))
  {
    // A rejected CSV block empties csv alone; the values read before it stay filled although the
    // result is false.
    csv.clear();
    return false;
  }
  return true;
}

std::string writePointTexts(const PointTexts& values)
{
  std::ostringstream os;
  writeNested(os, values);
  return os.str();
}

std::string writePointTexts(const PointTexts& values, const PointTexts& csv)
{
  std::ostringstream os;
  writeNested(os, values);
  writeNested(os, csv);
  return os.str();
}

std::vector<int> resizedPointCounts(const std::vector<int>& rows, int n)
{
  // A negative n would place the end of the copied range before the first row.
  if (n < 0)
    n = 0;
  // The widget reads its own value as words: word 0 the row count, word k the k-th row.
  std::vector<int> words;
  words.push_back(static_cast<int>(rows.size()));
  words.insert(words.end(), rows.begin(), rows.end());
  std::vector<int> out(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(rows.size(), n));
  // Rows 5, 7 and n = 4 give the words 2, 5, 7. Row 2 then takes word 2, which is 7, and row 3
  // lies past the words and gets 1, so the result is 5, 7, 7, 1. With no rows, word 0 is the row
  // count 0, and n = 2 gives 0, 1.
  for (int r = static_cast<int>(out.size()); r < n; ++r)
    out.push_back(r < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(r)] : 1);
  return out;
}
}
}
