/*
 * Builds the panel widgets for lists that the case stores as one text value: checked snapshot
 * fields, wall layers and one value per passive scalar. Each widget turns its rows into that text
 * in a getter, rebuilds or fills the rows from it in a setter, and announces edits with a signal
 * that a property link listens to. The scalar widgets also watch unapplied changes of the scalar
 * count and names, so their rows follow the panel before Apply. The text formats themselves are
 * handled by the nyra::post functions, which these widgets call in both directions.
 */
#include "pqNYRASourceCaseLists.h"
#include "NYRASourcePropertyLookup.h"

#include "CountedLists.h"
#include "NYRAComboBox.h"
#include "PassiveScalars.h"
#include "pqNYRANumberGuard.h"
#include "pqNYRASourcePostProcessingTable.h"
#include "PostProcessingFields.h"
#include "WallLayers.h"

#include <pqCoreUtilities.h>
#include <pqPropertyManager.h>
#include <vtkCommand.h>
#include <vtkLogger.h>
#include <vtkPVXMLElement.h>
#include <vtkSMProperty.h>
#include <vtkSMProxy.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>


#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// Collects the names as currently typed, not as last applied. A scalar whose Field holds no text
// gives an empty string and so keeps its place, but one without a Field property is left out,
// which moves the later names up by one.
std::vector<std::string> scalarNames(vtkSMProxy* proxy)
{
  std::vector<std::string> names;
  for (vtkSMProxy* scalar : nyra::post::passiveScalarProxies(proxy))
    if (scalar->GetProperty("Field"))
    {
      vtkSMUncheckedPropertyHelper field(scalar, "Field", true);
      const char* text = field.GetNumberOfElements() > 0 ? field.GetAsString(0) : nullptr;
      names.push_back(text ? text : "");
    }
  return names;
}

// The flags leave out selectable and editable, so the user can change nothing but the check mark.
QStandardItem* checkItem(const QString& name)
{
  auto* item = new QStandardItem(name);
  item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
  item->setCheckState(Qt::Unchecked);
  return item;
}
}

// Snapshot fields.

pqNYRASourceSnapshotFieldsPropertyWidget::pqNYRASourceSnapshotFieldsPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
{
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  this->Combo = new NYRAComboBox(this);
  this->Combo->setView(new QListView(this->Combo));
  layout->addWidget(this->Combo);
  this->Model = new QStandardItemModel(0, 1, this);
  // The standard fields come first and stay for the widget's life; rows for passive scalars are
  // appended below them by passiveScalarNameChanged().
  for (const std::string& name : nyra::post::snapshotStandardFields())
    this->Model->appendRow(checkItem(QString::fromStdString(name)));
  this->Combo->setModel(this->Model);
  if (proxy)
  {
    // The count and the list of scalars are both watched, as either can change which scalars
    // exist.
    if (vtkSMProperty* count = proxy->GetProperty("NumberOfPassiveScalars"))
      pqCoreUtilities::connect(
        count, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(numberOfPassiveScalarsChanged()));
    if (vtkSMProperty* list = proxy->GetProperty("PassiveScalar"))
      pqCoreUtilities::connect(
        list, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(numberOfPassiveScalarsChanged()));
  }
  // Order matters: slots run in the order of connection, and getFieldList() reads the combo's
  // text. The combo must handle a changed check mark before this widget reads the value from it.
  QObject::connect(this->Model, &QStandardItemModel::dataChanged, this->Combo, &NYRAComboBox::modelDataChanged);
  QObject::connect(
    this->Model, &QStandardItemModel::dataChanged, this, &pqNYRASourceSnapshotFieldsPropertyWidget::modelDataChanged);
  this->addPropertyLink(this, "fieldList", SIGNAL(dataChanged(QString)), property);
}

// The source is the text shown by the combo, not the check states in the model, so the two have to
// agree when this is called.
QString pqNYRASourceSnapshotFieldsPropertyWidget::getFieldList() const
{
  return QString::fromStdString(nyra::post::snapshotFieldsValue(this->Combo->currentText().toStdString()));
}

void pqNYRASourceSnapshotFieldsPropertyWidget::modelDataChanged()
{
  Q_EMIT this->dataChanged(this->getFieldList());
}

// Sets every row, so a field missing from the value is unchecked. A name without a row is passed
// over. Each check mark that really changes raises the model's dataChanged, and with it this
// widget's own signal.
void pqNYRASourceSnapshotFieldsPropertyWidget::setFieldList(const QString& value)
{
  const std::vector<std::string> names = nyra::post::countedListNames(value.toStdString());
  for (int r = 0; r < this->Model->rowCount(); ++r)
  {
    QStandardItem* item = this->Model->item(r);
    const bool named = std::find(names.begin(), names.end(), item->text().toStdString()) != names.end();
    item->setCheckState(named ? Qt::Checked : Qt::Unchecked);
  }
}

