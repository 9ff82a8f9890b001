// Writes a Settings table as a setup file: one line per row, the keyword, a blank and the value text.
#ifndef vtkNYRAWriter_h
#define vtkNYRAWriter_h

#include "vtkNYRASourceModule.h"

#include <vtkWriter.h>

class VTKNYRASOURCE_EXPORT vtkNYRAWriter : public vtkWriter
{
public:
  static vtkNYRAWriter* New();
  vtkTypeMacro(vtkNYRAWriter, vtkWriter);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  vtkSetStringMacro(FileName);
  vtkGetStringMacro(FileName);

protected:
  vtkNYRAWriter() = default;
  ~vtkNYRAWriter() override;

  int FillInputPortInformation(int port, vtkInformation* info) override;
  void WriteData() override;

  char* FileName = nullptr;

private:
  vtkNYRAWriter(const vtkNYRAWriter&) = delete;
  void operator=(const vtkNYRAWriter&) = delete;
};

#endif
