/*
 * Keeps the cells of the patch table consistent when one of them changes. A setter writes the cell
 * and runs the rule of its column, and that rule may call setters on the same row, on the locked
 * rows of the same category or on a neighbouring component. The category, frame, lock and level
 * setters return early when the value already stands, which ends these chains. What happened is
 * queued as notices until takeNotices() collects them.
 */
#include "NYRAPatchRowRules.h"

#include "NYRAText.h"

#include "setup/NYRAFile.hpp"

#include <algorithm>

namespace nyra
{
namespace rules
{
const char* const notUsedText = "(not used)";
const char* const invalidPartner = ":invalid:";

// The category is the index into PatchNames. A text not found there gives -1, which writeCategory
// turns into notUsedText.
int readCategory(const std::string& text)
{
  const auto& names = DUVA::NYRAFile::PatchNames;
  const auto it = std::find(names.begin(), names.end(), text);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string writeCategory(int category)
{
  if (category < 0 || category >= static_cast<int>(DUVA::NYRAFile::PatchNames.size()))
    return notUsedText;
  return DUVA::NYRAFile::PatchNames[static_cast<std::size_t>(category)];
}

int readLevel(const std::string& text)
{
  return leadingIntOr(text, -1);
}

// A negative level is shown as "?", which readLevel turns back into -1 because it holds no number.
std::string writeLevel(int level)
{
  return level < 0 ? std::string("?") : std::to_string(level);
}

int readGapLevel(const std::string& text)
{
  return text == "-" ? -1 : readLevel(text);
}

std::string writeGapLevel(int level)
{
  return level < 0 ? std::string("-") : std::to_string(level);
}

// A category out of range, -1 included, has no flags, so callers can test a flag without checking
// the range first.
int categoryFlags(int category)
{
  const auto& flags = DUVA::NYRAFile::PatchProperties;
  return category >= 0 && category < static_cast<int>(flags.size())
    ? flags[static_cast<std::size_t>(category)]
    : 0;
}

std::pair<int, int> defaultLevels(const std::string& machineType, int category)
{
  // The pair is the minimum and the maximum level. An unknown machine type and a category without
  // an entry both fall back to 1 and 4.
  const auto& table = DUVA::NYRAFile::MachinePatchRefinementDefaults;
  const auto machine = table.find(machineType);
  if (machine == table.end())
    return { 1, 4 };
  const auto levels = machine->second.find(category);
  return levels == machine->second.end() ? std::pair<int, int>(1, 4) : levels->second;
}

PatchRows::PatchRows(PatchTableContext& context)
  : Context(context)
{
}

PatchRow* PatchRows::append(const std::array<std::string, PatchColumnCount>& cells)
{
  // Rows are held by pointer so that the address returned here, which notices also store, stays
  // valid when the vector grows or other rows are removed.
  Rows.push_back(std::make_unique<PatchRow>());
  Rows.back()->cells = cells;
  return Rows.back().get();
}

void PatchRows::remove(PatchRow* row)
{
  // Pending notices for the row go first, as they would otherwise point to a deleted row.
  Notices.erase(std::remove_if(Notices.begin(), Notices.end(),
                  [row](const Notice& n) { return n.row == row; }),
    Notices.end());
  Rows.erase(std::remove_if(Rows.begin(), Rows.end(),
               [row](const std::unique_ptr<PatchRow>& r) { return r.get() == row; }),
    Rows.end());
}

void PatchRows::clear()
{
  Notices.clear();
  Rows.clear();
}

int PatchRows::indexOf(const PatchRow* row) const
{
  for (std::size_t i = 0; i < Rows.size(); ++i)
    if (Rows[i].get() == row)
      return static_cast<int>(i);
  return -1;
}

// Gives the first frame whose name equals the cell; a name that matches none counts as frame 0.
int PatchRows::refFrame(const PatchRow& row) const
{
  const int n = Context.frameCount();
  for (int i = 0; i < n; ++i)
  {
    std::string name;
    if (Context.frameName(i, name) && name == row.cells[FrameColumn])
      return i;
  }
  return 0;
}

std::vector<Notice> PatchRows::takeNotices()
{
  std::vector<Notice> out;
  out.swap(Notices);
  return out;
}

void PatchRows::notify(PatchRow& row, PatchSignal signal)
{
  Notices.push_back({ &row, signal });
}

void PatchRows::setName(PatchRow& row, const std::string& name)
{
  row.cells[NameColumn] = name;
}

void PatchRows::setCategory(PatchRow& row, int category)
{
  if (category == row.category())
    return;
  if (category > lastCategory)
  {
    Context.critical("Warning: Invalid patch category " + std::to_string(category));
    return;
  }
  // The cell must be written before the rule runs, since categoryRule reads the category back from
  // the row.
  row.cells[TypeColumn] = writeCategory(category);
  categoryRule(row);
}

void PatchRows::setRefFrame(PatchRow& row, int frame)
{
  std::string name;
  if (frame < 0 || frame >= Context.frameCount() || !Context.frameName(frame, name))
    return;
  if (row.cells[FrameColumn] == name)
    return;
  row.cells[FrameColumn] = name;
  runRule(row, FrameColumn);
}

void PatchRows::setGroupped(PatchRow& row, bool locked)
{
  if (row.locked == locked)
    return;
  row.locked = locked;
  lockRule(row);
}

void PatchRows::setLevel(PatchRow& row, int column, int value)
{
  const bool gap = column == GapRefColumn;
  const int current = gap ? row.gapRef() : readLevel(row.cells[column]);
  // This test ends the mutual updates of a locked group. If row A goes to 3, its rule sets row B
  // to 3, B's rule tries to set A to 3, and that call returns here. For the same reason the cell
  // is written before the rule runs.
  if (value == current)
    return;
  row.cells[column] = gap ? writeGapLevel(value) : writeLevel(value);
  runRule(row, column);
}

void PatchRows::setMinRef(PatchRow& row, int level) { setLevel(row, MinRefColumn, level); }
void PatchRows::setMaxRef(PatchRow& row, int level) { setLevel(row, MaxRefColumn, level); }
void PatchRows::setLayers(PatchRow& row, int layers) { setLevel(row, LayersColumn, layers); }
void PatchRows::setMxp(PatchRow& row, int mxp) { setLevel(row, MxpColumn, mxp); }
void PatchRows::setGapRef(PatchRow& row, int level) { setLevel(row, GapRefColumn, level); }

void PatchRows::setNbrPatch(PatchRow& row, const std::string& partner)
{
  row.nbrPatch = partner;
  notify(row, PatchSignal::NbrPatch);
}

void PatchRows::setNbrComponent(PatchRow& row, int component)
{
  row.nbrComponent = component;
  notify(row, PatchSignal::NbrComponent);
}

// For a cell whose text has already been changed: the rule runs without a comparison, as there is
// no old value left to compare with.
void PatchRows::cellChanged(PatchRow& row, int column)
{
  runRule(row, column);
}

void PatchRows::runRule(PatchRow& row, int column)
{
  switch (column)
  {
    case NameColumn:
      notify(row, PatchSignal::Name);
      break;
    case TypeColumn:
      categoryRule(row);
      break;
    case FrameColumn:
      notify(row, PatchSignal::RefFrame);
      break;
    case LockColumn:
      lockRule(row);
      break;
    case MinRefColumn:
    case MaxRefColumn:
      levelRule(row, column);
      break;
    case LayersColumn:
      layersRule(row);
      break;
    case MxpColumn:
      mxpRule(row);
      break;
    case GapRefColumn:
      gapRule(row);
      break;
    default:
      break;
  }
}

// Collects the other locked rows of the same category. The row's own lock is not tested here, so
// callers check it where it matters. With narrow set, interface patches must also face the same
// component.
std::vector<PatchRow*> PatchRows::group(const PatchRow& row, bool narrow) const
{
  const int c = row.category();
  const bool byNeighbour = narrow && (categoryFlags(c) & InterfaceFlag);
  std::vector<PatchRow*> members;
  for (const auto& other : Rows)
    if (other.get() != &row && other->locked && other->category() == c &&
      (!byNeighbour || other->nbrComponent == row.nbrComponent))
      members.push_back(other.get());
  return members;
}

void PatchRows::categoryRule(PatchRow& row)
{
  const int c = row.category();
  const int flags = categoryFlags(c);
  const std::vector<PatchRow*> members = group(row, false);
  const bool found = !members.empty();
  int minRef = -1, maxRef = -1, layers = -1;
  if (found)
  {
    minRef = members.front()->minRef();
    maxRef = members.front()->maxRef();
    layers = members.front()->layers();
  }
  if (c >= 0 && (flags & AMIPairFlag) && row.nbrPatch.empty())
  {
    row.nbrPatch = invalidPartner;
    notify(row, PatchSignal::NbrPatch);
  }
  // A locked row that enters a group takes the levels of the group's first member. In all other
  // cases the row keeps its cells and their rules run, which may fill in defaults or reset layers.
  if (row.locked && c >= 0 && found)
  {
    setMinRef(row, minRef);
    setMaxRef(row, maxRef);
    setLayers(row, layers);
  }
  else
  {
    for (int column : { FrameColumn, MinRefColumn, MaxRefColumn, LayersColumn, MxpColumn })
      runRule(row, column);
  }
  row.categoryRuled = true;
  row.layersEditable = (flags & WallFlag) != 0;
  row.mxpEditable = (flags & InterfaceFlag) != 0;
  // Needed after the locked branch above, which does not touch the mixing-plane cell.
  mxpRule(row);
  notify(row, PatchSignal::Category);
}

void PatchRows::lockRule(PatchRow& row)
{
  // The row is already locked when its levels are taken over, so each setter that changes a level
  // also passes it on to the group through the column's rule.
  if (row.category() >= 0 && row.locked)
    for (PatchRow* other : group(row, true))
    {
      // Read before each setter: this row's rules may have moved the group meanwhile.
      const int minRef = other->minRef(), maxRef = other->maxRef(), layers = other->layers();
      setMinRef(row, minRef);
      setMaxRef(row, maxRef);
      setLayers(row, layers);
    }
  notify(row, PatchSignal::Groupped);
}

void PatchRows::levelRule(PatchRow& row, int column)
{
  const bool isMin = column == MinRefColumn;
  const int c = row.category();
  if (c >= 0 && row.locked)
  {
    const int level = readLevel(row.cells[column]);
    if (level >= 0)
    {
      for (PatchRow* other : group(row, true))
        setLevel(*other, column, level);
    }
    else
    {
      // A locked row does not keep an unknown level. For a machine type without defaults, "?" in
      // the maximum column becomes 4; setLevel then runs this rule again with the new value, which
      // reaches the group.
      const std::pair<int, int> levels = defaultLevels(Context.machineType(), c);
      setLevel(row, column, isMin ? levels.first : levels.second);
    }
  }
  if (c >= 0 && !isMin && Context.useGapRefinement())
  {
    // The gap level may not lie below the maximum level: with a maximum of 5, a gap level of 3 is
    // raised to 5. The value -1, shown as "-", is left alone.
    const int gap = row.gapRef(), maxRef = row.maxRef();
    if (gap != -1 && gap < maxRef)
      setGapRef(row, maxRef);
  }
  notify(row, isMin ? PatchSignal::MinRef : PatchSignal::MaxRef);
}

void PatchRows::layersRule(PatchRow& row)
{
  const int c = row.category();
  // Layers belong to wall patches, so any other category is set to 0. On a locked wall row the
  // number goes to the whole group.
  if (c < 0 || !(categoryFlags(c) & WallFlag))
    setLayers(row, 0);
  else if (row.locked)
  {
    const int layers = row.layers();
    for (PatchRow* other : group(row, false))
      setLayers(*other, layers);
  }
  notify(row, PatchSignal::Layers);
}

void PatchRows::mxpRule(PatchRow& row)
{
  const int c = row.category();
  const int m = row.mxp();
  const int k = row.nbrComponent;
  const int p = Context.componentPosition();
  const int n = Context.componentCount();
  // A matching patch of component k: a used interface patch of another category that faces us.
  auto matching = [&](const PatchTableContext::NeighbourPatch& patch) {
    return patch.type != -1 && (categoryFlags(patch.type) & InterfaceFlag) && patch.type != c &&
      patch.nbrComponent == p;
  };
  if (!(categoryFlags(c) & InterfaceFlag) || c == freestreamInterfaceCategory || c < 0)
  {
    // No mixing planes off interfaces: no count, and an empty cell rather than an unknown one.
    setMxp(row, -1);
    row.cells[MxpColumn].clear();
  }
  else if (m < 0)
  {
    // An unknown count is looked up first in this table, in the first row of the same category and
    // neighbour, which can be this row itself. If that gives nothing, the matching patches of the
    // neighbouring component are asked, where the last match wins, and 0 is the fallback.
    PatchRow* first = nullptr;
    for (const auto& other : Rows)
      if (other->category() == c && other->nbrComponent == k)
      {
        first = other.get();
        break;
      }
    int count = first ? first->mxp() : -1;
    if (count < 0)
    {
      count = 0;
      if (k >= 0 && k < n)
        for (const auto& patch : Context.patchesOf(k))
          if (matching(patch))
            count = patch.mxp < 0 ? 0 : patch.mxp;
    }
    // Runs this rule again with a known count, and the branch below then spreads it.
    setMxp(row, count);
  }
  else
  {
    // The loop also meets the row itself, whose count already equals m, so its setter returns at
    // once.
    for (const auto& other : Rows)
      if (other->category() == c && other->nbrComponent == k)
        setMxp(*other, m);
    if (k >= 0 && k < n)
    {
      // The position in this list is the patch index that setNeighbourMxp receives, so unmatched
      // patches must be skipped and not removed.
      const auto patches = Context.patchesOf(k);
      for (std::size_t i = 0; i < patches.size(); ++i)
        if (matching(patches[i]))
          Context.setNeighbourMxp(k, static_cast<int>(i), m);
    }
  }
  notify(row, PatchSignal::Mxp);
}

void PatchRows::gapRule(PatchRow& row)
{
  // Applies the same lower bound as levelRule, here when the gap cell itself changes: 2 with a
  // maximum of 4 becomes 4.
  const int gap = row.gapRef(), maxRef = row.maxRef();
  if (gap != -1 && gap < maxRef)
    setGapRef(row, maxRef);
  notify(row, PatchSignal::GapRef);
}
}
}
