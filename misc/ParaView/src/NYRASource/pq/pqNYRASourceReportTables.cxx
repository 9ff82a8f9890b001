/*
 * Builds the efficiency and forces tables on the shared post-processing table: each class supplies
 * the column titles, the cells of a new row, a row adaptor and the links from adaptor values to
 * sub-proxy properties. A click on the add button writes a full set of values into a new row
 * proxy, which then goes to the table. A changed cell reaches emitValue, which sends the typed
 * signal that rowLinks names. Titles, cells, value lists, emitValue and getters share one
 * numbering and must change together. The candidate lines of the patch columns come from
 * resetPatches.
 */
#include "pqNYRASourceReportTables.h"

#include "PostProcessingCandidates.h"

#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QPushButton>
#include <pqTableView.h>
#include <QStandardItem>

namespace
{
using Line = pqNYRASourcePostProcessingTable::CandidateLine;
using Adaptor = pqNYRASourceRowSignalAdaptor;

// The third field tells the label line (false) from the candidates (true). Candidates a and b give
// three lines; no candidates still give the label line alone.
QList<Line> withGroup(const char* group, const std::vector<std::string>& candidates)
{
  QList<Line> lines{ { QString::fromUtf8(group), true, false, false } };
  for (const std::string& c : candidates)
    lines.append({ QString::fromStdString(c), true, true, false });
  return lines;
}

// The cell can be ticked but not typed in, and starts unticked. The adaptor reads its check state,
// not its text.
QStandardItem* flagItem()
{
  auto* item = new QStandardItem();
  item->setEditable(false);
  item->setCheckable(true);
  return item;
}

// The place of an entry in the list is the value number that getters, setters and emitValue use,
// so entries cannot be reordered on their own.
QList<Adaptor::Value> values(std::initializer_list<Adaptor::Value> list)
{
  return QList<Adaptor::Value>(list);
}

// Each resetPatches passes the same property names here as its constructor passes to
// followComponents; a candidate rule that reads another property needs it in both places.
std::vector<nyra::post::PanelComponent> components(vtkSMProxy* proxy, const std::vector<std::string>& required)
{
  return nyra::post::panelComponents(proxy, required);
}
}

// Efficiency probes.

pqNYRASourceEfficiencyProbeSignalAdaptor::pqNYRASourceEfficiencyProbeSignalAdaptor(QObject* parent,
  QStandardItemModel* model, QStandardItem* inlet, QStandardItem* torque, QStandardItem* outlet,
  QStandardItem* convergence, QStandardItem* flux, QStandardItem* monitor)
  : pqNYRASourceRowSignalAdaptor(parent, model, { inlet, torque, outlet, convergence, flux, monitor },
      values({ { Text, { 0 } }, { Text, { 1 } }, { Text, { 2 } }, { Flag, { 3 } }, { Flag, { 4 } }, { Flag, { 5 } } }))
{
}

// The getter reads the cell when the signal is sent, so the signal carries the new content. A tick
// in column 4 arrives as value 4 and sends fluxWeightedChanged; a number outside 0 to 5 is
// ignored.
void pqNYRASourceEfficiencyProbeSignalAdaptor::emitValue(int value)
{
  switch (value)
  {
    case 0: Q_EMIT this->inletPatchesChanged(this->getInletPatches()); break;
    case 1: Q_EMIT this->torquePatchesChanged(this->getTorquePatches()); break;
    case 2: Q_EMIT this->outletPatchesChanged(this->getOutletPatches()); break;
    case 3: Q_EMIT this->convergenceCheckChanged(this->getConvergenceCheck()); break;
    case 4: Q_EMIT this->fluxWeightedChanged(this->getFluxWeighted()); break;
    case 5: Q_EMIT this->monitoredChanged(this->getMonitored()); break;
    default: break;
  }
}

