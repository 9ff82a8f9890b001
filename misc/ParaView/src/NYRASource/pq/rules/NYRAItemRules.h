// What the table item delegates and the patch item model decide without Qt: check-box lines of a
// combo-box cell, the types a bounding-box face may take, the gap-level editor value and the pair
// colours of AMI patches.
#ifndef NYRAItemRules_h
#define NYRAItemRules_h

#include <array>
#include <string>
#include <vector>

namespace nyra
{
namespace rules
{
struct ComboLine
{
  std::string text;
  bool enabled = false;
  bool checkable = false;
  bool checked = false;
};

// The check state of every line when a cell with text is edited: a checkable line is checked when
// some piece of the text split at "," equals its text exactly; other lines are never checked.
std::vector<bool> checkedLines(const std::vector<ComboLine>& lines, const std::string& cellText);

// The text stored from the editor: the checked checkable lines joined by ",", or the current text
// when none is checked.
std::string storedText(
  const std::vector<ComboLine>& lines, const std::vector<bool>& checked, const std::string& currentText);

// A face of the bounding box ("x_max" … "z_min") offers only the types a plane can take.
bool isBoundingBoxFace(const std::string& patchName);
bool typeLineEnabled(const std::string& patchName, const ComboLine& line);

// The gap-level cell "-" opens the editor at -1; the editor's -1 is stored as "-".
int gapEditorValue(const std::string& cellText);
std::string gapStoredText(int value);

// Colours of the type column (RGB).
using Rgb = std::array<int, 3>;
extern const Rgb usedRowColour;  // light green: used rows and unpaired AMI patches
Rgb pairColour(int pair);         // the colour of AMI pair number pair (mod 4)

// Byte order of the UTF-8 texts taken as signed 8-bit values; a proper prefix sorts first.
bool signedLess(const std::string& a, const std::string& b);

struct PairRow
{
  int category;
  std::string name;
  std::string nbrPatch;
};
// The pair number that colours the row named rowName (each pair counted once, by the patch whose
// name sorts first), or -1 when no pair holds it.
int pairNumber(const std::vector<PairRow>& rows, const std::string& rowName);
}
}

#endif
