/*
 * Edits a list of blade-to-blade views as a table in which each row stands for one sub-proxy and
 * has five text columns. The signal adaptor turns a changed cell into a signal for its column, and
 * rowLinks names the sub-proxy property that belongs to it. The first four columns offer candidate
 * lines: resetPatches fills three of them from the components' patches, updateFields the fourth
 * from the physical model and equation of state.
 */
#include "pqNYRASourceBladeToBladeViewPropertyWidget.h"

#include "NYRADefaults.h"
#include "PostProcessingCandidates.h"
#include "PostProcessingFields.h"

#include <pqCoreUtilities.h>
#include <vtkCommand.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMProxy.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QPushButton>
#include <pqTableView.h>
#include <QStandardItem>

// Five text values, each taken from one column; a value's position in this list is the number
// emitValue switches on.
pqNYRASourceBladeToBladeViewSignalAdaptor::pqNYRASourceBladeToBladeViewSignalAdaptor(
  QObject* parent, QStandardItemModel* model, const QList<QStandardItem*>& items)
  : pqNYRASourceRowSignalAdaptor(parent, model, items,
      { { Text, { 0 } }, { Text, { 1 } }, { Text, { 2 } }, { Text, { 3 } }, { Text, { 4 } } })
{
}

// Value 3, for example, reads the field cell and emits fieldChanged, which rowLinks ties to the
// property Field. Other numbers emit nothing.
void pqNYRASourceBladeToBladeViewSignalAdaptor::emitValue(int value)
{
  switch (value)
  {
    case 0: Q_EMIT this->meshesChanged(this->getMeshes()); break;
    case 1: Q_EMIT this->hubPatchesChanged(this->getHubPatches()); break;
    case 2: Q_EMIT this->shroudPatchesChanged(this->getShroudPatches()); break;
    case 3: Q_EMIT this->fieldChanged(this->getField()); break;
    case 4: Q_EMIT this->heightsChanged(this->getHeights()); break;
    default: break;
  }
}

pqNYRASourceBladeToBladeViewPropertyWidget::pqNYRASourceBladeToBladeViewPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqNYRASourcePostProcessingTable(
      proxy, property, parent, "BladeToBladeView", { "meshes", "hub patches", "shroud patches", "fields", "span" })
{
  for (int column = 0; column < 4; ++column)
    this->addLineColumn(column);
  // The span column takes numbers rather than candidates; without a delegate it keeps the view's
  // own editor.
  if (QAbstractItemDelegate* heights = numberListDelegate(this))
    this->view()->setItemDelegateForColumn(4, heights);
  QObject::connect(this->addButton(), &QPushButton::clicked, this, [this]() { this->addBladeToBladeView(); });
  // If followComponents returns false, the patch candidates are filled here once.
  if (!this->followComponents({ "PatchName", "PatchType" }, false))
    this->resetPatches();
  if (proxy)
  {
    this->PhysicalModel = proxy->GetProperty("PhysicalModel");
    this->EquationOfState = proxy->GetProperty("EquationOfState");
    for (vtkSMProperty* p : { this->PhysicalModel, this->EquationOfState })
      if (p)
        pqCoreUtilities::connect(p, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(updateFields()));
  }
  // No event has come yet for the values already set, so the field candidates need this first
  // call.
  this->updateFields();
  // Sub-proxies the list already holds show at once, so that Add never adopts one.
  this->proxyChanged();
}

// One item for each column; the count has to match the headers and the adaptor's value list.
QList<QStandardItem*> pqNYRASourceBladeToBladeViewPropertyWidget::newRowItems()
{
  return { new QStandardItem(), new QStandardItem(), new QStandardItem(), new QStandardItem(), new QStandardItem() };
}

pqNYRASourceRowSignalAdaptor* pqNYRASourceBladeToBladeViewPropertyWidget::newAdaptor(
  const QList<QStandardItem*>& items)
{
  return new pqNYRASourceBladeToBladeViewSignalAdaptor(this, this->model(), items);
}

