/*
 * Fills five tables in which a row stands for one sub-proxy. The add methods create a sub-proxy,
 * write its properties and only then ask the shared table base to show it as a row. For a row,
 * newRowItems supplies the cells, newAdaptor wraps them in an object with Qt properties, and
 * rowLinks names which adaptor property and signal belong to which sub-proxy property. Cell edits
 * leave an adaptor as the signals sent by emitValue. Candidate lists that depend on other settings
 * are refreshed on unchecked-property events, so they follow panel edits that are not yet applied.
 */
#include "pqNYRASourceSampleTables.h"

#include "NYRADefaults.h"
#include "PostProcessingCandidates.h"
#include "PostProcessingFields.h"
#include "ScriptPreview.h"

#include "setup/NYRAFile.hpp"

#include <pqActiveObjects.h>
#include <pqCoreUtilities.h>
#include <pqFileDialog.h>
#include <pqTableView.h>
#include <vtkCommand.h>
#include <vtkSMIntVectorProperty.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>

namespace
{
using Line = pqNYRASourcePostProcessingTable::CandidateLine;

// All lines get the same checkable flag: callers pass true where a cell may combine several
// entries, such as probe fields, and false where it holds one choice, such as the field of a
// circumferential mean.
QList<Line> plainLines(const std::vector<std::string>& texts, bool checkable)
{
  QList<Line> lines;
  for (const std::string& t : texts)
    lines.append({ QString::fromStdString(t), true, checkable, false });
  return lines;
}

// Turns the pending physical model and equation of state into the field labels on offer. When
// either property is missing or of another type, valid comes back false; the list is empty then
// too, so callers must test valid, not emptiness, to tell this apart from an offer without fields.
QList<Line> fieldLines(vtkSMProperty* model, vtkSMProperty* eos, bool& valid)
{
  valid = vtkSMIntVectorProperty::SafeDownCast(model) && vtkSMStringVectorProperty::SafeDownCast(eos);
  if (!valid)
    return {};
  const int physical = vtkSMUncheckedPropertyHelper(model, true).GetAsInt(0);
  vtkSMUncheckedPropertyHelper state(eos, true);
  // A property without elements, or one holding a null string, is treated as empty text, so
  // fieldOffer does not receive a null pointer.
  const char* text = state.GetNumberOfElements() > 0 ? state.GetAsString(0) : nullptr;
  return plainLines(nyra::post::offeredFieldLabels(NYRASourceSetup::BladeToBladeViewFields,
                      nyra::post::fieldOffer(physical, text ? text : "")),
    false);
}

// The cell opens no text editor, yet its box can still be toggled. QStandardItem gives it the
// unchecked state as soon as it becomes checkable.
QStandardItem* flagItem()
{
  auto* item = new QStandardItem();
  item->setEditable(false);
  item->setCheckable(true);
  return item;
}

// An existing file chosen in ParaView's dialog; empty when cancelled.
QString chooseFile(QWidget* parent, const QString& title, const QString& filter)
{
  // With a null server the dialog browses the local file system rather than that of a connected
  // server.
  pqFileDialog dialog(nullptr, parent, title, QString(), filter);
  dialog.setFileMode(pqFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted)
    return QString();
  const QStringList files = dialog.getSelectedFiles();
  return files.isEmpty() ? QString() : files.first();
}
}

// Circumferential means.

pqNYRASourceCircMeanSignalAdaptor::pqNYRASourceCircMeanSignalAdaptor(
  QObject* parent, QStandardItemModel* model, const QList<QStandardItem*>& items)
  : pqNYRASourceRowSignalAdaptor(parent, model, items, { { Text, { 0 } }, { Text, { 1 } } })
{
}

// The argument is a position in the value list given to the constructor, here 0 for meshes and 1
// for field. The signal carries the cell's current content, read back through the getter; other
// positions emit nothing.
void pqNYRASourceCircMeanSignalAdaptor::emitValue(int value)
{
  if (value == 0)
    Q_EMIT this->meshesChanged(this->getMeshes());
  else if (value == 1)
    Q_EMIT this->fieldChanged(this->getField());
}

