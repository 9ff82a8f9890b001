// Record object of the setup source (Reference frame): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceReferenceFrame_h
#define vtkNYRASourceReferenceFrame_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Combines a reference frame record with a bounding box that belongs to the VTK object alone. The
// frame's properties are written into the inherited record by the setters, while TotalBoundingBox
// is a member of this class with macro-made accessors.
class VTKNYRASOURCE_EXPORT vtkNYRASourceReferenceFrame
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceReferenceFrame, DUVA::NYRAFile::ReferenceFrame>
{
public:
  static vtkNYRASourceReferenceFrame* New();
  vtkTypeMacro(vtkNYRASourceReferenceFrame, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetName(const char* v);
  virtual void SetOrigin(double x, double y, double z);
  virtual void SetAxis(double x, double y, double z);
  virtual void SetRotating(int v);
  virtual void SetAngularVelocity(const char* v);
  // The macro compares the six values with the stored ones and calls Modified only when one
  // differs.
  vtkSetVector6Macro(TotalBoundingBox, double);
  vtkGetVector6Macro(TotalBoundingBox, double);

protected:
  vtkNYRASourceReferenceFrame();
  ~vtkNYRASourceReferenceFrame() override;
  // Initialized here so that the getter returns zeros before the first set.
  double TotalBoundingBox[6] = { 0, 0, 0, 0, 0, 0 };

private:
  vtkNYRASourceReferenceFrame(const vtkNYRASourceReferenceFrame&) = delete;
  void operator=(const vtkNYRASourceReferenceFrame&) = delete;
};

#endif
