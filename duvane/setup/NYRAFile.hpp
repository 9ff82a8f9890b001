#pragma once
// The setup model: one study setup as typed records with their defaults, read from the keyword
// table of the setup reader it shares with its subclasses, and written back as setup text.
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "input/Inputfile.hpp"
#include "setup/SetupRecords.hpp"

namespace DUVA {

class NYRAFile : virtual public Inputfile
{
public:
    using vec3 = setup::vec3;
    template <class T>
    using PerPoint = setup::PerPoint<T>;

    using ReferenceFrame = setup::ReferenceFrame;
    using CylindricalBackgroundMesh = setup::CylindricalBackgroundMesh;
    using Component = setup::Component;
    using STLManipulationParameters = setup::STLManipulationParameters;
    using CastellatedMeshParameters = setup::CastellatedMeshParameters;
    using SnapMeshParameters = setup::SnapMeshParameters;
    using LayerMeshParameters = setup::LayerMeshParameters;
    using MeshQualityParameters = setup::MeshQualityParameters;
    using FieldSolverSettings = setup::FieldSolverSettings;
    using InletBoundaryCondition = setup::InletBoundaryCondition;
    using OutletBoundaryCondition = setup::OutletBoundaryCondition;
    using WallBoundaryCondition = setup::WallBoundaryCondition;
    using InterfaceCondition = setup::InterfaceCondition;
    using InitialCondition = setup::InitialCondition;
    using EfficiencyProbe = setup::EfficiencyProbe;
    using ForcesProbe = setup::ForcesProbe;
    using BladeToBladeView = setup::BladeToBladeView;
    using CircMean = setup::CircMean;
    using SurfaceSample = setup::SurfaceSample;
    using Probe = setup::Probe;
    using PassiveScalar = setup::PassiveScalar;
    using AdditionalDataFile = setup::AdditionalDataFile;
    using UserDefinedFunction = setup::UserDefinedFunction;

    // One problem of the log per statement: the streamed text, then "|" and the location when
    // there is one, is appended to the log when the temporary ends.
    class NYRAInputLog : public std::ostringstream
    {
    public:
        NYRAInputLog(Log& log, char severity, std::string location);
        NYRAInputLog(const NYRAInputLog&) = delete;
        NYRAInputLog& operator=(const NYRAInputLog&) = delete;
        ~NYRAInputLog() override;

    private:
        Log& log;
        char severity;
        std::string location;
    };

    // The constructed values, overlaid with the defaults file and then with the setup that a
    // subclass already holds in the shared reader.
    NYRAFile();
    NYRAFile(const NYRAFile&) = delete;
    NYRAFile& operator=(const NYRAFile&) = delete;
    ~NYRAFile() override;

    using Inputfile::write;
    // Writes the model as setup text into directory under the reader's entry name.
    bool write(void* caseHandle, const std::string& directory, Format format) override;

    Log readFromFile(std::string path);
    Log readFromString(const std::string& text);
    Log readFromTokens();
    // Refills the keyword table from the model; paths relative to directory.
    Log writeToTokens(const std::string& directory);

    // The keyword table as setup text: one line per keyword in table order, each value quoted.
    std::string tokensToText() const;

    // The defaults file: the one chosen by useDefaultsFile, else etc/DuvaneDefaults.nyra under
    // the installation root (the parent of the directory holding libDuvane).
    static std::string defaultsFile();
    // Chooses another defaults file for models constructed afterwards; empty restores the
    // installed one.
    static void useDefaultsFile(const std::string& path);

    // Lookups and geometry helpers shared by the readers and the case writer.
    // A patch reference "component:patch" (component from 1) resolved against the component list.
    bool findPatch(std::string reference, int& patchType, std::string& patchName, int& componentIndex,
                   int& linkedComponent) const;
    // A CSV table path of the setup made absolute (against the setup directory) with '/'.
    void convertCSV(std::string& path) const;
    std::vector<std::string> getReportSectionsDefaults() const;
    // Refinement level at which about eight background cells fit across gap.
    int calcClearanceLevel(const CylindricalBackgroundMesh& backgroundMesh, const vec3& backgroundMeshSize,
                           double gap) const;
    // Plate of one bounding-box face (a code of BoundingBoxPatchNames).
    vec3 searchablePlateOrigin(unsigned face) const;
    vec3 searchablePlateSpan(unsigned face) const;

