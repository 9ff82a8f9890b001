/*
 * Holds the data of a setup in nested value types that own everything they contain, so copying a
 * record copies its whole content. Components contain their patches and refinement regions, while
 * boundary conditions and monitors refer to patches by text and to frames by position. Because of
 * that, reordering components or frames changes what those references mean. Quantities that vary
 * over the operating range are kept per speedline and per point, with CSV text lists of the same
 * shape beside many of them. Members of built-in type have initial values, so a fresh record is
 * fully defined before the setup fills it.
 */
#pragma once
// The records of the setup model: plain aggregates, one per frame, component, condition, monitor
// and extra of a setup. References between records are 0-based positions, never pointers.
#include <array>
#include <string>
#include <vector>

#include "quantities/DimensionedNumber.hpp"

namespace DUVA {
namespace setup {

using vec3 = std::array<double, 3>;

// The characters of component and patch names: ASCII letters, digits, '_' and '-'.
inline bool nameCharacter(char c)
{
    // The ranges are spelled out, so the result does not depend on the locale, and bytes outside
    // ASCII are refused. ':' and '|' are refused as well, which keeps references such as
    // "component:patch" and "a|b" easy to split.
    return c == '_' || c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Values per speedline, inside them one per operating point.
template <class T>
using PerPoint = std::vector<std::vector<T>>;

// Other records hold the position of a frame and start at 0, so the first frame in the list is
// what they use until told otherwise.
struct ReferenceFrame
{
    std::string name;
    // Starts as the zero vector, which is no direction; it has to be filled before the axis is
    // used for a rotation.
    vec3 axis{};
    vec3 origin{};
    bool rotating = false;
    // Nothing here ties the length of this list to rotating, so check that an entry exists before
    // indexing by speedline.
    std::vector<DimensionedAngularVelocity> angularVelocity;  // one per speedline
};

// NaN never compares equal, so an axis with a NaN component differs from every axis.
inline bool sameAxis(const vec3& a, const vec3& b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

struct CylindricalBackgroundMesh
{
    bool cylindricalBackgroundMesh = false;
    // Three separate radii, not a point; vec3 serves only as an array of three numbers.
    vec3 radii{};
    double warp = 0;
    std::array<double, 2> grading{};
};

// One flat record serves all three shapes: type tells which of the coordinates count, and the
// others keep their zeros. Type 0 is none of the shapes.
struct RefinementRegion
{
    int type = 0;  // 1 box, 2 sphere, 3 cylinder
    vec3 boxMin{};
    vec3 boxMax{};
    vec3 sphereCentre{};
    double radius = 0;  // sphere and cylinder
    vec3 point1{};
    vec3 point2{};
    int level = 0;
    int mode = 0;  // 1 inside, 2 outside
};

struct Patch
{
    std::string name;
    std::string partner;        // coupled patch of a sliding (AMI) patch
    // Position 0 is a real component, so -1 has to mean that there is no link. Test for it before
    // indexing.
    int linkedComponent = -1;   // 0-based component an interface patch leads to
    // A negative type is accepted by patchtypes::properties, which returns no property bits for
    // it, but it must not be used directly as an index into the tables.
    int patchType = -1;         // index into NYRAFile::PatchNames; negative: no type
    int patchFrame = 0;         // 0-based reference frame
    bool settingsByType = false;
    std::array<int, 2> refinementLevel{};  // minimum, maximum surface refinement
    int surfaceLayers = 0;
    int mixingPlanes = 0;
    // Starts at -1 so that level 0 can be told from a level that was not set.
    int gapRefinementLevel = -1;
};

// The two aliases allow Component::Patch and Component::RefinementRegion as names for the types
// declared above.
struct Component
{
    using Patch = setup::Patch;
    using RefinementRegion = setup::RefinementRegion;

    // 0 STL directory, 1 STL file (filePath); 2 OpenFOAM mesh, 3 other mesh file, 4 CGNS (meshPath)
    int geometrySource = 0;
    std::string filePath;
    std::string meshPath;
    std::string meshRegion;
    std::string componentName;
    double numberOfPeriodicSegments = 0;
    vec3 backgroundMeshSize{};
    CylindricalBackgroundMesh cylindricalBackgroundMesh;
    // Stored beside the vector, and nothing here keeps it equal to refinementRegions.size(), so
    // code that adds or removes a region has to look after both.
    int numberOfRefinementRegions = 0;
    std::vector<RefinementRegion> refinementRegions;
    vec3 internalPoint{};
    vec3 meshRotation{};
    double wheelDiameter = 0;
    int componentFrame = 0;
    double bladeCapClearance = 0;
    double bladeLeadingEdgeToInterfaceDistance = 0;
    double bladeTrailingEdgeToInterfaceDistance = 0;
    bool addLayers = false;
    bool relativeSizes = false;
    double expansionRatio = 0;
    // The meaning depends on thicknessOf. With expansionRatio 1.2 and three layers of 1, 1.2 and
    // 1.44, the same stack is described by 1 as the first layer, 1.44 as the final layer or 3.64
    // as the whole.
    double layerThickness = 0;
    int thicknessOf = 0;  // 1 final layer, 2 first layer, 3 whole boundary layer
    double minThickness = 0;
    std::vector<Patch> patches;
};

struct STLManipulationParameters
{
    double featureEdgesIncludedAngle = 0;
    bool surfaceHookUp = false;
};

struct CastellatedMeshParameters
{
    bool castellatedMesh = false;
    int maxGlobalCells = 0;
    int maxLocalCells = 0;
    int minRefinementCells = 0;
    double maxLoadUnbalance = 0;
    int nCellsBetweenLevels = 0;
    int featureEdgesLevel = 0;
    double resolveFeatureAngle = 0;
    // A fresh record holds (0, 0), which is a real pair of levels; the machine type's defaults
    // apply only once (-1, -1) has been stored.
    std::array<int, 2> defaultRefinement{};  // (-1, -1): the machine type's defaults apply
};

// The fields carry the names of the snapping controls in OpenFOAM's snappyHexMesh. The zeros are
// plain starting values, not the mesher's defaults.
struct SnapMeshParameters
{
    bool snap = false;
    int nSmoothPatch = 0;
    double tolerance = 0;
    int nSolveIter = 0;
    int nRelaxIter = 0;
    int nFeatureSnapIter = 0;
    bool implicitFeatureSnap = false;
    bool explicitFeatureSnap = false;
    bool multiRegionFeatureSnap = false;
};

struct LayerMeshParameters
{
    int nGrow = 0;
    double featureAngle = 0;
    int nRelaxIter = 0;
    int nSmoothSurfaceNormals = 0;
    int nSmoothNormals = 0;
    int nSmoothThickness = 0;
    double maxFaceThicknessRatio = 0;
    double maxThicknessToMedialRatio = 0;
    double minMedialAxisAngle = 0;
    int nBufferCellsNoExtrude = 0;
    int nLayerIter = 0;
    int defaultWallSurfaceLayers = 0;
};

// Names starting with max are upper limits and names starting with min lower ones, so loosening
// the checks means raising the first and lowering the second.
struct MeshQualityParameters
{
    double maxNonOrtho = 0;
    double maxBoundarySkewness = 0;
    double maxInternalSkewness = 0;
    double maxConcave = 0;
    double minVol = 0;
    double minTetQuality = 0;
    double minArea = 0;
    double minTwist = 0;
    double minDeterminant = 0;
    double minFaceWeight = 0;
    double minVolRatio = 0;
    double minTriangleTwist = 0;
    int nSmoothScale = 0;
    double errorReduction = 0;
};

// Solver controls of one solved quantity.
struct FieldSolverSettings
{
    // As in OpenFOAM, tolerance is absolute and relTol is relative to the initial residual; the
    // solver stops at whichever is met first. An initial residual of 1e-2 with relTol 0.1 stops at
    // 1e-3. With relTol 0 only tolerance counts.
    double tolerance = 0;
    double relTol = 0;
    double finalTolerance = 0;
    double relax = 0;
    double min = 0;
    double max = 0;
    bool coupled = false;  // velocity only: one coupled vector equation
};

// Kinds shared by inlet, outlet and interface conditions.
enum BoundaryConditionKind {
    // Numbering starts at 1, so a type of 0 is none of these kinds. The enum is unscoped, which
    // lets its values go into the int type fields without a cast.
    fixedPressureBC = 1,
    fixedMeanPressureBC = 2,
    totalPressureBC = 3,
    massFlowRateBC = 4,
    volumetricFlowRateBC = 5,
    directedMassFlowRateBC = 6,
    directedVolumetricFlowRateBC = 7,
    outletVentBC = 8,
    fixedVelocityBC = 9,
    fanPressureBC = 10,
    openingBC = 11,
    pressureJumpBC = 12,
    velocityProfileBC = 13
};

struct InletBoundaryCondition
{
    int type = 0;
    // These numbers are separate from BoundaryConditionKind, where 6 and 2 name flow and pressure
    // conditions.
    int temperatureBCType = 6;  // 6 totalTemperature, 2 fixedTemperature
    // Input or result: the k-omega and k-epsilon rules in NYRAInputfile overwrite it from
    // referenceVelocity and turbulentEnergyIntensity, except with option 4, which keeps the
    // setup's value.
    double turbulentKineticEnergy = 0;
    double turbulentEnergyIntensity = 0;
    double turbulentDissipation = 0;
    // This is omega, while turbulentDissipation above is epsilon. The names are close and the two
    // are not interchangeable.
    double turbulentDissipationRate = 0;
    // Receives nuTilda from the Spalart-Allmaras rule and is copied to InitialCondition::nuTilda.
    double turbulentEddyViscosity = 0;
    DimensionedLength hydraulicDiameter = DimensionedLength(0.0);
    DimensionedLength turbulentLengthScale = DimensionedLength(0.0);
    double turbulentViscosityRatio = 0;
    DimensionedVelocity referenceVelocity = DimensionedVelocity(0.0);
    PerPoint<vec3> fixedVelocity;
    PerPoint<std::string> fixedVelocityCSV;
    PerPoint<DimensionedMassFlowRate> massFlowRate;
    PerPoint<std::string> massFlowRateCSV;
    PerPoint<DimensionedVolumetricFlowRate> volumetricFlowRate;
    PerPoint<std::string> volumetricFlowRateCSV;
    std::vector<double> meridionalAngle;       // one per speedline
    std::vector<double> circumferentialAngle;  // one per speedline
    PerPoint<DimensionedPressure> totalPressure;
    PerPoint<std::string> totalPressureCSV;
    PerPoint<DimensionedTemperature> totalTemperature;
    PerPoint<std::string> totalTemperatureCSV;
    PerPoint<DimensionedTemperature> fixedTemperature;
    PerPoint<std::string> fixedTemperatureCSV;
    // Three levels deep, with the scalar as the first index, then the speedline, then the point.
    std::vector<PerPoint<double>> passiveScalars;  // per scalar, per speedline, per point
    DimensionedPressure fanPressureP0 = DimensionedPressure(0.0);
    std::string fanPressureFile;
    std::string velocityProfileFile;
    vec3 velocityProfileDirection{};
    // Component numbers in these texts start at 1 while positions start at 0, so "2:inlet" means
    // the component at position 1.
    std::vector<std::string> patches;     // "component:patch", component from 1
    std::vector<std::string> patchNames;  // case names of the patches
};

struct OutletBoundaryCondition
{
    int type = 0;
    PerPoint<vec3> fixedVelocity;
    PerPoint<std::string> fixedVelocityCSV;
    PerPoint<DimensionedMassFlowRate> massFlowRate;
    PerPoint<std::string> massFlowRateCSV;
    PerPoint<DimensionedVolumetricFlowRate> volumetricFlowRate;
    PerPoint<std::string> volumetricFlowRateCSV;
    PerPoint<DimensionedPressure> fixedPressure;
    PerPoint<std::string> fixedPressureCSV;
    PerPoint<DimensionedPressure> totalPressure;
    PerPoint<std::string> totalPressureCSV;
    PerPoint<double> outletVentResistance;
    PerPoint<std::string> outletVentResistanceCSV;
    PerPoint<DimensionedTemperature> totalTemperature;
    PerPoint<std::string> totalTemperatureCSV;
    double outletVentRelaxation = 0;
    DimensionedPressure outletVentMaxPressure = DimensionedPressure(0.0);
    DimensionedPressure outletVentP0 = DimensionedPressure(0.0);
    DimensionedPressure fanPressureP0 = DimensionedPressure(0.0);
    std::string fanPressureFile;
    // The inlet turbulence rules of NYRAInputfile loop over inlets only and leave these four
    // values as they are.
    double turbulentKineticEnergy = 0;
    double turbulentDissipation = 0;
    double turbulentDissipationRate = 0;
    double turbulentEddyViscosity = 0;
    std::vector<std::string> patches;
    std::vector<std::string> patchNames;
};

struct WallBoundaryCondition
{
    // A numbering of its own: 1 is an adiabatic wall here but a fixed pressure in
    // BoundaryConditionKind.
    int type = 1;  // 1 adiabaticWall, 2 fixedTemperature, 3 fixedPower, 4 fixedHeatFlux, 5 fixedHeatTransferCoeff
    PerPoint<DimensionedTemperature> fixedTemperature;
    PerPoint<std::string> fixedTemperatureCSV;
    double power = 0;
    double heatFlux = 0;
    PerPoint<DimensionedTemperature> ambientTemperature;
    PerPoint<std::string> ambientTemperatureCSV;
    double heatTransferCoeff = 0;
    // Pairs by position with kappaLayers, so both lists need the same length. A layer's thermal
    // resistance is thickness over conductivity: 0.002 / 0.2 = 0.01.
    std::vector<double> thicknessLayers;
    std::vector<double> kappaLayers;
    std::vector<std::string> patches;
    std::vector<std::string> patchNames;
};

struct InterfaceCondition
{
    int type = pressureJumpBC;
    PerPoint<DimensionedPressure> pressureJump;
    PerPoint<std::string> pressureJumpCSV;
    std::vector<std::string> interfaces;  // "a|b", each side a patch reference
    // Twice as long as interfaces: the entry at position i there has its two sides at 2i and 2i +
    // 1 here.
    std::vector<std::string> patches;     // both halves of every interface, in order
    std::vector<std::string> patchNames;  // stays empty for interface conditions
    std::vector<std::string> outletInterfaceNames;
    std::vector<std::string> inletInterfaceNames;
};

struct InitialCondition
{
    std::string type;  // "manual" or "mapped"
    std::string caseDir;
    std::string time;
    DimensionedPressure pressure = DimensionedPressure(0.0);
    vec3 velocity{};
    DimensionedTemperature temperature = DimensionedTemperature(0.0);
    // This and the next three values are overwritten with those of the first inlet when the setup
    // asks for initial turbulence from the inlet.
    double k = 0;
    double epsilon = 0;
    double omega = 0;
    double nuTilda = 0;
    std::vector<double> passiveScalars;  // one per passive scalar
};

struct EfficiencyProbe
{
    std::vector<std::string> inletPatches;
    std::vector<std::string> torquePatches;
    std::vector<std::string> outletPatches;
    std::vector<std::string> inletCasePatches;
    std::vector<std::string> torqueCasePatches;
    std::vector<std::string> outletCasePatches;
    std::vector<double> inletSegments;
    std::vector<double> torqueSegments;
    std::vector<double> outletSegments;
    bool convergenceCheck = false;
    bool monitored = false;
    bool fluxWeighted = false;
    int torqueFrame = 0;
};

struct ForcesProbe
{
    std::vector<std::string> patches;
    std::vector<std::string> casePatches;
    vec3 CofR{};
    vec3 liftDirection{};
    vec3 dragDirection{};
    vec3 pitchAxis{};
    vec3 torqueAxis{};
    // Force coefficients divide by the reference area and the square of the reference velocity,
    // and moment coefficients by the length too, so these must be non-zero where coefficients are
    // wanted.
    double referenceArea = 0;
    double referenceLength = 0;
    double referenceVelocity = 0;
    bool monitored = false;
};

struct BladeToBladeView
{
    std::vector<std::string> meshes;
    std::vector<std::string> hubs;
    std::vector<std::string> shrouds;
    std::vector<std::string> meshCaseNames;
    std::vector<std::string> hubCaseNames;
    std::vector<std::string> shroudCaseNames;
    std::vector<double> spans;
    std::string field;
    int segments = 0;
    int frame = 0;
};

struct CircMean
{
    std::vector<std::string> meshes;
    std::vector<std::string> zones;
    std::string field;
    int frame = 0;
};

struct SurfaceSample
{
    std::vector<std::string> patches;
    std::vector<std::string> casePatches;
    std::vector<std::string> fields;
};

struct Probe
{
    vec3 location{};
    std::vector<std::string> fields;
    bool monitored = false;
};

struct PassiveScalar
{
    double alphaD = 0;
    double alphaDt = 0;
    double diffusivity = 0;
    std::string name;
    std::string diffusivityType;
};

struct AdditionalDataFile
{
    std::string path;
    std::string name;   // legend text
    // The quotes are already part of the text, so it must not be quoted a second time.
    std::string title;  // the file's base name in double quotes
    int xColumn = 0;
    int yColumn = 0;
};

struct UserDefinedFunction
{
    std::string path;
    // Hooks combine by OR: beforeMeshing (4) and afterMeshing (8) give 12. With 0 the function is
    // attached to no hook.
    int locations = 0;  // hook bits of NYRAFile::UDFLocations
};

}  // namespace setup
}  // namespace DUVA
