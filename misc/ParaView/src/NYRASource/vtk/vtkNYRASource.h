// The setup source: one case setup held as a setup model, filled through scalar setters and
// lists of record objects, published on every update as the Settings table (port 0) and the
// component surfaces (port 1).
#ifndef vtkNYRASource_h
#define vtkNYRASource_h

#include "vtkNYRASourceModule.h"

#include "NYRAProxy.h"
#include "setup/NYRAFile.hpp"

#include <vtkAlgorithm.h>

#ifndef __VTK_WRAP__
#include "NYRARecordList.h"
#include "mesh/RegionMesh.hpp"

#include <array>
#include <cstdint>
#include <vector>
#endif

class vtkMultiBlockDataSet;

// @generated-forward begin
class vtkNYRASourceReferenceFrame;
class vtkNYRASourceRegionInfo;
class vtkNYRASourceSTLManipulationParameters;
class vtkNYRASourceCastellatedMeshParameters;
class vtkNYRASourceSnapMeshParameters;
class vtkNYRASourcePassiveScalar;
class vtkNYRASourceLayerMeshParameters;
class vtkNYRASourceMeshQualityParameters;
class vtkNYRASourceInitialCondition;
class vtkNYRASourceInletBoundaryCondition;
class vtkNYRASourceOutletBoundaryCondition;
class vtkNYRASourceWallBoundaryCondition;
class vtkNYRASourceInterfaceCondition;
class vtkNYRASourceEfficiencyProbe;
class vtkNYRASourceForcesProbe;
class vtkNYRASourceBladeToBladeView;
class vtkNYRASourceCircMean;
class vtkNYRASourceSurfaceSample;
class vtkNYRASourceProbe;
class vtkNYRASourceAdditionalDataFile;
class vtkNYRASourceUserDefinedFunction;
// @generated-forward end