pqNYRASourceCircMeanPropertyWidget::pqNYRASourceCircMeanPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqNYRASourcePostProcessingTable(proxy, property, parent, "CircMean", { "meshes", "fields" })
{
  this->addLineColumn(0);
  this->addLineColumn(1);
  // The lambda drops the bool that clicked sends and lets the default arguments apply, which a
  // direct connection to addCircMean could not do.
  QObject::connect(this->addButton(), &QPushButton::clicked, this, [this]() { this->addCircMean(); });
  if (proxy)
  {
    this->Components = proxy->GetProperty("RegionInfoList");
    this->PhysicalModel = proxy->GetProperty("PhysicalModel");
    this->EquationOfState = proxy->GetProperty("EquationOfState");
  }
  // SLOT() is looked up by name at run time, so updateComponents must stay declared under Q_SLOTS.
  // The unchecked event comes with the panel edit, before Apply.
  if (this->Components)
    pqCoreUtilities::connect(this->Components, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(updateComponents()));
  // Run once by hand, because the connection reports later changes only. The call needs no null
  // test, since the slot checks Components itself.
  this->updateComponents();
  for (vtkSMProperty* p : { this->PhysicalModel, this->EquationOfState })
    if (p)
      pqCoreUtilities::connect(p, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(updateFields()));
  this->updateFields();
  // Comes last, when the candidate lines and property pointers are in place. As it is called from
  // this constructor's body and not from the base constructor, a virtual hook reached through it
  // resolves to this class's override.
  this->proxyChanged();
}

// Leaves the present lines alone when RegionInfoList is missing or is not a proxy property.
// Otherwise the list is rebuilt in full: with candidates A and B it becomes the rotating group, A,
// B.
void pqNYRASourceCircMeanPropertyWidget::updateComponents()
{
  if (!vtkSMProxyProperty::SafeDownCast(this->Components))
    return;
  // The group line is not checkable, unlike the component lines appended after it.
  QList<Line> lines{ { QString::fromUtf8(nyra::post::RotatingGroupLabel), true, false, false } };
  lines += plainLines(nyra::post::circMeanMeshCandidates(nyra::post::panelComponents(this->proxy(), {})), true);
  this->setLines(0, lines);
}

void pqNYRASourceCircMeanPropertyWidget::updateFields()
{
  bool valid = false;
  const QList<Line> lines = fieldLines(this->PhysicalModel, this->EquationOfState, valid);
  // With invalid properties the column keeps the lines it had instead of being emptied.
  if (valid)
    this->setLines(1, lines);
}

QList<QStandardItem*> pqNYRASourceCircMeanPropertyWidget::newRowItems()
{
  return { new QStandardItem(), new QStandardItem() };
}

pqNYRASourceRowSignalAdaptor* pqNYRASourceCircMeanPropertyWidget::newAdaptor(const QList<QStandardItem*>& items)
{
  return new pqNYRASourceCircMeanSignalAdaptor(this, this->model(), items);
}

// Each link holds the adaptor's Qt property, its notify signal and the sub-proxy property. These
// are strings the compiler cannot check, so a rename in the header must be repeated here.
// Signatures are in Qt's normalized form, with QString standing for const QString&.
QList<pqNYRASourcePostProcessingTable::Link> pqNYRASourceCircMeanPropertyWidget::rowLinks() const
{
  return { { "meshes", "meshesChanged(QString)", "Meshes" }, { "field", "fieldChanged(QString)", "Field" } };
}

// The row appears only after both texts are written, so it is never built from a half-filled
// sub-proxy. If no sub-proxy can be made, nothing changes.
void pqNYRASourceCircMeanPropertyWidget::addCircMean(const QString& meshes, const QString& field)
{
  vtkSMProxy* sub = this->newRowProxy();
  if (!sub)
    return;
  writeText(sub, "Meshes", meshes);
  // The meshes text is stored as given, while the field goes through a lookup in the same view
  // table that fieldLines offers its labels from.
  writeText(sub, "Field",
    QString::fromStdString(nyra::post::fieldLabelForKey(NYRASourceSetup::BladeToBladeViewFields, field.toStdString())));
  this->addLastSubProxyToTable();
}

