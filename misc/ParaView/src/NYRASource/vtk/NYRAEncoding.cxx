/*
 * Reads the text forms of structured setup values back into lists. One splitter cuts rows, cells
 * and comma lists, and the comma pieces are then read one by one. A number piece must be readable
 * to its end, while a wall layer needs only a leading number. Results go into the caller's
 * arguments; the wall layers are swapped in only after every entry has been looked at.
 */
#include "NYRAEncoding.h"

#include <cctype>

namespace nyra
{
std::vector<std::string> tokenize(const std::string& text, char delimiter)
{
  std::vector<std::string> pieces;
  std::istringstream is(text);
  std::string piece;
  // An empty text gives no pieces at all, because getline fails at once.
  while (std::getline(is, piece, delimiter))
    pieces.push_back(piece);
  return pieces;
}

std::string clean_wcs(const std::string& text)
{
  std::string out;
  bool blank = false;
  for (char c : text)
  {
    if (std::isspace(static_cast<unsigned char>(c)))
    {
      // White space is only remembered here and written before the next character, so none is left
      // at either end: "  a  b " becomes "a b".
      blank = !out.empty();
      continue;
    }
    if (blank)
      out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

std::vector<std::vector<std::string>> double_array_deserialize(const std::string& text)
{
  std::vector<std::vector<std::string>> rows;
  for (const std::string& row : tokenize(text, ';'))
    rows.push_back(tokenize(row, ' '));
  return rows;
}

namespace
{
// The comma pieces: a final "," adds no empty piece; adjacent ones give an empty piece.
std::vector<std::string> commaPieces(const std::string& text) { return tokenize(text, ','); }

// The piece read to its end as a number; leading white space allowed, "" reads 0.
bool wholeDouble(const std::string& piece, double& value)
{
  std::istringstream is(piece);
  is.imbue(std::locale::classic());
  is >> std::ws;
  if (is.eof())
  {
    value = 0;
    return true;
  }
  double d = 0;
  if (!(is >> d))
    return false;
  // Trailing blanks count as unread text, so "1.5 " is refused just like "1.5x".
  if (is.peek() != std::char_traits<char>::eof())
    return false;
  value = d;
  return true;
}

bool wholeInt(const std::string& piece, int& value)
{
  const char* begin = piece.c_str();
  while (std::isspace(static_cast<unsigned char>(*begin)))
    ++begin;
  if (!*begin)
  {
    value = 0;
    return true;
  }
  char* end = nullptr;
  // strtol never resets errno, so a stale ERANGE would refuse a good number.
  errno = 0;
  const long v = std::strtol(begin, &end, 10);
  if (end == begin || *end || errno == ERANGE || v < INT_MIN || v > INT_MAX)
    return false;
  value = static_cast<int>(v);
  return true;
}
}

bool convert(const std::string& text, std::vector<std::string>& out)
{
  out = commaPieces(text);
  return true;
}

bool convert(const std::string& text, std::vector<double>& out)
{
  out.clear();
  for (const std::string& piece : commaPieces(text))
  {
    double v = 0;
    // On refusal out keeps the pieces read so far: "1,x,3" leaves 1 in it.
    if (!wholeDouble(piece, v))
      return false;
    out.push_back(v);
  }
  return true;
}

bool convert(const std::string& text, std::vector<int>& out)
{
  out.clear();
  for (const std::string& piece : commaPieces(text))
  {
    int v = 0;
    if (!wholeInt(piece, v))
      return false;
    out.push_back(v);
  }
  return true;
}
}

#include "NYRASetters.h"

namespace nyra
{
namespace
{
bool leadingNumber(const std::string& part, double& value)
{
  const char* begin = part.c_str();
  char* end = nullptr;
  errno = 0;
  value = std::strtod(begin, &end);
  return end != begin && errno != ERANGE;
}
}

bool setWallLayers(
  std::vector<double>& thicknesses, std::vector<double>& conductivities, const char* v, std::string& error)
{
  if (!v)
    return false;
  std::vector<std::string> entries;
  try
  {
    deserialize(std::string(v), entries);
  }
  catch (const std::exception& e)
  {
    error = std::string("the text does not decode as a list (") + e.what() + ")";
    return false;
  }
  std::vector<double> t, k;
  for (const std::string& entry : entries)
  {
    const size_t colon = entry.find(':');
    // Without a colon the whole entry serves as both numbers: "0.5" gives thickness 0.5 and
    // conductivity 0.5.
    const std::string first = colon == std::string::npos ? entry : entry.substr(0, colon);
    const std::string second = colon == std::string::npos ? entry : entry.substr(colon + 1);
    double a = 0, b = 0;
    if (!leadingNumber(first, a) || !leadingNumber(second, b))
    {
      // Both lists are emptied together so that equal indexes stay one layer: "1:2", "x", "3:4"
      // leaves only 3 and 4.
      t.clear();
      k.clear();
      continue;
    }
    t.push_back(a);
    k.push_back(b);
  }
  // Unchanged layers return false with error untouched, which sets them apart from a text that
  // does not decode.
  if (t == thicknesses && k == conductivities)
    return false;
  thicknesses.swap(t);
  conductivities.swap(k);
  return true;
}
}
