// Axis and origin of a reference frame, drawn as the frame's axis line across all components.
#ifndef pqNYRASourceAxisOrigin3DWidget_h
#define pqNYRASourceAxisOrigin3DWidget_h

#include "NYRASourceClientModule.h"

#include <pqInteractivePropertyWidget.h>

#include <QSet>

// Declares a panel widget that joins two child editors with a 3D line and keeps pointers to the
// properties it listens to.
class vtkSMProperty;

class NYRASOURCECLIENT_EXPORT pqNYRASourceAxisOrigin3DWidget : public pqInteractivePropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourceAxisOrigin3DWidget(vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent);
  ~pqNYRASourceAxisOrigin3DWidget() override;

  void apply() override;
  void reset() override;

public Q_SLOTS:
  void updateReprVisibility(bool visible);
  void numberOfRegionsChanged();
  void resetBoundingBox();
  void placeWidget() override;

private:
  // The proxy given to the constructor, whose TotalBoundingBox is written; not owned.
  vtkSMProxy* Frame;
  vtkSMProperty* Visibility = nullptr;
  pqPropertyWidget* AxisWidget = nullptr;
  pqPropertyWidget* OriginWidget = nullptr;
  // Only its change event is used; the number of components is taken from the list.
  vtkSMProperty* NumberOfRegions = nullptr;
  vtkSMProperty* Components = nullptr;
  QSet<vtkSMProperty*> BoxProperties;
};

#endif
