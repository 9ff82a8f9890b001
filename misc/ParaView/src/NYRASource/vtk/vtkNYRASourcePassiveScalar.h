// Record object of the setup source (Passive Scalar): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourcePassiveScalar_h
#define vtkNYRASourcePassiveScalar_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourcePassiveScalar
  : public vtkObject
  , public NYRAProxy<vtkNYRASourcePassiveScalar, DUVA::NYRAFile::PassiveScalar>
{
public:
  static vtkNYRASourcePassiveScalar* New();
  vtkTypeMacro(vtkNYRASourcePassiveScalar, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetDiffusivityType(const char* v);
  virtual void SetField(const char* v);
  virtual void SetD(double v);
  virtual void SetAlphaD(double v);
  virtual void SetAlphaDt(double v);

protected:
  vtkNYRASourcePassiveScalar();
  ~vtkNYRASourcePassiveScalar() override;

private:
  vtkNYRASourcePassiveScalar(const vtkNYRASourcePassiveScalar&) = delete;
  void operator=(const vtkNYRASourcePassiveScalar&) = delete;
};

#endif
