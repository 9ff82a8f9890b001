// Read -> write -> read over fixture setups: the model comes back whole, the text is stable.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ReadingFixture.hpp"
#include "TestSupport.hpp"

using namespace readingtest;

namespace {

// Every member of the model a setup can set, as text.
class Dump
{
public:
    std::string text() const { return out.str(); }

    // Each record starts on a new line with its label, so a difference can be reported line by
    // line. Returning the object lets the values follow in the same expression.
    Dump& operator()(const char* name) { out << "\n" << name << ":"; return *this; }

    // Values must have exactly one of the types below. A string literal would pick the bool
    // overload and print T, and a size_t would not compile, since int, double and bool are equally
    // good matches.
    Dump& operator<<(double v) { out << " " << v; return *this; }
    Dump& operator<<(int v) { out << " " << v; return *this; }
    Dump& operator<<(bool v) { out << " " << (v ? "T" : "F"); return *this; }
    Dump& operator<<(const std::string& v)
    {
        // The brackets keep "a b" apart from the two strings "a" and "b". In loose mode an empty
        // string prints nothing, so a list holding one empty string and an empty list both give "{
        // }"; in strict mode the first gives "{ [] }".
        if (!loose || !v.empty()) out << " [" << v << "]";
        return *this;
    }
    Dump& operator<<(const DimensionedNumber& q)
    {
        // All three parts are printed, so a quantity that comes back with the same size but in
        // another unit still counts as a difference.
        out << " " << q.value() << "/" << q.unit() << "/" << q.refValue();
        return *this;
    }
    template <class T, size_t N>
    Dump& operator<<(const std::array<T, N>& v)
    {
        out << " (";
        // Elements go back through the overloads of this class, so nested containers work and
        // strings and doubles keep their own rules. The array 0, 0, -1 prints as "( 0 0 -1 )".
        for (const T& x : v) *this << x;
        out << " )";
        return *this;
    }
    template <class T>
    Dump& operator<<(const std::vector<T>& v)
    {
        // The braces show where a list ends. Without them, an element that moved from one list to
        // the next would leave the text unchanged.
        out << " {";
        for (const T& x : v) *this << x;
        out << " }";
        return *this;
    }
    Dump& operator<<(const NYRAFile::FieldSolverSettings& s)
    {
        return *this << s.tolerance << s.relTol << s.finalTolerance << s.relax << s.min << s.max << s.coupled;
    }