    // A per-component number that no mesh can take: false, with the error "The <what> of component
    // #<n> (keyword "<keyword>") must be at least <least>, found <value>." at location.
    static bool atLeast(Log& log, const std::string& location, const std::string& what, int n,
                        const std::string& keyword, double value, double least);
    // As atLeast, for a number that must be greater than 0 ("must be positive").
    static bool positive(Log& log, const std::string& location, const std::string& what, int n,
                         const std::string& keyword, double value);

    // Mesh parameter sections of component (0-based); the per-component lists are sized by the caller.
    void readCastellatedMeshParameters(Log& log, int component);
    void readSnapMeshParameters(Log& log, int component);
    void readLayerMeshParameters(Log& log, int component);
    void readMeshQualityParameters(Log& log, int component);
    void readRefinementRegions(Log& log, int component);

    // Physics and numerics sections, in the reading order.
    void readTransientSettings(Log& log);
    void readTimeStep(Log& log);
    void readPhysicalModel(Log& log);
    void readEquationOfState(Log& log);
    void checkTypeWithPhysicalModel(Log& log);
    void readCavitation(Log& log);
    void readTurbulentModelAndParameters(Log& log);
    void readRelaxationFactors(Log& log);
    void readSolverTolerances(Log& log);
    void readSolverMinMax(Log& log);
    // Checks that need the components or the boundary conditions of the same setup: call
    // checkTimeStepWithComponents once the components are read, validatePMax once the inlet and
    // outlet conditions are read.
    void checkTimeStepWithComponents(Log& log);
    // Transient heat-transfer points on a mesh that turns, against the components of the same setup.
    void checkTransientWithComponents(Log& log);
    // The first rotating frame that a component turns with (component its index), else the first
    // rotating frame (component -1); -1 when none rotates.
    int firstRotatingFrame(int& component) const;
    // "component #c turns with rotating frame #f", or "rotating frame #f would turn it".
    static std::string whatTurns(int frame, int component);
    void validatePMax(Log& log);
    // The transonic pressure equation with a total-pressure inlet: refused, naming both keywords.
    void checkTransonicInlets(Log& log);
    // Constants and conditions that no physical case can have: refused naming their keywords.
    void checkPhysicalValues(Log& log);
    // Refuses a "nan" given for key, whose NaN default would otherwise take the fluid's value;
    // true when it was refused.
    bool refuseNotANumber(const std::string& key, const std::string& location, Log& log);
    // Refuses value at or below 0 (below 0 when zero is allowed) naming its keyword; true when refused.
    static bool refuseNotPositive(double value, const std::string& what, const std::string& keyword,
                                  const std::string& location, Log& log, bool zeroAllowed = false);

    // Speedlines (0-based) with operating points; one without writes, runs and reports nothing.
    bool hasPoints(int speedline) const;
    // The first and the last speedline with operating points, -1 when no speedline has any.
    int firstSpeedlineWithPoints() const;
    int lastSpeedlineWithPoints() const;

    // The last iterations of a steady point of n iterations that its reported averages cover:
    // averagingWindow, shortened to the point's newest half (rounded up) when it is longer.
    int averagedIterations(int n) const;
    // Those iterations of the point as a text: "41 to 80", or "1" alone.
    std::string averagedSpan(int n) const;
    // A steady point too short for an average that leaves out its start: fewer than
    // startIterations of its first iterations stay outside its averages.
    bool averagesUnconvergedStart(int n) const;
    static constexpr int startIterations = 10;

    // True when a mesh made from other is still valid for component (0-based; the component
    // count selects the merged mesh of all components) of this setup.
    bool compareMeshSettings(int component, const NYRAFile& other) const;