// Surface samples.

pqNYRASourceSurfaceSampleSignalAdaptor::pqNYRASourceSurfaceSampleSignalAdaptor(
  QObject* parent, QStandardItemModel* model, const QList<QStandardItem*>& items)
  : pqNYRASourceRowSignalAdaptor(parent, model, items, { { Text, { 0 } }, { Text, { 1 } } })
{
}

void pqNYRASourceSurfaceSampleSignalAdaptor::emitValue(int value)
{
  if (value == 0)
    Q_EMIT this->patchesChanged(this->getPatches());
  else if (value == 1)
    Q_EMIT this->fieldsChanged(this->getFields());
}

pqNYRASourceSurfaceSamplePropertyWidget::pqNYRASourceSurfaceSamplePropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqNYRASourcePostProcessingTable(proxy, property, parent, "SurfaceSample", { "patches", "fields" })
{
  this->addLineColumn(0);
  this->addLineColumn(1);
  // This list is set once. The physical model affects whether the field cells can be edited and
  // what they contain, not which fields are offered.
  this->setLines(1, plainLines(nyra::post::surfaceSampleFields(), true));
  QObject::connect(this->addButton(), &QPushButton::clicked, this, [this]() { this->addSurfaceSamples(); });
  // followComponents stands first in the condition, so it runs even without a proxy. If the block
  // is skipped, PhysicalModel stays null, which updateFields takes as permission to edit.
  if (this->followComponents({ "PatchName", "PatchType" }) && proxy)
  {
    this->PhysicalModel = proxy->GetProperty("PhysicalModel");
    if (this->PhysicalModel)
      pqCoreUtilities::connect(
        this->PhysicalModel, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(physicalModelChanged()));
    // Brings existing rows in line with the current model. Without the property, pendingModel
    // gives -1, which equals the initial LastModel, and the call returns at once.
    this->physicalModelChanged();
  }
  this->proxyChanged();
}

// Reads the value shown in the panel, applied or not; -1 means that the proxy has no such
// property.
int pqNYRASourceSurfaceSamplePropertyWidget::pendingModel() const
{
  return this->PhysicalModel ? vtkSMUncheckedPropertyHelper(this->PhysicalModel, true).GetAsInt(0) : -1;
}

// The group of all walls is offered even without a proxy; the single wall patches follow it when
// there is one to read them from.
void pqNYRASourceSurfaceSamplePropertyWidget::resetPatches()
{
  QList<Line> lines{ { QString::fromUtf8(nyra::post::AllWallsGroupLabel), true, false, false } };
  if (this->proxy())
    lines += plainLines(
      nyra::post::wallPatchCandidates(nyra::post::panelComponents(this->proxy(), { "PatchName", "PatchType" })), true);
  this->setLines(0, lines);
}

// Events that repeat the same model stop at the comparison, so the rows are rewritten only on a
// real change. LastModel is stored before the rows are touched, so a nested call for the same
// model would return early.
void pqNYRASourceSurfaceSamplePropertyWidget::physicalModelChanged()
{
  const int model = this->pendingModel();
  if (model == this->LastModel)
    return;
  this->LastModel = model;
  // Model 1 overwrites the fields of the existing rows, and the earlier choice is not remembered:
  // a row with other fields that goes from model 2 to 1 and back to 2 ends with p, though its cell
  // can be edited again.
  if (model == 1)
    for (vtkSMProxy* sub : this->rowProxies())
      writeText(sub, "Fields", QStringLiteral("p"));
  this->updateFields(model);
}

