// Field choices of the post-processing lists: the blade-to-blade field list by physical model,
// the standard names of probes and snapshots, and how passive-scalar names join and leave them.
#ifndef NYRASourcePostProcessingFields_h
#define NYRASourcePostProcessingFields_h

#include <string>
#include <vector>

namespace nyra
{
namespace post
{
enum class FieldOffer
{
  Incompressible,
  OtherCase,
  PerfectGas
};

// Model 1 incompressible; 2 or 3 with "perfectGas" a perfect gas; anything else the other case.
FieldOffer fieldOffer(int physicalModel, const std::string& equationOfState);

// The labels of the records offered for the case, in table order. Record: the blade-to-blade
// field record (label, incompressible, otherEquationOfState, perfectGas).
template <class Record>
std::vector<std::string> offeredFieldLabels(const std::vector<Record>& table, FieldOffer offer)
{
  std::vector<std::string> out;
  for (const Record& r : table)
  {
    const bool offered = offer == FieldOffer::Incompressible ? r.incompressible
      : offer == FieldOffer::PerfectGas                      ? r.perfectGas
                                                             : r.otherEquationOfState;
    if (offered)
      out.push_back(r.label);
  }
  return out;
}

// The label of the first record whose key equals text; text itself when there is none.
template <class Record>
std::string fieldLabelForKey(const std::vector<Record>& table, const std::string& text)
{
  for (const Record& r : table)
    if (r.name == text)
      return r.label;
  return text;
}

// The 19 field names a point probe offers before the passive scalars.
const std::vector<std::string>& probeStandardFields();
// The 22 field names a snapshot offers before the passive scalars.
const std::vector<std::string>& snapshotStandardFields();
// The fixed lines of the surface-sample fields column.
const std::vector<std::string>& surfaceSampleFields();
// The graph names an additional data file can be drawn in.
const std::vector<std::string>& dataFileGraphs();

// The lines of a choice list after the passive scalars changed: lines that are still offered
// keep their order, names of scalars without a line are appended.
std::vector<std::string> syncedFieldLines(const std::vector<std::string>& lines,
  const std::vector<std::string>& standard, const std::vector<std::string>& scalars);

// A probe's fields text without the names that are no longer offered.
std::string cleanedFieldList(const std::string& fields, const std::vector<std::string>& offered);

// A fields text without the given names (names that stopped being offered); every other piece
// stays, also one that is not offered yet.
std::string fieldListWithout(const std::string& fields, const std::vector<std::string>& removed);
// The names of before that after lacks.
std::vector<std::string> removedNames(const std::vector<std::string>& before, const std::vector<std::string>& after);

// Snapshot-field value from the combo's text ("p,U" gives "2\np\nU"), and the names of a value.
std::string snapshotFieldsValue(const std::string& comboText);
std::vector<std::string> countedListNames(const std::string& value);
}
}

#endif