    // Reading sequence: general settings, speedlines, components, patches and topology.
    void readGeneralSettings(Log& log);
    void readReferenceFrames(Log& log);
    void readRunControl(Log& log);
    void readFluidProperties(Log& log);
    void readSpeedlines(Log& log);
    void readIterationSchedule();
    void checkIterations(Log& log);
    // A window longer than half a point, and points too short to leave out their starts.
    void checkAveragingWindow(Log& log);
    // A transient point shorter than transientWindow: its averages take in the whole point.
    void checkTransientWindow(Log& log);
    void readComponents(Log& log);
    void readComponentGeometry(Log& log, int component);
    void readComponentPatches(Log& log, int component);
    // Speed-dependent transient times against the components of the same setup.
    void checkTransientTimes(Log& log);
    void checkComponentTopology(Log& log);
    // 0-based: the only rotating frame and the first static frame, -1 when there is none.
    int singleRotatingFrame = -1;
    int firstStaticFrame = -1;
    // Transient times given in a speed-dependent unit by "%d_transientTimes" while reading.
    int speedDependentTransientTimes = 0;

    // Case names of patches and interfaces, and paths relative to the setup directory.
    std::string suffixPatch(std::string name, std::string prefix, int patchType) const;
    std::vector<std::string> suffixPatches(const std::vector<std::string>& names, const std::string& prefix,
                                           int patchType) const;
    // component and other are 0-based; side 0 inlet, 1 outlet, 22 freestream (a patch-type index).
    std::string interfaceName(int component, int other, int side) const;
    static std::string relative(std::string base, std::string path);

    // The problem log as lines "E|text|location" (line breaks inside a text written as "\n").
    static std::string formatLog(const Log& log);

    // --- Monitors, samples, scripts, report settings and the checks across components ---
    // The patch a reference names, with its 0-based component; null when the reference does not
    // name an existing patch of an existing component.
    const Component::Patch* resolvePatch(const std::string& reference, int& componentIndex) const;
    // Monitors and samples; readSurfaceSamples uses the wall list that readForcesProbes builds.
    void readStreamPath(Log& log);
    void readForcesProbes(Log& log);
    void readCircMeans(Log& log, const std::vector<std::string>& rotatingComponentNumbers);
    void readSurfaceSamples(Log& log);
    void readProbes(Log& log);
    // User scripts with their hooks, extra chart data, comfort and age.
    void readPythonScripts(Log& log);
    void readAdditionalDataFiles(Log& log);
    void readComfort(Log& log);
    void readAge(Log& log);
    // The last step of reading, after the outlet and interface conditions: report quantity and
    // units, efficiency probes, blade-to-blade views, report sections and output switches, the
    // monitor readers between them, and interfaceColumnShift.
    void readReportSettings(Log& log);
    void readReportUnits(Log& log);
    void readEfficiencyProbes(Log& log);
    void checkReferenceDiameter(Log& log, int probe);
    // Returns the rotating components' numbers (from 1), the default meshes of circumferential means.
    std::vector<std::string> readBladeToBladeViews(Log& log);
    void readReportSections(Log& log);
    // Checks across components: the bounding box before the component topology, then the
    // rotating components, periodic segments and interface axes; the velocity-solver switch after
    // the solver limits.
    void checkBoundingBox(Log& log);
    void checkComponentsTogether(Log& log);
    void setCoupledVelocitySolver(Log& log);
    // Remove the report sections that cannot be produced, with a warning each.
    void validateCustomReportSections(std::vector<std::string>& sections, Log& log);
    void validateReportSection(std::vector<std::string>& sections, Log& log, const std::vector<std::string>& allowed);
    // --- end of monitors, samples, scripts, report settings ---

    // --- Boundary, initial and interface conditions, passive scalars ---
    // In the reading order: passive scalars, inlet, wall and initial conditions, outlet and
    // interface conditions. Every pass rebuilds the value lists of a condition from the keywords,
    // so that reading the same setup twice gives the same model.
    void readPassiveScalars(Log& log);
    void readAllInletBoundaryConditions(Log& log);
    void readSingleInletBoundaryConditionParameters(int index, Log& log);
    void validateInletPatches(int index, Log& log);
    void readInletFieldDataForSpeedline(int index, int speedline, Log& log);
    void readSingleInletTurbulentBC(int index, Log& log);
    void readAllWallBoundaryConditions(Log& log);
    void readSingleWallBoundaryConditionParameters(Log& log, int index);
    void validateWallPatches(Log& log, int index);
    void readWallFieldDataForSpeedline(Log& log, int index, int speedline);
    void validateHeatTransferBCParameters(Log& log, int index);
    void readInitialConditions(Log& log);
    void readAllOutletBoundaryConditions(Log& log);
    void readSingleOutletBoundaryCondition(Log& log, int index);
    void readInterfaceConditions(Log& log);
    void readInterfaceFieldDataForSpeedline(Log& log, int index, int speedline);
    void validateInterfaces(Log& log, int index);

