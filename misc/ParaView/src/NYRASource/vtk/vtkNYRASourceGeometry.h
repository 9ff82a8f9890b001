// A standalone geometry record: three geometry paths and a list of patch records (script use only).
#ifndef vtkNYRASourceGeometry_h
#define vtkNYRASourceGeometry_h

#include "vtkNYRASourceModule.h"

#include <vtkObject.h>

#include <vector>

class vtkNYRASourcePatchData;

class VTKNYRASOURCE_EXPORT vtkNYRASourceGeometry : public vtkObject
{
public:
  static vtkNYRASourceGeometry* New();
  vtkTypeMacro(vtkNYRASourceGeometry, vtkObject);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  vtkSetStringMacro(OpenFOAMMeshDirectory);
  vtkGetStringMacro(OpenFOAMMeshDirectory);
  vtkSetStringMacro(MultiSolidSTLFilePath);
  vtkGetStringMacro(MultiSolidSTLFilePath);
  vtkSetStringMacro(STLFilesDirectory);
  vtkGetStringMacro(STLFilesDirectory);

  // Releases the records at n and above, then sizes the list to n.
  void SetNumberOfPatchData(int n);
  void SetPatchData(int i, vtkNYRASourcePatchData* record);
  void AddPatchData(vtkNYRASourcePatchData* record);
  void RemoveAllPatchData();
  int GetNumberOfPatchData() const { return static_cast<int>(this->PatchData.size()); }
  vtkNYRASourcePatchData* GetPatchData(int i) const;

protected:
  vtkNYRASourceGeometry() = default;
  ~vtkNYRASourceGeometry() override;

  char* OpenFOAMMeshDirectory = nullptr;
  char* MultiSolidSTLFilePath = nullptr;
  char* STLFilesDirectory = nullptr;

private:
  vtkNYRASourceGeometry(const vtkNYRASourceGeometry&) = delete;
  void operator=(const vtkNYRASourceGeometry&) = delete;

  std::vector<vtkNYRASourcePatchData*> PatchData;
};

#endif