class VTKNYRASOURCE_EXPORT vtkNYRASource
  : public vtkAlgorithm
  , public NYRAProxy<vtkNYRASource, DUVA::NYRAFile>
{
public:
  static vtkNYRASource* New();
  vtkTypeMacro(vtkNYRASource, vtkAlgorithm);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  vtkTypeBool ProcessRequest(vtkInformation* request, vtkInformationVector** inputVector,
    vtkInformationVector* outputVector) override;

  // 1 when the file exists and opens for reading; a directory gives 0.
  virtual int CanReadFile(const char* fileName);
  // Copies every record list into the model, then fills the default patch and component
  // selections of the post-processing records.
  void Finalize(vtkNYRASource* self) override;
  // The platform the server was built for.
  virtual const char* GetOperatingSystem();
#ifndef __VTK_WRAP__
  // Field-data array of the Settings table, present when the table must not be written as the
  // setup: its one value says why.
  static constexpr const char* NotLoadedArray = "SetupNotLoaded";
#endif

  // @generated-lists begin
  virtual void AddReferenceFrame(vtkNYRASourceReferenceFrame* record);
  virtual void RemoveAllReferenceFrame();
  virtual void FinalizeReferenceFrame();
  virtual void AddRegionInfo(vtkNYRASourceRegionInfo* record);
  virtual void RemoveAllRegionInfo();
  virtual void FinalizeRegionInfo();
  virtual void AddSTLManipulationParameters(vtkNYRASourceSTLManipulationParameters* record);
  virtual void RemoveAllSTLManipulationParameters();
  virtual void FinalizeSTLManipulationParameters();
  virtual void AddCastellatedMeshParameters(vtkNYRASourceCastellatedMeshParameters* record);
  virtual void RemoveAllCastellatedMeshParameters();
  virtual void FinalizeCastellatedMeshParameters();
  virtual void AddSnapMeshParameters(vtkNYRASourceSnapMeshParameters* record);
  virtual void RemoveAllSnapMeshParameters();
  virtual void FinalizeSnapMeshParameters();
  virtual void AddPassiveScalar(vtkNYRASourcePassiveScalar* record);
  virtual void RemoveAllPassiveScalar();
  virtual void FinalizePassiveScalar();
  virtual void AddLayerMeshParameters(vtkNYRASourceLayerMeshParameters* record);
  virtual void RemoveAllLayerMeshParameters();
  virtual void FinalizeLayerMeshParameters();
  virtual void AddMeshQualityParameters(vtkNYRASourceMeshQualityParameters* record);
  virtual void RemoveAllMeshQualityParameters();
  virtual void FinalizeMeshQualityParameters();
  virtual void AddInletBoundaryCondition(vtkNYRASourceInletBoundaryCondition* record);
  virtual void RemoveAllInletBoundaryCondition();
  virtual void FinalizeInletBoundaryCondition();
  virtual void AddOutletBoundaryCondition(vtkNYRASourceOutletBoundaryCondition* record);
  virtual void RemoveAllOutletBoundaryCondition();
  virtual void FinalizeOutletBoundaryCondition();
  virtual void AddWallBoundaryCondition(vtkNYRASourceWallBoundaryCondition* record);
  virtual void RemoveAllWallBoundaryCondition();
  virtual void FinalizeWallBoundaryCondition();
  virtual void AddInterfaceCondition(vtkNYRASourceInterfaceCondition* record);
  virtual void RemoveAllInterfaceCondition();
  virtual void FinalizeInterfaceCondition();
  virtual void AddInitialCondition(vtkNYRASourceInitialCondition* record);
  virtual void RemoveAllInitialCondition();
  virtual void FinalizeInitialCondition();
  virtual void AddEfficiencyProbe(vtkNYRASourceEfficiencyProbe* record);
  virtual void RemoveAllEfficiencyProbe();
  virtual void FinalizeEfficiencyProbe();
  virtual void AddForcesProbe(vtkNYRASourceForcesProbe* record);
  virtual void RemoveAllForcesProbe();
  virtual void FinalizeForcesProbe();
  virtual void AddBladeToBladeView(vtkNYRASourceBladeToBladeView* record);
  virtual void RemoveAllBladeToBladeView();
  virtual void FinalizeBladeToBladeView();
  virtual void AddCircMean(vtkNYRASourceCircMean* record);
  virtual void RemoveAllCircMean();
  virtual void FinalizeCircMean();
  virtual void AddSurfaceSample(vtkNYRASourceSurfaceSample* record);
  virtual void RemoveAllSurfaceSample();
  virtual void FinalizeSurfaceSample();
  virtual void AddProbe(vtkNYRASourceProbe* record);
  virtual void RemoveAllProbe();
  virtual void FinalizeProbe();
  virtual void AddAdditionalDataFile(vtkNYRASourceAdditionalDataFile* record);
  virtual void RemoveAllAdditionalDataFile();
  virtual void FinalizeAdditionalDataFile();
  virtual void AddUserDefinedFunction(vtkNYRASourceUserDefinedFunction* record);
  virtual void RemoveAllUserDefinedFunction();
  virtual void FinalizeUserDefinedFunction();
  // @generated-lists end

  vtkGetStringMacro(FileName);
  vtkSetStringMacro(FileName);
  virtual void SetSetupFile(const char* path);

  // @generated-setters begin
  virtual void SetType(const char* v);
  virtual void SetTransient(int v);
  virtual void SetNumberOfSpeedlines(int v);
  virtual void SetSpeedlinePoints(const char* v);
  virtual void SetIterations(const char* v);
  virtual void SetTransientTimes(const char* v);
  virtual void SetGravitationalAcceleration(double x, double y, double z);
  virtual void SetPhysicalModel(int v);
  virtual void SetCompressible(int v);
  virtual void SetTransonic(int v);
  virtual void SetEquationOfState(const char* v);
  virtual void SetBoussinesqBeta(double v);
  virtual void SetDynamicViscosity(const char* v);
  virtual void SetHeatCapacityRatio(double v);
  virtual void SetReferenceDensity(const char* v);
  virtual void SetReferencePressure(const char* v);
  virtual void SetReferenceTemperature(const char* v);
  virtual void SetFluidName(const char* v);
  virtual void SetUseFluidDefaults(int v);
  virtual void SetTransportModel(const char* v);
  virtual void SetMolarWeight(double v);
  virtual void SetHeatCapacity(const char* v);
  virtual void SetAs(double v);
  virtual void SetTs(double v);
  virtual void SetPrandtlNumber(double v);
  virtual void SetCavitationRisk(int v);
  virtual void SetMultiphaseCavitation(int v);
  virtual void SetCavitationPSat(const char* v);
  virtual void SetCavitationSigma(double v);
  virtual void SetCavitationVapourRho(const char* v);
  virtual void SetCavitationVapourNu(double v);
  virtual void SetCavitationModel(const char* v);
  virtual void SetSchnerrSauerN(double v);
  virtual void SetSchnerrSauerDNuc(double v);
  virtual void SetSchnerrSauerCc(double v);
  virtual void SetSchnerrSauerCv(double v);
  virtual void SetUseComfort(int v);
  virtual void SetClothing(double v);
  virtual void SetMetabolicRate(double v);
  virtual void SetExtWork(double v);
  virtual void SetRelHumidity(double v);
  virtual void SetUseAge(int v);
  virtual void SetNumberOfPassiveScalars(int v);
  virtual void SetTurbulenceModel(const char* v);
  virtual void SetkOmegaSST_alphaK1(double v);
  virtual void SetkOmegaSST_alphaK2(double v);
  virtual void SetkOmegaSST_alphaOmega1(double v);
  virtual void SetkOmegaSST_alphaOmega2(double v);
  virtual void SetkOmegaSST_beta1(double v);
  virtual void SetkOmegaSST_beta2(double v);
  virtual void SetkOmegaSST_betaStar(double v);
  virtual void SetkOmegaSST_gamma1(double v);
  virtual void SetkOmegaSST_gamma2(double v);
  virtual void SetkOmegaSST_a1(double v);
  virtual void SetkOmegaSST_b1(double v);
  virtual void SetkOmegaSST_c1(double v);
  virtual void SetkOmegaSST_F3(int v);
  virtual void SetkEpsilon_Cmu(double v);
  virtual void SetkEpsilon_C1(double v);
  virtual void SetkEpsilon_C2(double v);
  virtual void SetkEpsilon_C3(double v);
  virtual void SetkEpsilon_sigmak(double v);
  virtual void SetkEpsilon_sigmaEps(double v);
  virtual void SetrealizableKE_A0(double v);
  virtual void SetrealizableKE_C2(double v);
  virtual void SetrealizableKE_sigma(double v);
  virtual void SetrealizableKE_sigmaEp(double v);
  virtual void SetRNGkEpsilon_Cmu(double v);
  virtual void SetRNGkEpsilon_C1(double v);
  virtual void SetRNGkEpsilon_C2(double v);
  virtual void SetRNGkEpsilon_C3(double v);
  virtual void SetRNGkEpsilon_sigmak(double v);
  virtual void SetRNGkEpsilon_sigmaEps(double v);
  virtual void SetRNGkEpsilon_eta0(double v);
  virtual void SetRNGkEpsilon_beta(double v);
  virtual void SetWallTurbulentBC(int v);
  virtual void SetRoughWallsKs(double v);
  virtual void SetRoughWallsCs(double v);
  virtual void SetLESDeltaCoeff(double v);
  virtual void SetNumberOfReferenceFrames(int v);
  virtual void SetNumberOfRegions(int v);
  virtual void SetBoundingBox(int v);
  virtual void SetFlowDirection(int v);
  virtual void SetBoundingBoxPoint1(double x, double y, double z);
  virtual void SetBoundingBoxPoint2(double x, double y, double z);
  virtual void SetScaleFactor(const char* v);
  virtual void SetTimeStep(int v);
  virtual void SetDeltaT(const char* v);
  virtual void SetCourantNumber(double v);
  virtual void SetProcessors(int v);
  virtual void SetSolverSteadyState(const char* v);
  virtual void SetSolverTransient(const char* v);
  virtual void SetHosts(const char* v);
  virtual void SetNumericalOrder(const char* v);
  virtual void SetConvergenceCheck(int v);
  virtual void SetConvergenceCheckTolerance(double v);
  virtual void SetBindToCore(int v);
  virtual void SetAveragingWindow(int v);
  virtual void SetTransientWindow(const char* v);
  virtual void SetPressureRelaxation(double v);
  virtual void SetVelocityRelaxation(double v);
  virtual void SetTurbRelaxation(double v);
  virtual void SetRhoRelaxation(double v);
  virtual void SetTempRelaxation(double v);
  virtual void SetNonOrthoCorrectors(int v);
  virtual void SetSolverConsistent(int v);
  virtual void SetPIMPLECorrectors(int v);
  virtual void SetPIMPLEOuterCorrectors(int v);
  virtual void SetPIMPLEPressureAbsoluteTolerance(double v);
  virtual void SetPIMPLEVelocityAbsoluteTolerance(double v);
  virtual void SetPressureAbsoluteTolerance(double v);
  virtual void SetVelocityAbsoluteTolerance(double v);
  virtual void SetDensityAbsoluteTolerance(double v);
  virtual void SetTempTurbAbsoluteTolerance(double v);
  virtual void SetPressureRelativeTolerance(double v);
  virtual void SetVelocityRelativeTolerance(double v);
  virtual void SetDensityRelativeTolerance(double v);
  virtual void SetTempTurbRelativeTolerance(double v);
  virtual void SetPressureFinalAbsoluteTolerance(double v);
  virtual void SetVelocityFinalAbsoluteTolerance(double v);
  virtual void SetDensityFinalAbsoluteTolerance(double v);
  virtual void SetTempTurbFinalAbsoluteTolerance(double v);
  virtual void SetMinimalPressure(double v);
  virtual void SetMaximalPressure(double v);
  virtual void SetMaximalVelocity(double v);
  virtual void SetMinimalDensity(double v);
  virtual void SetMaximalDensity(double v);
  virtual void SetMinimalTemperature(double v);
  virtual void SetMaximalTemperature(double v);
  virtual void SetTurbulenceInletQuantities(int v);
  virtual void SetInitialTurbConditionsFromInlet(int v);
  virtual void SetReportSections(const char* v);
  virtual void SetReportQuantity(const char* v);
  virtual void SetReportPressure(const char* v);
  virtual void SetReportTemperature(const char* v);
  virtual void SetReportMassFlowRate(const char* v);
  virtual void SetReportVolumetricFlowRate(const char* v);
  virtual void SetStreamPath(const char* v);
  virtual void SetGroupByPoint(int v);
  virtual void SetWriteCGNS(int v);
  virtual void SetWriteSurfaceQuantities(int v);
  virtual void SetSnapshotInterval(const char* v);
  virtual void SetSnapshotFields(const char* v);
// @generated-setters end

protected:
  vtkNYRASource();
  ~vtkNYRASource() override;

  virtual int RequestInformation(vtkInformation*, vtkInformationVector**, vtkInformationVector*);
  virtual int RequestDataObject(vtkInformation*, vtkInformationVector**, vtkInformationVector*);
  virtual int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*);
  int FillInputPortInformation(int port, vtkInformation* info) override;
  int FillOutputPortInformation(int port, vtkInformation* info) override;

  char* FileName = nullptr;
  char* SetupFile = nullptr;
  int UseFluidDefaults = 0;

