/*
 * Text helpers shared by the rule files. The two splitters differ in how they treat the end of the
 * text, so they are not interchangeable, and the number parser reports failure instead of
 * clamping.
 */
#include "NYRAText.h"

#include <cctype>
#include <climits>

namespace nyra
{
namespace rules
{
std::vector<std::string> splitPieces(const std::string& text, char delimiter)
{
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  // Stops once start reaches the end: "a/b/" gives "a" and "b", and empty text gives nothing.
  // Inner empty pieces stay.
  while (start < text.size())
  {
    const std::string::size_type end = text.find(delimiter, start);
    if (end == std::string::npos)
    {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> splitEvery(const std::string& text, char delimiter)
{
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (;;)
  {
    const std::string::size_type end = text.find(delimiter, start);
    if (end == std::string::npos)
    {
      // start may equal the size here, which substr accepts; "a b " therefore ends with an empty
      // piece.
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string join(const std::vector<std::string>& pieces, const std::string& separator)
{
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i)
  {
    if (i)
      out += separator;
    out += pieces[i];
  }
  return out;
}

bool leadingInt(const std::string& text, int& value)
{
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
  {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
    return false;
  long long v = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
  {
    v = v * 10 + (text[i] - '0');
    // Checked at each digit so that v cannot overflow. The extra 1 admits 2147483648, valid only
    // with a minus sign; the range test below rejects it otherwise.
    if (v > static_cast<long long>(INT_MAX) + 1)
      return false;
  }
  if (negative)
    v = -v;
  if (v < INT_MIN || v > INT_MAX)
    return false;
  value = static_cast<int>(v);
  return true;
}

int leadingIntOr(const std::string& text, int fallback)
{
  int v = 0;
  // Overflow gives the fallback too, just like text without a number.
  return leadingInt(text, v) ? v : fallback;
}
}
}