pqNYRASourceEfficiencyTablePropertyWidget::pqNYRASourceEfficiencyTablePropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqNYRASourcePostProcessingTable(proxy, property, parent, "EfficiencyProbe",
      { "inlet patches", "torque patches", "outlet patches", "convergence", "flux weight", "monitor" })
{
  // Columns 0 to 2 are the patch columns, the same ones resetPatches fills.
  for (int column = 0; column < 3; ++column)
    this->addLineColumn(column);
  // The lambda drops the checked state that clicked carries, so the new row takes the default
  // arguments of addEfficiency.
  QObject::connect(this->addButton(), &QPushButton::clicked, this, [this]() { this->addEfficiency(); });
  if (!this->followComponents({ "PatchName", "PatchType", "PatchRefFrame" }))
    this->resetPatches();
  // Sub-proxies the list already holds show at once, so that Add never adopts one.
  this->proxyChanged();
}

// Three text cells, then three flags, in the order of the column titles; newAdaptor indexes all
// six, so the list must not get shorter.
QList<QStandardItem*> pqNYRASourceEfficiencyTablePropertyWidget::newRowItems()
{
  return { new QStandardItem(), new QStandardItem(), new QStandardItem(), flagItem(), flagItem(), flagItem() };
}

// The table is the adaptor's parent, so an adaptor that is never detached goes with the table.
pqNYRASourceRowSignalAdaptor* pqNYRASourceEfficiencyTablePropertyWidget::newAdaptor(const QList<QStandardItem*>& i)
{
  return new pqNYRASourceEfficiencyProbeSignalAdaptor(this, this->model(), i[0], i[1], i[2], i[3], i[4], i[5]);
}

// Each link names the adaptor's Qt property, its change signal and the sub-proxy property. These
// are plain texts the compiler does not check: a renamed property or signal must be renamed here
// too, with the signature in Qt's normalized form (QString, not const QString&).
QList<pqNYRASourcePostProcessingTable::Link> pqNYRASourceEfficiencyTablePropertyWidget::rowLinks() const
{
  return { { "inletPatches", "inletPatchesChanged(QString)", "InletPatches" },
    { "torquePatches", "torquePatchesChanged(QString)", "TorquePatches" },
    { "outletPatches", "outletPatchesChanged(QString)", "OutletPatches" },
    { "convergenceCheck", "convergenceCheckChanged(bool)", "ConvergenceCheck" },
    { "fluxWeighted", "fluxWeightedChanged(bool)", "FluxWeighted" },
    { "monitored", "monitoredChanged(bool)", "Monitored" } };
}

// Adds nothing when no row proxy can be made.
void pqNYRASourceEfficiencyTablePropertyWidget::addEfficiency(
  const QString& inlet, const QString& torque, const QString& outlet, bool convergence, bool flux, bool monitored)
{
  vtkSMProxy* sub = this->newRowProxy();
  if (!sub)
    return;
  writeText(sub, "InletPatches", inlet);
  writeText(sub, "TorquePatches", torque);
  writeText(sub, "OutletPatches", outlet);
  writeInt(sub, "ConvergenceCheck", convergence ? 1 : 0);
  writeInt(sub, "FluxWeighted", flux ? 1 : 0);
  writeInt(sub, "Monitored", monitored ? 1 : 0);
  // Comes last, so that the sub-proxy holds its values before the table takes it up.
  this->addLastSubProxyToTable();
}