    // precision: significant digits of doubles; loose leaves out what a first write normalises.
    Dump(int precision, bool loose) : loose(loose) { out.precision(precision); }
    // Two dumps can only be compared when both were made with the same setting, since it changes
    // which values appear.
    const bool loose;

private:
    std::ostringstream out;
};

// The fields are listed by hand, so a field added to the model has to be added here too, or its
// loss in writing goes unnoticed by the dump.
std::string dump(const NYRAFile& m, bool loose = false)
{
    // Seventeen significant digits tell any two different doubles apart. Six match what a written
    // setup keeps: 0.1234567 in the original and 0.123457 read back both print as 0.123457.
    Dump d(loose ? 6 : 17, loose);
    d("general") << m.machineType << m.scaleFactor << m.numberOfReferenceFrames << m.processors << m.hosts
                 << m.bindToCore << m.solverSteadyState << m.solverTransient << m.transientMode << m.convergenceCheck
                 << m.convergenceCheckTolerance << m.averagingWindow << m.transientWindow << m.snapshotInterval
                 << m.snapshotFields << m.numericalOrder << m.nonOrthoCorrectors << m.simpleConsistent
                 << m.pimpleNOuterCorrectors << m.pimpleNCorrectors << m.pimplePTolerance << m.pimpleUTolerance
                 << m.usesPeriodicAMI << m.singleRotatingFrame << m.firstStaticFrame;
    d("solvers") << m.pSolver << m.USolver << m.rhoSolver << m.TSolver << m.turbulenceSolver;
    // One line per element, here and in the loops below, makes a lost or extra element show up as
    // a line of its own.
    for (const auto& f : m.referenceFrames)
        d("frame") << f.name << f.axis << f.origin << f.rotating << f.angularVelocity;
    d("fluid") << m.fluidName << m.molarWeight << m.Cp << m.heatCapacityRatio << m.dynamicViscosity
               << m.kinematicViscosity << m.referenceDensity << m.referencePressure << m.referencePressurePoint
               << m.referenceTemperature << m.gravitationalAcceleration;
    d("domain") << m.numberOfRegions << m.coupledVelocitySolver << m.boundingBox << m.boundingBoxPoint1
                << m.boundingBoxPoint2 << m.flowDirection;
    for (const auto& c : m.components) {
        d("component") << c.geometrySource << c.filePath << c.meshPath << c.meshRegion << c.componentName
                       << c.numberOfPeriodicSegments << c.backgroundMeshSize
                       << c.cylindricalBackgroundMesh.cylindricalBackgroundMesh << c.cylindricalBackgroundMesh.radii
                       << c.cylindricalBackgroundMesh.warp << c.cylindricalBackgroundMesh.grading
                       << c.numberOfRefinementRegions << c.internalPoint << c.meshRotation << c.wheelDiameter
                       << c.componentFrame << c.bladeCapClearance << c.bladeLeadingEdgeToInterfaceDistance
                       << c.bladeTrailingEdgeToInterfaceDistance << c.addLayers << c.relativeSizes
                       << c.expansionRatio << c.layerThickness << c.thicknessOf << c.minThickness;
        // Regions and patches carry no component number. They belong to the component line above
        // them, so they must be printed inside this loop.
        for (const auto& r : c.refinementRegions)
            d("region") << r.type << r.boxMin << r.boxMax << r.sphereCentre << r.radius << r.point1 << r.point2
                        << r.level << r.mode;
        // In loose mode the expression loose || settingsByType prints T for each patch, because
        // the first write may turn a patch's own settings into settings by type. The levels and
        // layers behind it are still compared, so the effective values must survive.
        for (const auto& p : c.patches)
            d("patch") << p.name << p.partner << p.linkedComponent << p.patchType << p.patchFrame
                       << (loose || p.settingsByType) << p.refinementLevel << p.surfaceLayers << p.mixingPlanes << p.gapRefinementLevel;
    }
    for (const auto& s : m.stlManipulationParameters) d("stl") << s.featureEdgesIncludedAngle << s.surfaceHookUp;
    for (const auto& p : m.castellatedMeshParameters)
        d("castellated") << p.castellatedMesh << p.maxGlobalCells << p.maxLocalCells << p.minRefinementCells
                         << p.maxLoadUnbalance << p.nCellsBetweenLevels << p.featureEdgesLevel
                         << p.resolveFeatureAngle << p.defaultRefinement;
    for (const auto& p : m.snapMeshParameters)
        d("snap") << p.snap << p.nSmoothPatch << p.tolerance << p.nSolveIter << p.nRelaxIter << p.nFeatureSnapIter
                  << p.implicitFeatureSnap << p.explicitFeatureSnap << p.multiRegionFeatureSnap;
    for (const auto& p : m.layerMeshParameters)
        d("layers") << p.nGrow << p.featureAngle << p.nRelaxIter << p.nSmoothSurfaceNormals << p.nSmoothNormals
                    << p.nSmoothThickness << p.maxFaceThicknessRatio << p.maxThicknessToMedialRatio
                    << p.minMedialAxisAngle << p.nBufferCellsNoExtrude << p.nLayerIter << p.defaultWallSurfaceLayers;
    for (const auto& p : m.meshQualityParameters)
        d("quality") << p.maxNonOrtho << p.maxBoundarySkewness << p.maxInternalSkewness << p.maxConcave << p.minVol
                     << p.minTetQuality << p.minArea << p.minTwist << p.minDeterminant << p.minFaceWeight
                     << p.minVolRatio << p.minTriangleTwist << p.nSmoothScale << p.errorReduction;
    d("initial") << m.initialTurbConditionsFromInlet;
    for (const auto& i : m.initialConditions)
        d("ic") << i.type << i.caseDir << i.time << i.pressure << i.velocity << i.temperature << i.k << i.epsilon
                << i.omega << i.nuTilda << i.passiveScalars;
    d("physics") << m.physicalModel << m.perfectGas << m.solveEnergy << m.incompressible << m.transonic
                 << m.equationOfState << m.boussinesqBeta << m.maxCourant << m.timeStepMode << m.deltaT
                 << m.cavitationRisk << m.multiphaseCavitation << m.multiphaseCavitationModel << m.pSat << m.sigma
                 << m.vapourRho << m.vapourNu << m.schnerrSauerN << m.schnerrSauerDNuc << m.schnerrSauerCc
                 << m.schnerrSauerCv << m.transport << m.Pr << m.As << m.Ts;
    d("turbulence") << m.turbulenceModel << m.turbulenceInletQuantities << m.kEpsilonCmu << m.kEpsilonC1
                    << m.kEpsilonC2 << m.kEpsilonC3 << m.kEpsilonSigmak << m.kEpsilonSigmaEps << m.kOmegaSSTAlphaK1
                    << m.kOmegaSSTAlphaK2 << m.kOmegaSSTAlphaOmega1 << m.kOmegaSSTAlphaOmega2 << m.kOmegaSSTGamma1
                    << m.kOmegaSSTGamma2 << m.kOmegaSSTBeta1 << m.kOmegaSSTBeta2 << m.kOmegaSSTBetaStar
                    << m.kOmegaSSTA1 << m.kOmegaSSTB1 << m.kOmegaSSTC1 << m.kOmegaSSTF3 << m.realizableKEA0
                    << m.realizableKEC2 << m.realizableKESigma << m.realizableKESigmaEp << m.RNGkEpsilonCmu
                    << m.RNGkEpsilonC1 << m.RNGkEpsilonC2 << m.RNGkEpsilonC3 << m.RNGkEpsilonSigmak
                    << m.RNGkEpsilonSigmaEps << m.RNGkEpsilonEta0 << m.RNGkEpsilonBeta << m.LESDeltaCubeRootVolDelta
                    << m.wallTreatmentMode << m.roughWallsKs << m.roughWallsCs;
    d("speedlines") << m.numberOfSpeedlines << m.numberOfPoints << m.minimumAngularSpeed << m.iterations
                    << m.iterationGcd << m.speedlineStartIterations << m.speedlineEndIterations
                    << m.speedlineIterationCounts << m.pointStartIterations << m.pointEndIterations
                    << m.pointStartTimes << m.pointEndTimes << m.allPointEndIterations << m.transientTimes;
    // Fixed values and their CSV tables are printed side by side, so a condition that returns with
    // the number but without its table is caught. Where no table is named, loose mode leaves
    // nothing in its place.
    for (const auto& b : m.inletBoundaryConditions)
        d("inlet") << b.type << b.temperatureBCType << b.turbulentKineticEnergy << b.turbulentEnergyIntensity
                   << b.turbulentDissipation << b.turbulentDissipationRate << b.turbulentEddyViscosity
                   << b.hydraulicDiameter << b.turbulentLengthScale << b.turbulentViscosityRatio << b.referenceVelocity
                   << b.fixedVelocity << b.fixedVelocityCSV << b.massFlowRate << b.massFlowRateCSV
                   << b.volumetricFlowRate << b.volumetricFlowRateCSV << b.meridionalAngle << b.circumferentialAngle
                   << b.totalPressure << b.totalPressureCSV << b.totalTemperature << b.totalTemperatureCSV
                   << b.fixedTemperature << b.fixedTemperatureCSV << b.passiveScalars << b.fanPressureP0
                   << b.fanPressureFile << b.velocityProfileFile << b.velocityProfileDirection << b.patches
                   << b.patchNames;
    for (const auto& b : m.outletBoundaryConditions)
        d("outlet") << b.type << b.fixedVelocity << b.fixedVelocityCSV << b.massFlowRate << b.massFlowRateCSV
                    << b.volumetricFlowRate << b.volumetricFlowRateCSV << b.fixedPressure << b.fixedPressureCSV
                    << b.totalPressure << b.totalPressureCSV << b.outletVentResistance << b.outletVentResistanceCSV
                    << b.totalTemperature << b.totalTemperatureCSV << b.outletVentRelaxation
                    << b.outletVentMaxPressure << b.outletVentP0 << b.fanPressureP0 << b.fanPressureFile
                    << b.turbulentKineticEnergy << b.turbulentDissipation << b.turbulentDissipationRate
                    << b.turbulentEddyViscosity << b.patches << b.patchNames;
    for (const auto& b : m.wallBoundaryConditions)
        d("wall") << b.type << b.fixedTemperature << b.fixedTemperatureCSV << b.power << b.heatFlux
                  << b.ambientTemperature << b.ambientTemperatureCSV << b.heatTransferCoeff << b.thicknessLayers
                  << b.kappaLayers << b.patches << b.patchNames;
    for (const auto& b : m.interfaceConditions)
        d("interface") << b.type << b.pressureJump << b.pressureJumpCSV << b.interfaces << b.patches << b.patchNames
                       << b.outletInterfaceNames << b.inletInterfaceNames;
    // The column shift follows from other settings such as the physical model. Comparing it checks
    // that the setup read back leads to the same conclusion, not only that its keywords survived.
    d("report") << m.reportSections << m.writeCGNS << m.writeSurfaceQuantities << m.reportQuantity
                << m.reportUnitMassFlowRate << m.reportUnitVolumetricFlowRate << m.reportUnitPressure
                << m.reportUnitTemperature << m.reportUnitVelocity << m.streamPath << m.interfaceColumnShift
                << m.defaultForcePatches;
    d("extras") << m.numberOfPassiveScalars << m.calcAge << m.calcComfort << m.comfortClothing
                << m.comfortMetabolicRate << m.comfortExternalWork << m.comfortRelativeHumidity
                << m.bladeToBladeViewGroupByPoint;
    for (const auto& s : m.passiveScalars)
        d("scalar") << s.alphaD << s.alphaDt << s.diffusivity << s.name << s.diffusivityType;
    // Both the patches as named and the case names found for them are printed, so a name that
    // survives but resolves differently is still a difference.
    for (const auto& p : m.efficiencyProbes)
        d("efficiency") << p.inletPatches << p.torquePatches << p.outletPatches << p.inletCasePatches
                        << p.torqueCasePatches << p.outletCasePatches << p.inletSegments << p.torqueSegments
                        << p.outletSegments << p.convergenceCheck << p.monitored << p.fluxWeighted << p.torqueFrame;
    for (const auto& p : m.forcesProbes)
        d("forces") << p.patches << p.casePatches << p.CofR << p.liftDirection << p.dragDirection << p.pitchAxis
                    << p.torqueAxis << p.referenceArea << p.referenceLength << p.referenceVelocity << p.monitored;
    for (const auto& v : m.bladeToBladeViews)
        d("b2b") << v.meshes << v.hubs << v.shrouds << v.meshCaseNames << v.hubCaseNames << v.shroudCaseNames
                 << v.spans << v.field << v.segments << v.frame;
    for (const auto& c : m.circMeans) d("circMean") << c.meshes << c.zones << c.field << c.frame;
    for (const auto& f : m.additionalDataFiles) d("dataFile") << f.path << f.name << f.title << f.xColumn << f.yColumn;
    for (const auto& s : m.surfaceSamples) d("sample") << s.patches << s.casePatches << s.fields;
    for (const auto& p : m.probes) d("probe") << p.location << p.fields << p.monitored;
    for (const auto& u : m.userDefinedFunctions) d("script") << u.path << u.locations;
    return d.text();
}

std::string roundtripFixture(const std::string& name) { return fixture("roundtrip/" + name); }

// The lines of one text that the other lacks, for a readable failure.
std::string lineDifference(const std::string& a, const std::string& b)
{
    // getline drops the line ends and gives no extra line for a final newline. Texts that differ
    // only there produce an empty difference, although the comparison itself fails.
    auto lines = [](const std::string& text) {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    };
    const auto x = lines(a);
    const auto y = lines(b);
    std::string diff;
    // Lines are compared by position, without realigning. For a, b, c against a, c it reports b
    // against c and then c against nothing, so after a missing line the first reported pair is the
    // one to look at.
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        // The shorter text counts as having empty lines at its end, which keeps the index in range
        // up to the longer size.
        const std::string l = i < x.size() ? x[i] : "";
        const std::string r = i < y.size() ? y[i] : "";
        if (l != r) diff += "- " + l + "\n+ " + r + "\n";
    }
    return diff;
}

