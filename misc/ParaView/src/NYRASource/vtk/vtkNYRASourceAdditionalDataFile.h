// Record object of the setup source (Additional data file): one setup-model record, edited by its setters.
// Written by generator/generate.py from generator/tables.py.
#ifndef vtkNYRASourceAdditionalDataFile_h
#define vtkNYRASourceAdditionalDataFile_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkObject.h>

#include <string>


class VTKNYRASOURCE_EXPORT vtkNYRASourceAdditionalDataFile
  : public vtkObject
  , public NYRAProxy<vtkNYRASourceAdditionalDataFile, DUVA::NYRAFile::AdditionalDataFile>
{
public:
  static vtkNYRASourceAdditionalDataFile* New();
  vtkTypeMacro(vtkNYRASourceAdditionalDataFile, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  virtual void SetDataFileName(const char* v);
  virtual void SetDataFileGraph(const char* v);
  virtual void SetDataFileXCol(int v);
  virtual void SetDataFileYCol(int v);

protected:
  vtkNYRASourceAdditionalDataFile();
  ~vtkNYRASourceAdditionalDataFile() override;

private:
  vtkNYRASourceAdditionalDataFile(const vtkNYRASourceAdditionalDataFile&) = delete;
  void operator=(const vtkNYRASourceAdditionalDataFile&) = delete;
};

#endif