// Sets the edit flag of column 1 in every row and leaves the texts alone. Models 2 and 3 unlock
// the cells; 1 locks them, as does any other value while the property exists.
void pqNYRASourceSurfaceSamplePropertyWidget::updateFields(int physicalModel)
{
  // Without a physical model the fields stay editable.
  const bool editable = physicalModel == 2 || physicalModel == 3 || !this->PhysicalModel;
  for (int r = 0; r < this->model()->rowCount(); ++r)
    if (QStandardItem* item = this->model()->item(r, 1))
      item->setEditable(editable);
}

// Fresh QStandardItems are editable, so a new row needs the lock applied. The row number is
// ignored because updateFields goes over the whole table anyway.
void pqNYRASourceSurfaceSamplePropertyWidget::rowBuilt(int)
{
  this->updateFields(this->pendingModel());
}

QList<QStandardItem*> pqNYRASourceSurfaceSamplePropertyWidget::newRowItems()
{
  return { new QStandardItem(), new QStandardItem() };
}

pqNYRASourceRowSignalAdaptor* pqNYRASourceSurfaceSamplePropertyWidget::newAdaptor(const QList<QStandardItem*>& items)
{
  return new pqNYRASourceSurfaceSampleSignalAdaptor(this, this->model(), items);
}

QList<pqNYRASourcePostProcessingTable::Link> pqNYRASourceSurfaceSamplePropertyWidget::rowLinks() const
{
  return { { "patches", "patchesChanged(QString)", "Patches" }, { "fields", "fieldsChanged(QString)", "Fields" } };
}

// The default fields text is the same p that physicalModelChanged forces under model 1, so a
// default row also fits that model.
void pqNYRASourceSurfaceSamplePropertyWidget::addSurfaceSamples(const QString& patches, const QString& fields)
{
  vtkSMProxy* sub = this->newRowProxy();
  if (!sub)
    return;
  writeText(sub, "Patches", patches);
  writeText(sub, "Fields", fields);
  this->addLastSubProxyToTable();
}

// Point probes.

pqNYRASourceProbeSignalAdaptor::pqNYRASourceProbeSignalAdaptor(QObject* parent, QStandardItemModel* model,
  QStandardItem* fields, QStandardItem* monitor, QStandardItem* x, QStandardItem* y, QStandardItem* z)
  : pqNYRASourceRowSignalAdaptor(
      parent, model, { fields, monitor, x, y, z }, { { Text, { 0 } }, { Vector, { 2, 3, 4 } }, { Flag, { 1 } } })
{
}

// Positions count values, not cells: 1 is the whole location, so an edit of X, Y or Z sends all
// three coordinates together, and 2 is the monitor flag.
void pqNYRASourceProbeSignalAdaptor::emitValue(int value)
{
  if (value == 0)
    Q_EMIT this->fieldsChanged(this->getFields());
  else if (value == 1)
    Q_EMIT this->locationChanged(this->getLocation());
  else if (value == 2)
    Q_EMIT this->monitoredChanged(this->getMonitored());
}

pqNYRASourceProbePropertyWidget::pqNYRASourceProbePropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqNYRASourcePostProcessingTable(proxy, property, parent, "Probe", { "fields", "X coor", "Y coor", "Z coor", "monitor" })
{
  this->addLineColumn(0);
  this->setLines(0, plainLines(nyra::post::probeStandardFields(), true));
  // Without a proxy or without this property there are no scalars to follow, and the standard
  // fields set above remain the offer.
  if (vtkSMProperty* count = proxy ? proxy->GetProperty("NumberOfPassiveScalars") : nullptr)
  {
    pqCoreUtilities::connect(count, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(numberOfPassiveScalarsChanged()));
    // The scalars' records may follow the count after this widget has heard of it.
    if (vtkSMProperty* list = proxy->GetProperty("PassiveScalar"))
      pqCoreUtilities::connect(list, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(numberOfPassiveScalarsChanged()));
  }
  // One delegate serves the three coordinate columns 1 to 3; the view does not take ownership of
  // it.
  if (QAbstractItemDelegate* coordinates = numberDelegate(this))
    for (int column = 1; column <= 3; ++column)
      this->view()->setItemDelegateForColumn(column, coordinates);
  QObject::connect(this->addButton(), &QPushButton::clicked, this, [this]() { this->addProbes(); });
  this->proxyChanged();
}

