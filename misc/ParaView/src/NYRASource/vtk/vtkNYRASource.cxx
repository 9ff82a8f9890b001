#include "vtkNYRASource.h"

#include "NYRASettingsTable.h"
#include "NYRASetters.h"
#include "vtkNYRASourceRecords.h"
#include "vtkNYRASourceRegionInfoCache.h"

#include "os/Files.hpp"
#include "os/Platform.hpp"

#include <vtkCellArray.h>
#include <vtkCompositeDataSet.h>
#include <vtkFieldData.h>
#include <vtkIdTypeArray.h>
#include <vtkInformation.h>
#include <vtkInformationVector.h>
#include <vtkMultiBlockDataSet.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkStreamingDemandDrivenPipeline.h>
#include <vtkStringArray.h>
#include <vtkTable.h>
#include <vtkUnsignedIntArray.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

vtkStandardNewMacro(vtkNYRASource);

vtkNYRASource::vtkNYRASource()
  : DUVA::Inputfile(nullptr)
{
  this->SetNumberOfInputPorts(0);
  this->SetNumberOfOutputPorts(2);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeReferenceFrame);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeRegionInfo);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeSTLManipulationParameters);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeCastellatedMeshParameters);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeSnapMeshParameters);
  this->RegisterFinalizer(&vtkNYRASource::FinalizePassiveScalar);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeLayerMeshParameters);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeMeshQualityParameters);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeInitialCondition);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeInletBoundaryCondition);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeOutletBoundaryCondition);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeWallBoundaryCondition);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeInterfaceCondition);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeEfficiencyProbe);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeForcesProbe);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeBladeToBladeView);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeCircMean);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeSurfaceSample);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeProbe);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeAdditionalDataFile);
  this->RegisterFinalizer(&vtkNYRASource::FinalizeUserDefinedFunction);
  os::init();
}

vtkNYRASource::~vtkNYRASource()
{
  this->ReleaseLists();
  delete[] this->FileName;
  delete[] this->SetupFile;
}

void vtkNYRASource::PrintSelf(ostream& os, vtkIndent indent)
{
  this->vtkAlgorithm::PrintSelf(os, indent);
}

vtkTypeBool vtkNYRASource::ProcessRequest(
  vtkInformation* request, vtkInformationVector** inputVector, vtkInformationVector* outputVector)
{
  if (request->Has(vtkDemandDrivenPipeline::REQUEST_DATA()))
    return this->RequestData(request, inputVector, outputVector);
  if (request->Has(vtkDemandDrivenPipeline::REQUEST_INFORMATION()))
    return this->RequestInformation(request, inputVector, outputVector);
  if (request->Has(vtkDemandDrivenPipeline::REQUEST_DATA_OBJECT()))
    return this->RequestDataObject(request, inputVector, outputVector);
  return this->Superclass::ProcessRequest(request, inputVector, outputVector);
}

int vtkNYRASource::FillInputPortInformation(int, vtkInformation*)
{
  return 1;
}

int vtkNYRASource::FillOutputPortInformation(int port, vtkInformation* info)
{
  if (port == 0)
    info->Set(vtkDataObject::DATA_TYPE_NAME(), "vtkTable");
  else if (port == 1)
    info->Set(vtkDataObject::DATA_TYPE_NAME(), "vtkMultiBlockDataSet");
  return 1;
}

int vtkNYRASource::RequestInformation(vtkInformation*, vtkInformationVector**, vtkInformationVector*)
{
  return 1;
}

int vtkNYRASource::RequestDataObject(vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkInformation* info0 = outputVector->GetInformationObject(0);
  if (vtkTable::SafeDownCast(info0->Get(vtkDataObject::DATA_OBJECT())))
    return 1;
  vtkNew<vtkTable> table;
  info0->Set(vtkDataObject::DATA_OBJECT(), table);
  vtkNew<vtkMultiBlockDataSet> components;
  outputVector->GetInformationObject(1)->Set(vtkDataObject::DATA_OBJECT(), components);
  return 1;
}

int vtkNYRASource::RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector* outputVector)
{
  vtkTable* table = vtkTable::GetData(outputVector, 0);

  this->Finalize(this);

  std::string directory;
  const std::string setupFile = this->SetupFile ? this->SetupFile : "";
  if (table)
  {
    table->Initialize();
    vtkNew<vtkFieldData> none; // no "SetupFileDir" without a setup file
    table->SetFieldData(none);
  }
  if (!setupFile.empty())
  {
    const size_t cut = setupFile.find_last_of("\\/");
    directory = cut == std::string::npos ? std::string() : setupFile.substr(0, cut);
    if (table)
    {
      vtkNew<vtkStringArray> dir;
      dir->SetName("SetupFileDir");
      dir->InsertNextValue(directory);
      vtkNew<vtkFieldData> fieldData;
      fieldData->AddArray(dir);
      table->SetFieldData(fieldData);
    }
  }

  // A setup file opened through the reader reaches the records only through the setup panel's
  // bridge: without them the table is a setup without the file's components, which no writer may
  // take for the file.
  const std::string opened = this->FileName ? this->FileName : "";
  if (!opened.empty() && this->RegionInfoPtrs.Size() == 0)
  {
    const std::string problem = "The setup file \"" + opened +
      "\" was opened without its records (the setup panel loads them; a script builds them through the "
      "record proxies), so the Settings table lacks the file's components.";
    vtkErrorMacro(<< problem);
    if (table)
    {
      vtkNew<vtkStringArray> notLoaded;
      notLoaded->SetName(NotLoadedArray);
      notLoaded->InsertNextValue(problem);
      table->GetFieldData()->AddArray(notLoaded);
    }
  }

  // The host list stays with the server: setup text does not carry it.
  std::vector<std::string> hostList;
  hostList.swap(this->hosts);
  this->writeToTokens(directory);
  hostList.swap(this->hosts);

  if (table)
    writeToVTKTable(this->keywordMap(), table);

  if (vtkMultiBlockDataSet* components = vtkMultiBlockDataSet::GetData(outputVector, 1))
    this->BuildComponents(components);
  return 1;
}

