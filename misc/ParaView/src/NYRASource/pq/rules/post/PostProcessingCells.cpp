/*
 * Converts between cell texts and values and splits or joins delimited lists. Reading goes through
 * std::from_chars, which ignores the locale, after blanks and one leading plus sign are removed.
 * parseNumber reports failure, while the cell functions built for the tables turn unreadable text
 * into 0. The two split functions differ only in how they treat the end of the text.
 */
#include "PostProcessingCells.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>

namespace nyra
{
namespace post
{
namespace
{
std::string trimmed(const std::string& text)
{
  const char* blanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos)
    return std::string();
  // A character that is not blank is known to exist here, so find_last_not_of cannot return npos.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
}

std::string numberText(double value)
{
  // Six significant digits with sign, point and exponent fit easily, for example "-1.23457e-100".
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%.6g", value);
  std::string text = buffer;
  // The C library follows LC_NUMERIC; the cells never do.
  for (char& c : text)
    if (c == ',')
      c = '.';
  return text;
}

bool parseNumber(const std::string& text, double& value)
{
  std::string t = trimmed(text);
  // std::from_chars accepts a minus sign but no plus sign, so "+2.5" would be refused without
  // this.
  if (!t.empty() && t[0] == '+')
    t.erase(0, 1);
  if (t.empty())
    return false;
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The number has to reach the end of the text, so "1.5mm" fails, as does a value out of range.
  // The caller's value is untouched on failure.
  if (ec != std::errc() || end != t.data() + t.size())
    return false;
  value = v;
  return true;
}

double cellNumber(const std::string& text)
{
  double v = 0;
  return parseNumber(text, v) ? v : 0.0;
}

int cellInteger(const std::string& text)
{
  std::string t = trimmed(text);
  if (!t.empty() && t[0] == '+')
    t.erase(0, 1);
  int v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // "4.0" gives 0 because reading stops at the point, and "3000000000" gives 0 because it does not
  // fit a 32-bit int. A result of 0 therefore does not tell a typed zero from bad text.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size())
    return 0;
  return v;
}

std::array<double, 3> cellVector(const std::string& x, const std::string& y, const std::string& z)
{
  return { cellNumber(x), cellNumber(y), cellNumber(z) };
}

std::vector<std::string> splitList(const std::string& text, char delimiter)
{
  std::vector<std::string> out;
  size_t start = 0;
  // Stopping once start reaches the size is what drops the piece after a final delimiter: "a,,b,"
  // gives "a", "", "b".
  while (start < text.size())
  {
    const size_t at = text.find(delimiter, start);
    if (at == std::string::npos)
    {
      out.push_back(text.substr(start));
      break;
    }
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  return out;
}

std::vector<std::string> splitKeepingAll(const std::string& text, char delimiter)
{
  std::vector<std::string> out;
  size_t start = 0;
  // The loop ends only when no delimiter is left, so "a," still adds the empty piece after the
  // comma. The result is never empty, which countedListNames relies on.
  for (;;)
  {
    const size_t at = text.find(delimiter, start);
    if (at == std::string::npos)
    {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string joinList(const std::vector<std::string>& pieces, const std::string& separator)
{
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i)
  {
    if (i)
      out += separator;
    out += pieces[i];
  }
  return out;
}
}
}
