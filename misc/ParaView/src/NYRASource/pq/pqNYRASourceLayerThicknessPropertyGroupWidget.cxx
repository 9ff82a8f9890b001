/*
 * Puts two inner property widgets side by side, each behind its own label, and stands between them
 * and the panel. Their change signals travel up through this widget, and apply and reset travel
 * down to them. Either property may be absent from the group; its pointer then stays null and its
 * columns stay empty.
 */
#include "pqNYRASourceLayerThicknessPropertyGroupWidget.h"

#include "pqNYRASourceDoubleVectorStrictCLocale.h"

#include <pqIntVectorPropertyWidget.h>

#include <vtkSMProperty.h>
#include <vtkSMPropertyGroup.h>
#include <vtkSMProxy.h>

#include <QGridLayout>
#include <QLabel>

namespace
{
// The property must not be null; both callers test it first.
QLabel* rowLabel(vtkSMProperty* property, QWidget* parent)
{
  auto* label = new QLabel(QString::fromUtf8(property->GetXMLLabel()), parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}
}

pqNYRASourceLayerThicknessPropertyGroupWidget::pqNYRASourceLayerThicknessPropertyGroupWidget(
  vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent)
  : pqPropertyWidget(proxy, parent)
{
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  vtkSMProperty* of = group ? group->GetProperty("ThicknessOf") : nullptr;
  vtkSMProperty* thickness = group ? group->GetProperty("Thickness") : nullptr;
  if (of)
  {
    layout->addWidget(rowLabel(of, this), 0, 0);
    this->ThicknessOf = new pqIntVectorPropertyWidget(of, proxy, this);
    this->ThicknessOf->setObjectName("ThicknessOf");
    layout->addWidget(this->ThicknessOf, 0, 1);
  }
  if (thickness)
  {
    layout->addWidget(rowLabel(thickness, this), 0, 2);
    this->Thickness = new pqNYRASourceDoubleVectorStrictCLocale(proxy, thickness, this);
    this->Thickness->setObjectName("Thickness");
    this->Thickness->setProperty(thickness);
    layout->addWidget(this->Thickness, 0, 3);
  }
  // The panel deals with the outer widget, so an edit in an inner one would go unnoticed if its
  // signals were not forwarded.
  for (pqPropertyWidget* inner : { this->ThicknessOf, this->Thickness })
  {
    if (!inner)
      continue;
    connect(inner, &pqPropertyWidget::changeAvailable, this, &pqPropertyWidget::changeAvailable);
    connect(inner, &pqPropertyWidget::changeFinished, this, &pqPropertyWidget::changeFinished);
  }
}

// The inner widgets hold the links to the properties; the base call alone would leave their edits
// unapplied.
void pqNYRASourceLayerThicknessPropertyGroupWidget::apply()
{
  if (this->ThicknessOf)
    this->ThicknessOf->apply();
  if (this->Thickness)
    this->Thickness->apply();
  pqPropertyWidget::apply();
}

// Mirrors apply: each inner widget must drop its own pending edits.
void pqNYRASourceLayerThicknessPropertyGroupWidget::reset()
{
  if (this->ThicknessOf)
    this->ThicknessOf->reset();
  if (this->Thickness)
    this->Thickness->reset();
  pqPropertyWidget::reset();
}
