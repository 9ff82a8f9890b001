/*
 * Keeps the patch rows held by the host's Rows, the cells of the Qt table and the listeners on the
 * adaptors' signals in step. A change enters through an adaptor's setter or an edited cell and is
 * handed to a rule of Rows inside the host's run(). When the outermost run() ends, flush() writes
 * the rows back to the cells and has the adaptors emit the signals the rules queued. What the
 * rules need to know about frames, the machine and other components is read by the host from the
 * server manager proxies, as unchecked values, so edits not yet applied count.
 */
#include "pqNYRASourcePatchDataSignalAdaptor.h"

#include "NYRASourcePropertyLookup.h"

#include "vtkSMProperty.h"
#include "vtkSMProxy.h"
#include "vtkSMUncheckedPropertyHelper.h"

#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>

using namespace nyra::rules;

namespace
{
vtkSMProxy* parentOf(vtkSMProxy* component)
{
  return nyra::firstConsumer(component);
}

// Null when the component has no parent or the parent has no such property; frameCount then gives
// 0 and frameName false.
vtkSMProperty* framesOf(vtkSMProxy* component)
{
  vtkSMProxy* parent = parentOf(component);
  return parent ? parent->GetProperty("ReferenceFrames") : nullptr;
}

// The fallback covers three cases alike: no proxy, no property of that name, and a property
// without elements.
int uncheckedInt(vtkSMProxy* proxy, const char* name, int fallback)
{
  vtkSMProperty* property = proxy ? proxy->GetProperty(name) : nullptr;
  if (!property)
    return fallback;
  vtkSMUncheckedPropertyHelper helper(property);
  return helper.GetNumberOfElements() ? helper.GetAsInt() : fallback;
}
}

// Rows receives the host while the host is still under construction, so its constructor may keep
// the reference but must not ask the host anything yet.
NYRASourcePatchRowsHost::NYRASourcePatchRowsHost(vtkSMProxy* component)
  : Component(component)
  , Rows(*this)
{
}

// Calls may nest: a rule started from inside another takes Depth from 1 to 2 and back to 1 without
// flushing, and only the step from 1 to 0 flushes. Listeners therefore never see a table halfway
// through a change.
void NYRASourcePatchRowsHost::run(const std::function<void()>& operation)
{
  ++this->Depth;
  operation();
  --this->Depth;
  if (this->Depth == 0)
    this->flush();
}

void NYRASourcePatchRowsHost::flush()
{
  // Signals may come back here through the links (a setter with the value there does nothing).
  for (;;)
  {
    std::vector<Notice> notices = this->Rows.takeNotices();
    if (notices.empty())
      break;
    // All rows are written, not just those with a notice, and before any signal goes out, so a
    // slot that looks at the table finds it up to date.
    for (const auto& row : this->Rows.rows())
      if (auto* adaptor = this->adaptors.value(row.get()))
        adaptor->writeCells();
    if (this->flushed)
      this->flushed();
    // With Depth raised, a setter called from a slot only queues its notices; the next round of
    // the loop delivers them, instead of a second flush nested in this one.
    ++this->Depth;
    for (const Notice& notice : notices)
    {
      // A slot run earlier in this round may have removed the row, so its notice is dropped.
      if (this->Rows.indexOf(notice.row) < 0)
        continue;
      if (auto* adaptor = this->adaptors.value(notice.row))
        adaptor->emitNotice(notice.signal);
    }
    --this->Depth;
  }
  // Needed even when no notice came: if a rule turns down a typed 7 and leaves 5 in the row
  // without queuing anything, the loop ends at once and this write puts 5 back in the cell.
  for (const auto& row : this->Rows.rows())
    if (auto* adaptor = this->adaptors.value(row.get()))
      adaptor->writeCells();
}

std::string NYRASourcePatchRowsHost::machineType() const
{
  vtkSMProxy* parent = parentOf(this->Component);
  vtkSMProperty* type = parent ? parent->GetProperty("Type") : nullptr;
  if (!type)
    return std::string();
  vtkSMUncheckedPropertyHelper helper(type);
  const char* text = helper.GetNumberOfElements() ? helper.GetAsString() : nullptr;
  return text ? text : "";
}

