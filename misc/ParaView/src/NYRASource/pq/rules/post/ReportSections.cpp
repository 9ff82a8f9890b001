/*
 * Keeps an ordered list of named rows with check marks and turns it into a counted text value and
 * back. setDefaultsForType refills rows_ from the chosen type's entry in defaults_, and the four
 * condition rules then add or remove rows. last_ holds the last known state of each condition, so
 * a repeated notification does not undo the user's edits. setValue applies a stored value to the
 * rows, and comboText and value write the checked names out again. A type with defaults has to be
 * set first, since current_ is null until then and nothing can be added.
 */
#include "ReportSections.h"

#include "PostProcessingCells.h"
#include "PostProcessingFields.h"

#include "setup/NYRAFile.hpp"

#include <algorithm>

namespace nyra
{
namespace post
{
ReportSectionList::ReportSectionList()
  : ReportSectionList(DUVA::NYRAFile::MachineTypeReportSectionsDefaults)
{
}

ReportSectionList::ReportSectionList(std::map<std::string, std::vector<std::string>> defaults)
  : defaults_(std::move(defaults))
{
}

void ReportSectionList::setDefaultsForType(const std::string& type, const SectionConditions& conditions)
{
  // current_ points into the map itself, which holds because defaults_ is not changed after
  // construction.
  const auto found = defaults_.find(type);
  current_ = found == defaults_.end() ? nullptr : &found->second;
  rows_.clear();
  if (current_)
    for (const std::string& name : *current_)
      rows_.push_back({ name, true });
  // Forgetting the old states makes every known condition count as turned. A known false then
  // removes its rows from the fresh defaults, a known true finds them already there, and an
  // unknown one leaves them in.
  last_ = SectionConditions{};
  compressibilityChanged(conditions.compressible);
  cavitationChanged(conditions.cavitation);
  forcesChanged(conditions.forces);
  vortanaChanged(conditions.vortana);
}

bool ReportSectionList::turned(std::optional<bool>& last, std::optional<bool> now)
{
  // The first known state counts as a turn even when it is false. An unknown state neither acts
  // nor overwrites last, so true, unknown, true acts only once.
  if (!now || (last && *last == *now))
    return false;
  last = now;
  return true;
}

bool ReportSectionList::hasRow(const std::string& name) const
{
  return std::any_of(rows_.begin(), rows_.end(), [&](const SectionRow& r) { return r.name == name; });
}

bool ReportSectionList::addSectionIfInDefaults(const std::string& name)
{
  // The null test has to come first, as the search dereferences current_. A row that is already
  // there keeps its place and its check mark.
  if (!current_ || hasRow(name) || std::find(current_->begin(), current_->end(), name) == current_->end())
    return false;
  // A section that returns goes to the end, not to its default place. With defaults A,
  // ForceCoeffs, B, turning forces off and on gives A, B, ForceCoeffs, and isTypeDefault is then
  // false.
  rows_.push_back({ name, true });
  return true;
}

void ReportSectionList::removeSection(const std::string& name)
{
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [&](const SectionRow& r) { return r.name == name; }),
    rows_.end());
}

bool ReportSectionList::isTypeDefault() const
{
  if (!current_)
    return false;
  std::vector<std::string> checked;
  for (const SectionRow& r : rows_)
    if (r.checked)
      checked.push_back(r.name);
  // The comparison covers order and length, so the same names in another order do not match.
  // Unchecked rows are ignored, even those outside the defaults.
  return checked == *current_;
}

bool ReportSectionList::applies(const std::string& name, const SectionConditions& conditions)
{
  // Only a known false rules a section out; nullopt passes.
  auto off = [](const std::optional<bool>& on) { return on && !*on; };
  if (name == "TotalTemperatureDifference" || name == "TotalTemperaturePerInterfaces")
    return !off(conditions.compressible);
  if (name == "ForceCoeffs")
    return !off(conditions.forces);
  if (name == "Vortana")
    return !off(conditions.vortana);
  if (name == "CavitationRisk")
    return !off(conditions.cavitation);
  return true;
}

std::string ReportSectionList::needs(const std::string& name)
{
  // The names tested here have to stay in step with those in applies and in the condition rules,
  // or a section could be refused without a reason to show.
  if (name == "TotalTemperatureDifference" || name == "TotalTemperaturePerInterfaces")
    return "a compressible case";
  if (name == "ForceCoeffs")
    return "a force probe";
  if (name == "Vortana")
    return "a blade-to-blade view or a circumferential mean";
  if (name == "CavitationRisk")
    return "the cavitation risk or multiphase cavitation switched on";
  return std::string();
}