void vtkNYRASource::BuildComponents(vtkMultiBlockDataSet* output)
{
  output->Initialize();
  const int count = static_cast<int>(this->components.size());
  output->SetNumberOfBlocks(count);
  // From the last to the first: removing a block moves the filled ones behind it up.
  for (int i = count - 1; i >= 0; --i)
  {
    const DUVA::NYRAFile::Component& component = this->components[i];
    const int source = component.geometrySource;
    const int N = i + 1;
    vtkNYRASourceRegionInfo* record =
      i < static_cast<int>(this->RegionInfoPtrs.Size()) ? this->RegionInfoPtrs.At(i) : nullptr;
    const std::string& path = source == 0 || source == 1 ? component.filePath : component.meshPath;
    if (!record || source < 0 || source > 4)
    {
      output->RemoveBlock(i);
      continue;
    }
    // The record's geometry as the panel refreshes it, so that a setup that no panel has shown
    // (a script, a state file) draws too, a changed file is read again and a cleared path lets
    // its geometry go.
    DUVA::setup::vec3 axis{ 0, 0, 1 }, origin{ 0, 0, 0 };
    const int frame = component.componentFrame;
    if (frame >= 0 && frame < static_cast<int>(this->referenceFrames.size()))
    {
      axis = this->referenceFrames[frame].axis;
      origin = this->referenceFrames[frame].origin;
    }
    record->RefreshGeometryCache(axis[0], axis[1], axis[2], origin[0], origin[1], origin[2], source,
      record->GetGeometryPath().c_str(), component.meshRegion.c_str());
    if (path.empty())
    {
      output->RemoveBlock(i);
      continue;
    }
    const std::shared_ptr<DUVA::RegionMesh> mesh = record->GetCachedGeometryMesh();
    // A directory without STL files reads as one region without patches.
    const bool noSurfaces = source <= 1 && mesh && (mesh->patches.empty() || mesh->patches[0].empty());
    if (!mesh || mesh->regions.empty() || noSurfaces)
    {
      // The readers speak to the console only; the Output Messages name the path.
      const std::string& read = record->GetGeometryPath();
      if (!os::path_exists(read))
        vtkErrorMacro(<< "Component " << N << ": the " << (source <= 1 ? "STL file or directory" : "mesh")
                      << " \"" << read << "\" does not exist.");
      else if (source <= 1)
        vtkErrorMacro(<< "No STL files. Component " << N << " reads \"" << read << "\".");
      else
        vtkErrorMacro(<< "Mesh of component " << N << " has no regions.");
      output->RemoveBlock(i);
      continue;
    }
    size_t region = 0;
    if (source >= 2)
    {
      region = mesh->regions.size();
      for (size_t r = 0; r < mesh->regions.size(); ++r)
        if (mesh->regions[r].name == component.meshRegion)
        {
          region = r;
          break;
        }
      if (region == mesh->regions.size())
      {
        vtkErrorMacro(<< "Mesh of component " << N << " does not contain region \"" << component.meshRegion << "\"");
        output->RemoveBlock(i);
        continue;
      }
    }
    if (region >= mesh->points.size() || region >= mesh->faces.size() || region >= mesh->patches.size())
    {
      vtkErrorMacro(<< "Component " << N << " has invalid mesh.");
      output->RemoveBlock(i);
      continue;
    }
    vtkNew<vtkMultiBlockDataSet> block;
    this->generateOutputGeometry(i, block, mesh->points[region], mesh->faces[region], mesh->patches[region]);
    output->SetBlock(i, block);
    std::string name = "Co" + std::to_string(N);
    if (!component.componentName.empty())
    {
      std::string shown = component.componentName;
      for (char& c : shown)
        if (std::isspace(static_cast<unsigned char>(c)))
          c = '_';
      name = shown + " (" + name + ")";
    }
    output->GetMetaData(static_cast<unsigned int>(i))->Set(vtkCompositeDataSet::NAME(), name.c_str());
  }
}

void vtkNYRASource::generateOutputGeometry(int component, vtkMultiBlockDataSet* block,
  const std::vector<std::array<double, 3>>& points, const std::vector<std::vector<std::int32_t>>& faces,
  const std::vector<DUVA::RegionMesh::Patch>& patches)
{
  // The component's patches that are set and that the mesh has, in the component's order.
  std::vector<const DUVA::RegionMesh::Patch*> drawn;
  for (const auto& patch : this->components[component].patches)
  {
    if (patch.patchType < 0)
      continue;
    const auto found = std::find_if(
      patches.begin(), patches.end(), [&patch](const DUVA::RegionMesh::Patch& p) { return p.name == patch.name; });
    if (found != patches.end())
      drawn.push_back(&*found);
  }
  const long long faceCount = static_cast<long long>(faces.size());
  auto faceRange = [faceCount](const DUVA::RegionMesh::Patch& p) {
    const long long first = std::max<long long>(0, p.startFace);
    return std::make_pair(first, std::min<long long>(faceCount, static_cast<long long>(p.startFace) + p.nFaces));
  };
  std::vector<vtkIdType> lengths;
  for (const DUVA::RegionMesh::Patch* p : drawn)
  {
    vtkIdType length = 0;
    const auto range = faceRange(*p);
    for (long long f = range.first; f < range.second; ++f)
      length += static_cast<vtkIdType>(faces[f].size()) + 1;
    lengths.push_back(length);
  }

  vtkNew<vtkPoints> shared;
  shared->SetDataTypeToDouble();
  shared->SetNumberOfPoints(static_cast<vtkIdType>(points.size()));
  for (size_t p = 0; p < points.size(); ++p)
    shared->SetPoint(static_cast<vtkIdType>(p), points[p].data());

  const double C = static_cast<double>(this->components.size());
  const double P = static_cast<double>(drawn.size());
  const vtkIdType pointCount = static_cast<vtkIdType>(points.size());
  block->SetNumberOfBlocks(static_cast<unsigned int>(drawn.size()));
  for (size_t k = 0; k < drawn.size(); ++k)
  {
    this->UpdateProgress(((C - component - 1) + k / P) / C);
    vtkNew<vtkIdTypeArray> connectivity;
    connectivity->SetNumberOfValues(lengths[k]);
    vtkIdType* c = connectivity->GetPointer(0);
    const auto range = faceRange(*drawn[k]);
    vtkIdType cells = 0;
    for (long long f = range.first; f < range.second; ++f)
    {
      // A face naming a point the region does not have is drawn without its vertices.
      vtkIdType* count = c++;
      *count = 0;
      for (std::int32_t v : faces[f])
        if (v >= 0 && v < pointCount)
        {
          *c++ = v;
          ++*count;
        }
      ++cells;
    }
    connectivity->SetNumberOfValues(c - connectivity->GetPointer(0));
    vtkNew<vtkCellArray> polys;
    polys->ImportLegacyFormat(connectivity);
    vtkNew<vtkPolyData> surface;
    surface->SetPoints(shared);
    surface->SetPolys(polys);
    vtkNew<vtkUnsignedIntArray> colours;
    colours->SetName("ComponentColors");
    colours->SetNumberOfComponents(1);
    colours->InsertNextValue(static_cast<unsigned int>(component));
    surface->GetFieldData()->AddArray(colours);
    block->SetBlock(static_cast<unsigned int>(k), surface);
    block->GetMetaData(static_cast<unsigned int>(k))->Set(vtkCompositeDataSet::NAME(), drawn[k]->name.c_str());
  }
}