void pqNYRASourceSnapshotFieldsPropertyWidget::numberOfPassiveScalarsChanged()
{
  for (vtkSMProxy* scalar : nyra::post::passiveScalarProxies(this->proxy()))
    this->WatchedNames.watch(scalar->GetProperty("Field"), this, SLOT(passiveScalarNameChanged()));
  // Called directly as well, because a changed count alters the set of names without any single
  // name being edited.
  this->passiveScalarNameChanged();
}

// Adds missing rows first and then drops stale ones. Renaming a checked scalar from "a" to "b"
// therefore appends an unchecked "b", then unchecks and removes "a"; the check mark does not move
// to the new name.
void pqNYRASourceSnapshotFieldsPropertyWidget::passiveScalarNameChanged()
{
  const std::vector<std::string> names = scalarNames(this->proxy());
  // The search covers all rows, so two scalars of the same name share one row, and a scalar named
  // like a standard field adds none.
  for (const std::string& name : names)
    if (this->Model->findItems(QString::fromStdString(name)).isEmpty())
      this->Model->appendRow(checkItem(QString::fromStdString(name)));
  const std::vector<std::string>& fixed = nyra::post::snapshotStandardFields();
  // Runs from the last row up, since removing a row shifts the ones below it.
  for (int r = this->Model->rowCount() - 1; r >= 0; --r)
  {
    const std::string text = this->Model->item(r)->text().toStdString();
    if (std::find(fixed.begin(), fixed.end(), text) != fixed.end() ||
      std::find(names.begin(), names.end(), text) != names.end())
      continue;
    // Unchecked first, so that the value is sent without it.
    this->Model->item(r)->setCheckState(Qt::Unchecked);
    this->Model->removeRow(r);
  }
}

// Wall layers.

pqNYRASourceWallLayersPropertyWidget::pqNYRASourceWallLayersPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Property(property)
{
  // This widget keeps its link in a manager of its own, which the base class does not know;
  // apply() and reset() have to pass the request on to it.
  this->Manager = new pqPropertyManager(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  this->Model = new QStandardItemModel(0, 2, this);
  this->Model->setHorizontalHeaderLabels({ "Thickness [mm]", "Thermal conductivity [W/(mK)]" });
  this->View = new QTableView(this);
  this->View->setModel(this->Model);
  // Without a delegate from the table class the view keeps its default one.
  if (QAbstractItemDelegate* numbers = pqNYRASourcePostProcessingTable::nonNegativeDelegate(this))
    this->View->setItemDelegate(numbers);
  this->View->setSelectionBehavior(QAbstractItemView::SelectRows);
  this->View->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(this->View);
  auto* buttons = new QVBoxLayout();
  buttons->setAlignment(Qt::AlignBottom);
  const std::pair<const char*, void (pqNYRASourceWallLayersPropertyWidget::*)()> actions[] = {
    { ":/QtWidgets/Icons/pqPlus.svg", &pqNYRASourceWallLayersPropertyWidget::addLayer },
    { ":/QtWidgets/Icons/pqMinus.svg", &pqNYRASourceWallLayersPropertyWidget::remLayer },
    { ":/QtWidgets/Icons/pqDelete.svg", &pqNYRASourceWallLayersPropertyWidget::delLayer }
  };
  for (const auto& [icon, slot] : actions)
  {
    auto* button = new QPushButton(QIcon(QString::fromLatin1(icon)), QString(), this);
    buttons->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, this, slot);
  }
  layout->addLayout(buttons);
  // Covers typed edits and setText() calls alike. Adding or removing rows does not raise
  // itemChanged, so the slots that remove rows send the signals themselves.
  QObject::connect(this->Model, &QStandardItemModel::itemChanged, this, &pqNYRASourceWallLayersPropertyWidget::itemChanged);
  // Index -1 links the property as a whole, because the table is stored as one text and not
  // element by element.
  if (proxy && property)
    this->Manager->registerLink(this, "wallLayers", SIGNAL(layersChanged(QString)), proxy, property, -1);
}

// Dereferences the items of both columns in each row, which relies on addLayer() creating the
// pair.
QString pqNYRASourceWallLayersPropertyWidget::getWallLayers() const
{
  std::vector<nyra::post::WallLayer> layers;
  for (int r = 0; r < this->Model->rowCount(); ++r)
    layers.push_back({ this->Model->item(r, 0)->text().toStdString(), this->Model->item(r, 1)->text().toStdString() });
  return QString::fromStdString(nyra::post::wallLayersValue(layers));
}

