#include "vtkCircMeanFilter.h"
#include <vtkObjectFactory.h>
vtkStandardNewMacro(vtkCircMeanFilter);
void vtkCircMeanFilter::PrintSelf(ostream& os, vtkIndent indent) { this->Superclass::PrintSelf(os, indent); }
void vtkCircMeanFilter::SetResolution(int v) { if (this->Resolution != double(v)) { this->Resolution = v; this->Modified(); } }
int vtkCircMeanFilter::GetResolution() { return int(this->Resolution); }
int vtkCircMeanFilter::FillInputPortInformation(int, vtkInformation* info) { info->Set(vtkAlgorithm::INPUT_REQUIRED_DATA_TYPE(), "vtkUnstructuredGrid"); return 1; }
int vtkCircMeanFilter::RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) { return 1; }