bool NYRASourcePatchRowsHost::useGapRefinement() const
{
  // Only the value 1 switches it on; a missing property counts as off.
  return uncheckedInt(this->Component, "UseGapRefinement", 0) == 1;
}

int NYRASourcePatchRowsHost::frameCount() const
{
  vtkSMProperty* frames = framesOf(this->Component);
  return frames ? static_cast<int>(vtkSMUncheckedPropertyHelper(frames).GetNumberOfElements()) : 0;
}

// False means there is no frame or it has no Name property; a frame whose Name is empty still
// gives true, with an empty name.
bool NYRASourcePatchRowsHost::frameName(int i, std::string& name) const
{
  vtkSMProperty* frames = framesOf(this->Component);
  if (!frames)
    return false;
  vtkSMProxy* frame = vtkSMUncheckedPropertyHelper(frames).GetAsProxy(static_cast<unsigned int>(i));
  vtkSMProperty* property = frame ? frame->GetProperty("Name") : nullptr;
  if (!property)
    return false;
  vtkSMUncheckedPropertyHelper helper(property);
  const char* text = helper.GetNumberOfElements() ? helper.GetAsString() : nullptr;
  name = text ? text : "";
  return true;
}

int NYRASourcePatchRowsHost::componentPosition() const
{
  return nyra::positionInConsumer(this->Component, "RegionInfoList");
}

int NYRASourcePatchRowsHost::componentCount() const
{
  // Only the count is wanted here, so the position returned by the lookup is ignored.
  int count = 0;
  nyra::positionInConsumer(this->Component, "RegionInfoList", &count);
  return count;
}

// Reads another component's patches from its proxies, not from that component's table. The result
// is empty when any link on the way, from parent to patch list, is missing.
std::vector<PatchTableContext::NeighbourPatch> NYRASourcePatchRowsHost::patchesOf(int component) const
{
  std::vector<NeighbourPatch> patches;
  vtkSMProxy* parent = parentOf(this->Component);
  vtkSMProperty* list = parent ? parent->GetProperty("RegionInfoList") : nullptr;
  if (!list)
    return patches;
  vtkSMProxy* neighbour = vtkSMUncheckedPropertyHelper(list).GetAsProxy(static_cast<unsigned int>(component));
  vtkSMProperty* patchList = neighbour ? neighbour->GetProperty("Patches") : nullptr;
  if (!patchList)
    return patches;
  vtkSMUncheckedPropertyHelper helper(patchList);
  for (unsigned int i = 0; i < helper.GetNumberOfElements(); ++i)
  {
    vtkSMProxy* patch = helper.GetAsProxy(i);
    // An entry is added even for a null patch, as -1, -1, -1, so that index i here stays index i
    // in the Patches property, which is how setNeighbourMxp addresses a patch.
    patches.push_back({ uncheckedInt(patch, "PatchType", -1), uncheckedInt(patch, "PatchNbrComponent", -1),
      uncheckedInt(patch, "PatchMxp", -1) });
  }
  return patches;
}

// Follows the same path as patchesOf, with the same component and patch indices, and does nothing
// if a link is missing.
void NYRASourcePatchRowsHost::setNeighbourMxp(int component, int patch, int m)
{
  vtkSMProxy* parent = parentOf(this->Component);
  vtkSMProperty* list = parent ? parent->GetProperty("RegionInfoList") : nullptr;
  vtkSMProxy* neighbour =
    list ? vtkSMUncheckedPropertyHelper(list).GetAsProxy(static_cast<unsigned int>(component)) : nullptr;
  vtkSMProperty* patchList = neighbour ? neighbour->GetProperty("Patches") : nullptr;
  vtkSMProxy* target =
    patchList ? vtkSMUncheckedPropertyHelper(patchList).GetAsProxy(static_cast<unsigned int>(patch)) : nullptr;
  vtkSMProperty* mxp = target ? target->GetProperty("PatchMxp") : nullptr;
  // A pending value: the neighbour's table shows it, Apply commits it and Reset takes it back.
  if (mxp)
    vtkSMUncheckedPropertyHelper(mxp).Set(m);
}

