// The report-section list: the machine type's default sections, edited by the conditions that
// switch sections on and off (compressibility, cavitation, force probes, blade-to-blade views and
// circumferential means) and by the user's check boxes; its value is a counted list of the
// checked names.
#ifndef NYRASourceReportSections_h
#define NYRASourceReportSections_h

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nyra
{
namespace post
{
struct SectionRow
{
  std::string name;
  bool checked = true;
};

// The state of a condition's properties: nullopt when the rule's properties are missing (the
// rule then changes nothing).
struct SectionConditions
{
  std::optional<bool> compressible;
  std::optional<bool> cavitation;
  std::optional<bool> forces;
  std::optional<bool> vortana;
};

class ReportSectionList
{
public:
  // The defaults of the setup model (machine type to its sections, and "AllValidSections").
  ReportSectionList();
  explicit ReportSectionList(std::map<std::string, std::vector<std::string>> defaults);

  // The type's defaults, all checked, then the four rules. A type without defaults empties the
  // list, and later additions find no defaults.
  void setDefaultsForType(const std::string& type, const SectionConditions& conditions);
  bool hasDefaults() const { return current_ != nullptr; }
  // The type's default sections; null for a type without defaults.
  const std::vector<std::string>* defaults() const { return current_; }
  // The section can be made under the conditions (a condition not known rules nothing out).
  static bool applies(const std::string& name, const SectionConditions& conditions);
  // What a section that does not apply needs ("a compressible case"); empty for one that needs
  // nothing.
  static std::string needs(const std::string& name);
  // The type's sections that apply under the conditions, in the type's order.
  std::vector<std::string> applicable(const SectionConditions& conditions) const;

  // The rules act when their condition turns on or off; a notification that leaves it as it was
  // (a setup being loaded rebuilds the lists) keeps the sections as they are.
  void compressibilityChanged(std::optional<bool> on);
  void cavitationChanged(std::optional<bool> on);
  void forcesChanged(std::optional<bool> on);
  void vortanaChanged(std::optional<bool> on);

  // True when the checked names are the type's whole default list, in its order: the choice the
  // setup model holds when a setup names none (it is saved as no choice and read back unchecked).
  bool isTypeDefault() const;
  // Removes the rows of the sections the report cannot make: the temperature sections when not
  // compressible, ForceCoeffs without a force probe, Vortana without a blade-to-blade view or
  // circumferential mean, CavitationRisk without cavitation (a condition not known cuts nothing);
  // true when a row went.
  bool dropRuledOut(const SectionConditions& conditions);

  // Takes the known conditions as the ones the rules last saw, without acting on them.
  void noteConditions(const SectionConditions& conditions);

  // Appends the section, checked, when the current defaults hold it and no row bears it.
  bool addSectionIfInDefaults(const std::string& name);
  void removeSection(const std::string& name);

  // Checks exactly the rows named in the value's lines after the count line. Named sections that
  // the type offers but that have no row get one at the end, and the named rows take the value's
  // order among their places, so that a stored choice comes back as it was written.
  void setValue(const std::string& value);
  void setChecked(size_t row, bool checked);

  // The checked names joined by ","; with none checked, the first row's name.
  std::string comboText() const;
  // The combo's text as a counted list, each line ended by a line feed; "0\n" for no rows.
  std::string value() const;

  const std::vector<SectionRow>& rows() const { return rows_; }

private:
  bool hasRow(const std::string& name) const;
  static bool turned(std::optional<bool>& last, std::optional<bool> now);

  std::map<std::string, std::vector<std::string>> defaults_;
  const std::vector<std::string>* current_ = nullptr;
  std::vector<SectionRow> rows_;
  SectionConditions last_;
};
}
}

#endif