// Fits the row count to the parsed layers, then fills in the texts. With 3 rows and 2 layers,
// removeRows(2, 1) drops the last row; with 1 row and 3 layers, two are added. A parse failure is
// logged, and the table then takes whatever the list holds.
void pqNYRASourceWallLayersPropertyWidget::setWallLayers(const QString& value)
{
  std::vector<nyra::post::WallLayer> layers;
  std::string error;
  if (!nyra::post::parseWallLayers(value.toStdString(), layers, error))
    vtkLog(WARNING, "Wall layers: " << error);
  const int n = static_cast<int>(layers.size());
  if (this->Model->rowCount() > n)
    this->Model->removeRows(n, this->Model->rowCount() - n);
  while (this->Model->rowCount() < n)
    this->addLayer();
  for (int r = 0; r < n; ++r)
  {
    this->Model->item(r, 0)->setText(QString::fromStdString(layers[r].thickness));
    this->Model->item(r, 1)->setText(QString::fromStdString(layers[r].conductivity));
  }
  // Needed even when no text changed, since a value that only shortens the table raises no
  // itemChanged. It also carries the finished table after the signals sent while the rows were
  // being filled.
  Q_EMIT this->layersChanged(this->getWallLayers());
}

void pqNYRASourceWallLayersPropertyWidget::addLayer()
{
  // Both cells get an item at once, as getWallLayers() and setWallLayers() use them unchecked.
  // Nothing is announced yet: the new layer is first sent when one of its cells gets a text or
  // another change sends the table.
  this->Model->appendRow({ new QStandardItem(), new QStandardItem() });
}

void pqNYRASourceWallLayersPropertyWidget::remLayer()
{
  QItemSelectionModel* selection = this->View->selectionModel();
  // selectedRows(0) lists only rows selected in full. Of several such rows, only the first in the
  // list is removed per call.
  if (!selection || !selection->hasSelection() || selection->selectedRows(0).isEmpty())
    return;
  this->Model->removeRow(selection->selectedRows(0).first().row());
  Q_EMIT this->changeAvailable();
  Q_EMIT this->layersChanged(this->getWallLayers());
}

void pqNYRASourceWallLayersPropertyWidget::delLayer()
{
  // On an empty table this removes nothing, but both signals still go out.
  this->Model->removeRows(0, this->Model->rowCount());
  Q_EMIT this->changeAvailable();
  Q_EMIT this->layersChanged(this->getWallLayers());
}

void pqNYRASourceWallLayersPropertyWidget::itemChanged(QStandardItem*)
{
  if (this->Property)
    this->Property->Modified();
  Q_EMIT this->changeAvailable();
  Q_EMIT this->layersChanged(this->getWallLayers());
}

void pqNYRASourceWallLayersPropertyWidget::apply()
{
  // The base class applies its own links only; accept() is what sends the table's text to the
  // property.
  this->pqPropertyWidget::apply();
  this->Manager->accept();
}

void pqNYRASourceWallLayersPropertyWidget::reset()
{
  // Likewise, reject() discards the pending text held by this widget's manager.
  this->pqPropertyWidget::reset();
  this->Manager->reject();
}

// Rows of the passive scalars.

pqNYRASourcePassiveScalarRowsWidget::pqNYRASourcePassiveScalarRowsWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
  , Property(property)
{
}

void pqNYRASourcePassiveScalarRowsWidget::start()
{
  // For anything but a string property no layout is made, and updatePassiveScalars() takes the
  // null layout as its sign to do nothing.
  if (!vtkSMStringVectorProperty::SafeDownCast(this->Property))
    return;
  this->Layout = new QGridLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  this->addPropertyLink(this, "data", SIGNAL(dataChanged()), this->Property);
  vtkSMProxy* owner = nyra::proxyWithProperty(this->proxy(), "NumberOfPassiveScalars");
  if (!owner)
  {
    qCritical("Failed to locate property NumberOfPassiveScalars");
    return;
  }
  this->Count = owner->GetProperty("NumberOfPassiveScalars");
  pqCoreUtilities::connect(this->Count, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(numberOfPassiveScalarsChanged()));
  // Builds the first rows from the present count, as the connection above reports only later
  // changes.
  this->numberOfPassiveScalarsChanged();
}

// Reads default_value from the NewFieldData hint of the property. If the property, its hints, the
// element or the attribute is missing, the start text is "0".
QString pqNYRASourcePassiveScalarRowsWidget::startText() const
{
  vtkPVXMLElement* hints = this->Property ? this->Property->GetHints() : nullptr;
  vtkPVXMLElement* field = hints ? hints->FindNestedElementByName("NewFieldData") : nullptr;
  const char* value = field ? field->GetAttribute("default_value") : nullptr;
  return QString::fromUtf8(value ? value : "0");
}

void pqNYRASourcePassiveScalarRowsWidget::numberOfPassiveScalarsChanged()
{
  if (this->Count)
    this->updatePassiveScalars(vtkSMUncheckedPropertyHelper(this->Count, true).GetAsInt(0));
}

