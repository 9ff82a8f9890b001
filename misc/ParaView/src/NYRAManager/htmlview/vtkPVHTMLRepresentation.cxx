/*
 * Restricts the representation's input to tables and makes it optional, so that it can also exist
 * with nothing connected; vtkSMHTMLViewProxy tests ports against its proxy.
 */
#include "vtkPVHTMLRepresentation.h"

#include <vtkAlgorithm.h>
#include <vtkInformation.h>
#include <vtkObjectFactory.h>

vtkStandardNewMacro(vtkPVHTMLRepresentation);

void vtkPVHTMLRepresentation::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

int vtkPVHTMLRepresentation::FillInputPortInformation(int, vtkInformation* info)
{
  info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkTable");
  info->Set(vtkAlgorithm::INPUT_IS_OPTIONAL(), 1);
  return 1;
}
