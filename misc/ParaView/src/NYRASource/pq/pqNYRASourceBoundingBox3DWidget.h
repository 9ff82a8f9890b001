// The bounding box and flow arrows of the setup source's Components group in the render view.
#ifndef pqNYRASourceBoundingBox3DWidget_h
#define pqNYRASourceBoundingBox3DWidget_h

#include "NYRASourceClientModule.h"

#include <pqInteractivePropertyWidget.h>

class NYRASOURCECLIENT_EXPORT pqNYRASourceBoundingBox3DWidget : public pqInteractivePropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourceBoundingBox3DWidget(vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent);
  ~pqNYRASourceBoundingBox3DWidget() override;

  void apply() override;
  void reset() override;

public Q_SLOTS:
  void boundingBoxChanged();
  void placeWidget() override;

private:
  vtkSMProxy* Source;
};

namespace nyra
{
// The bounding-box widget of the Components group; null while its representation is not defined.
NYRASOURCECLIENT_EXPORT pqPropertyWidget* createBoundingBoxWidget(
  vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent);
}

#endif