    // One speedline's values of a condition (index and speedline 0-based) completed to count
    // values of fill (SI) and their relative values resolved; report is set when the condition's
    // type uses the values. T: the pressure, temperature and flow-rate quantities.
    template <class T>
    void fixDimensionedBoundaryConditionForSpeedline(Log& log, unsigned index, unsigned speedline, bool report,
                                                     const std::string& kind, const std::string& location,
                                                     const std::string& quantityName, std::vector<T>& values,
                                                     unsigned count, double fill) const;
    template <class T>
    void fixDimensionlessBoundaryConditionForSpeedline(Log& log, unsigned index, unsigned speedline, bool report,
                                                       const std::string& kind, const std::string& location,
                                                       const std::string& quantityName, std::vector<T>& values,
                                                       unsigned count, T fill) const;
    // One error per speedline holding a pressure above pMax (Pa).
    template <bool inlet>
    void checkBoundaryConditionPressure(Log& log, const std::vector<std::vector<DimensionedPressure>>& pressures,
                                        double pMax, int index) const;
    // Every patch of an accepted type must belong to exactly one of the conditions (Record: the
    // inlet, outlet, wall or interface record); fills their patchNames unless word is
    // "InterfaceCondition", where only multiple assignments are reported.
    template <class Record>
    void assignPatchesToConditions(Log& log, std::vector<Record>& conditions, bool (*accepts)(int patchType),
                                   const std::string& word) const;
    // --- end of boundary, initial and interface conditions ---

    // --- Writing the model back to keywords, and comparing two setups ---
    // Section writers: each appends the keywords of one section to the keyword table.
    void writeRefinementRegions(int component);
    void writeCastellatedMeshParameters(int component);
    void writeSnapMeshParameters(int component);
    void writeLayerMeshParameters(int component);
    void writeMeshQualityParameters(int component);
    void writeAllWallBoundaryConditions(const std::string& base);
    void writeTurbulenceInletQuantities();
    void writeInterfaceConditions(const std::string& base);
    void writeInitialConditions();
    void writePhysicalModel();
    void writeEquationOfState();
    void writeTransientSettings();
    void writeTimeStep();
    void writeTurbulenceSetup();
    void writeTurbulenceModelParameters();
    void writeRelaxationFactors();
    void writeSolverTolerances();
    void writeSolverMinMax();
    void writeCavitation();
    void writePassiveScalars();
    void writeComfort();
    void writeAge();
    void writeEfficiencyProbes();
    void writeForcesProbes();
    void writeBladeToBladeViews();
    void writeCircMeans();
    void writeAdditionalDataFiles(const std::string& base);
    void writeSurfaceSamples();
    void writeProbes();
    void writePythonScripts(const std::string& base);
    // The keywords whose values differ between the keyword tables of a and b, in keyword order.
    static std::vector<std::string> compare(const NYRAFile& a, const NYRAFile& b);
    // --- end of writing and comparing ---

    // Static vocabulary of the setup model.
    // Above this a count is taken as a typing error, not as a wish for that many records.
    static constexpr int maximumCount = 10000;
    // Component and passive scalar names become parts of file names in the case, two of them in one
    // name and beside fixed words (a chart of an interface between two components): at this length
    // every such file name stays well within a file system's 255 bytes.
    static constexpr size_t maximumNameLength = 64;
    static const std::vector<std::string> PatchNames;
    static const std::vector<int> PatchProperties;
    static const std::map<std::string, std::map<int, std::pair<int, int>>> MachinePatchRefinementDefaults;
    static const std::vector<std::pair<int, std::string>> UDFLocations;
    static const std::map<std::string, std::vector<std::string>> MachineTypeReportSectionsDefaults;
    static const std::map<std::string, unsigned int> BoundingBoxPatchNames;