void NYRASourcePatchRowsHost::critical(const std::string& message)
{
  // The message goes in as an argument, not as the format, so a percent sign in it is printed as
  // it stands.
  qCritical("%s", message.c_str());
}

// The adaptor registers under its row's address, which is how flush() finds it. It holds the host
// by reference and the row by pointer, so both must outlive its use of them. The host's model has
// to be set beforehand, or edits in the cells never reach this adaptor.
pqNYRASourcePatchDataSignalAdaptor::pqNYRASourcePatchDataSignalAdaptor(QObject* parent,
  NYRASourcePatchRowsHost& host, vtkSMProxy* subProxy, const QList<QStandardItem*>& cells, PatchRow* row)
  : QObject(parent)
  , Host(host)
  , SubProxy(subProxy)
  , Cells(cells)
  , Row(row)
{
  host.adaptors.insert(row, this);
  if (host.model)
    QObject::connect(host.model, SIGNAL(itemChanged(QStandardItem*)), this, SLOT(itemChanged(QStandardItem*)));
}

pqNYRASourcePatchDataSignalAdaptor::~pqNYRASourcePatchDataSignalAdaptor()
{
  // Removes the entry only if it is still this adaptor's own; another adaptor registered since
  // under the same row keeps its place.
  if (this->Host.adaptors.value(this->Row) == this)
    this->Host.adaptors.remove(this->Row);
}

QString pqNYRASourcePatchDataSignalAdaptor::getPatchName() const
{
  return QString::fromStdString(this->Row->cells[NameColumn]);
}
int pqNYRASourcePatchDataSignalAdaptor::getPatchCategory() const { return this->Row->category(); }
// Unlike the other getters, this one needs the whole table and not just the row.
int pqNYRASourcePatchDataSignalAdaptor::getPatchRefFrame() const { return this->Host.rows().refFrame(*this->Row); }
bool pqNYRASourcePatchDataSignalAdaptor::getPatchGroupped() const { return this->Row->locked; }
int pqNYRASourcePatchDataSignalAdaptor::getPatchMinRef() const { return this->Row->minRef(); }
int pqNYRASourcePatchDataSignalAdaptor::getPatchMaxRef() const { return this->Row->maxRef(); }
int pqNYRASourcePatchDataSignalAdaptor::getPatchLayers() const { return this->Row->layers(); }
QString pqNYRASourcePatchDataSignalAdaptor::getPatchNbrPatch() const
{
  return QString::fromStdString(this->Row->nbrPatch);
}
int pqNYRASourcePatchDataSignalAdaptor::getPatchNbrComponent() const { return this->Row->nbrComponent; }
int pqNYRASourcePatchDataSignalAdaptor::getPatchMxp() const { return this->Row->mxp(); }
int pqNYRASourcePatchDataSignalAdaptor::getPatchGapRef() const { return this->Row->gapRef(); }

// Generates setters that pass the value to the rule of Rows named in the second argument. Called
// from outside, a setter returns after its signals were emitted; called from a slot during a
// flush, it returns before them.
#define NYRA_ROW_SETTER(Method, Rule, Type)                                                          \
  void pqNYRASourcePatchDataSignalAdaptor::Method(Type value)                                        \
  {                                                                                                   \
    this->Host.run([&] { this->Host.rows().Rule(*this->Row, value); });                              \
  }

NYRA_ROW_SETTER(setPatchCategory, setCategory, int)
NYRA_ROW_SETTER(setPatchRefFrame, setRefFrame, int)
NYRA_ROW_SETTER(setPatchGroupped, setGroupped, bool)
NYRA_ROW_SETTER(setPatchMinRef, setMinRef, int)
NYRA_ROW_SETTER(setPatchMaxRef, setMaxRef, int)
NYRA_ROW_SETTER(setPatchLayers, setLayers, int)
NYRA_ROW_SETTER(setPatchNbrComponent, setNbrComponent, int)
NYRA_ROW_SETTER(setPatchMxp, setMxp, int)
NYRA_ROW_SETTER(setPatchGapRef, setGapRef, int)
#undef NYRA_ROW_SETTER

void pqNYRASourcePatchDataSignalAdaptor::setPatchName(const QString& name)
{
  this->Host.run([&] { this->Host.rows().setName(*this->Row, name.toStdString()); });
}

