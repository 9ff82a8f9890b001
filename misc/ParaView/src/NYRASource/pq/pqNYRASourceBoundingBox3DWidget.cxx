#include "pqNYRASourceBoundingBox3DWidget.h"

namespace nyra
{
pqPropertyWidget* createBoundingBoxWidget(vtkSMProxy*, vtkSMPropertyGroup*, QWidget*)
{
  return nullptr;
}
}