// Runs again on each change of the count or the list, so that scalars added later have their names
// watched too. The names are then read at once, because a new record need not send a name event of
// its own.
void pqNYRASourceProbePropertyWidget::numberOfPassiveScalarsChanged()
{
  for (vtkSMProxy* scalar : nyra::post::passiveScalarProxies(this->proxy()))
    this->WatchedNames.watch(scalar->GetProperty("Field"), this, SLOT(passiveScalarNameChanged()));
  this->passiveScalarNameChanged();
}

// Collects the pending scalar names, refreshes the offered lines and strips vanished names from
// the rows. If the names go from dye, salt to dye, heat, a probe with p,U,salt loses salt; heat is
// offered in the list but not put into the row, so a rename does not carry over to existing
// probes.
void pqNYRASourceProbePropertyWidget::passiveScalarNameChanged()
{
  std::vector<std::string> names;
  for (vtkSMProxy* scalar : nyra::post::passiveScalarProxies(this->proxy()))
    if (scalar->GetProperty("Field"))
    {
      vtkSMUncheckedPropertyHelper field(scalar, "Field", true);
      const char* text = field.GetNumberOfElements() > 0 ? field.GetAsString(0) : nullptr;
      // A scalar whose name is not filled in yet still contributes an entry, as empty text.
      names.push_back(text ? text : "");
    }
  std::vector<std::string> current;
  for (const QString& t : this->lineTexts(0))
    current.push_back(t.toStdString());
  this->setLines(0, plainLines(nyra::post::syncedFieldLines(current, nyra::post::probeStandardFields(), names), true));
  // Only the names of scalars that were renamed or removed leave the probes; a name that a
  // loaded setup lists before its scalar arrives stays.
  const std::vector<std::string> removed = nyra::post::removedNames(this->ScalarNames, names);
  // Must follow the comparison, which needs the old names, and precede the early return, so that
  // newly added names are remembered even when none was removed.
  this->ScalarNames = names;
  if (removed.empty())
    return;
  for (vtkSMProxy* sub : this->rowProxies())
  {
    if (!sub || !sub->GetProperty("Fields"))
      continue;
    vtkSMUncheckedPropertyHelper fields(sub, "Fields", true);
    const char* text = fields.GetNumberOfElements() > 0 ? fields.GetAsString(0) : nullptr;
    // Works on the pending text, so field choices not yet applied are kept apart from the removed
    // names.
    writeText(sub, "Fields", QString::fromStdString(nyra::post::fieldListWithout(text ? text : "", removed)));
  }
}

QList<QStandardItem*> pqNYRASourceProbePropertyWidget::newRowItems()
{
  // Coordinates start as the text 0, so the three cells that make up the location hold numbers
  // from the start.
  return { new QStandardItem(), new QStandardItem("0"), new QStandardItem("0"), new QStandardItem("0"), flagItem() };
}

pqNYRASourceRowSignalAdaptor* pqNYRASourceProbePropertyWidget::newAdaptor(const QList<QStandardItem*>& i)
{
  // Columns: fields, X, Y, Z, monitor; the adaptor takes fields, monitor, X, Y, Z.
  return new pqNYRASourceProbeSignalAdaptor(this, this->model(), i[0], i[4], i[1], i[2], i[3]);
}

QList<pqNYRASourcePostProcessingTable::Link> pqNYRASourceProbePropertyWidget::rowLinks() const
{
  // The location link carries three cells as one list into a single sub-proxy property, so five
  // columns need only three links.
  return { { "fields", "fieldsChanged(QString)", "Fields" },
    { "location", "locationChanged(QList<QVariant>)", "Location" },
    { "monitored", "monitoredChanged(bool)", "Monitored" } };
}

