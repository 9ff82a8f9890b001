// Problem logs of the setup model as the setup-file widget shows them, the location of a problem in
// the panel, and the texts of the setup-file widget's own messages.
#ifndef NYRAProblemRules_h
#define NYRAProblemRules_h

#include <string>
#include <utility>
#include <vector>

namespace nyra
{
namespace rules
{
using ProblemLog = std::vector<std::pair<char, std::string>>;

// One step of a location: a property name and, for a sub-proxy list, the tab to select.
struct LocationSegment
{
  std::string name;
  int tab = 0;
  // False when the bracket number does not fit in an int: the segment matches nothing.
  bool valid = true;
};

// Message and location of a problem text, split where the library's messages split (the first "|"
// that no double quote or line end follows; none: no location), so that a "|" in a quoted name or
// value stays in the message.
void splitProblemText(const std::string& text, std::string& message, std::string& location);

// "RegionInfoList[2]/Patches" gives (RegionInfoList, 1) and (Patches, 0); a segment without a
// bracket, or whose bracket starts with no number, has tab 0.
std::vector<LocationSegment> parseLocation(const std::string& location);
LocationSegment parseSegment(const std::string& segment);

enum class ProblemKind
{
  Plain,
  Warning,
  Error
};

struct ProblemLine
{
  ProblemKind kind = ProblemKind::Plain;
  std::string message;
  std::string location;
  std::vector<LocationSegment> segments;
};

// The entries a log shows: its warnings and notes in order up to the first error, then that error
// (the last line, kind Error) when there is one. Entries after the first error are not shown.
std::vector<ProblemLine> problemLines(const ProblemLog& log);

// Texts of the setup-file widget.
extern const char* const setupFileSuffix;   // ".nyra"
extern const char* const setupOkText;       // "Case setup OK!"
extern const char* const notSavedTitle;     // "File not saved"
bool isSetupFileName(const std::string& utf8Name);
std::string notSavedText(const std::string& name);
std::string missingFileText(const std::string& name);
}
}

#endif