std::vector<std::string> ReportSectionList::applicable(const SectionConditions& conditions) const
{
  std::vector<std::string> out;
  // Reads the type's defaults rather than rows_, so removed or unchecked rows still count.
  if (current_)
    for (const std::string& name : *current_)
      if (applies(name, conditions))
        out.push_back(name);
  return out;
}

bool ReportSectionList::dropRuledOut(const SectionConditions& conditions)
{
  const size_t before = rows_.size();
  // Tests the state itself and not a change of it, so it also catches a row that setValue brought
  // back while its condition was already off. last_ stays as it was.
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(),
                [&](const SectionRow& r) { return !applies(r.name, conditions); }),
    rows_.end());
  return rows_.size() != before;
}

void ReportSectionList::noteConditions(const SectionConditions& conditions)
{
  // Each pair carries a pointer to a member of last_, so the write reaches last_ although the loop
  // works on copies. Unknown conditions keep their earlier state.
  for (auto [last, now] : { std::pair{ &last_.compressible, conditions.compressible },
         std::pair{ &last_.cavitation, conditions.cavitation }, std::pair{ &last_.forces, conditions.forces },
         std::pair{ &last_.vortana, conditions.vortana } })
    if (now)
      *last = now;
}

void ReportSectionList::compressibilityChanged(std::optional<bool> on)
{
  if (!turned(last_.compressible, on))
    return;
  // Dereferencing is valid here because turned returns false for an unknown state.
  if (*on)
  {
    addSectionIfInDefaults("TotalTemperatureDifference");
    addSectionIfInDefaults("TotalTemperaturePerInterfaces");
  }
  else
  {
    removeSection("TotalTemperatureDifference");
    removeSection("TotalTemperaturePerInterfaces");
  }
}

void ReportSectionList::cavitationChanged(std::optional<bool> on)
{
  if (!turned(last_.cavitation, on))
    return;
  if (*on)
    addSectionIfInDefaults("CavitationRisk");
  else
    removeSection("CavitationRisk");
}

void ReportSectionList::forcesChanged(std::optional<bool> on)
{
  if (!turned(last_.forces, on))
    return;
  if (*on)
    addSectionIfInDefaults("ForceCoeffs");
  else
    removeSection("ForceCoeffs");
}

void ReportSectionList::vortanaChanged(std::optional<bool> on)
{
  if (!turned(last_.vortana, on))
    return;
  if (*on)
    addSectionIfInDefaults("Vortana");
  else
    removeSection("Vortana");
}

void ReportSectionList::setValue(const std::string& value)
{
  // The named sections, once each, that have a row or that the type offers.
  std::vector<std::string> named;
  for (const std::string& name : countedListNames(value))
  {
    const bool offered =
      hasRow(name) || (current_ && std::find(current_->begin(), current_->end(), name) != current_->end());
    if (offered && std::find(named.begin(), named.end(), name) == named.end())
      named.push_back(name);
  }
  for (SectionRow& r : rows_)
    r.checked = false;
  // New rows go in before the places are collected below, so that each named section has a row to
  // be counted.
  for (const std::string& name : named)
    if (!hasRow(name))
      rows_.push_back({ name, false });
  // The named rows keep their places as a set and take the value's order among themselves.
  std::vector<size_t> places;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (std::find(named.begin(), named.end(), rows_[i].name) != named.end())
      places.push_back(i);
  // Indexing named by k relies on row names being unique, which gives one place per name. With
  // rows A, B, C, D and the value naming D then B, the places are 1 and 3 and the rows become A,
  // D, C, B, with D and B checked.
  for (size_t k = 0; k < places.size(); ++k)
    rows_[places[k]] = { named[k], true };
}

void ReportSectionList::setChecked(size_t row, bool checked)
{
  // An index past the end is ignored.
  if (row < rows_.size())
    rows_[row].checked = checked;
}

std::string ReportSectionList::comboText() const
{
  std::vector<std::string> checked;
  for (const SectionRow& r : rows_)
    if (r.checked)
      checked.push_back(r.name);
  // With rows A and B both unchecked, value therefore gives "1\nA\n", and passing that to setValue
  // checks A.
  if (checked.empty())
    return rows_.empty() ? std::string() : rows_.front().name;
  return joinList(checked, ",");
}

std::string ReportSectionList::value() const
{
  if (rows_.empty())
    return "0\n";
  // Counting the split pieces keeps the first line equal to the number of lines written after it.
  const std::vector<std::string> pieces = splitKeepingAll(comboText(), ',');
  std::string out = std::to_string(pieces.size()) + "\n";
  for (const std::string& p : pieces)
    out += p + "\n";
  return out;
}
}
}
