/*
 * Couples coordinate fields, a radius field and a check box with an interactive sphere in the 3D
 * view. The fields are linked to the Center and Radius properties, while the box switches the
 * sphere's visibility and takes just its label and tip from ShowInternalPoint. Hide and show
 * events pass through keepPreviewTick together with the base class's handler.
 */
#include "pqNYRASourceInternalPoint3DWidget.h"

#include "pqNYRANumberGuard.h"
#include "pqNYRASourcePanelTools.h"

#include <pqLineEdit.h>
#include <pqProxyWidget.h>

#include <vtkSMPropertyGroup.h>
#include <vtkSMProxy.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QtDebug>

pqNYRASourceInternalPoint3DWidget::pqNYRASourceInternalPoint3DWidget(
  vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent)
  : pqInteractivePropertyWidget("representations", "SphereWidgetRepresentation", proxy, group, parent)
{
  if (!group || group->GetNumberOfProperties() == 0)
    return;
  vtkSMProperty* center = group->GetProperty("Center");
  vtkSMProperty* show = group->GetProperty("ShowInternalPoint");
  vtkSMProperty* radius = group->GetProperty("Radius");
  // All three properties are required; without one of them no field is built and the member
  // pointers stay null.
  if (!center || !show || !radius)
  {
    qCritical() << "Missing Center or Radius properties for InternalPoint 3D Widget.";
    return;
  }
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(4);
  layout->setVerticalSpacing(4);
  auto* label = new QLabel(QString::fromUtf8(center->GetXMLLabel()), this);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(label, 0, 0);
  const QString centerTip = pqProxyWidget::documentationText(center);
  for (int i = 0; i < 3; ++i)
  {
    this->Coordinates[i] = new pqLineEdit(this);
    this->Coordinates[i]->setObjectName(QString("Center%1").arg(i));
    this->Coordinates[i]->setToolTip(centerTip);
    pqNYRANumberGuard::attach(this->Coordinates[i], false);
    layout->addWidget(this->Coordinates[i], 0, i + 1);
    // The last argument picks the vector element, so field Center1 edits element 1. The signal
    // comes when editing ends, not at each keystroke.
    this->addPropertyLink(this->Coordinates[i], "text2", SIGNAL(textChangedAndEditingFinished()), center, i);
  }
  this->ShowBox = new QCheckBox(QString::fromUtf8(show->GetXMLLabel()), this);
  this->ShowBox->setObjectName("ShowInternalPoint");
  this->ShowBox->setToolTip(pqProxyWidget::documentationText(show));
  // The box spans columns 1 and 2, which leaves column 3, under the last coordinate, for the
  // radius.
  layout->addWidget(this->ShowBox, 1, 1, 1, 2);
  this->Radius = new pqLineEdit(this);
  this->Radius->setObjectName("Radius");
  this->Radius->setToolTip(pqProxyWidget::documentationText(radius));
  pqNYRANumberGuard::attach(this->Radius, false);
  layout->addWidget(this->Radius, 1, 3);
  this->addPropertyLink(this->Radius, "text2", SIGNAL(textChangedAndEditingFinished()), radius, 0);

  // The two connections form a circle, which ends because setChecked emits toggled only when the
  // state really changes.
  connect(this->ShowBox, &QCheckBox::toggled, this, &pqInteractivePropertyWidget::setWidgetVisible);
  connect(this, &pqInteractivePropertyWidget::widgetVisibilityToggled, this->ShowBox, &QCheckBox::setChecked);
  // A new check box is unticked, so the sphere starts hidden.
  this->setWidgetVisible(this->ShowBox->isChecked());
}

pqNYRASourceInternalPoint3DWidget::~pqNYRASourceInternalPoint3DWidget() = default;

// The base class demands this override; with an empty body the sphere is not fitted to the bounds
// of the data.
void pqNYRASourceInternalPoint3DWidget::placeWidget() {}

void pqNYRASourceInternalPoint3DWidget::hideEvent(QHideEvent* event)
{
  // The base handler runs inside keepPreviewTick because a visibility signal it emits would
  // otherwise change the box through the constructor's connection.
  keepPreviewTick(this, this->ShowBox, false, [&] { pqInteractivePropertyWidget::hideEvent(event); });
}

void pqNYRASourceInternalPoint3DWidget::showEvent(QShowEvent* event)
{
  // ParaView's widget shows the preview as it was when hidden; the box has the last word.
  keepPreviewTick(this, this->ShowBox, true, [&] { pqInteractivePropertyWidget::showEvent(event); });
}