// Grows and shrinks at the end only, so the remaining rows keep their editors and texts. Going
// from 4 rows to 2 deletes the fourth and then the third. Labels and Editors must stay equally
// long, because both loops count by Editors alone.
void pqNYRASourcePassiveScalarRowsWidget::updatePassiveScalars(int n)
{
  if (!this->Layout)
    return;
  n = nyra::post::passiveScalarRows(n);
  while (this->Editors.size() > n)
  {
    // Deleting a widget also takes it out of the grid layout, so the row number is free again.
    delete this->Labels.takeLast();
    delete this->Editors.takeLast();
  }
  // The scalars are looked up from the first consumer of this widget's proxy, not from the proxy
  // itself. With no consumer the source is null.
  vtkSMProxy* source = this->proxy() && this->proxy()->GetNumberOfConsumers() > 0 ? this->proxy()->GetConsumerProxy(0)
                                                                                   : nullptr;
  const std::vector<vtkSMProxy*> scalars = nyra::post::passiveScalarProxies(source);
  while (this->Editors.size() < n)
  {
    const int k = this->Editors.size();
    // A numbered placeholder, "scalar 1" for row 0, until passiveScalarNameChanged() writes the
    // real name.
    auto* label = new QLabel(QStringLiteral("scalar %1").arg(k + 1), this);
    QWidget* editor = this->makeEditor(k);
    this->Layout->addWidget(label, k, 0);
    this->Layout->addWidget(editor, k, 1);
    this->Labels.append(label);
    this->Editors.append(editor);
    if (k < static_cast<int>(scalars.size()) && scalars[k]->GetProperty("Field"))
      pqCoreUtilities::connect(scalars[k]->GetProperty("Field"), vtkCommand::UncheckedPropertyModifiedEvent, this,
        SLOT(passiveScalarNameChanged()));
  }
}

void pqNYRASourcePassiveScalarRowsWidget::passiveScalarNameChanged()
{
  vtkSMProxy* source = this->proxy() && this->proxy()->GetNumberOfConsumers() > 0 ? this->proxy()->GetConsumerProxy(0)
                                                                                   : nullptr;
  const std::vector<std::string> names = scalarNames(source);
  // Names and labels are paired by position, and the loop ends with the shorter list, since the
  // two can differ in length while the count is changing.
  for (int i = 0; i < static_cast<int>(names.size()) && i < this->Labels.size(); ++i)
    this->Labels[i]->setText(QString::fromStdString(names[i]));
}

// Initial values of the passive scalars.

pqNYRASourceInitialPassiveScalarPropertyWidget::pqNYRASourceInitialPassiveScalarPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqNYRASourcePassiveScalarRowsWidget(proxy, property, parent)
{
  this->start();
}

QWidget* pqNYRASourceInitialPassiveScalarPropertyWidget::makeEditor(int)
{
  auto* editor = new QLineEdit(this);
  pqNYRANumberGuard::attach(editor, false);
  // Connected first, so that a new row announces its start value; a text on its way to a number
  // (or refused) is not one.
  QObject::connect(editor, &QLineEdit::textChanged, this, [this, editor]() {
    if (editor->hasAcceptableInput())
      Q_EMIT this->dataChanged();
  });
  editor->setText(this->startText());
  return editor;
}

// The static cast holds because makeEditor() of this class creates nothing but line edits. Another
// editor type there needs a change here.
QList<QLineEdit*> pqNYRASourceInitialPassiveScalarPropertyWidget::editors() const
{
  QList<QLineEdit*> editors;
  for (QWidget* e : this->Editors)
    editors.append(static_cast<QLineEdit*>(e));
  return editors;
}

// Takes each text as it stands, one still being typed included; the test for acceptable input
// guards only the signal.
QString pqNYRASourceInitialPassiveScalarPropertyWidget::getData() const
{
  std::vector<std::string> values;
  for (QLineEdit* e : this->editors())
    values.push_back(e->text().toStdString());
  return QString::fromStdString(nyra::post::initialScalarsValue(values));
}

// A value that cannot be parsed is logged and leaves all editors untouched. Surplus values are
// ignored, and rows beyond the values keep their text: 2 values for 3 rows change the first two
// only.
void pqNYRASourceInitialPassiveScalarPropertyWidget::setData(const QString& value)
{
  std::vector<std::string> values;
  std::string error;
  if (!nyra::post::parseInitialScalars(value.toStdString(), values, error))
  {
    vtkLog(WARNING, "Initial values of scalars: " << error);
    return;
  }
  const QList<QLineEdit*> editors = this->editors();
  for (int i = 0; i < static_cast<int>(values.size()) && i < editors.size(); ++i)
    editors[i]->setText(QString::fromStdString(values[i]));
}
