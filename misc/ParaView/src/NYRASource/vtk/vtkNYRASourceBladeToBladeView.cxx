/*
 * Passes text values from the setters into an inherited blade to blade view record, one record
 * field per setter. Each setter wraps a single nyra helper call in NYRA_SET together with the
 * property name, so the text is handed on here without being interpreted.
 */
#include "vtkNYRASourceBladeToBladeView.h"

#include "NYRASetters.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkNYRASourceBladeToBladeView);

vtkNYRASourceBladeToBladeView::vtkNYRASourceBladeToBladeView()
{
}

vtkNYRASourceBladeToBladeView::~vtkNYRASourceBladeToBladeView()
{
}

void vtkNYRASourceBladeToBladeView::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkObject::PrintSelf(os, indent);
}

void vtkNYRASourceBladeToBladeView::SetMeshes(const char* v)
{
  NYRA_SET("Meshes", nyra::setSelection(this->meshes, v, "Rotating components", error_));
}

void vtkNYRASourceBladeToBladeView::SetHubPatches(const char* v)
{
  NYRA_SET("HubPatches", nyra::setSelection(this->hubs, v, "Hubs in rotating components", error_));
}

void vtkNYRASourceBladeToBladeView::SetShroudPatches(const char* v)
{
  NYRA_SET("ShroudPatches", nyra::setSelection(this->shrouds, v, "Shrouds in rotating components", error_));
}

void vtkNYRASourceBladeToBladeView::SetField(const char* v)
{
  NYRA_SET("Field", nyra::setFieldLabel(this->field, v));
}

// The names differ here: the Heights property is kept in the record's spans field, by way of
// setCommaNumbers.
void vtkNYRASourceBladeToBladeView::SetHeights(const char* v)
{
  NYRA_SET("Heights", nyra::setCommaNumbers(this->spans, v));
}