void pqNYRASourcePatchDataSignalAdaptor::setPatchNbrPatch(const QString& partner)
{
  this->Host.run([&] { this->Host.rows().setNbrPatch(*this->Row, partner.toStdString()); });
}

// Every adaptor connected to the model hears of every changed item; the one whose Cells hold it
// acts, the others get -1 and return.
void pqNYRASourcePatchDataSignalAdaptor::itemChanged(QStandardItem* item)
{
  const int column = this->Cells.indexOf(item);
  if (column < 0)
    return;
  if (column == LockColumn)
  {
    const bool locked = item->checkState() == Qt::Checked;
    if (locked == this->Row->locked)
      return;
    this->Row->locked = locked;
  }
  else
  {
    const std::string text = item->text().toStdString();
    // The model also reports changes other than of text, such as a cell's editability; an equal
    // text ends those here.
    if (text == this->Row->cells[column])
      return;
    this->Row->cells[column] = text;
  }
  // The row already holds the new value at this point, so the rule judges it in place, and the
  // flush then shows whatever the rule left there.
  this->Host.run([&] { this->Host.rows().cellChanged(*this->Row, column); });
}

void pqNYRASourcePatchDataSignalAdaptor::writeCells()
{
  QStandardItemModel* model = this->Host.model;
  // Without the blocker each write would come back through itemChanged as if the user had typed
  // it.
  const QSignalBlocker blocker(model);
  for (int column = 0; column < PatchColumnCount && column < this->Cells.size(); ++column)
  {
    QStandardItem* cell = this->Cells[column];
    if (!cell)
      continue;
    if (column == LockColumn)
    {
      const Qt::CheckState state = this->Row->locked ? Qt::Checked : Qt::Unchecked;
      if (cell->checkState() != state)
        cell->setCheckState(state);
      continue;
    }
    const QString text = QString::fromStdString(this->Row->cells[column]);
    if (cell->text() != text)
      cell->setText(text);
  }
  // Until a category rule ran, the cells keep the editing they were made with.
  if (this->Cells.size() > MxpColumn && this->Row->categoryRuled)
  {
    if (this->Cells[LayersColumn] && this->Cells[LayersColumn]->isEditable() != this->Row->layersEditable)
      this->Cells[LayersColumn]->setEditable(this->Row->layersEditable);
    if (this->Cells[MxpColumn] && this->Cells[MxpColumn]->isEditable() != this->Row->mxpEditable)
      this->Cells[MxpColumn]->setEditable(this->Row->mxpEditable);
  }
}

// The value is read now, not when the notice was queued. If Category and Mxp are both waiting and
// a slot of the first sets mxp from 2 to 5, the second signal carries 5.
void pqNYRASourcePatchDataSignalAdaptor::emitNotice(PatchSignal signal)
{
  switch (signal)
  {
    case PatchSignal::Name:
      Q_EMIT this->nameChanged(this->getPatchName());
      break;
    case PatchSignal::Category:
      Q_EMIT this->categoryChanged(this->getPatchCategory());
      break;
    case PatchSignal::RefFrame:
      Q_EMIT this->refFrameChanged(this->getPatchRefFrame());
      break;
    case PatchSignal::Groupped:
      Q_EMIT this->grouppedChanged(this->getPatchGroupped());
      break;
    case PatchSignal::MinRef:
      Q_EMIT this->minRefChanged(this->getPatchMinRef());
      break;
    case PatchSignal::MaxRef:
      Q_EMIT this->maxRefChanged(this->getPatchMaxRef());
      break;
    case PatchSignal::Layers:
      Q_EMIT this->layersChanged(this->getPatchLayers());
      break;
    case PatchSignal::NbrPatch:
      Q_EMIT this->nbrPatchChanged(this->getPatchNbrPatch());
      break;
    case PatchSignal::NbrComponent:
      Q_EMIT this->nbrComponentChanged(this->getPatchNbrComponent());
      break;
    case PatchSignal::Mxp:
      Q_EMIT this->mxpChanged(this->getPatchMxp());
      break;
    case PatchSignal::GapRef:
      Q_EMIT this->gapRefChanged(this->getPatchGapRef());
      break;
  }
}