// Each entry holds the adaptor's property, its change signal and the sub-proxy's property. Signals
// are given as text, so a renamed one is not caught when compiling.
QList<pqNYRASourcePostProcessingTable::Link> pqNYRASourceBladeToBladeViewPropertyWidget::rowLinks() const
{
  return { { "meshes", "meshesChanged(QString)", "Meshes" },
    { "hubPatches", "hubPatchesChanged(QString)", "HubPatches" },
    { "shroudPatches", "shroudPatchesChanged(QString)", "ShroudPatches" },
    { "field", "fieldChanged(QString)", "Field" }, { "heights", "heightsChanged(QString)", "Heights" } };
}

void pqNYRASourceBladeToBladeViewPropertyWidget::addBladeToBladeView(const QString& meshes,
  const QString& hubPatches, const QString& shroudPatches, const QString& field, const QString& heights)
{
  vtkSMProxy* sub = this->newRowProxy();
  // Without a sub-proxy no row is added.
  if (!sub)
    return;
  // The caller passes a field key, while the table and the sub-proxy work with its label.
  const std::string label =
    nyra::post::fieldLabelForKey(NYRASourceSetup::BladeToBladeViewFields, field.toStdString());
  writeText(sub, "Meshes", meshes);
  writeText(sub, "HubPatches", hubPatches);
  writeText(sub, "ShroudPatches", shroudPatches);
  writeText(sub, "Field", QString::fromStdString(label));
  writeText(sub, "Heights", heights);
  this->addLastSubProxyToTable();
}

// Rebuilds the candidates of the first three columns, each list led by its group line. Two wall
// patches give three lines for the hubs and the same number for the shrouds.
void pqNYRASourceBladeToBladeViewPropertyWidget::resetPatches()
{
  using namespace nyra::post;
  using Line = CandidateLine;
  const std::vector<PanelComponent> components =
    this->proxy() ? panelComponents(this->proxy(), { "PatchName", "PatchType" }) : std::vector<PanelComponent>();
  QList<Line> meshes{ { QString::fromUtf8(RotatingGroupLabel), true, false, false } };
  for (const std::string& line : bladeToBladeMeshCandidates(components))
    meshes.append({ QString::fromStdString(line), true, true, false });
  QList<Line> hubs{ { QString::fromUtf8(HubsGroupLabel), true, false, false } };
  QList<Line> shrouds{ { QString::fromUtf8(ShroudsGroupLabel), true, false, false } };
  // Every wall patch is offered in both columns, as hub or shroud is the user's choice.
  for (const std::string& line : wallPatchCandidates(components))
  {
    hubs.append({ QString::fromStdString(line), true, true, false });
    shrouds.append({ QString::fromStdString(line), true, true, false });
  }
  this->setLines(0, meshes);
  this->setLines(1, hubs);
  this->setLines(2, shrouds);
}

void pqNYRASourceBladeToBladeViewPropertyWidget::updateFields()
{
  // A missing property or one of another type fails the cast, and the column keeps the lines it
  // has.
  if (!vtkSMIntVectorProperty::SafeDownCast(this->PhysicalModel) ||
    !vtkSMStringVectorProperty::SafeDownCast(this->EquationOfState))
    return;
  // Unchecked values make the offer follow a model picked but not yet applied.
  const int model = vtkSMUncheckedPropertyHelper(this->PhysicalModel, true).GetAsInt(0);
  vtkSMUncheckedPropertyHelper eos(this->EquationOfState, true);
  const char* text = eos.GetNumberOfElements() > 0 ? eos.GetAsString(0) : nullptr;
  QList<CandidateLine> lines;
  // The labels come from the table that addBladeToBladeView uses to turn a key into a label, so
  // both speak of the same fields.
  for (const std::string& label : nyra::post::offeredFieldLabels(
         NYRASourceSetup::BladeToBladeViewFields, nyra::post::fieldOffer(model, text ? text : "")))
    lines.append({ QString::fromStdString(label), true, false, false });
  this->setLines(3, lines);
}
