/*
 * Holds the decisions behind the table's editors as functions of plain values, without any state
 * of their own. Cell texts are turned into editor states and back, and AMI patches are numbered in
 * pairs so that both partners can share a colour.
 */
#include "NYRAItemRules.h"

#include "NYRAPatchRowRules.h"
#include "NYRAText.h"

#include <algorithm>

namespace nyra
{
namespace rules
{
const Rgb usedRowColour = { 200, 255, 200 };

std::vector<bool> checkedLines(const std::vector<ComboLine>& lines, const std::string& cellText)
{
  std::vector<bool> checked(lines.size(), false);
  const std::vector<std::string> pieces = splitEvery(cellText, ',');
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].checkable)
      checked[i] = std::find(pieces.begin(), pieces.end(), lines[i].text) != pieces.end();
  return checked;
}

std::string storedText(
  const std::vector<ComboLine>& lines, const std::vector<bool>& checked, const std::string& currentText)
{
  std::string out;
  for (std::size_t i = 0; i < lines.size() && i < checked.size(); ++i)
    if (lines[i].checkable && checked[i])
    {
      if (!out.empty())
        out += ",";
      out += lines[i].text;
    }
  return out.empty() ? currentText : out;
}

bool isBoundingBoxFace(const std::string& patchName)
{
  static const char* const faces[] = { "x_max", "x_min", "y_max", "y_min", "z_max", "z_min" };
  return std::find(std::begin(faces), std::end(faces), patchName) != std::end(faces);
}

bool typeLineEnabled(const std::string& patchName, const ComboLine& line)
{
  if (!line.enabled)
    return false;
  if (!isBoundingBoxFace(patchName))
    return true;
  return line.text == "wall" || line.text == "wallSlip" || line.text == "translationAMI" ||
    line.text == "symmetry";
}

// "-" gives -1 and "3" gives 3; a text that leadingIntOr cannot read opens the editor at 0.
int gapEditorValue(const std::string& cellText)
{
  return cellText == "-" ? -1 : leadingIntOr(cellText, 0);
}

std::string gapStoredText(int value)
{
  return value == -1 ? std::string("-") : std::to_string(value);
}

Rgb pairColour(int pair)
{
  static const Rgb colours[] = { { 200, 200, 255 }, { 200, 255, 255 }, { 255, 200, 255 },
    { 255, 255, 200 } };
  // The second modulo keeps the index in range for negative numbers: -1 % 4 is -1, which becomes
  // 3. Pair 5 gets colour 1.
  return colours[((pair % 4) + 4) % 4];
}

bool signedLess(const std::string& a, const std::string& b)
{
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
  {
    // Bytes from 0x80 up turn negative here, so a name starting with a non-ASCII letter sorts
    // before one starting with "a".
    const signed char x = static_cast<signed char>(a[i]), y = static_cast<signed char>(b[i]);
    if (x != y)
      return x < y;
  }
  return a.size() < b.size();
}

int pairNumber(const std::vector<PairRow>& rows, const std::string& rowName)
{
  int counter = -1;
  for (const PairRow& row : rows)
  {
    if (row.category == -1 || !(categoryFlags(row.category) & AMIPairFlag) || row.nbrPatch.empty() ||
      !signedLess(row.name, row.nbrPatch))
      continue;
    // With rows a→b, b→a and c→d, the first counts as pair 0, the second is skipped because b does
    // not sort before a, and the third is pair 1. Asking for "d" therefore gives 1.
    ++counter;
    if (rowName == row.name || rowName == row.nbrPatch)
      return counter;
  }
  return -1;
}
}
}
