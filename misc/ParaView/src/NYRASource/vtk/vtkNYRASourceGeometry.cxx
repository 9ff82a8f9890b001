/*
 * Keeps a list of patch records alive by reference counting and owns three path strings. Changes
 * to the list end in SetNumberOfPatchData, which releases dropped records, or in SetPatchData,
 * which takes a reference on the record it stores. A slot can be null until it is filled.
 */
#include "vtkNYRASourceGeometry.h"

#include "vtkNYRASourcePatchData.h"

#include <vtkObjectFactory.h>

#include <iostream>

vtkStandardNewMacro(vtkNYRASourceGeometry);

vtkNYRASourceGeometry::~vtkNYRASourceGeometry()
{
  // The vector holds raw pointers and would not give back their references by itself, so the
  // records are released before it is destroyed.
  this->RemoveAllPatchData();
  // Setting null makes the VTK string macro free the copy it holds.
  this->SetOpenFOAMMeshDirectory(nullptr);
  this->SetMultiSolidSTLFilePath(nullptr);
  this->SetSTLFilesDirectory(nullptr);
}

void vtkNYRASourceGeometry::PrintSelf(ostream& os, vtkIndent indent)
{
  this->Superclass::PrintSelf(os, indent);
}

void vtkNYRASourceGeometry::SetNumberOfPatchData(int n)
{
  if (n < 0)
    n = 0;
  // With five slots and n = 2, slots 2, 3 and 4 are released. When the list grows the loop does
  // not run, and resize fills the new slots with null.
  for (size_t i = static_cast<size_t>(n); i < this->PatchData.size(); ++i)
    if (this->PatchData[i])
      this->PatchData[i]->UnRegister(this);
  this->PatchData.resize(static_cast<size_t>(n), nullptr);
  this->Modified();
}

void vtkNYRASourceGeometry::SetPatchData(int i, vtkNYRASourcePatchData* record)
{
  if (!record)
  {
    std::cout << "Invalid object" << std::endl;
    return;
  }
  if (i < 0 || i >= static_cast<int>(this->PatchData.size()))
  {
    std::cout << "Invalid index" << std::endl;
    return;
  }
  // The new reference is taken before the old one is dropped, so storing the same record in its
  // own slot again cannot destroy it in between.
  record->Register(this);
  if (this->PatchData[i])
    this->PatchData[i]->UnRegister(this);
  this->PatchData[i] = record;
  this->Modified();
}

void vtkNYRASourceGeometry::AddPatchData(vtkNYRASourcePatchData* record)
{
  const int count = this->GetNumberOfPatchData();
  this->SetNumberOfPatchData(count + 1);
  this->SetPatchData(count, record);
}

void vtkNYRASourceGeometry::RemoveAllPatchData()
{
  this->SetNumberOfPatchData(0);
}

vtkNYRASourcePatchData* vtkNYRASourceGeometry::GetPatchData(int i) const
{
  // The pointer is borrowed, with no reference added for the caller. Null means either an index
  // out of range or an empty slot.
  return i >= 0 && i < this->GetNumberOfPatchData() ? this->PatchData[i] : nullptr;
}
