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
  const auto found = defaults_.find(type);
  current_ = found == defaults_.end() ? nullptr : &found->second;
  rows_.clear();
  if (current_)
    for (const std::string& name : *current_)
      rows_.push_back({ name, true });
  compressibilityChanged(conditions.compressible);
  cavitationChanged(conditions.cavitation);
  forcesChanged(conditions.forces);
  vortanaChanged(conditions.vortana);
}

bool ReportSectionList::hasRow(const std::string& name) const
{
  return std::any_of(rows_.begin(), rows_.end(), [&](const SectionRow& r) { return r.name == name; });
}

bool ReportSectionList::addSectionIfInDefaults(const std::string& name)
{
  if (!current_ || hasRow(name) || std::find(current_->begin(), current_->end(), name) == current_->end())
    return false;
  rows_.push_back({ name, true });
  return true;
}

void ReportSectionList::removeSection(const std::string& name)
{
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [&](const SectionRow& r) { return r.name == name; }),
    rows_.end());
}

void ReportSectionList::compressibilityChanged(std::optional<bool> on)
{
  if (!on)
    return;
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
  if (!on)
    return;
  if (*on)
    addSectionIfInDefaults("CavitationRisk");
  else
    removeSection("CavitationRisk");
}

void ReportSectionList::forcesChanged(std::optional<bool> on)
{
  if (!on)
    return;
  if (*on)
    addSectionIfInDefaults("ForceCoeffs");
  else
    removeSection("ForceCoeffs");
}

void ReportSectionList::vortanaChanged(std::optional<bool> on)
{
  if (!on)
    return;
  if (*on)
    addSectionIfInDefaults("Vortana");
  else
    removeSection("Vortana");
}

void ReportSectionList::setValue(const std::string& value)
{
  const std::vector<std::string> names = countedListNames(value);
  for (SectionRow& r : rows_)
    r.checked = std::find(names.begin(), names.end(), r.name) != names.end();
}

void ReportSectionList::setChecked(size_t row, bool checked)
{
  if (row < rows_.size())
    rows_[row].checked = checked;
}

std::string ReportSectionList::comboText() const
{
  std::vector<std::string> checked;
  for (const SectionRow& r : rows_)
    if (r.checked)
      checked.push_back(r.name);
  if (checked.empty())
    return rows_.empty() ? std::string() : rows_.front().name;
  return joinList(checked, ",");
}

std::string ReportSectionList::value() const
{
  if (rows_.empty())
    return "0\n";
  const std::vector<std::string> pieces = splitKeepingAll(comboText(), ',');
  std::string out = std::to_string(pieces.size()) + "\n";
  for (const std::string& p : pieces)
    out += p + "\n";
  return out;
}
}
}
