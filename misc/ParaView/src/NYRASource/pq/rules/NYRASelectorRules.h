// Entries and values of the patch and interface selectors: patches named "<component>:<patch>"
// (components counted from 1), interfaces "<component>:<outlet patch>+<component>:<inlet patch>",
// stored with "|" in place of "+".
#ifndef NYRASelectorRules_h
#define NYRASelectorRules_h

#include <string>
#include <vector>

namespace nyra
{
namespace rules
{
struct SelectorPatch
{
  std::string name;
  int type = -1;         // PatchType
  int nbrComponent = 0;  // PatchNbrComponent
};
using SelectorComponents = std::vector<std::vector<SelectorPatch>>;

extern const char* const allInterfacesText;  // "All interfaces"

// The categories of a selector hint ("wall shroud blade hub"), split at every blank, with the
// blade sub-types after "blade" and "cutWater" after "wall".
std::vector<std::string> selectorCategories(const std::string& attribute);
// "All inlet patches" for "inlet"; "All wall, shroud, blade, hub patches" for "wall shroud blade hub".
std::string allPatchesText(const std::string& attribute);

// Every used patch whose type is one of the categories (one entry per matching category).
std::vector<std::string> patchEntries(
  const SelectorComponents& components, const std::vector<std::string>& categories);
// The property value shown by text: the "all" text stands for the empty value.
std::string patchListValue(const std::string& shownText, const std::string& allText);

// One interface per component: its first outletInterface patch with the first inletInterface
// patch of the component it faces; none when that component or patch does not exist.
std::vector<std::string> interfaceEntries(const SelectorComponents& components);
// The property value: the shown text, or every entry when "All interfaces" is shown.
std::string interfaceListValue(const std::string& shownText, const std::vector<std::string>& entries);
// The entry texts a stored value names.
std::vector<std::string> interfaceValuePieces(const std::string& value);
}
}

#endif
