// The bounding box and flow arrows of the setup source's Components group in the render view.
#ifndef pqNYRASourceBoundingBox3DWidget_h
#define pqNYRASourceBoundingBox3DWidget_h

#include "NYRASourceClientModule.h"

class QWidget;
class pqPropertyWidget;
class vtkSMPropertyGroup;
class vtkSMProxy;

namespace nyra
{
// The bounding-box widget of the Components group; null while its representation is unknown.
NYRASOURCECLIENT_EXPORT pqPropertyWidget* createBoundingBoxWidget(
  vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent);
}

#endif