// Rebuilds the candidates of all three patch columns from the components and the rotating state of
// the reference frames.
void pqNYRASourceEfficiencyTablePropertyWidget::resetPatches()
{
  using namespace nyra::post;
  std::vector<int> rotating;
  vtkSMProxy* proxy = this->proxy();
  if (auto* frames = proxy ? vtkSMProxyProperty::SafeDownCast(proxy->GetProperty("ReferenceFrames")) : nullptr)
    for (unsigned int f = 0; f < frames->GetNumberOfProxies(); ++f)
    {
      // Every frame adds one entry, a missing one or one without the property as 0, so that
      // positions in the list stay those of the frames: rotating, missing, fixed gives 1, 0, 0.
      // The unchecked value is read, so a switch set in the panel counts before Apply.
      vtkSMProxy* frame = frames->GetProxy(f);
      rotating.push_back(frame && frame->GetProperty("Rotating")
          ? vtkSMUncheckedPropertyHelper(frame, "Rotating", true).GetAsInt(0)
          : 0);
    }
  // Without a proxy the candidates are worked out from no components and no frames.
  const EfficiencyCandidates c = efficiencyCandidates(
    proxy ? components(proxy, { "PatchName", "PatchType", "PatchRefFrame" }) : std::vector<PanelComponent>(),
    rotating);
  this->setLines(0, withGroup(InletsGroupLabel, c.inlet));
  this->setLines(1, withGroup(BladesGroupLabel, c.torque));
  this->setLines(2, withGroup(OutletsGroupLabel, c.outlet));
}

// Force probes.

pqNYRASourceForcesProbeSignalAdaptor::pqNYRASourceForcesProbeSignalAdaptor(
  QObject* parent, QStandardItemModel* model, const QList<QStandardItem*>& items)
  : pqNYRASourceRowSignalAdaptor(parent, model, items,
      values({ { Text, { 0 } }, { Vector, { 1, 2, 3 } }, { Vector, { 4, 5, 6 } }, { Vector, { 7, 8, 9 } },
        { Vector, { 10, 11, 12 } }, { Vector, { 13, 14, 15 } }, { Number, { 16 } }, { Number, { 17 } },
        { Number, { 18 } }, { Flag, { 19 } } }))
{
}

// Ten values cover twenty cells, so value and column numbers part after column 1: an edit of liftY
// (column 2) is value 1 and sends the whole lift vector, and the reference area (column 16) is
// value 6.
void pqNYRASourceForcesProbeSignalAdaptor::emitValue(int value)
{
  switch (value)
  {
    case 0: Q_EMIT this->forcesPatchesChanged(this->getForcesPatches()); break;
    case 1: Q_EMIT this->liftDirectionChanged(this->getLiftDirection()); break;
    case 2: Q_EMIT this->dragDirectionChanged(this->getDragDirection()); break;
    case 3: Q_EMIT this->CofRChanged(this->getCofR()); break;
    case 4: Q_EMIT this->pitchAxisChanged(this->getPitchAxis()); break;
    case 5: Q_EMIT this->torqueAxisChanged(this->getTorqueAxis()); break;
    case 6: Q_EMIT this->referenceAreaChanged(this->getReferenceArea()); break;
    case 7: Q_EMIT this->referenceLgthChanged(this->getReferenceLgth()); break;
    case 8: Q_EMIT this->referenceUmagChanged(this->getReferenceUmag()); break;
    case 9: Q_EMIT this->monitoredChanged(this->getMonitored()); break;
    default: break;
  }
}

pqNYRASourceForcesTablePropertyWidget::pqNYRASourceForcesTablePropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqNYRASourcePostProcessingTable(proxy, property, parent, "ForcesProbe",
      { "patches", "liftX", "liftY", "liftZ", "dragX", "dragY", "dragZ", "CofRX", "CofRY", "CofRZ", "pitchX",
        "pitchY", "pitchZ", "torqueX", "torqueY", "torqueZ", "ref. area", "ref. lgth", "ref. Umag", "monitor" })
{
  // Only the patches column offers candidate lines; the other columns hold numbers and a flag.
  this->addLineColumn(0);
  // Directions and the centre of rotation take any number; the reference values none below 0.
  if (QAbstractItemDelegate* vectors = numberDelegate(this))
    for (int column = 1; column <= 15; ++column)
      this->view()->setItemDelegateForColumn(column, vectors);
  // One delegate serves all three columns. The view does not take ownership of it, and without a
  // delegate the columns keep the view's own editor.
  if (QAbstractItemDelegate* references = nonNegativeDelegate(this))
    for (int column = 16; column <= 18; ++column)
      this->view()->setItemDelegateForColumn(column, references);
  QObject::connect(this->addButton(), &QPushButton::clicked, this, [this]() { this->addForces(); });
  // Wall candidates depend on patch names and types but not on reference frames, so one property
  // fewer is followed than for efficiency.
  if (!this->followComponents({ "PatchName", "PatchType" }))
    this->resetPatches();
  // Sub-proxies the list already holds show at once, so that Add never adopts one.
  this->proxyChanged();
}

