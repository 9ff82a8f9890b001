/*
 * Decides which field names the post-processing lists offer and keeps chosen names in step when
 * the passive scalars change. Names that stopped being offered can be found with removedNames and
 * taken out of a fields text with fieldListWithout, while cleanedFieldList filters against the
 * full offer instead. Comma texts are split with every piece kept, filtered by exact name and
 * joined again, so the order of the remaining names does not change.
 */
#include "PostProcessingFields.h"

#include "PostProcessingCells.h"

#include <algorithm>

namespace nyra
{
namespace post
{
FieldOffer fieldOffer(int physicalModel, const std::string& equationOfState)
{
  // Model 1 is settled before the equation of state is looked at. Models 2 and 3 with any text
  // other than exactly "perfectGas" end in the other case.
  if (physicalModel == 1)
    return FieldOffer::Incompressible;
  if ((physicalModel == 2 || physicalModel == 3) && equationOfState == "perfectGas")
    return FieldOffer::PerfectGas;
  return FieldOffer::OtherCase;
}

const std::vector<std::string>& probeStandardFields()
{
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::vector<std::string> names = { "p", "U", "URel", "T", "rho", "k", "epsilon",
    "omega", "nut", "nuTilda", "alphat", "alpha.vapour", "alpha.water", "pTot", "TTot", "Uar", "Urt",
    "Uat", "Uart" };
  return names;
}

const std::vector<std::string>& snapshotStandardFields()
{
  static const std::vector<std::string> names = { "p", "U", "URel", "T", "rho", "k", "epsilon",
    "omega", "nut", "nuTilda", "alphat", "alpha.vapour", "alpha.water", "pTot", "TTot", "Uar", "Urt",
    "Uat", "Uart", "age", "PMV", "PPD" };
  return names;
}

const std::vector<std::string>& surfaceSampleFields()
{
  static const std::vector<std::string> names = { "p", "T" };
  return names;
}

const std::vector<std::string>& dataFileGraphs()
{
  static const std::vector<std::string> names = { "flowRateVsEfficiency", "flowRateVsEfficiency-all",
    "flowRateVsTorque", "flowRateVsHead", "flowRateVsTotalPressureRatio",
    "flowRateVsTotalPressureRatio-all", "flowRateVsTotalPressureDifference",
    "flowRateVsTotalPressureDifference-all", "flowRateVsTotalTemperatureDifference", "compression" };
  return names;
}

namespace
{
bool contains(const std::vector<std::string>& list, const std::string& name)
{
  return std::find(list.begin(), list.end(), name) != list.end();
}
}

// Example: lines "p", "old", "U" with standard names "p", "U" and scalar "dye" give "p", "U",
// "dye".
std::vector<std::string> syncedFieldLines(const std::vector<std::string>& lines,
  const std::vector<std::string>& standard, const std::vector<std::string>& scalars)
{
  std::vector<std::string> out = lines;
  // The check is made against the growing result, so a scalar listed twice is added once, and a
  // scalar named like an existing line adds nothing.
  for (const std::string& name : scalars)
    if (!contains(out, name))
      out.push_back(name);
  // A line stays if either list has it; std::remove_if keeps the order of those that stay, and
  // erase cuts off the leftover tail.
  out.erase(std::remove_if(out.begin(), out.end(),
              [&](const std::string& line) { return !contains(standard, line) && !contains(scalars, line); }),
    out.end());
  return out;
}

// "p,old,U" with "p" and "U" offered gives "p,U". A repeated name that is offered stays repeated.
std::string cleanedFieldList(const std::string& fields, const std::vector<std::string>& offered)
{
  std::vector<std::string> kept;
  for (const std::string& piece : splitKeepingAll(fields, ','))
    if (contains(offered, piece))
      kept.push_back(piece);
  return joinList(kept, ",");
}

// This works from what is gone, not from what is offered, so unknown names survive: "p,new,old"
// without "old" gives "p,new".
std::string fieldListWithout(const std::string& fields, const std::vector<std::string>& removed)
{
  std::vector<std::string> kept;
  for (const std::string& piece : splitKeepingAll(fields, ','))
    if (!contains(removed, piece))
      kept.push_back(piece);
  return joinList(kept, ",");
}

std::vector<std::string> removedNames(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
  std::vector<std::string> out;
  // The second test reports a name once even when before holds it twice.
  for (const std::string& name : before)
    if (!contains(after, name) && !contains(out, name))
      out.push_back(name);
  return out;
}

std::string snapshotFieldsValue(const std::string& comboText)
{
  const std::vector<std::string> pieces = splitKeepingAll(comboText, ',');
  // The count is that of the pieces, not of names that are filled in: an empty text is one empty
  // piece and gives "1" and a line feed.
  return std::to_string(pieces.size()) + "\n" + joinList(pieces, "\n");
}

std::vector<std::string> countedListNames(const std::string& value)
{
  std::vector<std::string> pieces = splitKeepingAll(value, '\n');
  // The count line is dropped without being read, so the names come from the lines that are there.
  // The erase is valid even for an empty value, since splitKeepingAll returns at least one piece.
  pieces.erase(pieces.begin());
  for (std::string& p : pieces)
    if (!p.empty() && p.back() == '\r')
      p.pop_back();
  return pieces;
}
}
}
