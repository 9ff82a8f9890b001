// The reference frame of a component, picked by name from the frames of the setup source; the
// value is the frame's position.
#ifndef pqNYRASourceReferenceFrameSelectorPropertyWidget_h
#define pqNYRASourceReferenceFrameSelectorPropertyWidget_h

#include "NYRASourceClientModule.h"

#include "pqPropertyWidget.h"

#include <set>

class QComboBox;
class vtkSMProxyProperty;

class NYRASOURCECLIENT_EXPORT pqNYRASourceReferenceFrameSelectorPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(int frame READ currentFrame WRITE setCurrentFrame)
  typedef pqPropertyWidget Superclass;

public:
  pqNYRASourceReferenceFrameSelectorPropertyWidget(
    vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourceReferenceFrameSelectorPropertyWidget() override;

  int currentFrame() const;
  void setCurrentFrame(int frame);

Q_SIGNALS:
  void dataChanged(int);

public Q_SLOTS:
  void updateCombo();
  void updateObservers();

private:
  vtkSMProperty* Property;
  vtkSMProxy* Proxy;
  vtkSMProperty* NumberProperty = nullptr;
  vtkSMProxyProperty* FramesProperty = nullptr;
  QComboBox* Combo;
  std::set<vtkSMProperty*> ObservedNames;
};

#endif