int vtkNYRASource::CanReadFile(const char* fileName)
{
  if (!fileName)
    return 0;
  struct stat info;
  if (stat(fileName, &info) != 0 || S_ISDIR(info.st_mode))
    return 0;
  FILE* file = std::fopen(fileName, "r");
  if (!file)
    return 0;
  std::fclose(file);
  return 1;
}

const char* vtkNYRASource::GetOperatingSystem()
{
  static const std::string name = "Linux";
  return name.c_str();
}

void vtkNYRASource::SetSetupFile(const char* path)
{
  if (this->SetupFile == nullptr && path == nullptr)
    return;
  if (this->SetupFile && path && std::string(this->SetupFile) == path)
    return;
  delete[] this->SetupFile;
  this->SetupFile = nullptr;
  if (path)
  {
    const size_t n = std::strlen(path) + 1;
    this->SetupFile = new char[n];
    std::memcpy(this->SetupFile, path, n);
  }
  this->Modified();
}

namespace
{
bool rotating(const DUVA::NYRAFile& model, const DUVA::NYRAFile::Component& component)
{
  const int frame = component.componentFrame;
  return frame >= 0 && frame < static_cast<int>(model.referenceFrames.size()) &&
    model.referenceFrames[frame].rotating;
}

int patchFlags(int patchType)
{
  if (patchType < 0 || patchType >= static_cast<int>(DUVA::NYRAFile::PatchProperties.size()))
    return 0;
  return DUVA::NYRAFile::PatchProperties[patchType];
}

int patchTypeNumber(const char* name)
{
  const auto& names = DUVA::NYRAFile::PatchNames;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name)
      return static_cast<int>(i);
  return -2;
}

std::string reference(size_t component, const std::string& patch)
{
  return std::to_string(component + 1) + ":" + patch;
}

// References to the patches of the chosen components that pass the test, components in order.
template <class ComponentTest, class PatchTest>
std::vector<std::string> collect(const DUVA::NYRAFile& model, ComponentTest takeComponent, PatchTest takePatch)
{
  std::vector<std::string> refs;
  for (size_t c = 0; c < model.components.size(); ++c)
  {
    if (!takeComponent(c))
      continue;
    for (const auto& patch : model.components[c].patches)
      if (takePatch(patch.patchType))
        refs.push_back(reference(c, patch.name));
  }
  return refs;
}
}

void vtkNYRASource::FillPostProcessingDefaults()
{
  const DUVA::NYRAFile& model = *this;
  const size_t count = model.components.size();
  if (count == 0)
    return;
  auto any = [](size_t) { return true; };
  auto first = [](size_t c) { return c == 0; };
  auto last = [count](size_t c) { return c + 1 == count; };
  auto rotor = [&model](size_t c) { return rotating(model, model.components[c]); };
  auto ofType = [](int type) { return [type](int t) { return t >= 0 && t == type; }; };
  auto withFlag = [](int flag) { return [flag](int t) { return (patchFlags(t) & flag) != 0; }; };
  std::vector<std::string> rotorNumbers;
  for (size_t c = 0; c < count; ++c)
    if (rotor(c))
      rotorNumbers.push_back(std::to_string(c + 1));

  for (auto& probe : this->efficiencyProbes)
  {
    if (probe.inletPatches.empty())
      probe.inletPatches = collect(model, first, ofType(patchTypeNumber("inlet")));
    if (probe.torquePatches.empty())
      probe.torquePatches = collect(model, rotor, withFlag(16));
    if (probe.outletPatches.empty())
      probe.outletPatches = collect(model, last, ofType(patchTypeNumber("outlet")));
  }
  for (auto& view : this->bladeToBladeViews)
  {
    if (view.meshes.empty())
      view.meshes = rotorNumbers;
    if (view.hubs.empty())
      view.hubs = collect(model, rotor, ofType(patchTypeNumber("hub")));
    if (view.shrouds.empty())
      view.shrouds = collect(model, rotor, ofType(patchTypeNumber("shroud")));
  }
  for (auto& mean : this->circMeans)
    if (mean.meshes.empty())
      mean.meshes = rotorNumbers;
  for (auto& probe : this->forcesProbes)
    if (probe.patches.empty())
      probe.patches = collect(model, any, withFlag(8));
  for (auto& sample : this->surfaceSamples)
    if (sample.patches.empty())
      sample.patches = collect(model, any, withFlag(8));
}

void vtkNYRASource::Finalize(vtkNYRASource* self)
{
  this->NYRAProxy<vtkNYRASource, DUVA::NYRAFile>::Finalize(self);
  self->FillPostProcessingDefaults();
}

