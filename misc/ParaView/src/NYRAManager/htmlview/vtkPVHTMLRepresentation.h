// Representation of a report table in the HTML report view: the view reads the table back as the
// rendered data object.
#ifndef vtkPVHTMLRepresentation_h
#define vtkPVHTMLRepresentation_h

#include "vtkNYRAHTMLViewModule.h"

#include <vtkPVDataRepresentation.h>

class VTKNYRAHTMLVIEW_EXPORT vtkPVHTMLRepresentation : public vtkPVDataRepresentation
{
public:
  static vtkPVHTMLRepresentation* New();
  vtkTypeMacro(vtkPVHTMLRepresentation, vtkPVDataRepresentation);
  void PrintSelf(ostream& os, vtkIndent indent) override;

protected:
  vtkPVHTMLRepresentation() = default;
  ~vtkPVHTMLRepresentation() override = default;

  int FillInputPortInformation(int port, vtkInformation* info) override;

private:
  vtkPVHTMLRepresentation(const vtkPVHTMLRepresentation&) = delete;
  void operator=(const vtkPVHTMLRepresentation&) = delete;
};

#endif
