/*
 * Builds the entries offered by the patch and interface selectors and converts between shown text
 * and stored value. A hint is expanded into categories, which then filter the patches of all
 * components. Component numbers are 0-based in the data and 1-based in the entries.
 * interfaceListValue and interfaceValuePieces are counterparts, so a change of separator must be
 * made in both.
 */
#include "NYRASelectorRules.h"

#include "NYRAPatchRowRules.h"
#include "NYRAText.h"

#include "setup/NYRAFile.hpp"

#include <algorithm>

namespace nyra
{
namespace rules
{
const char* const allInterfacesText = "All interfaces";

namespace
{
std::string replaceAll(std::string text, char from, const std::string& to)
{
  std::string out;
  for (char ch : text)
    if (ch == from)
      out += to;
    else
      out += ch;
  return out;
}

bool contains(const std::vector<std::string>& list, const std::string& text)
{
  return std::find(list.begin(), list.end(), text) != list.end();
}
}

std::vector<std::string> selectorCategories(const std::string& attribute)
{
  std::vector<std::string> categories = splitEvery(attribute, ' ');
  // An empty hint splits into one empty piece; clearing it leaves no category, so patchEntries
  // returns nothing.
  if (attribute.empty())
    categories.clear();
  // Sub-types go to the end of the list: "wall shroud blade hub" yields its four words, seven
  // blade sub-types and "cutWater", twelve in all.
  if (contains(categories, "blade"))
    for (const char* sub : { "bladePressureSide", "bladeSuctionSide", "bladeLeadingEdge",
           "bladeTrailingEdge", "bladeHubFillets", "bladeShroudFillets", "bladeCap" })
      categories.push_back(sub);
  if (contains(categories, "wall"))
    categories.push_back("cutWater");
  return categories;
}

std::string allPatchesText(const std::string& attribute)
{
  return "All " + replaceAll(attribute, ' ', ", ") + " patches";
}

std::vector<std::string> patchEntries(
  const SelectorComponents& components, const std::vector<std::string>& categories)
{
  std::vector<std::string> entries;
  const auto& names = DUVA::NYRAFile::PatchNames;
  for (std::size_t i = 0; i < components.size(); ++i)
    for (const SelectorPatch& patch : components[i])
    {
      // Must come before the cast below, since a type of -1 would become a huge index.
      if (patch.type < 0 || patch.type >= static_cast<int>(names.size()))
        continue;
      for (const std::string& category : categories)
        if (category == names[static_cast<std::size_t>(patch.type)])
          entries.push_back(std::to_string(i + 1) + ":" + patch.name);
    }
  return entries;
}

std::string patchListValue(const std::string& shownText, const std::string& allText)
{
  return shownText == allText ? std::string() : shownText;
}

std::vector<std::string> interfaceEntries(const SelectorComponents& components)
{
  std::vector<std::string> entries;
  for (std::size_t k = 0; k < components.size(); ++k)
  {
    const auto outlet = std::find_if(components[k].begin(), components[k].end(),
      [](const SelectorPatch& p) { return p.type == outletInterfaceCategory; });
    if (outlet == components[k].end())
      continue;
    // nbrComponent is a 0-based index. If component 0 has outlet "out" facing 1, and component 1
    // has inlet "in", the entry is "1:out+2:in". The inlet's own neighbour is not compared.
    const int m = outlet->nbrComponent;
    if (m < 0 || m >= static_cast<int>(components.size()))
      continue;
    const auto& neighbour = components[static_cast<std::size_t>(m)];
    const auto inlet = std::find_if(neighbour.begin(), neighbour.end(),
      [](const SelectorPatch& p) { return p.type == inletInterfaceCategory; });
    if (inlet == neighbour.end())
      continue;
    entries.push_back(std::to_string(k + 1) + ":" + outlet->name + "+" + std::to_string(m + 1) + ":" +
      inlet->name);
  }
  return entries;
}

std::string interfaceListValue(const std::string& shownText, const std::vector<std::string>& entries)
{
  // Entries are joined before the replacement, so both branches end up with "|". Without entries,
  // "All interfaces" gives an empty value.
  const std::string text = shownText == allInterfacesText ? join(entries, ",") : shownText;
  return replaceAll(text, '+', "|");
}

std::vector<std::string> interfaceValuePieces(const std::string& value)
{
  // An empty value still gives one empty piece.
  std::vector<std::string> pieces = splitEvery(value, ',');
  for (std::string& piece : pieces)
    piece = replaceAll(piece, '|', "+");
  return pieces;
}
}
}
