// One row for the layer thickness of a component: what it is relative to, and its values.
#ifndef pqNYRASourceLayerThicknessPropertyGroupWidget_h
#define pqNYRASourceLayerThicknessPropertyGroupWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

class vtkSMPropertyGroup;

class NYRASOURCECLIENT_EXPORT pqNYRASourceLayerThicknessPropertyGroupWidget : public pqPropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourceLayerThicknessPropertyGroupWidget(vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent);

  void apply() override;
  void reset() override;

private:
  pqPropertyWidget* ThicknessOf = nullptr;
  pqPropertyWidget* Thickness = nullptr;
};

#endif
