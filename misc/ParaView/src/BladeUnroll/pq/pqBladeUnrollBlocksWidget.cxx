/*
 * Wraps ParaView's block tree in a property widget and filters its change signal by comparing the
 * checked blocks with the property's applied values. Apply and reset reach the tree first and then
 * the base class, while a refresh goes to the tree alone.
 */
#include "pqBladeUnrollBlocksWidget.h"

#include <pqDataAssemblyPropertyWidget.h>
#include <vtkSMPropertyHelper.h>

#include <QVBoxLayout>

#include <set>

pqBladeUnrollBlocksWidget::pqBladeUnrollBlocksWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
  , Tree(new pqDataAssemblyPropertyWidget(proxy, property, this))
{
  this->setProperty(property);
  this->setShowLabel(this->Tree->showLabel());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(this->Tree);
  // The tree keeps the unapplied choice in the property; the panel hears of it only when it
  // differs from what was applied.
  connect(this->Tree, &pqPropertyWidget::changeAvailable, this, [this]() {
    if (this->choiceDiffers())
    {
      Q_EMIT this->changeAvailable();
    }
  });
}

pqBladeUnrollBlocksWidget::~pqBladeUnrollBlocksWidget() = default;

void pqBladeUnrollBlocksWidget::apply()
{
  this->Tree->apply();
  this->Superclass::apply();
}

void pqBladeUnrollBlocksWidget::reset()
{
  this->Tree->reset();
  this->Superclass::reset();
}

void pqBladeUnrollBlocksWidget::updateWidget(bool showingAdvanced)
{
  this->Tree->updateWidget(showingAdvanced);
}

bool pqBladeUnrollBlocksWidget::choiceDiffers() const
{
  // Sets make order and repeats irrelevant: 3, 1 in the tree equals 1, 3, 3 in the property.
  std::set<unsigned int> checked, applied;
  for (const QVariant& index : this->Tree->compositeIndicesAsVariantList())
  {
    checked.insert(index.toUInt());
  }
  // The helper reads the applied values by default, not the unchecked ones; reading those would
  // compare the pending choice with itself.
  vtkSMPropertyHelper values(this->property());
  for (unsigned int i = 0; i < values.GetNumberOfElements(); ++i)
  {
    applied.insert(values.GetAsInt(i));
  }
  return checked != applied;
}