    // General
    std::string setupDirectory;  // directory of the setup file, ending with the separator
    std::string machineType;     // keyword "type"
    DimensionedLength scaleFactor{0.0};
    int numberOfReferenceFrames = 0;
    std::vector<ReferenceFrame> referenceFrames;
    int processors = 0;
    std::vector<std::string> hosts;
    bool bindToCore = false;
    std::string solverSteadyState;
    std::string solverTransient;
    int transientMode = 0;  // keyword "transient": bits 1 transient, 2 semi, 4 AMI, 8 mixing planes
    bool convergenceCheck = false;
    double convergenceCheckTolerance = 0;
    int averagingWindow = 0;
    // A window or a point length refused while reading: the window checks would only speak of
    // the values that stand in for them.
    bool averagingWindowRefused = false;
    bool iterationsRefused = false;
    DimensionedTime transientWindow{0.0};
    DimensionedTime snapshotInterval{0.0};
    std::vector<std::string> snapshotFields;
    std::string numericalOrder;
    int nonOrthoCorrectors = 0;
    bool simpleConsistent = false;
    int pimpleNOuterCorrectors = 0;
    int pimpleNCorrectors = 0;
    double pimplePTolerance = 0;
    double pimpleUTolerance = 0;
    FieldSolverSettings pSolver;
    FieldSolverSettings USolver;
    FieldSolverSettings rhoSolver;
    FieldSolverSettings TSolver;
    FieldSolverSettings turbulenceSolver;
    bool usesPeriodicAMI = false;

    // Fluid and reference values
    std::string fluidName;
    double molarWeight = 0;
    DimensionedHeatCapacity Cp{0.0};
    double heatCapacityRatio = 0;
    DimensionedDynamicViscosity dynamicViscosity{0.0};
    double kinematicViscosity = 0;
    DimensionedDensity referenceDensity{0.0};
    DimensionedPressure referencePressure{0.0};
    vec3 referencePressurePoint{};
    DimensionedTemperature referenceTemperature{0.0};

    // Components and domain
    int numberOfRegions = 0;
    bool coupledVelocitySolver = false;
    bool boundingBox = false;
    vec3 boundingBoxPoint1{};
    vec3 boundingBoxPoint2{};
    int flowDirection = 0;  // 0 plusX, 1 minusX, 2 plusY, 3 minusY, 4 plusZ, 5 minusZ
    std::vector<Component> components;
    std::vector<STLManipulationParameters> stlManipulationParameters;
    std::vector<CastellatedMeshParameters> castellatedMeshParameters;
    std::vector<SnapMeshParameters> snapMeshParameters;
    std::vector<LayerMeshParameters> layerMeshParameters;
    std::vector<MeshQualityParameters> meshQualityParameters;

    bool initialTurbConditionsFromInlet = false;
    std::vector<InitialCondition> initialConditions;  // one per speedline
    vec3 gravitationalAcceleration{};

    // Physics
    int physicalModel = 0;  // 1 incompressible, 2 compressible, 3 heatTransfer
    bool perfectGas = false;
    bool solveEnergy = false;
    bool incompressible = false;
    bool transonic = false;
    std::string equationOfState;
    double boussinesqBeta = 0;
    double maxCourant = 0;  // keyword "Co"
    int timeStepMode = 0;   // 1 constant, 2 adaptive
    DimensionedTime deltaT{0.0};
    bool cavitationRisk = false;
    bool multiphaseCavitation = false;
    std::string multiphaseCavitationModel;
    DimensionedPressure pSat{0.0};
    double sigma = 0;
    DimensionedDensity vapourRho{0.0};
    double vapourNu = 0;
    double schnerrSauerN = 0;
    double schnerrSauerDNuc = 0;
    double schnerrSauerCc = 0;
    double schnerrSauerCv = 0;
    std::string transport;
    double Pr = 0;
    double As = 0;
    double Ts = 0;