// The parameter is a plain pointer, which suits the string literals listed at the end: they live
// as long as the program.
class RoundTrip : public ::testing::TestWithParam<const char*>
{
};

// Each step feeds the next: the fixture is read into original and written, that text is read into
// first and written again, and the second text is read into second. Original against first is
// compared loosely, first against second strictly.
TEST_P(RoundTrip, ReadWriteReadGivesTheSameModelAndStableText)
{
    testsupport::ScratchDir dir("duvane-roundtrip");
    // The path names a file that is not created here. It has to be in place before the first read,
    // and the object must live until the last one.
    DefaultsFile none(dir / "missing.nyra");
    // Both writes produce a setup.nyra, so each needs its own directory to keep the second from
    // replacing the first.
    std::filesystem::create_directories(dir / "first");
    std::filesystem::create_directories(dir / "second");

    NYRAFile original;
    const Log readLog = original.readFromFile(roundtripFixture(GetParam()));
    // Only entries of kind E fail the test; a fixture may give warnings. The message text is shown
    // so that a broken fixture explains itself.
    for (const auto& entry : readLog) EXPECT_NE(entry.first, 'E') << entry.second;

    // An ASSERT, because without the written file the steps after it would only report follow-on
    // failures.
    ASSERT_TRUE(original.write(nullptr, dir / "first", DUVA::DEFAULT_FORMAT));
    const std::string firstText = testsupport::read_file(dir / "first/setup.nyra");

    // Against the setup as read: the first write keeps six significant digits, lets patches whose
    // own settings equal their type's take them by type, and the reading may shape lists of empty
    // table names otherwise; everything else comes back.
    NYRAFile first;
    first.readFromFile(dir / "first/setup.nyra");
    // Both sides need the loose form. The original still holds digits that the written text has
    // dropped, so a strict dump would differ for a value such as 0.1234567.
    const std::string before = dump(original, true);
    const std::string looseAfter = dump(first, true);
    EXPECT_EQ(before, looseAfter) << lineDifference(before, looseAfter) << "\n" << firstText;

    // The model that was read back is written here, not the original. Equal texts then mean that
    // reading and writing again adds, drops and reorders nothing.
    ASSERT_TRUE(first.write(nullptr, dir / "second", DUVA::DEFAULT_FORMAT));
    const std::string secondText = testsupport::read_file(dir / "second/setup.nyra");
    EXPECT_EQ(firstText, secondText) << lineDifference(firstText, secondText);

    // After the first write the model is a fixed point, to the last digit.
    NYRAFile second;
    second.readFromFile(dir / "second/setup.nyra");
    // The strict dump can be asked for now, because the numbers in first already come from
    // six-digit text: 0.123457 is written and read back as the same double.
    const std::string after = dump(first);
    const std::string again = dump(second);
    EXPECT_EQ(after, again) << lineDifference(after, again);
    // The model's own comparison has to agree as well. It does not depend on the list of fields in
    // dump().
    EXPECT_TRUE(NYRAFile::compare(first, second).empty());
}

// The names are files in the roundtrip fixture directory. A further fixture only needs an entry
// here, but it must read without errors, or the first check of the test fails.
INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTrip,
                         ::testing::Values("fan.nyra", "compressor.nyra", "stator-bbox.nyra", "semimxp.nyra",
                                           "heat.nyra", "scalars.nyra", "scripts.nyra", "hosts.nyra"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so stator-bbox.nyra becomes stator_bbox. The results must
                             // also be unique: two fixtures that differ only in their extension,
                             // or in - against _, would clash.
                             std::string name = info.param;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
