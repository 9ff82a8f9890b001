/*
 * Shows the patches of one component as a table and keeps each patch's sub-proxy, model row, host
 * row and adaptor in step. A change of source or path arrives at sourceChanged, which calls
 * readGeometry at once or after a typing pause; that refreshes the geometry, reads the patch names
 * and, where needed, rebuilds the rows through removeAllRows and addPatches. appendRow fills the
 * parallel lists in the same order, so a row number fits each of them. Edits stay in unchecked
 * property values until apply, and the sub-proxies of the last apply are kept so that reset can
 * bring them back.
 */
#include "pqNYRASourcePatchDataPropertyWidget.h"

#include "NYRASourcePropertyLookup.h"
#include "NYRASourceRefreshMeshDialog.h"
#include "pqNYRASourceDelegates.h"
#include "pqNYRASourcePatchDataItemModel.h"
#include "pqNYRASourcePatchDataSignalAdaptor.h"
#include "vtkSMConditionalEnumerationDomain.h"

#include "pqActiveObjects.h"
#include "pqApplicationCore.h"
#include "pqCoreUtilities.h"
#include "pqDataRepresentation.h"
#include "pqOutputPort.h"
#include "pqPipelineSource.h"
#include "pqPropertyManager.h"
#include "pqProxyWidget.h"
#include "pqSelectionManager.h"
#include "pqServer.h"
#include "pqTableView.h"
#include "pqView.h"
#include "vtkClientServerStream.h"
#include "vtkCommand.h"
#include "vtkCompositeDataIterator.h"
#include "vtkDataObjectTreeIterator.h"
#include "vtkInformation.h"
#include "vtkMultiBlockDataSet.h"
#include "vtkPVDataRepresentation.h"
#include "vtkSMPropertyHelper.h"
#include "vtkSMProxyProperty.h"
#include "vtkSMSessionProxyManager.h"
#include "vtkSMSourceProxy.h"
#include "vtkSMUncheckedPropertyHelper.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

#include "setup/NYRAFile.hpp"


using namespace nyra::rules;

namespace
{
// The three arrays run in parallel: entry 6, for example, ties PatchLayers to the adaptor's
// patchLayers and its layersChanged(int). A new property needs an entry at the same place in all
// three and a higher count in link(). restoreAppliedRows also walks this list to drop pending
// values.
const char* const patchProperties[] = { "PatchName", "PatchType", "PatchRefFrame", "PatchGroupped",
  "PatchMinRefinement", "PatchMaxRefinement", "PatchLayers", "PatchNbrComponent", "PatchNbrPatch", "PatchMxp",
  "PatchGapRef" };
const char* const adaptorProperties[] = { "patchName", "patchCategory", "patchRefFrame", "patchGroupped",
  "patchMinRef", "patchMaxRef", "patchLayers", "patchNbrComponent", "patchNbrPatch", "patchMxp", "patchGapRef" };
const char* const adaptorSignals[] = { SIGNAL(nameChanged(const QString&)), SIGNAL(categoryChanged(int)),
  SIGNAL(refFrameChanged(int)), SIGNAL(grouppedChanged(bool)), SIGNAL(minRefChanged(int)),
  SIGNAL(maxRefChanged(int)), SIGNAL(layersChanged(int)), SIGNAL(nbrComponentChanged(int)),
  SIGNAL(nbrPatchChanged(const QString&)), SIGNAL(mxpChanged(int)), SIGNAL(gapRefChanged(int)) };

void link(pqPropertyManager* manager, pqNYRASourcePatchDataSignalAdaptor* adaptor, vtkSMProxy* proxy, bool add)
{
  for (int i = 0; i < 11; ++i)
  {
    vtkSMProperty* property = proxy->GetProperty(patchProperties[i]);
    if (!property)
      continue;
    if (add)
      manager->registerLink(adaptor, adaptorProperties[i], adaptorSignals[i], proxy, property, -1);
    else
      manager->unregisterLink(adaptor, adaptorProperties[i], adaptorSignals[i], proxy, property, -1);
  }
}

// Indexed by the value of GeometrySource, as is sourceLabels: 0 and 1 are STL input, 2 to 4 are
// external meshes, for which MeshRegion counts too.
const char* const pathNames[] = { "STLDirectory", "MultiSolidSTLFile", "ExternalOpenFOAMMesh", "ExternalFluentMesh",
  "ExternalCGNSMesh" };

const char* const sourceLabels[] = { "Directory with STL files", "One multi-solid STL file", "External OpenFOAM mesh",
  "External Fluent mesh", "External CGNS mesh" };
}