// Gives twenty cells: the patches at 0, eighteen numbers at 1 to 18 (five triples, then three
// reference values) and the monitor flag at 19. The adaptor's value list relies on these
// positions.
QList<QStandardItem*> pqNYRASourceForcesTablePropertyWidget::newRowItems()
{
  QList<QStandardItem*> items{ new QStandardItem() };
  for (const char* t : { "1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "0", "0", "0", "1", "1", "1", "1" })
    items << new QStandardItem(QString::fromLatin1(t));
  items << flagItem();
  return items;
}

pqNYRASourceRowSignalAdaptor* pqNYRASourceForcesTablePropertyWidget::newAdaptor(const QList<QStandardItem*>& items)
{
  return new pqNYRASourceForcesProbeSignalAdaptor(this, this->model(), items);
}

// Adaptor and sub-proxy names differ in places: referenceLgth goes to ReferenceLength and
// referenceUmag to ReferenceVelocity. A vector travels as one list, so its three cells share one
// link.
QList<pqNYRASourcePostProcessingTable::Link> pqNYRASourceForcesTablePropertyWidget::rowLinks() const
{
  return { { "forcesPatches", "forcesPatchesChanged(QString)", "ForcesPatches" },
    { "liftDirection", "liftDirectionChanged(QList<QVariant>)", "LiftDirection" },
    { "dragDirection", "dragDirectionChanged(QList<QVariant>)", "DragDirection" },
    { "CofR", "CofRChanged(QList<QVariant>)", "CofR" },
    { "pitchAxis", "pitchAxisChanged(QList<QVariant>)", "PitchAxis" },
    { "torqueAxis", "torqueAxisChanged(QList<QVariant>)", "TorqueAxis" },
    { "referenceArea", "referenceAreaChanged(double)", "ReferenceArea" },
    { "referenceLgth", "referenceLgthChanged(double)", "ReferenceLength" },
    { "referenceUmag", "referenceUmagChanged(double)", "ReferenceVelocity" },
    { "monitored", "monitoredChanged(bool)", "Monitored" } };
}

// As for efficiency, the values are written first and the table takes the sub-proxy last; without
// a row proxy nothing is added.
void pqNYRASourceForcesTablePropertyWidget::addForces(const QString& patches, Vec3 lift, Vec3 drag, Vec3 origin,
  Vec3 pitch, Vec3 torque, double area, double length, double velocity, bool monitored)
{
  vtkSMProxy* sub = this->newRowProxy();
  if (!sub)
    return;
  writeText(sub, "ForcesPatches", patches);
  writeVector(sub, "LiftDirection", lift);
  writeVector(sub, "DragDirection", drag);
  writeVector(sub, "CofR", origin);
  writeVector(sub, "PitchAxis", pitch);
  writeVector(sub, "TorqueAxis", torque);
  writeDouble(sub, "ReferenceArea", area);
  writeDouble(sub, "ReferenceLength", length);
  writeDouble(sub, "ReferenceVelocity", velocity);
  writeInt(sub, "Monitored", monitored ? 1 : 0);
  this->addLastSubProxyToTable();
}

// Refills column 0 only; without a proxy the wall candidates are worked out from an empty
// component list.
void pqNYRASourceForcesTablePropertyWidget::resetPatches()
{
  using namespace nyra::post;
  vtkSMProxy* proxy = this->proxy();
  this->setLines(0, withGroup(AllWallsGroupLabel,
                      wallPatchCandidates(proxy ? components(proxy, { "PatchName", "PatchType" })
                                                : std::vector<PanelComponent>())));
}