private:
  vtkNYRASource(const vtkNYRASource&) = delete;
  void operator=(const vtkNYRASource&) = delete;

#ifndef __VTK_WRAP__
  void ReleaseLists();
  void FillPostProcessingDefaults();
  // Port 1: one block per component that yields geometry, one polygonal set per drawn patch.
  void BuildComponents(vtkMultiBlockDataSet* output);
  void generateOutputGeometry(int component, vtkMultiBlockDataSet* block,
    const std::vector<std::array<double, 3>>& points, const std::vector<std::vector<std::int32_t>>& faces,
    const std::vector<DUVA::RegionMesh::Patch>& patches);

  // @generated-members begin
  NYRARecordList<vtkNYRASourceReferenceFrame> ReferenceFramePtrs;
  NYRARecordList<vtkNYRASourceRegionInfo> RegionInfoPtrs;
  NYRARecordList<vtkNYRASourceSTLManipulationParameters> STLManipulationParametersPtrs;
  NYRARecordList<vtkNYRASourceCastellatedMeshParameters> CastellatedMeshParametersPtrs;
  NYRARecordList<vtkNYRASourceSnapMeshParameters> SnapMeshParametersPtrs;
  NYRARecordList<vtkNYRASourcePassiveScalar> PassiveScalarPtrs;
  NYRARecordList<vtkNYRASourceLayerMeshParameters> LayerMeshParametersPtrs;
  NYRARecordList<vtkNYRASourceMeshQualityParameters> MeshQualityParametersPtrs;
  NYRARecordList<vtkNYRASourceInitialCondition> InitialConditionPtrs;
  NYRARecordList<vtkNYRASourceInletBoundaryCondition> InletBoundaryConditionPtrs;
  NYRARecordList<vtkNYRASourceOutletBoundaryCondition> OutletBoundaryConditionPtrs;
  NYRARecordList<vtkNYRASourceWallBoundaryCondition> WallBoundaryConditionPtrs;
  NYRARecordList<vtkNYRASourceInterfaceCondition> InterfaceConditionPtrs;
  NYRARecordList<vtkNYRASourceEfficiencyProbe> EfficiencyProbePtrs;
  NYRARecordList<vtkNYRASourceForcesProbe> ForcesProbePtrs;
  NYRARecordList<vtkNYRASourceBladeToBladeView> BladeToBladeViewPtrs;
  NYRARecordList<vtkNYRASourceCircMean> CircMeanPtrs;
  NYRARecordList<vtkNYRASourceSurfaceSample> SurfaceSamplePtrs;
  NYRARecordList<vtkNYRASourceProbe> ProbePtrs;
  NYRARecordList<vtkNYRASourceAdditionalDataFile> AdditionalDataFilePtrs;
  NYRARecordList<vtkNYRASourceUserDefinedFunction> UserDefinedFunctionPtrs;
  // @generated-members end
#endif
};

#endif