void pqNYRASourceProbePropertyWidget::addProbes(std::array<double, 3> location, const QString& fields, bool monitor)
{
  vtkSMProxy* sub = this->newRowProxy();
  if (!sub)
    return;
  writeText(sub, "Fields", fields);
  writeVector(sub, "Location", location);
  writeInt(sub, "Monitored", monitor ? 1 : 0);
  this->addLastSubProxyToTable();
}

// Additional data files.

pqNYRASourceAdditionalDataFilesSignalAdaptor::pqNYRASourceAdditionalDataFilesSignalAdaptor(QObject* parent,
  QStandardItemModel* model, QStandardItem* file, QStandardItem* graph, QStandardItem* x, QStandardItem* y)
  : pqNYRASourceRowSignalAdaptor(parent, model, { file, graph, x, y },
      { { Text, { 0 } }, { Text, { 1 } }, { Integer, { 2 } }, { Integer, { 3 } } })
{
}

// Here value positions and columns coincide, 0 to 3, since each value has one cell of its own.
void pqNYRASourceAdditionalDataFilesSignalAdaptor::emitValue(int value)
{
  switch (value)
  {
    case 0: Q_EMIT this->dataFileNameChanged(this->getDataFileName()); break;
    case 1: Q_EMIT this->dataFileGraphChanged(this->getDataFileGraph()); break;
    case 2: Q_EMIT this->dataFileXColChanged(this->getDataFileXCol()); break;
    case 3: Q_EMIT this->dataFileYColChanged(this->getDataFileYCol()); break;
    default: break;
  }
}

pqNYRASourceAdditionalDataFilesPropertyWidget::pqNYRASourceAdditionalDataFilesPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqNYRASourcePostProcessingTable(
      proxy, property, parent, "AdditionalDataFile", { "data file", "graph", "x column", "y column" })
{
  this->addLineColumn(1);
  this->setLines(1, plainLines(nyra::post::dataFileGraphs(), false));
  // Both column-number cells share one delegate; the file and graph columns are not given it.
  if (QAbstractItemDelegate* columns = countDelegate(this))
  {
    this->view()->setItemDelegateForColumn(2, columns);
    this->view()->setItemDelegateForColumn(3, columns);
  }
  this->view()->verticalHeader()->hide();
  QObject::connect(this->addButton(), &QPushButton::clicked, this, [this]() { this->addDataFile(); });
  QObject::connect(this, &pqPropertyWidget::changeFinished, this,
    &pqNYRASourceAdditionalDataFilesPropertyWidget::panelUpdated);
  this->proxyChanged();
}

QList<QStandardItem*> pqNYRASourceAdditionalDataFilesPropertyWidget::newRowItems()
{
  auto* file = new QStandardItem();
  // The path cannot be typed into the cell; it comes from the argument or the file dialog of
  // addDataFile.
  file->setEditable(false);
  return { file, new QStandardItem(), new QStandardItem(), new QStandardItem() };
}

pqNYRASourceRowSignalAdaptor* pqNYRASourceAdditionalDataFilesPropertyWidget::newAdaptor(
  const QList<QStandardItem*>& i)
{
  return new pqNYRASourceAdditionalDataFilesSignalAdaptor(this, this->model(), i[0], i[1], i[2], i[3]);
}

QList<pqNYRASourcePostProcessingTable::Link> pqNYRASourceAdditionalDataFilesPropertyWidget::rowLinks() const
{
  return { { "dataFileName", "dataFileNameChanged(QString)", "DataFileName" },
    { "dataFileGraph", "dataFileGraphChanged(QString)", "DataFileGraph" },
    { "dataFileXCol", "dataFileXColChanged(int)", "DataFileXCol" },
    { "dataFileYCol", "dataFileYColChanged(int)", "DataFileYCol" } };
}