pqNYRASourcePatchDataPropertyWidget::pqNYRASourcePatchDataPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
  , Property(property)
  , Proxy(proxy)
  , Parent(nyra::firstConsumer(proxy))
  , Host(new NYRASourcePatchRowsHost(proxy))
{
  this->PropertyManager = new pqPropertyManager(this);
  QObject::connect(this->PropertyManager, SIGNAL(modified()), this, SIGNAL(changeAvailable()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);

  this->Model = new pqNYRASourcePatchDataItemModel(this);
  this->Model->setHorizontalHeaderLabels(
    { "name", "type", "frame", "grp", "min ref", "max ref", "layers", "mxp", "gap ref" });
  const char* const headerHelp[] = { "Name of the patch in the geometry.",
    "Category of the patch: inlet, outlet, wall, hub, shroud, blade, interface ...; (not used) leaves it out.",
    "Reference frame the patch moves with.",
    "Locked: the patch takes the refinement levels and layers of the other locked patches of its category.",
    "Minimal surface refinement level (? not set; N/A for an external mesh).",
    "Maximal surface refinement level (? not set; N/A for an external mesh).",
    "Number of boundary layers, for walls (N/A for an OpenFOAM mesh).",
    "Number of mixing planes of an interface patch, shared with the facing interface; empty for other patches.",
    "Gap refinement level (- none; N/A for an external mesh)." };
  for (int column = 0; column < PatchColumnCount; ++column)
    if (QStandardItem* header = this->Model->horizontalHeaderItem(column))
      header->setToolTip(QString::fromUtf8(headerHelp[column]));
  // The model keeps the address of the member list, so rows added or removed later are seen
  // without another call.
  this->Model->setAdaptors(&this->Adaptors);
  this->Host->model = this->Model;

  this->TypeDelegate = new pqNYRASourcePatchTypeComboBoxDelegate(this);
  this->TypeDelegate->setLineData(0, notUsedText, true, false, false);
  for (std::size_t i = 0; i < DUVA::NYRAFile::PatchNames.size(); ++i)
    this->TypeDelegate->setLineData(
      static_cast<int>(i) + 1, QString::fromStdString(DUVA::NYRAFile::PatchNames[i]), true, false, false);
  this->FrameDelegate = new pqNYRASourceComboBoxDelegate(this);
  this->FrameDelegate->setLineData(0, "static", true, false, false);
  this->FrameDelegate->setLineData(1, "rotating", true, false, false);
  this->SpinDelegate = new pqNYRASourceSpinBoxDelegate(this);
  this->GapDelegate = new pqNYRASourceGapRefSpinBoxDelegate(this);

  this->Table = new pqTableView(this);
  this->Table->setModel(this->Model);
  this->Table->setMaximumRowCountBeforeScrolling(50);
  this->Table->setSelectionMode(QAbstractItemView::NoSelection);
  this->Table->setItemDelegateForColumn(TypeColumn, this->TypeDelegate);
  this->Table->setItemDelegateForColumn(FrameColumn, this->FrameDelegate);
  for (int column = MinRefColumn; column <= MxpColumn; ++column)
    this->Table->setItemDelegateForColumn(column, this->SpinDelegate);
  this->Table->setItemDelegateForColumn(GapRefColumn, this->GapDelegate);
  this->Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  for (int column = FrameColumn; column <= GapRefColumn; ++column)
    this->Table->horizontalHeader()->resizeSection(column, 50);
  this->Table->verticalHeader()->hide();
  this->Table->setContextMenuPolicy(Qt::CustomContextMenu);
  this->Table->setColumnHidden(GapRefColumn, true);
  if (QFile::exists(":/NYRAIcons/lock.png") && QFile::exists(":/NYRAIcons/unlock.png"))
    this->Table->setStyleSheet("QTableView::indicator:checked { image: url(:/NYRAIcons/lock.png); }"
                               "QTableView::indicator:unchecked { image: url(:/NYRAIcons/unlock.png); }");
  layout->addWidget(this->Table);
  QObject::connect(this->Table, SIGNAL(customContextMenuRequested(const QPoint&)), this, SLOT(contextMenu(const QPoint&)));
  QObject::connect(this->Table, SIGNAL(doubleClicked(const QModelIndex&)), this, SLOT(itemDoubleClicked(const QModelIndex&)));
  // The whole viewport is repainted, not one cell: the model derives pair colours from all
  // adaptors, so a change in one row can recolour another.
  this->Host->flushed = [this] { this->Table->viewport()->update(); };
  this->TypingTimer = new QTimer(this);
  this->TypingTimer->setSingleShot(true);
  this->TypingTimer->setInterval(TypingPause);
  QObject::connect(this->TypingTimer, &QTimer::timeout, this, &pqNYRASourcePatchDataPropertyWidget::readGeometry);

  for (const std::string& name : boundingBoxNames())
    this->BoundingBoxNames << QString::fromStdString(name);

  this->GeometrySource = proxy->GetProperty("GeometrySource");
  this->MeshRegion = proxy->GetProperty("MeshRegion");
  for (int i = 0; i < 5; ++i)
    this->Paths[i] = proxy->GetProperty(pathNames[i]);
  this->UseGapRefinement = proxy->GetProperty("UseGapRefinement");
  if (this->Parent)
  {
    this->BoundingBox = this->Parent->GetProperty("BoundingBox");
    this->FlowDirection = this->Parent->GetProperty("FlowDirection");
    this->NumberOfReferenceFrames = this->Parent->GetProperty("NumberOfReferenceFrames");
    this->ReferenceFrames = this->Parent->GetProperty("ReferenceFrames");
    for (vtkSMProperty* observed : { this->NumberOfReferenceFrames, this->ReferenceFrames })
      if (observed)
        pqCoreUtilities::connect(
          observed, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(referenceFramesChanged()));
    // The events report later changes, so the names present now are fetched once here. Without a
    // consumer the two default lines above stay.
    this->referenceFramesChanged();
  }
  for (vtkSMProperty* observed : { this->GeometrySource, this->MeshRegion, this->Paths[0], this->Paths[1],
         this->Paths[2], this->Paths[3], this->Paths[4] })
    if (observed)
      pqCoreUtilities::connect(observed, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(sourceChanged()));
  pqCoreUtilities::connect(proxy, nyra::RenewPatchRowsEvent, this, SLOT(renewRows()));
  if (this->UseGapRefinement)
    pqCoreUtilities::connect(
      this->UseGapRefinement, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(useGapRefinementChanged()));
  // The bounding box belongs to the first component, so a table elsewhere in RegionInfoList does
  // not listen to it. The position is checked once here; readGeometry and flowDirectionChanged
  // check it again when they run.
  if (nyra::positionInConsumer(proxy, "RegionInfoList") == 0)
  {
    if (this->BoundingBox)
      pqCoreUtilities::connect(
        this->BoundingBox, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(boundingBoxChanged()));
    if (this->FlowDirection)
      pqCoreUtilities::connect(
        this->FlowDirection, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(flowDirectionChanged()));
  }
}

pqNYRASourcePatchDataPropertyWidget::~pqNYRASourcePatchDataPropertyWidget()
{
  delete this->PropertyManager;
  this->PropertyManager = nullptr;
  qDeleteAll(this->Adaptors);
  this->Adaptors.clear();
}

void pqNYRASourcePatchDataPropertyWidget::apply()
{
  // A path still in its typing pause is read now, so that the rows being accepted have caught up
  // with what the field holds.
  if (this->TypingTimer->isActive())
    this->readGeometry();
  this->PropertyManager->accept();
  this->Superclass::apply();
  // The applied rows are kept until the next apply, for a reset to come back to.
  vtkSMSessionProxyManager* pxm = this->Proxy->GetSessionProxyManager();
  // Rows replaced since the last apply were left registered for a reset; now they can go. With A
  // and B applied earlier and C and D shown, A and B are unregistered here and C and D become the
  // applied rows.
  for (const vtkSmartPointer<vtkSMProxy>& sub : this->AppliedSubProxies)
    if (!this->SubProxies.contains(sub))
      pxm->UnRegisterProxy(this->GroupName.toUtf8().data(), this->SubProxyName.toUtf8().data(), sub);
  this->AppliedSubProxies = this->SubProxies;
  this->AppliedGeometry = this->RowsGeometry;
  // Until the first apply there is nothing to go back to, and reset must not swap the rows for an
  // empty list.
  this->Applied = true;
}

void pqNYRASourcePatchDataPropertyWidget::reset()
{
  // A geometry changed since the last apply rebuilt the rows: its rows go, the applied ones return.
  if (this->Applied && this->SubProxies != this->AppliedSubProxies)
    this->restoreAppliedRows();
  // Rejecting comes after the rows are restored, since that replaces the manager and its links. If
  // the sub-proxies are the same as at the last apply, this call is what drops the pending cell
  // edits.
  this->PropertyManager->reject();
  this->Superclass::reset();
}

// Reads the pending value rather than the applied one. The fallback covers both a missing property
// and one without elements, so a caller picks a value that it can tell apart or act on, such as -1
// for GeometrySource.
int pqNYRASourcePatchDataPropertyWidget::uncheckedInt(vtkSMProperty* property, int fallback) const
{
  if (!property)
    return fallback;
  vtkSMUncheckedPropertyHelper helper(property);
  return helper.GetNumberOfElements() ? helper.GetAsInt() : fallback;
}

std::string pqNYRASourcePatchDataPropertyWidget::uncheckedString(vtkSMProperty* property) const
{
  if (!property)
    return std::string();
  vtkSMUncheckedPropertyHelper helper(property);
  const char* text = helper.GetNumberOfElements() ? helper.GetAsString() : nullptr;
  return text ? text : "";
}

// Writes a pending value that takes effect with the next apply. A null proxy or an unknown
// property is skipped silently, which lets callers pass an absent Parent.
void pqNYRASourcePatchDataPropertyWidget::setUnchecked(vtkSMProxy* proxy, const char* name, int value)
{
  if (vtkSMProperty* property = proxy ? proxy->GetProperty(name) : nullptr)
    vtkSMUncheckedPropertyHelper(property).Set(value);
}

void pqNYRASourcePatchDataPropertyWidget::setUnchecked(vtkSMProxy* proxy, const char* name, const std::string& value)
{
  if (vtkSMProperty* property = proxy ? proxy->GetProperty(name) : nullptr)
    vtkSMUncheckedPropertyHelper(property).Set(value.c_str());
}

std::vector<FrameInfo> pqNYRASourcePatchDataPropertyWidget::frames() const
{
  std::vector<FrameInfo> out;
  if (!vtkSMProxyProperty::SafeDownCast(this->ReferenceFrames))
    return out;
  vtkSMUncheckedPropertyHelper list(this->ReferenceFrames);
  for (unsigned int i = 0; i < list.GetNumberOfElements(); ++i)
  {
    vtkSMProxy* frame = list.GetAsProxy(i);
    FrameInfo info;
    // A null frame still gets an entry, unnamed and not rotating, so that positions here match
    // those in ReferenceFrames.
    info.name = frame ? this->uncheckedString(frame->GetProperty("Name")) : "";
    info.rotating = frame && this->uncheckedInt(frame->GetProperty("Rotating"), 0) != 0;
    out.push_back(info);
  }
  return out;
}

void pqNYRASourcePatchDataPropertyWidget::setColumnsForSource(int source)
{
  const bool stl = source == 0 || source == 1;
  // LockColumn to LayersColumn are adjacent, so one range covers the lock, both refinement levels
  // and the layers, which are shown for STL input alone. The gap column needs STL input and
  // UseGapRefinement at 1.
  for (int column = LockColumn; column <= LayersColumn; ++column)
    this->Table->setColumnHidden(column, !stl);
  this->Table->setColumnHidden(GapRefColumn, !stl || this->uncheckedInt(this->UseGapRefinement) != 1);
  this->TypeDelegate->setLineData(0, notUsedText, source == 0, false, false);
}

bool pqNYRASourcePatchDataPropertyWidget::geometryReadPending() const
{
  return this->TypingTimer->isActive();
}

bool pqNYRASourcePatchDataPropertyWidget::typingPath(int source, const std::string& path) const
{
  // A path typed into this component's panel changes the property at every keystroke; the edit
  // then shows the new value and holds the user's edit (a modal read may have taken its focus).
  if (source < 0 || source > 4)
    return false;
  pqProxyWidget* panel = nullptr;
  for (QWidget* w = this->parentWidget(); w && !panel; w = w->parentWidget())
    panel = qobject_cast<pqProxyWidget*>(w);
  if (!panel || panel->proxy() != this->Proxy)
    return false;
  // The path's field: the text edit of its property widget (beside the browse button).
  for (auto* field : panel->findChildren<pqPropertyWidget*>(pathNames[source]))
    for (QLineEdit* edit : field->findChildren<QLineEdit*>())
      if (edit->text().toStdString() == path && (edit->hasFocus() || edit->isModified()))
        return true;
  return false;
}

void pqNYRASourcePatchDataPropertyWidget::sourceChanged()
{
  const int s = this->uncheckedInt(this->GeometrySource, -1);
  // The setup bridge relies on the rows of a loaded geometry being there when its setting returns.
  if (s >= 0 && s <= 4 && !nyra::pushingSetup() && this->typingPath(s, this->uncheckedString(this->Paths[s])))
  {
    // start() restarts a running timer, so the read happens TypingPause after the last keystroke
    // instead of once per letter.
    this->TypingTimer->start();
    return;
  }
  this->readGeometry();
}

// Brings the table in line with the current source, path and region. It ends early if these are
// the same as last time, otherwise refreshes the geometry cache, asks for the patch names and then
// either keeps the rows or rebuilds them with default values. Clearing the path takes the
// geometry's rows away, while a path from which no names can be read keeps them, except during a
// setup push.
void pqNYRASourcePatchDataPropertyWidget::readGeometry()
{
  this->TypingTimer->stop();
  const int s = this->uncheckedInt(this->GeometrySource, -1);
  std::string path, region;
  if (s >= 0 && s <= 4)
  {
    path = this->uncheckedString(this->Paths[s]);
    // STL input has no region, so region stays empty there and an edit of MeshRegion makes no
    // difference to the comparison below.
    if (s >= 2)
      region = this->uncheckedString(this->MeshRegion);
  }
  else
    qWarning("Invalid patch source index %d", s);
  if (!this->LastGeometry.changed(s, path, region))
    return;

  int n = 0;
  const int p = nyra::positionInConsumer(this->Proxy, "RegionInfoList", &n);
  bool box = this->uncheckedInt(this->BoundingBox, 0) != 0 && p == 0;
  // A box goes with STL input. Choosing an external mesh switches it off in the parent, and
  // boundingBoxChanged, which listens to that property, takes the box's rows and name away.
  if (box && s != 0 && s != 1)
  {
    this->setUnchecked(this->Parent, "BoundingBox", 0);
    box = false;
  }

  // The geometry is read in the component's own frame.
  double axis[3] = { 0, 0, 1 }, origin[3] = { 0, 0, 0 };
  // Without a valid frame the z axis through the origin stays: a missing value gives -1, and an
  // index at or beyond the list's length is skipped.
  const int f = this->uncheckedInt(this->Proxy->GetProperty("ReferenceFrame"), -1);
  if (vtkSMProxyProperty::SafeDownCast(this->ReferenceFrames) && f >= 0)
  {
    vtkSMUncheckedPropertyHelper list(this->ReferenceFrames);
    if (f < static_cast<int>(list.GetNumberOfElements()))
      if (vtkSMProxy* frame = list.GetAsProxy(static_cast<unsigned int>(f)))
      {
        if (vtkSMProperty* a = frame->GetProperty("Axis"))
          vtkSMUncheckedPropertyHelper(a).Get(axis, 3);
        if (vtkSMProperty* o = frame->GetProperty("Origin"))
          vtkSMUncheckedPropertyHelper(o).Get(origin, 3);
      }
  }
  const QString frameName = QString::fromStdString(staticFrameName(this->frames()));

  // RefreshGeometryCache has to go before GetCachedPatches, which lists what is cached. Reset()
  // between them clears the first message, so that the second stream does not carry it again.
  vtkClientServerStream stream;
  stream << vtkClientServerStream::Invoke << VTKOBJECT(this->Proxy) << "RefreshGeometryCache" << axis[0] << axis[1]
         << axis[2] << origin[0] << origin[1] << origin[2] << s
         << path.c_str() << region.c_str() << vtkClientServerStream::End;
  nyra::refreshGeometry(this->Proxy, stream, p, n);
  stream.Reset();
  stream << vtkClientServerStream::Invoke << VTKOBJECT(this->Proxy) << "GetCachedPatches"
         << vtkClientServerStream::End;
  // Without a path there is no geometry, whatever the record still lists from an earlier one.
  const std::vector<std::string> names =
    path.empty() ? std::vector<std::string>()
                 : sortedPatchNames(replyPatchNames(nyra::executeForString(this->Proxy, stream)));

  // A path being typed or mistyped reads nothing: the rows stay for the geometry they were built
  // from, and are the rows again when that geometry is named once more. A loaded setup brings
  // rows of its own geometry only.
  const bool unreadable = names.empty() && !path.empty() && !nyra::pushingSetup();
  // A file that is there but no geometry has had its one warning from the refresh.
  if (unreadable && !nyra::geometryProblemReported(path))
  {
    const QString read = QString("Component %1: no patches read from \"%2\"").arg(p + 1).arg(QString::fromStdString(path));
    if (this->SubProxies.isEmpty())
      qWarning().noquote() << read + ".";
    else
      qWarning().noquote() << read + QString("; its %1 patch rows are kept until the geometry reads again.")
                                      .arg(this->SubProxies.size());
  }
  // Rows are kept in two cases: the new path gave nothing, or it names the geometry the rows were
  // built from. Typing from a.stl through a.st and back to a.stl thus ends with the same
  // sub-proxies and the user's edits. For a path that read nothing, unreadable settles the test
  // first and RowsGeometry is not consulted, so it still names the geometry of the kept rows.
  if (!this->SubProxies.isEmpty() && (unreadable || !this->RowsGeometry.changed(s, path, region)))
    return;
  this->RowsGeometry = this->LastGeometry;
  // Marks the rows as built during this setup push, so that renewRows leaves them alone; 0 stands
  // for rows built outside a push.
  this->RowsPush = nyra::pushingSetup() ? nyra::setupPushNumber() : 0;
  if (s >= 0 && s <= 4)
    this->setColumnsForSource(s);

  this->removeAllRows();
  QStringList list;
  for (const std::string& name : names)
    list << QString::fromStdString(name);
  this->addPatches(list, s, frameName);
  if (box)
    this->addBoundingBoxPatches();
  this->Table->resizeColumnToContents(NameColumn);
}

void pqNYRASourcePatchDataPropertyWidget::renewRows()
{
  // Rows built for this push already are fresh; others may hold edits the setup does not know.
  // A list that others filled (not this table's rows) is theirs.
  auto* patches = vtkSMProxyProperty::SafeDownCast(this->Property);
  // Apart from the push number, the property must hold exactly this table's sub-proxies in the
  // same order; with another count or one foreign proxy nothing is written.
  if (this->RowsPush == nyra::setupPushNumber() || !patches ||
    patches->GetNumberOfProxies() != static_cast<unsigned int>(this->SubProxies.size()))
    return;
  for (int i = 0; i < this->SubProxies.size(); ++i)
    if (patches->GetProxy(static_cast<unsigned int>(i)) != this->SubProxies[i])
      return;
  const int f = lastFramePosition(this->frames(), staticFrameName(this->frames()));
  for (vtkSMProxy* sub : this->SubProxies)
  {
    const std::string name = this->uncheckedString(sub->GetProperty("PatchName"));
    // Values are reset in place, so sub-proxies, adaptors and links stay. Box faces then get their
    // own type back, which the defaults have just overwritten.
    this->writeNewRowValues(sub, name, this->RowsGeometry.source, f);
    if (isBoundingBoxName(name) && this->BoundingBoxRowsAdded)
      this->setUnchecked(sub, "PatchType", boundingBoxType(name));
  }
  this->RowsPush = nyra::setupPushNumber();
}

void pqNYRASourcePatchDataPropertyWidget::writeNewRowValues(vtkSMProxy* sub, const std::string& name, int source, int frame)
{
  // Type and layers depend on the source; the refinement levels, neighbour, mixing planes and gap
  // level start unset, as -1 or an empty text. New rows start in the locked group. The values are
  // pending until apply, and renewRows reuses them to bring an old row back to this state.
  const NewRowValues values = newRowValues(source);
  this->setUnchecked(sub, "PatchName", name);
  this->setUnchecked(sub, "PatchType", values.type);
  this->setUnchecked(sub, "PatchRefFrame", frame);
  this->setUnchecked(sub, "PatchGroupped", 1);
  this->setUnchecked(sub, "PatchMinRefinement", -1);
  this->setUnchecked(sub, "PatchMaxRefinement", -1);
  this->setUnchecked(sub, "PatchLayers", values.layers);
  this->setUnchecked(sub, "PatchNbrComponent", -1);
  this->setUnchecked(sub, "PatchNbrPatch", std::string());
  this->setUnchecked(sub, "PatchMxp", -1);
  this->setUnchecked(sub, "PatchGapRef", -1);
}

void pqNYRASourcePatchDataPropertyWidget::removeAllRows()
{
  // Deleting the manager drops all links in one step, before the adaptors they refer to are
  // deleted. The fresh manager needs the connection to changeAvailable again.
  delete this->PropertyManager;
  this->PropertyManager = new pqPropertyManager(this);
  QObject::connect(this->PropertyManager, SIGNAL(modified()), this, SIGNAL(changeAvailable()));
  while (!this->Adaptors.isEmpty())
    delete this->Adaptors.takeLast();
  vtkSMSessionProxyManager* pxm = this->Proxy->GetSessionProxyManager();
  while (!this->SubProxies.isEmpty())
  {
    // The local smart pointer keeps the sub-proxy alive until the loop turn ends. Sub-proxies of
    // the last apply stay registered, since reset may need them; apply unregisters them once they
    // are replaced.
    vtkSmartPointer<vtkSMProxy> sub = this->SubProxies.takeLast();
    if (!this->AppliedSubProxies.contains(sub))
      pxm->UnRegisterProxy(this->GroupName.toUtf8().data(), this->SubProxyName.toUtf8().data(), sub);
  }
  if (auto* patches = vtkSMProxyProperty::SafeDownCast(this->Property))
    patches->RemoveAllProxies();
  // Host rows and model items go after the adaptors, which were handed pointers to both.
  this->Host->rows().clear();
  this->Model->removeRows(0, this->Model->rowCount());
  this->BoundingBoxRowsAdded = false;
}

void pqNYRASourcePatchDataPropertyWidget::appendRow(
  vtkSMProxy* sub, const QString& name, int source, const QString& frameName, bool box)
{
  // Adds one row to the property, SubProxies, the model, the host and Adaptors; menuActions relies
  // on a row number being valid in both the model and Adaptors. The caller provides a registered
  // sub-proxy, new or restored, and this method writes no patch defaults to it.
  if (auto* patches = vtkSMProxyProperty::SafeDownCast(this->Property))
    patches->AddProxy(sub);
  this->Property->Modified();
  this->SubProxies.append(sub);

  const NewRow cells = newRow(name.toStdString(), source, frameName.toStdString(), box);
  QList<QStandardItem*> items;
  for (int column = 0; column < PatchColumnCount; ++column)
  {
    auto* item = new QStandardItem(QString::fromStdString(cells.cells[static_cast<std::size_t>(column)]));
    item->setEditable(cells.editable[static_cast<std::size_t>(column)]);
    if (column == LockColumn)
    {
      item->setCheckable(true);
      item->setCheckState(Qt::Unchecked);
    }
    items.append(item);
  }
  this->Model->appendRow(items);
  PatchRow* row = this->Host->rows().append(cells.cells);
  // The adaptor gets the finished items and host row, and the link comes last because it works on
  // them through the adaptor.
  auto* adaptor = new pqNYRASourcePatchDataSignalAdaptor(this, *this->Host, sub, items, row);
  this->Adaptors.append(adaptor);
  link(this->PropertyManager, adaptor, sub, true);
}

void pqNYRASourcePatchDataPropertyWidget::restoreAppliedRows()
{
  this->removeAllRows();
  // With RowsGeometry back at the applied geometry, a later read of that geometry finds its rows
  // in place and keeps them instead of building new ones.
  this->RowsGeometry = this->AppliedGeometry;
  const int s = this->AppliedGeometry.source;
  if (s >= 0 && s <= 4)
    this->setColumnsForSource(s);
  const bool box = this->uncheckedInt(this->BoundingBox, 0) != 0;
  const QString frameName = QString::fromStdString(staticFrameName(this->frames()));
  for (const vtkSmartPointer<vtkSMProxy>& sub : this->AppliedSubProxies)
  {
    // The row shows the applied values: every pending one of the sub-proxy goes.
    for (const char* name : patchProperties)
      if (vtkSMProperty* property = sub->GetProperty(name))
        property->ClearUncheckedElements();
    // The plain helper reads the applied name, not a pending one. No defaults are written here, in
    // contrast to addPatches, so the applied settings survive.
    vtkSMPropertyHelper name(sub, "PatchName");
    const QString patch = QString::fromUtf8(name.GetNumberOfElements() && name.GetAsString() ? name.GetAsString() : "");
    this->appendRow(sub, patch, s, frameName, box);
    if (isBoundingBoxName(patch.toStdString()))
      this->BoundingBoxRowsAdded = true;
  }
  this->Table->resizeColumnToContents(NameColumn);
}

void pqNYRASourcePatchDataPropertyWidget::addPatches(const QStringList& names, int source, const QString& frameName)
{
  const int f = lastFramePosition(this->frames(), frameName.toStdString());
  const bool box = this->uncheckedInt(this->BoundingBox, 0) != 0;
  vtkSMSessionProxyManager* pxm = this->Proxy->GetSessionProxyManager();
  auto* patches = vtkSMProxyProperty::SafeDownCast(this->Property);
  for (const QString& name : names)
  {
    vtkSmartPointer<vtkSMProxy> sub;
    // NewProxy hands over a reference that TakeReference adopts without adding one; after this
    // loop turn the sub-proxy is held by SubProxies and its registration.
    sub.TakeReference(pxm->NewProxy(this->GroupName.toUtf8().data(), this->SubProxyName.toUtf8().data()));
    if (!sub || !patches)
      continue;
    pxm->RegisterProxy(this->GroupName.toUtf8().data(), this->SubProxyName.toUtf8().data(), sub);
    this->appendRow(sub, name, source, frameName, box);

    // The defaults are written once the row is linked, so they reach the adaptor like any other
    // change of the properties.
    this->writeNewRowValues(sub, name.toStdString(), source, f);
  }
}

void pqNYRASourcePatchDataPropertyWidget::addBoundingBoxPatches()
{
  const int d = this->uncheckedInt(this->FlowDirection, 0);
  const int s = this->uncheckedInt(this->GeometrySource, 0);
  QStringList names;
  for (const std::string& name : boundingBoxFaces(d))
    names << QString::fromStdString(name);
  this->addPatches(names, s, QString::fromStdString(staticFrameName(this->frames())));
  // addPatches gave the faces the default type of the source, so the type is set by name
  // afterwards. The names are read from the sub-proxies, where writeNewRowValues has just put
  // them.
  for (vtkSMProxy* sub : this->SubProxies)
  {
    const std::string name = this->uncheckedString(sub->GetProperty("PatchName"));
    if (isBoundingBoxName(name))
      this->setUnchecked(sub, "PatchType", boundingBoxType(name));
  }
  this->BoundingBoxRowsAdded = true;
}

void pqNYRASourcePatchDataPropertyWidget::removeBoundingBoxPatches()
{
  // Three passes drop the faces from the adaptors, the sub-proxies and the model, each from the
  // end so that a removal does not shift entries still to be visited. The remaining rows keep
  // their order, so the lists still match row by row.
  for (int i = this->Adaptors.size() - 1; i >= 0; --i)
  {
    pqNYRASourcePatchDataSignalAdaptor* adaptor = this->Adaptors[i];
    if (!isBoundingBoxName(adaptor->getPatchName().toStdString()))
      continue;
    // Link and host row are taken off while the adaptor still exists, since both are found through
    // it.
    link(this->PropertyManager, adaptor, adaptor->subProxy(), false);
    this->Host->rows().remove(adaptor->row());
    this->Adaptors.removeAt(i);
    delete adaptor;
  }
  auto* patches = vtkSMProxyProperty::SafeDownCast(this->Property);
  vtkSMSessionProxyManager* pxm = this->Proxy->GetSessionProxyManager();
  for (int i = this->SubProxies.size() - 1; i >= 0; --i)
  {
    vtkSMProxy* sub = this->SubProxies[i];
    if (!isBoundingBoxName(this->uncheckedString(sub->GetProperty("PatchName"))))
      continue;
    if (patches)
      patches->RemoveProxy(sub);
    if (!this->AppliedSubProxies.contains(sub))
      pxm->UnRegisterProxy(this->GroupName.toUtf8().data(), this->SubProxyName.toUtf8().data(), sub);
    this->SubProxies.removeAt(i);
  }
  for (int row = this->Model->rowCount() - 1; row >= 0; --row)
    if (isBoundingBoxName(this->Model->item(row, NameColumn)->text().toStdString()))
      this->Model->removeRow(row);
  this->BoundingBoxRowsAdded = false;
}

void pqNYRASourcePatchDataPropertyWidget::boundingBoxChanged()
{
  const int v = this->uncheckedInt(this->BoundingBox, 0);
  // The event can come again with an equal value; acting on it twice would add the faces twice.
  if (v == this->LastBoundingBox)
    return;
  this->LastBoundingBox = v;
  auto* domain = this->GeometrySource
    ? vtkSMConditionalEnumerationDomain::SafeDownCast(this->GeometrySource->GetDomain("sources"))
    : nullptr;
  if (v == 1)
  {
    this->setUnchecked(this->Proxy, "RegionName", std::string("bounding-box"));
    // Setting GeometrySource below can run readGeometry, which adds the faces itself if it
    // rebuilds the rows. Clearing the flag first lets the later test tell whether that happened,
    // so the faces are added once.
    this->BoundingBoxRowsAdded = false;
    const int s = this->uncheckedInt(this->GeometrySource, 0);
    if (s != 0 && s != 1)
      this->setUnchecked(this->Proxy, "GeometrySource", 0);
    if (domain)
    {
      domain->RemoveAllEntries();
      domain->AddEntryToDomain(sourceLabels[0], 0);
      domain->AddEntryToDomain(sourceLabels[1], 1);
    }
    if (!this->BoundingBoxRowsAdded)
      this->addBoundingBoxPatches();
  }
  else if (v == 0)
  {
    this->setUnchecked(this->Proxy, "RegionName", std::string("Co1"));
    if (domain)
    {
      domain->RemoveAllEntries();
      for (int i = 0; i < 5; ++i)
        domain->AddEntryToDomain(sourceLabels[i], i);
    }
    this->removeBoundingBoxPatches();
  }
}

void pqNYRASourcePatchDataPropertyWidget::flowDirectionChanged()
{
  const int v = this->uncheckedInt(this->FlowDirection, 0);
  if (v == this->LastFlowDirection)
    return;
  // Recorded before the box is checked: a direction changed without a box is picked up later by
  // addBoundingBoxPatches, which reads the property itself.
  this->LastFlowDirection = v;
  // Without the box (a setup may bring a flow direction of its own) there are no faces to move.
  if (this->uncheckedInt(this->BoundingBox, 0) != 1 || nyra::positionInConsumer(this->Proxy, "RegionInfoList") != 0)
    return;
  // The face names depend on the direction, so the rows are replaced; the new ones start from the
  // defaults, not from earlier edits in the old ones.
  this->removeBoundingBoxPatches();
  this->addBoundingBoxPatches();
}

void pqNYRASourcePatchDataPropertyWidget::useGapRefinementChanged()
{
  const int v = this->uncheckedInt(this->UseGapRefinement, 0);
  if (v == this->LastGapSwitch)
    return;
  this->LastGapSwitch = v;
  const int s = this->uncheckedInt(this->GeometrySource, 0);
  if (s != 0 && s != 1)
    return;
  if (v == 0)
  {
    // Switching off also writes -1 to each row's gap level, so switching on again starts without
    // levels rather than with hidden old ones.
    this->Table->setColumnHidden(GapRefColumn, true);
    for (vtkSMProxy* sub : this->SubProxies)
      this->setUnchecked(sub, "PatchGapRef", -1);
  }
  else if (v == 1)
    this->Table->setColumnHidden(GapRefColumn, false);
}

void pqNYRASourcePatchDataPropertyWidget::referenceFramesChanged()
{
  std::set<vtkSMProperty*> current;
  if (vtkSMProxyProperty::SafeDownCast(this->ReferenceFrames))
  {
    vtkSMUncheckedPropertyHelper list(this->ReferenceFrames);
    for (unsigned int i = 0; i < list.GetNumberOfElements(); ++i)
    {
      vtkSMProxy* frame = list.GetAsProxy(i);
      vtkSMProperty* name = frame ? frame->GetProperty("Name") : nullptr;
      if (!name)
        continue;
      // A name already observed is not connected again, or one edit would run updateFrameNames
      // twice.
      if (!this->ObservedFrameNames.count(name))
        pqCoreUtilities::connect(name, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(updateFrameNames()));
      current.insert(name);
    }
  }
  this->ObservedFrameNames = current;
  this->updateFrameNames();
}

void pqNYRASourcePatchDataPropertyWidget::updateFrameNames()
{
  QStringList old;
  for (const auto& line : this->FrameDelegate->lines())
    old << line.text;
  this->FrameDelegate->eraseLineData();
  if (!vtkSMProxyProperty::SafeDownCast(this->ReferenceFrames))
    return;
  vtkSMUncheckedPropertyHelper list(this->ReferenceFrames);
  for (unsigned int i = 0; i < list.GetNumberOfElements(); ++i)
  {
    vtkSMProxy* frame = list.GetAsProxy(i);
    vtkSMProperty* name = frame ? frame->GetProperty("Name") : nullptr;
    const QString label =
      name ? QString::fromStdString(this->uncheckedString(name)) : QString("frame%1").arg(i + 1);
    this->FrameDelegate->setLineData(static_cast<int>(i), label, true, false, false);
    if (static_cast<int>(i) < old.size() && old[static_cast<int>(i)] != label)
      for (int row = 0; row < this->Model->rowCount(); ++row)
        if (QStandardItem* cell = this->Model->item(row, FrameColumn))
          if (cell->text() == old[static_cast<int>(i)])
            cell->setData(label, Qt::EditRole);
  }
}

QList<QAction*> pqNYRASourcePatchDataPropertyWidget::menuActions(int row, QObject* parent)
{
  // The first action is a disabled title and the rest are choices; a row out of range or a type
  // without connections gives an empty list. The actions belong to parent. Each choice carries
  // what its slot needs in text and data, and the two kinds use different formats.
  QList<QAction*> actions;
  if (row < 0 || row >= this->Model->rowCount())
    return actions;
  const QString name = this->Model->item(row, NameColumn)->text();
  const QString type = this->Model->item(row, TypeColumn)->text();
  const int category = readCategory(type.toStdString());
  if (category >= 2 && category <= 4)
  {
    auto* title = new QAction(QString("Connect to %1:").arg(type), parent);
    title->setEnabled(false);
    actions << title;
    for (int other = 0; other < this->Model->rowCount(); ++other)
      if (other != row && this->Model->item(other, TypeColumn)->text() == type)
      {
        auto* action = new QAction(this->Model->item(other, NameColumn)->text(), parent);
        action->setData(name);
        actions << action;
      }
  }
  else if (category >= 20 && category <= 22)
  {
    auto* title = new QAction("Connect to component:", parent);
    title->setEnabled(false);
    actions << title;
    vtkSMProperty* list = this->Parent ? this->Parent->GetProperty("RegionInfoList") : nullptr;
    const int neighbour = row < this->Adaptors.size() ? this->Adaptors[row]->getPatchNbrComponent() : -1;
    if (list)
    {
      vtkSMUncheckedPropertyHelper components(list);
      for (unsigned int i = 0; i < components.GetNumberOfElements(); ++i)
      {
        vtkSMProxy* component = components.GetAsProxy(i);
        QString text =
          component ? QString::fromStdString(this->uncheckedString(component->GetProperty("RegionName"))) : QString();
        if (text.isEmpty())
          text = QString("Co%1").arg(i + 1);
        auto* action = new QAction(text, parent);
        // The component number counts from 0, unlike the label: "hub:2" goes with "Co3" if that
        // component has no name.
        action->setData(QString("%1:%2").arg(name).arg(i));
        if (static_cast<int>(i) == neighbour)
        {
          action->setCheckable(true);
          action->setChecked(true);
        }
        actions << action;
      }
    }
  }
  return actions;
}

void pqNYRASourcePatchDataPropertyWidget::contextMenu(const QPoint& pos)
{
  const QModelIndex index = this->Table->indexAt(pos);
  if (!index.isValid())
    return;
  // The menu lives on the stack and owns its actions; exec() returns after the choice is made, so
  // the slots run while they still exist.
  QMenu menu(this);
  const QList<QAction*> actions = this->menuActions(index.row(), &menu);
  if (actions.isEmpty())
    return;
  const int category = readCategory(this->Model->item(index.row(), TypeColumn)->text().toStdString());
  menu.addAction(actions.first());
  menu.addSeparator();
  for (int i = 1; i < actions.size(); ++i)
    menu.addAction(actions[i]);
  // The test repeats the one in menuActions, and both have to agree, since each slot reads its own
  // data format.
  if (category >= 2 && category <= 4)
    QObject::connect(&menu, SIGNAL(triggered(QAction*)), this, SLOT(neighbourChanged(QAction*)));
  else
    QObject::connect(&menu, SIGNAL(triggered(QAction*)), this, SLOT(topologyChanged(QAction*)));
  menu.exec(QCursor::pos());
}

void pqNYRASourcePatchDataPropertyWidget::neighbourChanged(QAction* action)
{
  if (!action)
    return;
  const QString d = action->data().toString();
  const QString t = action->text();
  // Frees both patches from old partners before pairing them. With A-B and C-D paired and A
  // connected to C, B and D lose their neighbour, A gets C and C gets A. The loop runs over a copy
  // of the list, so a change to Adaptors by a setter would not disturb it.
  for (pqNYRASourcePatchDataSignalAdaptor* adaptor : QList<pqNYRASourcePatchDataSignalAdaptor*>(this->Adaptors))
  {
    if (adaptor->getPatchNbrPatch() == d)
      adaptor->setPatchNbrPatch(QString());
    if (adaptor->getPatchNbrPatch() == t)
      adaptor->setPatchNbrPatch(QString());
    if (adaptor->getPatchName() == d)
      adaptor->setPatchNbrPatch(t);
    if (adaptor->getPatchName() == t)
      adaptor->setPatchNbrPatch(d);
  }
}

void pqNYRASourcePatchDataPropertyWidget::topologyChanged(QAction* action)
{
  if (!action)
    return;
  const QString data = action->data().toString();
  // The last colon is the separator because a patch name may hold colons: "a:b:2" gives patch
  // "a:b" and component 2.
  const int colon = data.lastIndexOf(':');
  if (colon < 0)
    return;
  const QString name = data.left(colon);
  const int number = data.mid(colon + 1).toInt();
  for (pqNYRASourcePatchDataSignalAdaptor* adaptor : QList<pqNYRASourcePatchDataSignalAdaptor*>(this->Adaptors))
    if (adaptor->getPatchName() == name)
    {
      adaptor->setPatchNbrComponent(number);
      adaptor->setPatchMxp(-2);
    }
  Q_EMIT this->topologyChanged();
}

void pqNYRASourcePatchDataPropertyWidget::itemDoubleClicked(const QModelIndex& index)
{
  // Selects the double-clicked patch in the active 3D view. It needs an active view and a source
  // with exactly two output ports, whose second port has a composite representation there;
  // otherwise nothing is selected.
  if (index.column() != NameColumn)
    return;
  const QString name = index.data().toString();
  const int c = nyra::positionInConsumer(this->Proxy, "RegionInfoList");
  if (c < 0)
  {
    qWarning("Failed determine active component index!");
    return;
  }
  pqView* view = pqActiveObjects::instance().activeView();
  pqPipelineSource* source = pqActiveObjects::instance().activeSource();
  if (!view || !source || source->getNumberOfOutputPorts() != 2)
    return;
  pqOutputPort* port = source->getOutputPort(1);
  auto* selection =
    qobject_cast<pqSelectionManager*>(pqApplicationCore::instance()->manager("SelectionManager"));
  pqDataRepresentation* representation = port ? port->getRepresentation(view) : nullptr;
  if (!port || !port->getServer() || !selection || !representation)
    return;
  auto* composite = vtkPVDataRepresentation::SafeDownCast(representation->getProxy()->GetClientSideObject());
  if (!composite || !composite->IsA("vtkPVCompositeRepresentation"))
    return;
  auto* data = vtkMultiBlockDataSet::SafeDownCast(composite->GetRenderedDataObject(0));
  if (!data)
    return;
  std::vector<vtkIdType> blocks;
  vtkSmartPointer<vtkDataObjectTreeIterator> it;
  it.TakeReference(data->NewTreeIterator());
  it->VisitOnlyLeavesOff();
  // Composite nodes are visited too and counted in j, one per component, starting at 0. If two
  // components each hold "in" and "out", "in" of component 1 has flat index 5: block 0 is 1, its
  // leaves 2 and 3, block 1 is 4. This relies on components lying in RegionInfoList order without
  // composite nodes nested inside.
  int j = -1;
  for (it->InitTraversal(); !it->IsDoneWithTraversal(); it->GoToNextItem())
  {
    vtkDataObject* object = it->GetCurrentDataObject();
    if (vtkCompositeDataSet::SafeDownCast(object))
    {
      ++j;
      continue;
    }
    if (j != c)
      continue;
    vtkInformation* meta = it->GetCurrentMetaData();
    if (meta && meta->Has(vtkCompositeDataSet::NAME()) &&
      name.toStdString() == meta->Get(vtkCompositeDataSet::NAME()))
      blocks.push_back(static_cast<vtkIdType>(it->GetCurrentFlatIndex()));
  }
  vtkSMSessionProxyManager* pxm = port->getServer()->proxyManager();
  vtkSmartPointer<vtkSMSourceProxy> blockSelection;
  blockSelection.TakeReference(vtkSMSourceProxy::SafeDownCast(pxm->NewProxy("sources", "BlockSelectionSource")));
  if (!blockSelection)
    return;
  vtkSMPropertyHelper helper(blockSelection, "Blocks");
  // Without a match the list is empty, and the selection set below then holds no blocks.
  helper.SetNumberOfElements(static_cast<unsigned int>(blocks.size()));
  for (std::size_t i = 0; i < blocks.size(); ++i)
    helper.Set(static_cast<unsigned int>(i), static_cast<int>(blocks[i]));
  blockSelection->UpdateVTKObjects();
  port->setSelectionInput(blockSelection, 0);
  selection->select(port);
}
