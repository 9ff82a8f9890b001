/*
 * Edits one string value through a list of speedline editors, one per passive scalar row. Reading
 * joins the blocks of the editors in row order into one value; writing splits a value and hands
 * block i to row i. A row's change is passed on as this widget's own dataChanged.
 */
#include "pqNYRASourceInletPassiveScalarPropertyWidget.h"

#include "PassiveScalars.h"
#include "pqNYRASourceSpeedlinePointDataPropertyWidget.h"

#include <vtkLogger.h>

#include <string>
#include <vector>

pqNYRASourceInletPassiveScalarPropertyWidget::pqNYRASourceInletPassiveScalarPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : pqNYRASourcePassiveScalarRowsWidget(proxy, property, parent)
{
  // Run from this constructor, since during the base one a virtual call would not yet reach this
  // class's overrides.
  this->start();
}

QWidget* pqNYRASourceInletPassiveScalarPropertyWidget::makeEditor(int)
{
  // The property's Nested hint keeps the row from linking itself to the property.
  auto* row = new pqNYRASourceSpeedlinePointDataPropertyWidget(this->proxy(), this->Property, this);
  // updateWidget reaches only the rows that exist when it is called, so a new row takes the
  // remembered state here.
  row->updateWidget(this->ShowingAdvanced);
  QObject::connect(row, &pqNYRASourceSpeedlinePointDataPropertyWidget::dataChanged, this,
    &pqNYRASourcePassiveScalarRowsWidget::dataChanged);
  return row;
}

QList<pqNYRASourceSpeedlinePointDataPropertyWidget*> pqNYRASourceInletPassiveScalarPropertyWidget::rows() const
{
  QList<pqNYRASourceSpeedlinePointDataPropertyWidget*> rows;
  // The cast holds because makeEditor creates no other type.
  for (QWidget* e : this->Editors)
    rows.append(static_cast<pqNYRASourceSpeedlinePointDataPropertyWidget*>(e));
  return rows;
}

QString pqNYRASourceInletPassiveScalarPropertyWidget::getData() const
{
  std::vector<std::string> blocks;
  for (pqNYRASourceSpeedlinePointDataPropertyWidget* row : this->rows())
    blocks.push_back(row->getData().toStdString());
  return QString::fromStdString(nyra::post::inletScalarsValue(blocks));
}

void pqNYRASourceInletPassiveScalarPropertyWidget::setData(const QString& value)
{
  std::vector<std::string> blocks;
  std::string error;
  // A value that cannot be split leaves the rows as they were.
  if (!nyra::post::splitInletScalars(value.toStdString(), blocks, error))
  {
    vtkLog(WARNING, "Inlet values of scalars: " << error);
    return;
  }
  const QList<pqNYRASourceSpeedlinePointDataPropertyWidget*> rows = this->rows();
  // The smaller count ends the loop: of 3 blocks for 2 rows the third is dropped, and with 1 block
  // the second row keeps its content.
  for (int i = 0; i < static_cast<int>(blocks.size()) && i < rows.size(); ++i)
    rows[i]->setData(QString::fromStdString(blocks[i]));
}

void pqNYRASourceInletPassiveScalarPropertyWidget::numberOfPassiveScalarsChanged()
{
  this->pqNYRASourcePassiveScalarRowsWidget::numberOfPassiveScalarsChanged();
  this->passiveScalarNameChanged();
}

void pqNYRASourceInletPassiveScalarPropertyWidget::updateWidget(bool showingAdvancedProperties)
{
  this->ShowingAdvanced = showingAdvancedProperties;
  for (pqNYRASourceSpeedlinePointDataPropertyWidget* row : this->rows())
    row->updateWidget(showingAdvancedProperties);
}
