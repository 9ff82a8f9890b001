// Record object of the setup source (Forces probe): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceForcesProbe_h
#define vtkNYRASourceForcesProbe_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


// Gives a forces record a VTK interface, with NYRAProxy tying this class to the record type.
// Directions, axes and the reference point are set as whole vectors, reference values as single
// doubles.
class VTKNYRASOURCE_EXPORT vtkNYRASourceForcesProbe
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceForcesProbe, DUVA::NYRAFile::ForcesProbe>
{
public:
  static vtkNYRASourceForcesProbe* New();
  vtkTypeMacro(vtkNYRASourceForcesProbe, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetForcesPatches(const char* v);
  // The three components travel together, so a vector cannot be changed one axis at a time; a
  // caller has to pass the unchanged components again.
  virtual void SetDragDirection(double x, double y, double z);
  virtual void SetLiftDirection(double x, double y, double z);
  virtual void SetCofR(double x, double y, double z);
  virtual void SetTorqueAxis(double x, double y, double z);
  virtual void SetPitchAxis(double x, double y, double z);
  virtual void SetReferenceArea(double v);
  virtual void SetReferenceLength(double v);
  virtual void SetReferenceVelocity(double v);
  virtual void SetMonitored(int v);

protected:
  // Protected, so outside code has to go through New and cannot put the object on the stack, where
  // reference counting would not work.
  vtkNYRASourceForcesProbe();
  ~vtkNYRASourceForcesProbe() override;

private:
  vtkNYRASourceForcesProbe(const vtkNYRASourceForcesProbe&) = delete;
  void operator=(const vtkNYRASourceForcesProbe&) = delete;
};

#endif
