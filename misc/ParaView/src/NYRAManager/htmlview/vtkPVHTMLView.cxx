/*
 * Supplies factory creation and printing for the view's server object.
 */
#include "vtkPVHTMLView.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkPVHTMLView);

void vtkPVHTMLView::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}