    // Turbulence
    std::string turbulenceModel;
    int turbulenceInletQuantities = 0;
    double kEpsilonCmu = 0;
    double kEpsilonC1 = 0;
    double kEpsilonC2 = 0;
    double kEpsilonC3 = 0;
    double kEpsilonSigmak = 0;
    double kEpsilonSigmaEps = 0;
    double kOmegaSSTAlphaK1 = 0;
    double kOmegaSSTAlphaK2 = 0;
    double kOmegaSSTAlphaOmega1 = 0;
    double kOmegaSSTAlphaOmega2 = 0;
    double kOmegaSSTGamma1 = 0;
    double kOmegaSSTGamma2 = 0;
    double kOmegaSSTBeta1 = 0;
    double kOmegaSSTBeta2 = 0;
    double kOmegaSSTBetaStar = 0;
    double kOmegaSSTA1 = 0;
    double kOmegaSSTB1 = 0;
    double kOmegaSSTC1 = 0;
    bool kOmegaSSTF3 = false;
    double realizableKEA0 = 0;
    double realizableKEC2 = 0;
    double realizableKESigma = 0;
    double realizableKESigmaEp = 0;
    double RNGkEpsilonCmu = 0;
    double RNGkEpsilonC1 = 0;
    double RNGkEpsilonC2 = 0;
    double RNGkEpsilonC3 = 0;
    double RNGkEpsilonSigmak = 0;
    double RNGkEpsilonSigmaEps = 0;
    double RNGkEpsilonEta0 = 0;
    double RNGkEpsilonBeta = 0;
    double LESDeltaCubeRootVolDelta = 0;
    int wallTreatmentMode = 0;  // 0 standard, 1 low-Reynolds, 2 rough walls
    double roughWallsKs = 0;
    double roughWallsCs = 0;

    // Speedlines, operating points and the iteration schedule
    int numberOfSpeedlines = 0;
    std::vector<int> numberOfPoints;          // per speedline
    std::vector<double> minimumAngularSpeed;  // per speedline, rad/s
    PerPoint<int> iterations;
    int iterationGcd = 0;
    std::vector<int> speedlineStartIterations;
    std::vector<int> speedlineEndIterations;
    std::vector<int> speedlineIterationCounts;
    PerPoint<int> pointStartIterations;
    PerPoint<int> pointEndIterations;
    PerPoint<double> pointStartTimes;
    PerPoint<double> pointEndTimes;
    std::vector<int> allPointEndIterations;
    PerPoint<DimensionedTime> transientTimes;

    // Boundary conditions
    std::vector<InletBoundaryCondition> inletBoundaryConditions;
    std::vector<OutletBoundaryCondition> outletBoundaryConditions;
    std::vector<WallBoundaryCondition> wallBoundaryConditions;
    std::vector<InterfaceCondition> interfaceConditions;

    // Reports, monitors and extras
    std::vector<std::string> reportSections;
    bool writeCGNS = false;
    bool writeSurfaceQuantities = false;
    std::string reportQuantity;
    DimensionedMassFlowRate reportUnitMassFlowRate{0.0};
    DimensionedVolumetricFlowRate reportUnitVolumetricFlowRate{0.0};
    DimensionedPressure reportUnitPressure{0.0};
    DimensionedTemperature reportUnitTemperature{0.0};
    DimensionedVelocity reportUnitVelocity{0.0};
    std::vector<int> streamPath;  // component numbers from 1
    int numberOfPassiveScalars = 0;
    bool calcAge = false;
    bool calcComfort = false;
    double comfortClothing = 0;
    double comfortMetabolicRate = 0;
    double comfortExternalWork = 0;
    double comfortRelativeHumidity = 0;
    std::vector<EfficiencyProbe> efficiencyProbes;
    std::vector<ForcesProbe> forcesProbes;
    std::vector<BladeToBladeView> bladeToBladeViews;
    std::vector<CircMean> circMeans;
    std::vector<AdditionalDataFile> additionalDataFiles;
    std::vector<SurfaceSample> surfaceSamples;
    std::vector<Probe> probes;
    std::vector<PassiveScalar> passiveScalars;
    bool bladeToBladeViewGroupByPoint = false;
    int interfaceColumnShift = 0;
    std::vector<UserDefinedFunction> userDefinedFunctions;
    // Every wall-like patch as "component:patch" (component from 1): the default patch list of
    // forces probes and surface samples.
    std::vector<std::string> defaultForcePatches;
};

}  // namespace DUVA