void pqNYRASourceAdditionalDataFilesPropertyWidget::addDataFile(
  const QString& path, const QString& graph, int xcol, int ycol)
{
  // The dialog opens only for an empty path, so a caller that passes one gets no prompt.
  const QString file = path.isEmpty() ? chooseFile(this, QStringLiteral("Add data file"), QStringLiteral("All files (*)")) : path;
  // A cancelled dialog ends here, before newRowProxy, so no sub-proxy is created for a row that
  // will not be shown.
  if (file.isEmpty())
    return;
  vtkSMProxy* sub = this->newRowProxy();
  if (!sub)
    return;
  writeText(sub, "DataFileName", file);
  writeText(sub, "DataFileGraph", graph);
  writeInt(sub, "DataFileXCol", xcol);
  writeInt(sub, "DataFileYCol", ycol);
  this->addLastSubProxyToTable();
}

// User-defined functions.

pqNYRASourceUserDefinedFunctionListSignalAdaptor::pqNYRASourceUserDefinedFunctionListSignalAdaptor(
  QObject* parent, QStandardItemModel* model, QStandardItem* script, QStandardItem* points)
  : pqNYRASourceRowSignalAdaptor(parent, model, { script, points }, { { Text, { 0 } }, { Text, { 1 } } })
{
}

// The preview is made when the name is set, so a script changed on disk shows its new text only
// after the name is set again.
void pqNYRASourceUserDefinedFunctionListSignalAdaptor::setScriptName(const QString& name)
{
  this->setText(0, name);
  // QList::value gives a null pointer when there is no such item, where indexing would be out of
  // range.
  if (QStandardItem* item = this->items().value(0))
    item->setToolTip(QString::fromStdString(nyra::post::scriptPreview(name.toStdString())));
}

void pqNYRASourceUserDefinedFunctionListSignalAdaptor::emitValue(int value)
{
  if (value == 0)
    Q_EMIT this->scriptNameChanged(this->getScriptName());
  else if (value == 1)
    Q_EMIT this->executionPointsChanged(this->getExecutionPoints());
}

pqNYRASourceUserDefinedFunctionListPropertyWidget::pqNYRASourceUserDefinedFunctionListPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqNYRASourcePostProcessingTable(proxy, property, parent, "UserDefinedFunction", { "script file", "execution points" })
{
  this->addLineColumn(1);
  std::vector<std::string> points;
  // Only the second part of each UDFLocations pair is offered; the lines keep the container's
  // order.
  for (const auto& hook : DUVA::NYRAFile::UDFLocations)
    points.push_back(hook.second);
  this->setLines(1, plainLines(points, true));
  this->view()->verticalHeader()->hide();
  QObject::connect(this->addButton(), &QPushButton::clicked, this, [this]() { this->addScript(); });
  this->proxyChanged();
}

QList<QStandardItem*> pqNYRASourceUserDefinedFunctionListPropertyWidget::newRowItems()
{
  auto* script = new QStandardItem();
  script->setEditable(false);
  return { script, new QStandardItem() };
}

pqNYRASourceRowSignalAdaptor* pqNYRASourceUserDefinedFunctionListPropertyWidget::newAdaptor(
  const QList<QStandardItem*>& i)
{
  return new pqNYRASourceUserDefinedFunctionListSignalAdaptor(this, this->model(), i[0], i[1]);
}

QList<pqNYRASourcePostProcessingTable::Link> pqNYRASourceUserDefinedFunctionListPropertyWidget::rowLinks() const
{
  return { { "scriptName", "scriptNameChanged(QString)", "Script" },
    { "executionPoints", "executionPointsChanged(QString)", "ExecutionPoints" } };
}

// Works like addDataFile: an empty result from the dialog leaves the table as it was. With the
// default exepts the new row starts with no execution point chosen.
void pqNYRASourceUserDefinedFunctionListPropertyWidget::addScript(const QString& path, const QString& exepts)
{
  const QString file = path.isEmpty()
    ? chooseFile(this, QStringLiteral("Add script"), QStringLiteral("Python scripts (*.py);;All files (*)"))
    : path;
  if (file.isEmpty())
    return;
  vtkSMProxy* sub = this->newRowProxy();
  if (!sub)
    return;
  writeText(sub, "Script", file);
  writeText(sub, "ExecutionPoints", exepts);
  this->addLastSubProxyToTable();
}