#define NYRA_LIST(X, Member, Section)                                                              \
  void vtkNYRASource::Add##X(vtkNYRASource##X* record)                                             \
  {                                                                                                \
    if (!this->Member.Add(this, record))                                                           \
      return;                                                                                      \
    vtkDebugMacro(<< #Member ".back() to " << record);                                             \
    this->Modified();                                                                              \
  }                                                                                                \
  void vtkNYRASource::RemoveAll##X()                                                               \
  {                                                                                                \
    this->Member.RemoveAll(this);                                                                  \
    this->Modified();                                                                              \
  }                                                                                                \
  void vtkNYRASource::Finalize##X() { this->Member.Finalize(this->Section); }

NYRA_LIST(ReferenceFrame, ReferenceFramePtrs, referenceFrames)
NYRA_LIST(RegionInfo, RegionInfoPtrs, components)
NYRA_LIST(STLManipulationParameters, STLManipulationParametersPtrs, stlManipulationParameters)
NYRA_LIST(CastellatedMeshParameters, CastellatedMeshParametersPtrs, castellatedMeshParameters)
NYRA_LIST(SnapMeshParameters, SnapMeshParametersPtrs, snapMeshParameters)
NYRA_LIST(PassiveScalar, PassiveScalarPtrs, passiveScalars)
NYRA_LIST(LayerMeshParameters, LayerMeshParametersPtrs, layerMeshParameters)
NYRA_LIST(MeshQualityParameters, MeshQualityParametersPtrs, meshQualityParameters)
NYRA_LIST(InletBoundaryCondition, InletBoundaryConditionPtrs, inletBoundaryConditions)
NYRA_LIST(OutletBoundaryCondition, OutletBoundaryConditionPtrs, outletBoundaryConditions)
NYRA_LIST(WallBoundaryCondition, WallBoundaryConditionPtrs, wallBoundaryConditions)
NYRA_LIST(InterfaceCondition, InterfaceConditionPtrs, interfaceConditions)
NYRA_LIST(InitialCondition, InitialConditionPtrs, initialConditions)
NYRA_LIST(EfficiencyProbe, EfficiencyProbePtrs, efficiencyProbes)
NYRA_LIST(ForcesProbe, ForcesProbePtrs, forcesProbes)
NYRA_LIST(BladeToBladeView, BladeToBladeViewPtrs, bladeToBladeViews)
NYRA_LIST(CircMean, CircMeanPtrs, circMeans)
NYRA_LIST(SurfaceSample, SurfaceSamplePtrs, surfaceSamples)
NYRA_LIST(Probe, ProbePtrs, probes)
NYRA_LIST(AdditionalDataFile, AdditionalDataFilePtrs, additionalDataFiles)
NYRA_LIST(UserDefinedFunction, UserDefinedFunctionPtrs, userDefinedFunctions)

void vtkNYRASource::ReleaseLists()
{
  this->ReferenceFramePtrs.RemoveAll(this);
  this->RegionInfoPtrs.RemoveAll(this);
  this->STLManipulationParametersPtrs.RemoveAll(this);
  this->CastellatedMeshParametersPtrs.RemoveAll(this);
  this->SnapMeshParametersPtrs.RemoveAll(this);
  this->PassiveScalarPtrs.RemoveAll(this);
  this->LayerMeshParametersPtrs.RemoveAll(this);
  this->MeshQualityParametersPtrs.RemoveAll(this);
  this->InitialConditionPtrs.RemoveAll(this);
  this->InletBoundaryConditionPtrs.RemoveAll(this);
  this->OutletBoundaryConditionPtrs.RemoveAll(this);
  this->WallBoundaryConditionPtrs.RemoveAll(this);
  this->InterfaceConditionPtrs.RemoveAll(this);
  this->EfficiencyProbePtrs.RemoveAll(this);
  this->ForcesProbePtrs.RemoveAll(this);
  this->BladeToBladeViewPtrs.RemoveAll(this);
  this->CircMeanPtrs.RemoveAll(this);
  this->SurfaceSamplePtrs.RemoveAll(this);
  this->ProbePtrs.RemoveAll(this);
  this->AdditionalDataFilePtrs.RemoveAll(this);
  this->UserDefinedFunctionPtrs.RemoveAll(this);
}

// @generated-setters begin
void vtkNYRASource::SetType(const char* v)
{
  NYRA_SET("Type", nyra::setText(this->machineType, v, error_));
}

void vtkNYRASource::SetTransient(int v)
{
  NYRA_SET("Transient", nyra::setNumber(this->transientMode, v));
}

void vtkNYRASource::SetNumberOfSpeedlines(int v)
{
  NYRA_SET("NumberOfSpeedlines", nyra::setNumber(this->numberOfSpeedlines, v));
}

void vtkNYRASource::SetSpeedlinePoints(const char* v)
{
  NYRA_SET("SpeedlinePoints", nyra::setCounted(this->numberOfPoints, v, error_));
}

void vtkNYRASource::SetIterations(const char* v)
{
  NYRA_SET("Iterations", nyra::setNested(this->iterations, v, error_));
}

void vtkNYRASource::SetTransientTimes(const char* v)
{
  NYRA_SET("TransientTimes", nyra::setNestedTimes(this->transientTimes, v, error_));
}

void vtkNYRASource::SetGravitationalAcceleration(double x, double y, double z)
{
  NYRA_SET("GravitationalAcceleration", nyra::setTriple(this->gravitationalAcceleration, x, y, z));
}

void vtkNYRASource::SetPhysicalModel(int v)
{
  NYRA_SET("PhysicalModel", nyra::setNumber(this->physicalModel, v));
}

void vtkNYRASource::SetCompressible(int v)
{
  NYRA_SET("Compressible", nyra::setSwitch(this->perfectGas, v));
}

void vtkNYRASource::SetTransonic(int v)
{
  NYRA_SET("Transonic", nyra::setSwitch(this->transonic, v));
}

void vtkNYRASource::SetEquationOfState(const char* v)
{
  NYRA_SET("EquationOfState", nyra::setText(this->equationOfState, v, error_));
}

void vtkNYRASource::SetBoussinesqBeta(double v)
{
  NYRA_SET("BoussinesqBeta", nyra::setNumber(this->boussinesqBeta, v));
}

void vtkNYRASource::SetDynamicViscosity(const char* v)
{
  NYRA_SET("DynamicViscosity", nyra::setQuantity(this->dynamicViscosity, v));
}

void vtkNYRASource::SetHeatCapacityRatio(double v)
{
  NYRA_SET("HeatCapacityRatio", nyra::setNumber(this->heatCapacityRatio, v));
}

void vtkNYRASource::SetReferenceDensity(const char* v)
{
  NYRA_SET("ReferenceDensity", nyra::setQuantity(this->referenceDensity, v));
}

void vtkNYRASource::SetReferencePressure(const char* v)
{
  NYRA_SET("ReferencePressure", nyra::setQuantity(this->referencePressure, v));
}

void vtkNYRASource::SetReferenceTemperature(const char* v)
{
  NYRA_SET("ReferenceTemperature", nyra::setQuantity(this->referenceTemperature, v));
}

void vtkNYRASource::SetFluidName(const char* v)
{
  NYRA_SET("FluidName", nyra::setText(this->fluidName, v, error_));
}

void vtkNYRASource::SetUseFluidDefaults(int v)
{
  vtkDebugMacro(<< "setting UseFluidDefaults to " << v);
  NYRA_SET("UseFluidDefaults", nyra::setNumber(this->UseFluidDefaults, v));
}

void vtkNYRASource::SetTransportModel(const char* v)
{
  NYRA_SET("TransportModel", nyra::setText(this->transport, v, error_));
}

void vtkNYRASource::SetMolarWeight(double v)
{
  NYRA_SET("MolarWeight", nyra::setNumber(this->molarWeight, v));
}

void vtkNYRASource::SetHeatCapacity(const char* v)
{
  NYRA_SET("HeatCapacity", nyra::setQuantity(this->Cp, v));
}

void vtkNYRASource::SetAs(double v)
{
  NYRA_SET("As", nyra::setNumber(this->As, v));
}

void vtkNYRASource::SetTs(double v)
{
  NYRA_SET("Ts", nyra::setNumber(this->Ts, v));
}

void vtkNYRASource::SetPrandtlNumber(double v)
{
  NYRA_SET("PrandtlNumber", nyra::setNumber(this->Pr, v));
}

void vtkNYRASource::SetCavitationRisk(int v)
{
  NYRA_SET("CavitationRisk", nyra::setSwitch(this->cavitationRisk, v));
}

void vtkNYRASource::SetMultiphaseCavitation(int v)
{
  NYRA_SET("MultiphaseCavitation", nyra::setSwitch(this->multiphaseCavitation, v));
}

void vtkNYRASource::SetCavitationPSat(const char* v)
{
  NYRA_SET("CavitationPSat", nyra::setQuantity(this->pSat, v));
}

void vtkNYRASource::SetCavitationSigma(double v)
{
  NYRA_SET("CavitationSigma", nyra::setNumber(this->sigma, v));
}

void vtkNYRASource::SetCavitationVapourRho(const char* v)
{
  NYRA_SET("CavitationVapourRho", nyra::setQuantity(this->vapourRho, v));
}

void vtkNYRASource::SetCavitationVapourNu(double v)
{
  NYRA_SET("CavitationVapourNu", nyra::setNumber(this->vapourNu, v));
}

void vtkNYRASource::SetCavitationModel(const char* v)
{
  NYRA_SET("CavitationModel", nyra::setText(this->multiphaseCavitationModel, v, error_));
}

void vtkNYRASource::SetSchnerrSauerN(double v)
{
  NYRA_SET("SchnerrSauerN", nyra::setNumber(this->schnerrSauerN, v));
}

void vtkNYRASource::SetSchnerrSauerDNuc(double v)
{
  NYRA_SET("SchnerrSauerDNuc", nyra::setNumber(this->schnerrSauerDNuc, v));
}

void vtkNYRASource::SetSchnerrSauerCc(double v)
{
  NYRA_SET("SchnerrSauerCc", nyra::setNumber(this->schnerrSauerCc, v));
}

void vtkNYRASource::SetSchnerrSauerCv(double v)
{
  NYRA_SET("SchnerrSauerCv", nyra::setNumber(this->schnerrSauerCv, v));
}

void vtkNYRASource::SetUseComfort(int v)
{
  NYRA_SET("UseComfort", nyra::setSwitch(this->calcComfort, v));
}

void vtkNYRASource::SetClothing(double v)
{
  NYRA_SET("Clothing", nyra::setNumber(this->comfortClothing, v));
}

void vtkNYRASource::SetMetabolicRate(double v)
{
  NYRA_SET("MetabolicRate", nyra::setNumber(this->comfortMetabolicRate, v));
}

void vtkNYRASource::SetExtWork(double v)
{
  NYRA_SET("ExtWork", nyra::setNumber(this->comfortExternalWork, v));
}

void vtkNYRASource::SetRelHumidity(double v)
{
  NYRA_SET("RelHumidity", nyra::setNumber(this->comfortRelativeHumidity, v));
}

void vtkNYRASource::SetUseAge(int v)
{
  NYRA_SET("UseAge", nyra::setSwitch(this->calcAge, v));
}

void vtkNYRASource::SetNumberOfPassiveScalars(int v)
{
  NYRA_SET("NumberOfPassiveScalars", nyra::setNumber(this->numberOfPassiveScalars, v));
}

void vtkNYRASource::SetTurbulenceModel(const char* v)
{
  NYRA_SET("TurbulenceModel", nyra::setText(this->turbulenceModel, v, error_));
}

void vtkNYRASource::SetkOmegaSST_alphaK1(double v)
{
  NYRA_SET("kOmegaSST_alphaK1", nyra::setNumber(this->kOmegaSSTAlphaK1, v));
}

void vtkNYRASource::SetkOmegaSST_alphaK2(double v)
{
  NYRA_SET("kOmegaSST_alphaK2", nyra::setNumber(this->kOmegaSSTAlphaK2, v));
}

void vtkNYRASource::SetkOmegaSST_alphaOmega1(double v)
{
  NYRA_SET("kOmegaSST_alphaOmega1", nyra::setNumber(this->kOmegaSSTAlphaOmega1, v));
}

void vtkNYRASource::SetkOmegaSST_alphaOmega2(double v)
{
  NYRA_SET("kOmegaSST_alphaOmega2", nyra::setNumber(this->kOmegaSSTAlphaOmega2, v));
}

void vtkNYRASource::SetkOmegaSST_beta1(double v)
{
  NYRA_SET("kOmegaSST_beta1", nyra::setNumber(this->kOmegaSSTBeta1, v));
}

void vtkNYRASource::SetkOmegaSST_beta2(double v)
{
  NYRA_SET("kOmegaSST_beta2", nyra::setNumber(this->kOmegaSSTBeta2, v));
}

void vtkNYRASource::SetkOmegaSST_betaStar(double v)
{
  NYRA_SET("kOmegaSST_betaStar", nyra::setNumber(this->kOmegaSSTBetaStar, v));
}

void vtkNYRASource::SetkOmegaSST_gamma1(double v)
{
  NYRA_SET("kOmegaSST_gamma1", nyra::setNumber(this->kOmegaSSTGamma1, v));
}

void vtkNYRASource::SetkOmegaSST_gamma2(double v)
{
  NYRA_SET("kOmegaSST_gamma2", nyra::setNumber(this->kOmegaSSTGamma2, v));
}

void vtkNYRASource::SetkOmegaSST_a1(double v)
{
  NYRA_SET("kOmegaSST_a1", nyra::setNumber(this->kOmegaSSTA1, v));
}

void vtkNYRASource::SetkOmegaSST_b1(double v)
{
  NYRA_SET("kOmegaSST_b1", nyra::setNumber(this->kOmegaSSTB1, v));
}

void vtkNYRASource::SetkOmegaSST_c1(double v)
{
  NYRA_SET("kOmegaSST_c1", nyra::setNumber(this->kOmegaSSTC1, v));
}

void vtkNYRASource::SetkOmegaSST_F3(int v)
{
  NYRA_SET("kOmegaSST_F3", nyra::setSwitch(this->kOmegaSSTF3, v));
}

void vtkNYRASource::SetkEpsilon_Cmu(double v)
{
  NYRA_SET("kEpsilon_Cmu", nyra::setNumber(this->kEpsilonCmu, v));
}

void vtkNYRASource::SetkEpsilon_C1(double v)
{
  NYRA_SET("kEpsilon_C1", nyra::setNumber(this->kEpsilonC1, v));
}

void vtkNYRASource::SetkEpsilon_C2(double v)
{
  NYRA_SET("kEpsilon_C2", nyra::setNumber(this->kEpsilonC2, v));
}

void vtkNYRASource::SetkEpsilon_C3(double v)
{
  NYRA_SET("kEpsilon_C3", nyra::setNumber(this->kEpsilonC3, v));
}

void vtkNYRASource::SetkEpsilon_sigmak(double v)
{
  NYRA_SET("kEpsilon_sigmak", nyra::setNumber(this->kEpsilonSigmak, v));
}

void vtkNYRASource::SetkEpsilon_sigmaEps(double v)
{
  NYRA_SET("kEpsilon_sigmaEps", nyra::setNumber(this->kEpsilonSigmaEps, v));
}

void vtkNYRASource::SetrealizableKE_A0(double v)
{
  NYRA_SET("realizableKE_A0", nyra::setNumber(this->realizableKEA0, v));
}

void vtkNYRASource::SetrealizableKE_C2(double v)
{
  NYRA_SET("realizableKE_C2", nyra::setNumber(this->realizableKEC2, v));
}

void vtkNYRASource::SetrealizableKE_sigma(double v)
{
  NYRA_SET("realizableKE_sigma", nyra::setNumber(this->realizableKESigma, v));
}

void vtkNYRASource::SetrealizableKE_sigmaEp(double v)
{
  NYRA_SET("realizableKE_sigmaEp", nyra::setNumber(this->realizableKESigmaEp, v));
}

void vtkNYRASource::SetRNGkEpsilon_Cmu(double v)
{
  NYRA_SET("RNGkEpsilon_Cmu", nyra::setNumber(this->RNGkEpsilonCmu, v));
}

void vtkNYRASource::SetRNGkEpsilon_C1(double v)
{
  NYRA_SET("RNGkEpsilon_C1", nyra::setNumber(this->RNGkEpsilonC1, v));
}

void vtkNYRASource::SetRNGkEpsilon_C2(double v)
{
  NYRA_SET("RNGkEpsilon_C2", nyra::setNumber(this->RNGkEpsilonC2, v));
}

void vtkNYRASource::SetRNGkEpsilon_C3(double v)
{
  NYRA_SET("RNGkEpsilon_C3", nyra::setNumber(this->RNGkEpsilonC3, v));
}

void vtkNYRASource::SetRNGkEpsilon_sigmak(double v)
{
  NYRA_SET("RNGkEpsilon_sigmak", nyra::setNumber(this->RNGkEpsilonSigmak, v));
}

void vtkNYRASource::SetRNGkEpsilon_sigmaEps(double v)
{
  NYRA_SET("RNGkEpsilon_sigmaEps", nyra::setNumber(this->RNGkEpsilonSigmaEps, v));
}

void vtkNYRASource::SetRNGkEpsilon_eta0(double v)
{
  NYRA_SET("RNGkEpsilon_eta0", nyra::setNumber(this->RNGkEpsilonEta0, v));
}

void vtkNYRASource::SetRNGkEpsilon_beta(double v)
{
  NYRA_SET("RNGkEpsilon_beta", nyra::setNumber(this->RNGkEpsilonBeta, v));
}

void vtkNYRASource::SetWallTurbulentBC(int v)
{
  NYRA_SET("WallTurbulentBC", nyra::setNumber(this->wallTreatmentMode, v));
}

void vtkNYRASource::SetRoughWallsKs(double v)
{
  NYRA_SET("RoughWallsKs", nyra::setNumber(this->roughWallsKs, v));
}

void vtkNYRASource::SetRoughWallsCs(double v)
{
  NYRA_SET("RoughWallsCs", nyra::setNumber(this->roughWallsCs, v));
}

void vtkNYRASource::SetLESDeltaCoeff(double v)
{
  NYRA_SET("LESDeltaCoeff", nyra::setNumber(this->LESDeltaCubeRootVolDelta, v));
}

void vtkNYRASource::SetNumberOfReferenceFrames(int v)
{
  NYRA_SET("NumberOfReferenceFrames", nyra::setNumber(this->numberOfReferenceFrames, v));
}

void vtkNYRASource::SetNumberOfRegions(int v)
{
  NYRA_SET("NumberOfRegions", nyra::setNumber(this->numberOfRegions, v));
}

void vtkNYRASource::SetBoundingBox(int v)
{
  NYRA_SET("BoundingBox", nyra::setSwitch(this->boundingBox, v));
}

void vtkNYRASource::SetFlowDirection(int v)
{
  NYRA_SET("FlowDirection", nyra::setNumber(this->flowDirection, v));
}

void vtkNYRASource::SetBoundingBoxPoint1(double x, double y, double z)
{
  NYRA_SET("BoundingBoxPoint1", nyra::setTriple(this->boundingBoxPoint1, x, y, z));
}

void vtkNYRASource::SetBoundingBoxPoint2(double x, double y, double z)
{
  NYRA_SET("BoundingBoxPoint2", nyra::setTriple(this->boundingBoxPoint2, x, y, z));
}

void vtkNYRASource::SetScaleFactor(const char* v)
{
  NYRA_SET("ScaleFactor", nyra::setQuantity(this->scaleFactor, v));
}

void vtkNYRASource::SetTimeStep(int v)
{
  NYRA_SET("TimeStep", nyra::setNumber(this->timeStepMode, v));
}

void vtkNYRASource::SetDeltaT(const char* v)
{
  NYRA_SET("DeltaT", nyra::setQuantity(this->deltaT, v));
}

void vtkNYRASource::SetCourantNumber(double v)
{
  NYRA_SET("CourantNumber", nyra::setNumber(this->maxCourant, v));
}

void vtkNYRASource::SetProcessors(int v)
{
  NYRA_SET("Processors", nyra::setNumber(this->processors, v));
}

void vtkNYRASource::SetSolverSteadyState(const char* v)
{
  NYRA_SET("SolverSteadyState", nyra::setText(this->solverSteadyState, v, error_));
}

void vtkNYRASource::SetSolverTransient(const char* v)
{
  NYRA_SET("SolverTransient", nyra::setText(this->solverTransient, v, error_));
}

void vtkNYRASource::SetHosts(const char* v)
{
  NYRA_SET("Hosts", nyra::setCounted(this->hosts, v, error_));
}

void vtkNYRASource::SetNumericalOrder(const char* v)
{
  NYRA_SET("NumericalOrder", nyra::setText(this->numericalOrder, v, error_));
}

void vtkNYRASource::SetConvergenceCheck(int v)
{
  NYRA_SET("ConvergenceCheck", nyra::setSwitch(this->convergenceCheck, v));
}

void vtkNYRASource::SetConvergenceCheckTolerance(double v)
{
  NYRA_SET("ConvergenceCheckTolerance", nyra::setNumber(this->convergenceCheckTolerance, v));
}

void vtkNYRASource::SetBindToCore(int v)
{
  NYRA_SET("BindToCore", nyra::setSwitch(this->bindToCore, v));
}

void vtkNYRASource::SetAveragingWindow(int v)
{
  NYRA_SET("AveragingWindow", nyra::setNumber(this->averagingWindow, v));
}

void vtkNYRASource::SetTransientWindow(const char* v)
{
  NYRA_SET("TransientWindow", nyra::setQuantity(this->transientWindow, v));
}

void vtkNYRASource::SetPressureRelaxation(double v)
{
  NYRA_SET("PressureRelaxation", nyra::setNumber(this->pSolver.relax, v));
}

void vtkNYRASource::SetVelocityRelaxation(double v)
{
  NYRA_SET("VelocityRelaxation", nyra::setNumber(this->USolver.relax, v));
}

void vtkNYRASource::SetTurbRelaxation(double v)
{
  NYRA_SET("TurbRelaxation", nyra::setNumber(this->turbulenceSolver.relax, v));
}

void vtkNYRASource::SetRhoRelaxation(double v)
{
  NYRA_SET("RhoRelaxation", nyra::setNumber(this->rhoSolver.relax, v));
}

void vtkNYRASource::SetTempRelaxation(double v)
{
  NYRA_SET("TempRelaxation", nyra::setNumber(this->TSolver.relax, v));
}

void vtkNYRASource::SetNonOrthoCorrectors(int v)
{
  NYRA_SET("NonOrthoCorrectors", nyra::setNumber(this->nonOrthoCorrectors, v));
}

void vtkNYRASource::SetSolverConsistent(int v)
{
  NYRA_SET("SolverConsistent", nyra::setSwitch(this->simpleConsistent, v));
}

void vtkNYRASource::SetPIMPLECorrectors(int v)
{
  NYRA_SET("PIMPLECorrectors", nyra::setNumber(this->pimpleNCorrectors, v));
}

void vtkNYRASource::SetPIMPLEOuterCorrectors(int v)
{
  NYRA_SET("PIMPLEOuterCorrectors", nyra::setNumber(this->pimpleNOuterCorrectors, v));
}

void vtkNYRASource::SetPIMPLEPressureAbsoluteTolerance(double v)
{
  NYRA_SET("PIMPLEPressureAbsoluteTolerance", nyra::setNumber(this->pimplePTolerance, v));
}

void vtkNYRASource::SetPIMPLEVelocityAbsoluteTolerance(double v)
{
  NYRA_SET("PIMPLEVelocityAbsoluteTolerance", nyra::setNumber(this->pimpleUTolerance, v));
}

void vtkNYRASource::SetPressureAbsoluteTolerance(double v)
{
  NYRA_SET("PressureAbsoluteTolerance", nyra::setNumber(this->pSolver.tolerance, v));
}

void vtkNYRASource::SetVelocityAbsoluteTolerance(double v)
{
  NYRA_SET("VelocityAbsoluteTolerance", nyra::setNumber(this->USolver.tolerance, v));
}

void vtkNYRASource::SetDensityAbsoluteTolerance(double v)
{
  NYRA_SET("DensityAbsoluteTolerance", nyra::setNumber(this->rhoSolver.tolerance, v));
}

void vtkNYRASource::SetTempTurbAbsoluteTolerance(double v)
{
  NYRA_SET("TempTurbAbsoluteTolerance", nyra::setPair(this->turbulenceSolver.tolerance, this->TSolver.tolerance, v));
}

void vtkNYRASource::SetPressureRelativeTolerance(double v)
{
  NYRA_SET("PressureRelativeTolerance", nyra::setNumber(this->pSolver.relTol, v));
}

void vtkNYRASource::SetVelocityRelativeTolerance(double v)
{
  NYRA_SET("VelocityRelativeTolerance", nyra::setNumber(this->USolver.relTol, v));
}

void vtkNYRASource::SetDensityRelativeTolerance(double v)
{
  NYRA_SET("DensityRelativeTolerance", nyra::setNumber(this->rhoSolver.relTol, v));
}

void vtkNYRASource::SetTempTurbRelativeTolerance(double v)
{
  NYRA_SET("TempTurbRelativeTolerance", nyra::setPair(this->turbulenceSolver.relTol, this->TSolver.relTol, v));
}

void vtkNYRASource::SetPressureFinalAbsoluteTolerance(double v)
{
  NYRA_SET("PressureFinalAbsoluteTolerance", nyra::setNumber(this->pSolver.finalTolerance, v));
}

void vtkNYRASource::SetVelocityFinalAbsoluteTolerance(double v)
{
  NYRA_SET("VelocityFinalAbsoluteTolerance", nyra::setNumber(this->USolver.finalTolerance, v));
}

void vtkNYRASource::SetDensityFinalAbsoluteTolerance(double v)
{
  NYRA_SET("DensityFinalAbsoluteTolerance", nyra::setNumber(this->rhoSolver.finalTolerance, v));
}

void vtkNYRASource::SetTempTurbFinalAbsoluteTolerance(double v)
{
  NYRA_SET("TempTurbFinalAbsoluteTolerance", nyra::setPair(this->turbulenceSolver.finalTolerance, this->TSolver.finalTolerance, v));
}

void vtkNYRASource::SetMinimalPressure(double v)
{
  NYRA_SET("MinimalPressure", nyra::setNumber(this->pSolver.min, v));
}

void vtkNYRASource::SetMaximalPressure(double v)
{
  NYRA_SET("MaximalPressure", nyra::setNumber(this->pSolver.max, v));
}

void vtkNYRASource::SetMaximalVelocity(double v)
{
  NYRA_SET("MaximalVelocity", nyra::setNumber(this->USolver.max, v));
}

void vtkNYRASource::SetMinimalDensity(double v)
{
  NYRA_SET("MinimalDensity", nyra::setNumber(this->rhoSolver.min, v));
}

void vtkNYRASource::SetMaximalDensity(double v)
{
  NYRA_SET("MaximalDensity", nyra::setNumber(this->rhoSolver.max, v));
}

void vtkNYRASource::SetMinimalTemperature(double v)
{
  NYRA_SET("MinimalTemperature", nyra::setNumber(this->TSolver.min, v));
}

void vtkNYRASource::SetMaximalTemperature(double v)
{
  NYRA_SET("MaximalTemperature", nyra::setNumber(this->TSolver.max, v));
}

void vtkNYRASource::SetTurbulenceInletQuantities(int v)
{
  NYRA_SET("TurbulenceInletQuantities", nyra::setNumber(this->turbulenceInletQuantities, v));
}

void vtkNYRASource::SetInitialTurbConditionsFromInlet(int v)
{
  NYRA_SET("InitialTurbConditionsFromInlet", nyra::setSwitch(this->initialTurbConditionsFromInlet, v));
}

void vtkNYRASource::SetReportSections(const char* v)
{
  NYRA_SET("ReportSections", nyra::setCounted(this->reportSections, v, error_));
}

void vtkNYRASource::SetReportQuantity(const char* v)
{
  NYRA_SET("ReportQuantity", nyra::setText(this->reportQuantity, v, error_));
}

void vtkNYRASource::SetReportPressure(const char* v)
{
  NYRA_SET("ReportPressure", nyra::setQuantity(this->reportUnitPressure, v));
}

void vtkNYRASource::SetReportTemperature(const char* v)
{
  NYRA_SET("ReportTemperature", nyra::setQuantity(this->reportUnitTemperature, v));
}

void vtkNYRASource::SetReportMassFlowRate(const char* v)
{
  NYRA_SET("ReportMassFlowRate", nyra::setQuantity(this->reportUnitMassFlowRate, v));
}

void vtkNYRASource::SetReportVolumetricFlowRate(const char* v)
{
  NYRA_SET("ReportVolumetricFlowRate", nyra::setQuantity(this->reportUnitVolumetricFlowRate, v));
}

void vtkNYRASource::SetStreamPath(const char* v)
{
  NYRA_SET("StreamPath", nyra::setCommaNumbers(this->streamPath, v));
}

void vtkNYRASource::SetGroupByPoint(int v)
{
  NYRA_SET("GroupByPoint", nyra::setSwitch(this->bladeToBladeViewGroupByPoint, v));
}

void vtkNYRASource::SetWriteCGNS(int v)
{
  NYRA_SET("WriteCGNS", nyra::setSwitch(this->writeCGNS, v));
}

void vtkNYRASource::SetWriteSurfaceQuantities(int v)
{
  NYRA_SET("WriteSurfaceQuantities", nyra::setSwitch(this->writeSurfaceQuantities, v));
}

void vtkNYRASource::SetSnapshotInterval(const char* v)
{
  NYRA_SET("SnapshotInterval", nyra::setQuantity(this->snapshotInterval, v));
}

void vtkNYRASource::SetSnapshotFields(const char* v)
{
  NYRA_SET("SnapshotFields", nyra::setCounted(this->snapshotFields, v, error_));
}
// @generated-setters end
