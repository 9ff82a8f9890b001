/*
 * Offers the reference frames of the setup source in a combo box and links the chosen position to
 * an integer property. The frames are found through the first consumer of the component's proxy. A
 * change of the frame list or its count runs updateObservers, which starts listening to the names
 * of new frames and then calls updateCombo; a change of a name runs updateCombo alone. Line i of
 * the combo always stands for frame i, because that position is the value stored.
 */
#include "pqNYRASourceReferenceFrameSelectorPropertyWidget.h"
#include "NYRASourcePropertyLookup.h"

#include "pqCoreUtilities.h"
#include "vtkCommand.h"
#include "vtkSMProxy.h"
#include "vtkSMProxyProperty.h"
#include "vtkSMUncheckedPropertyHelper.h"

#include <QComboBox>
#include <QHBoxLayout>

pqNYRASourceReferenceFrameSelectorPropertyWidget::pqNYRASourceReferenceFrameSelectorPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
  , Property(property)
  , Proxy(proxy)
{
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  this->Combo = new QComboBox(this);
  layout->addWidget(this->Combo);

  if (vtkSMProxy* consumer = nyra::firstConsumer(proxy))
  {
    this->NumberProperty = consumer->GetProperty("NumberOfReferenceFrames");
    this->FramesProperty = vtkSMProxyProperty::SafeDownCast(consumer->GetProperty("ReferenceFrames"));
    for (vtkSMProperty* observed : { this->NumberProperty, static_cast<vtkSMProperty*>(this->FramesProperty) })
      if (observed)
        pqCoreUtilities::connect(
          observed, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(updateObservers()));
  }
  else
    qWarning("Reference frame: the component is in no setup source, so there are no frames to list.");
  // The combo's index change is passed on as dataChanged, the signal the property link below
  // listens to.
  QObject::connect(this->Combo, SIGNAL(currentIndexChanged(int)), this, SIGNAL(dataChanged(int)));
  this->addPropertyLink(this, "frame", SIGNAL(dataChanged(int)), property);
  this->updateObservers();
}

pqNYRASourceReferenceFrameSelectorPropertyWidget::~pqNYRASourceReferenceFrameSelectorPropertyWidget()
{
  this->ObservedNames.clear();
}

// Gives -1 while no line is selected, as in an empty combo.
int pqNYRASourceReferenceFrameSelectorPropertyWidget::currentFrame() const
{
  return this->Combo->currentIndex();
}

void pqNYRASourceReferenceFrameSelectorPropertyWidget::setCurrentFrame(int frame)
{
  this->Combo->setCurrentIndex(frame);
}

void pqNYRASourceReferenceFrameSelectorPropertyWidget::updateObservers()
{
  std::set<vtkSMProperty*> previous;
  // Moves the old set aside so the new one holds just the names listed now. With names {A, B}
  // before and frames B and C now, only C is connected, since a second connection for B would run
  // updateCombo twice per edit. The old pointers are compared but never dereferenced.
  previous.swap(this->ObservedNames);
  if (this->FramesProperty)
  {
    vtkSMUncheckedPropertyHelper frames(this->FramesProperty);
    for (unsigned int i = 0; i < frames.GetNumberOfElements(); ++i)
    {
      vtkSMProxy* frame = frames.GetAsProxy(i);
      vtkSMProperty* name = frame ? frame->GetProperty("Name") : nullptr;
      if (!name)
        continue;
      if (!previous.count(name))
        pqCoreUtilities::connect(name, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(updateCombo()));
      this->ObservedNames.insert(name);
    }
  }
  // Names no longer listed keep their connection but leave the set: their proxies may be gone.
  this->updateCombo();
}

void pqNYRASourceReferenceFrameSelectorPropertyWidget::updateCombo()
{
  if (!this->FramesProperty)
    return;
  vtkSMUncheckedPropertyHelper frames(this->FramesProperty);
  const int n = static_cast<int>(frames.GetNumberOfElements());
  while (this->Combo->count() > n)
    this->Combo->removeItem(this->Combo->count() - 1);
  while (this->Combo->count() < n)
    this->Combo->addItem(QString());
  for (int i = 0; i < n; ++i)
  {
    vtkSMProxy* frame = frames.GetAsProxy(static_cast<unsigned int>(i));
    vtkSMProperty* name = frame ? frame->GetProperty("Name") : nullptr;
    // A frame without a name property keeps its line and whatever text that had; dropping the line
    // would shift the positions of the frames after it.
    if (!name)
      continue;
    vtkSMUncheckedPropertyHelper helper(name);
    // Replacing the text leaves the current index alone, so renaming a frame does not change the
    // stored value.
    if (helper.GetNumberOfElements() > 0)
      this->Combo->setItemText(i, QString::fromUtf8(helper.GetAsString()));
  }
}
