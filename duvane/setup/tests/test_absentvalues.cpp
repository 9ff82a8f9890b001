// Every member against the value the reading stores when its keyword is absent, and against the given
// keyword, over the clean base setup with one record of every list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ReadingFixture.hpp"
#include "setup/NYRAInputfile.hpp"

using namespace readingtest;

namespace {

// One row of a numeric check. Members of different types share a table because the result of each
// lambda is converted to double: a bool is compared as 0 or 1, and an integer code by its number.
// The row holds no keyword to look up; it only says where to look in a model that has already been
// read.
struct Number
{
    // Printed when the row fails and used for nothing else. It is often the keyword, but it can
    // carry a qualifier, as in "tt_relTol T" and "tt_relTol turbulence", where two rows test two
    // members under the same keyword.
    const char* what;
    // Gets the model as a const reference, so a row can't change what later rows see. Rows that
    // look into a record use at(), which throws when the record doesn't exist, so a list that came
    // out too short ends the test with a failure instead of reading past its end.
    std::function<double(const NYRAFile&)> member;
    double expected;  // NaN: the member must be "not a number"
};

// The counterpart of Number for members compared as text. Lists are first flattened with joined,
// and values with a unit are turned into text by the lambda, so number and unit are checked
// together, as in "1_degrees".
struct Text
{
    const char* what;
    std::function<std::string(const NYRAFile&)> member;
    // Compared character by character, so spelling, case and separators count: "1_s" and "1 s" are
    // different results.
    std::string expected;
};

// Runs each row against a model that has already been read. The checks are EXPECT, not ASSERT, so
// a wrong member doesn't hide the ones after it, and one run lists all the rows that differ. An
// empty table is allowed and checks nothing, which the case tables further down rely on.
void checkNumbers(const NYRAFile& model, const std::vector<Number>& table)
{
    for (const auto& row : table) {
        const double actual = row.member(model);
        // NaN needs its own branch because it is unequal to everything, itself included, so the
        // comparison below would fail even when the member is rightly not a number. For ordinary
        // values, EXPECT_DOUBLE_EQ accepts a difference of a few units in the last place, so
        // rounding while a value is parsed or converted to SI units doesn't fail a row.
        if (std::isnan(row.expected))
            EXPECT_TRUE(std::isnan(actual)) << row.what << " = " << actual;
        else
            EXPECT_DOUBLE_EQ(actual, row.expected) << row.what;
    }
}

// Compares the text of each row exactly and carries on after a mismatch. The row's label is the
// only hint in the message at which member was wrong, so labels within a table should be distinct.
void checkTexts(const NYRAFile& model, const std::vector<Text>& table)
{
    for (const auto& row : table) EXPECT_EQ(row.member(model), row.expected) << row.what;
}

// Flattens a list of names for a text row, with one space between the items: "p" and "U" become "p
// U". An empty list gives an empty string, which is how the hosts row expects to find no hosts.
std::string joined(const std::vector<std::string>& items)
{
    std::string out;
    // A space is added only once out holds something, so there is none at the start or the end.
    // The parentheses are needed: without them the concatenation would bind to the second branch
    // of the conditional, and the first item would be replaced by the empty string.
    for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
    return out;
}

// One record of every list whose reading needs only its count and its required keys.
Changes everyList()
{
    // Each count asks for one record, so that the record rows can use at(0). Beyond the counts,
    // only a few keys are given: the wall record gets its patches, the probe its location, the
    // circMean its mesh, and the refinement region its type and mode. Everything else about these
    // records is left out on purpose. A key added here would turn the matching row from a test of
    // the absent value into a test of a given one.
    return {{"numberOfWallBoundaryConditions", "1"},
            {"1_wallBoundaryCondition-patches", "1:blade"},
            {"numberOfForcesProbes", "1"},
            {"numberOfProbes", "1"},
            {"1_probe-location", "0 0 0"},
            {"numberOfSurfaceSamples", "1"},
            {"numberOfCircMeans", "1"},
            {"1_circMean-meshes", "1"},
            {"numberOfPassiveScalars", "1"},
            {"numberOfEfficiencyProbes", "1"},
            {"1_numberOfRefinementRegions", "1"},
            {"1_refinementRegion-1_type", "box"},
            {"1_refinementRegion-1_mode", "inside"}};
}

// Marks the rows where leaving a keyword out must give no usable number, such as a wall's power or
// an inlet's hydraulic diameter. checkNumbers recognises it with isnan, so it can stand in a table
// like any other expected value.
const double notANumber = std::nan("");

}  // namespace

// Checks the members that belong to the model as a whole, apart from those of list records. One
// setup is read once and both tables run over the same model. What is expected depends on the base
// setup as well, because several absent values change with the machine type and the physical
// model; the rows marked "incompressible" have counterparts with other numbers in
// SwitchedOnSectionsTakeTheirAbsentValues.
TEST(AbsentKeywords, TopLevelMembersTakeTheirAbsentValues)
{
    Read read(everyList());
    // An entry in the log means that the reader objected to the setup, and the values below would
    // then say little about absent keywords. ASSERT stops the test here and prints the log, which
    // is easier to act on than a long list of wrong members.
    ASSERT_TRUE(read.log.empty()) << NYRAFile::formatLog(read.log);
    const NYRAFile& m = read.model;
    // The lambdas' parameter m hides the local m; they read the model that checkNumbers hands
    // them. Vectors are reduced to the sum of their absolute components, so 0 proves that all
    // three are 0, where a plain sum would also accept 1, -1, 0. The molarWeight row returns 1 if
    // a number is present and doesn't test which one. The tt_ keywords have two rows each, as one
    // keyword serves both the T and the turbulence solver. Constants of other turbulence models
    // are expected too, although the model read here is kOmegaSST.
    checkNumbers(m, {
        {"processors", [](const NYRAFile& m) { return m.processors; }, 1},
        {"bindToCore", [](const NYRAFile& m) { return m.bindToCore; }, 1},
        {"convergenceCheck", [](const NYRAFile& m) { return m.convergenceCheck; }, 1},
        {"convergenceCheck-tolerance", [](const NYRAFile& m) { return m.convergenceCheckTolerance; }, 0.001},
        {"averagingWindow", [](const NYRAFile& m) { return m.averagingWindow; }, 100},
        {"snapshotInterval", [](const NYRAFile& m) { return m.snapshotInterval.value(); }, 0},
        {"transient", [](const NYRAFile& m) { return m.transientMode; }, 0},
        {"timeStep", [](const NYRAFile& m) { return m.timeStepMode; }, 2},
        {"Co", [](const NYRAFile& m) { return m.maxCourant; }, 20},
        {"nonOrthoCorrectors", [](const NYRAFile& m) { return m.nonOrthoCorrectors; }, 0},
        {"SIMPLE-consistent", [](const NYRAFile& m) { return m.simpleConsistent; }, 0},
        {"PIMPLE-nOuterCorrectors", [](const NYRAFile& m) { return m.pimpleNOuterCorrectors; }, 30},
        {"PIMPLE-nCorrectors", [](const NYRAFile& m) { return m.pimpleNCorrectors; }, 1},
        {"PIMPLE-pTolerance", [](const NYRAFile& m) { return m.pimplePTolerance; }, 0.001},
        {"PIMPLE-UTolerance", [](const NYRAFile& m) { return m.pimpleUTolerance; }, 0.0001},
        {"p_tolerance", [](const NYRAFile& m) { return m.pSolver.tolerance; }, 1e-8},
        {"p_relTol", [](const NYRAFile& m) { return m.pSolver.relTol; }, 0.001},
        {"U_tolerance", [](const NYRAFile& m) { return m.USolver.tolerance; }, 1e-10},
        {"U_relTol", [](const NYRAFile& m) { return m.USolver.relTol; }, 0.1},
        {"tt_tolerance T", [](const NYRAFile& m) { return m.TSolver.tolerance; }, 1e-20},
        {"tt_tolerance turbulence", [](const NYRAFile& m) { return m.turbulenceSolver.tolerance; }, 1e-20},
        {"tt_relTol T", [](const NYRAFile& m) { return m.TSolver.relTol; }, 0.1},
        {"tt_relTol turbulence", [](const NYRAFile& m) { return m.turbulenceSolver.relTol; }, 0.1},
        {"p_relax incompressible", [](const NYRAFile& m) { return m.pSolver.relax; }, 0.2},
        {"U_relax incompressible", [](const NYRAFile& m) { return m.USolver.relax; }, 0.5},
        {"t_relax incompressible", [](const NYRAFile& m) { return m.turbulenceSolver.relax; }, 0.5},
        {"pMin incompressible", [](const NYRAFile& m) { return m.pSolver.min; }, -50000},
        {"pMax incompressible", [](const NYRAFile& m) { return m.pSolver.max; }, 50000},
        {"UMax", [](const NYRAFile& m) { return m.USolver.max; }, 1000},
        {"molarWeight air", [](const NYRAFile& m) { return std::isnan(m.molarWeight) ? 0.0 : 1.0; }, 1},
        {"referencePressurePoint", [](const NYRAFile& m) { return std::abs(m.referencePressurePoint[0]) + std::abs(m.referencePressurePoint[1]) + std::abs(m.referencePressurePoint[2]); }, 0},
        {"gravitationalAcceleration", [](const NYRAFile& m) { return std::abs(m.gravitationalAcceleration[0]) + std::abs(m.gravitationalAcceleration[1]) + std::abs(m.gravitationalAcceleration[2]); }, 0},
        {"transonic", [](const NYRAFile& m) { return m.transonic; }, 0},
        {"boundingBox", [](const NYRAFile& m) { return m.boundingBox; }, 0},
        {"flowDirection", [](const NYRAFile& m) { return m.flowDirection; }, 0},
        {"cavitationRisk", [](const NYRAFile& m) { return m.cavitationRisk; }, 0},
        {"multiphase switch", [](const NYRAFile& m) { return m.multiphaseCavitation; }, 0},
        {"turbulenceInletQuantities", [](const NYRAFile& m) { return m.turbulenceInletQuantities; }, 4},
        {"kEpsilon-Cmu", [](const NYRAFile& m) { return m.kEpsilonCmu; }, 0.09},
        {"kEpsilon-C1", [](const NYRAFile& m) { return m.kEpsilonC1; }, 1.44},
        {"kEpsilon-C2", [](const NYRAFile& m) { return m.kEpsilonC2; }, 1.92},
        {"kEpsilon-C3", [](const NYRAFile& m) { return m.kEpsilonC3; }, -0.33},
        {"kEpsilon-sigmak", [](const NYRAFile& m) { return m.kEpsilonSigmak; }, 1},
        {"kEpsilon-sigmaEps", [](const NYRAFile& m) { return m.kEpsilonSigmaEps; }, 1.3},
        {"kOmegaSST-alphaK1", [](const NYRAFile& m) { return m.kOmegaSSTAlphaK1; }, 0.85},
        {"kOmegaSST-alphaK2", [](const NYRAFile& m) { return m.kOmegaSSTAlphaK2; }, 1},
        {"kOmegaSST-alphaOmega1", [](const NYRAFile& m) { return m.kOmegaSSTAlphaOmega1; }, 0.5},
        {"kOmegaSST-alphaOmega2", [](const NYRAFile& m) { return m.kOmegaSSTAlphaOmega2; }, 0.856},
        {"kOmegaSST-gamma1", [](const NYRAFile& m) { return m.kOmegaSSTGamma1; }, 0.5555556},
        {"kOmegaSST-gamma2", [](const NYRAFile& m) { return m.kOmegaSSTGamma2; }, 0.44},
        {"kOmegaSST-beta1", [](const NYRAFile& m) { return m.kOmegaSSTBeta1; }, 0.075},
        {"kOmegaSST-beta2", [](const NYRAFile& m) { return m.kOmegaSSTBeta2; }, 0.0828},
        {"kOmegaSST-betaStar", [](const NYRAFile& m) { return m.kOmegaSSTBetaStar; }, 0.09},
        {"kOmegaSST-a1", [](const NYRAFile& m) { return m.kOmegaSSTA1; }, 0.31},
        {"kOmegaSST-b1", [](const NYRAFile& m) { return m.kOmegaSSTB1; }, 1},
        {"kOmegaSST-c1", [](const NYRAFile& m) { return m.kOmegaSSTC1; }, 10},
        {"kOmegaSST-F3", [](const NYRAFile& m) { return m.kOmegaSSTF3; }, 0},
        {"realizableKE-A0", [](const NYRAFile& m) { return m.realizableKEA0; }, 4},
        {"realizableKE-C2", [](const NYRAFile& m) { return m.realizableKEC2; }, 1.9},
        {"realizableKE-sigma", [](const NYRAFile& m) { return m.realizableKESigma; }, 1},
        {"realizableKE-sigmaEp", [](const NYRAFile& m) { return m.realizableKESigmaEp; }, 1.2},
        {"RNGkEpsilon-Cmu", [](const NYRAFile& m) { return m.RNGkEpsilonCmu; }, 0.0845},
        {"RNGkEpsilon-C1", [](const NYRAFile& m) { return m.RNGkEpsilonC1; }, 1.42},
        {"RNGkEpsilon-C2", [](const NYRAFile& m) { return m.RNGkEpsilonC2; }, 1.68},
        {"RNGkEpsilon-C3", [](const NYRAFile& m) { return m.RNGkEpsilonC3; }, 0},
        {"RNGkEpsilon-sigmak", [](const NYRAFile& m) { return m.RNGkEpsilonSigmak; }, 0.71942},
        {"RNGkEpsilon-sigmaEps", [](const NYRAFile& m) { return m.RNGkEpsilonSigmaEps; }, 0.71942},
        {"RNGkEpsilon-eta0", [](const NYRAFile& m) { return m.RNGkEpsilonEta0; }, 4.38},
        {"RNGkEpsilon-beta", [](const NYRAFile& m) { return m.RNGkEpsilonBeta; }, 0.012},
        {"LESDelta-cubeRootVol-delta", [](const NYRAFile& m) { return m.LESDeltaCubeRootVolDelta; }, 1},
        {"wallTreatmentMode", [](const NYRAFile& m) { return m.wallTreatmentMode; }, 0},
        {"roughWalls-Ks", [](const NYRAFile& m) { return m.roughWallsKs; }, 0},
        {"roughWalls-Cs", [](const NYRAFile& m) { return m.roughWallsCs; }, 0.5},
        {"calcAge", [](const NYRAFile& m) { return m.calcAge; }, 0},
        {"calcComfort", [](const NYRAFile& m) { return m.calcComfort; }, 0},
        {"comfort-externalWork", [](const NYRAFile& m) { return m.comfortExternalWork; }, 0},
        {"initialTurbConditionsFromInlet", [](const NYRAFile& m) { return m.initialTurbConditionsFromInlet; }, 0},
        {"numberOfReferenceFrames", [](const NYRAFile& m) { return m.numberOfReferenceFrames; }, 1},
        {"numberOfPassiveScalars", [](const NYRAFile& m) { return m.numberOfPassiveScalars; }, 1},
    });
    // The time window and the step are expected in revolutions and degrees here, while a stator
    // without a rotating frame gets seconds, as a later case shows. The snapshot fields are "p U"
    // for this setup and gain T in the heat transfer case. A change of the base fixture's type or
    // physical model would therefore move several of these rows at once.
    checkTexts(m, {
        {"transientWindow", [](const NYRAFile& m) { return m.transientWindow.string(); }, "1_revolutions"},
        {"deltaT", [](const NYRAFile& m) { return m.deltaT.string(); }, "1_degrees"},
        {"snapshotFields", [](const NYRAFile& m) { return joined(m.snapshotFields); }, "p U"},
        {"numericalOrder", [](const NYRAFile& m) { return m.numericalOrder; }, "first"},
        {"solverSteadyState", [](const NYRAFile& m) { return m.solverSteadyState; }, "default"},
        {"solverTransient", [](const NYRAFile& m) { return m.solverTransient; }, "default"},
        {"fluidName", [](const NYRAFile& m) { return m.fluidName; }, "air"},
        {"transport", [](const NYRAFile& m) { return m.transport; }, "sutherland"},
        {"turbulence", [](const NYRAFile& m) { return m.turbulenceModel; }, "kOmegaSST"},
        {"multiphaseCavitation", [](const NYRAFile& m) { return m.multiphaseCavitationModel; }, "no"},
        {"hosts", [](const NYRAFile& m) { return joined(m.hosts); }, ""},
        {"frame name", [](const NYRAFile& m) { return m.referenceFrames.at(0).name; }, "frame1"},
    });
}

// Checks the members inside list records, using the first record of each list. Records that
// everyList doesn't count, such as the component, the inlet and the initial conditions, have to
// come out of reading the base setup. The model is read afresh instead of being shared with the
// test above, so either test can run alone or in any order.
TEST(AbsentKeywords, RecordMembersTakeTheirAbsentValues)
{
    Read read(everyList());
    // Besides showing the reader's complaint, stopping here avoids a confusing end: if a list had
    // been rejected, its first record might not exist, and at(0) in the rows below would throw
    // instead of reporting a value.
    ASSERT_TRUE(read.log.empty()) << NYRAFile::formatLog(read.log);
    // Some rows fold several components into one number. The corners of the box are summed, so
    // box-max expects 3, as 1 1 1 gives, and defaultRefinement expects -2, as the pair -1 -1
    // gives. The direction rows of the forces probe look at one component each: lift and torque at
    // z, drag at x, pitch at y. CofR is summed by absolute value, so there 0 means that every
    // component is 0. The type rows, such as 6 for the inlet and 1 for the wall, compare the
    // stored codes.
    checkNumbers(read.model, {
        // component
        {"numberOfPeriodicSegments", [](const NYRAFile& m) { return m.components.at(0).numberOfPeriodicSegments; }, 1},
        {"meshRotation", [](const NYRAFile& m) { const auto& r = m.components.at(0).meshRotation; return std::abs(r[0]) + std::abs(r[1]) + std::abs(r[2]); }, 0},
        {"bladeCap-clearance", [](const NYRAFile& m) { return m.components.at(0).bladeCapClearance; }, 0},
        {"addLayers", [](const NYRAFile& m) { return m.components.at(0).addLayers; }, 0},
        {"layers-relativeSizes", [](const NYRAFile& m) { return m.components.at(0).relativeSizes; }, 1},
        {"layers-expansionRatio", [](const NYRAFile& m) { return m.components.at(0).expansionRatio; }, 1.2},
        {"layers-thickness", [](const NYRAFile& m) { return m.components.at(0).layerThickness; }, 0.25},
        {"layers-thicknessOf", [](const NYRAFile& m) { return m.components.at(0).thicknessOf; }, 1},
        {"layers-minThickness", [](const NYRAFile& m) { return m.components.at(0).minThickness; }, 0.05},
        {"cylindricalBackgroundMesh", [](const NYRAFile& m) { return m.components.at(0).cylindricalBackgroundMesh.cylindricalBackgroundMesh; }, 0},
        // refinement region
        {"box-min", [](const NYRAFile& m) { const auto& v = m.components.at(0).refinementRegions.at(0).boxMin; return v[0] + v[1] + v[2]; }, 0},
        {"box-max", [](const NYRAFile& m) { const auto& v = m.components.at(0).refinementRegions.at(0).boxMax; return v[0] + v[1] + v[2]; }, 3},
        {"level", [](const NYRAFile& m) { return m.components.at(0).refinementRegions.at(0).level; }, 1},
        // surface, castellation, snapping, layers, quality
        {"featureEdgesIncludedAngle", [](const NYRAFile& m) { return m.stlManipulationParameters.at(0).featureEdgesIncludedAngle; }, 95},
        {"surfaceHookUp", [](const NYRAFile& m) { return m.stlManipulationParameters.at(0).surfaceHookUp; }, 0},
        {"castellatedMesh", [](const NYRAFile& m) { return m.castellatedMeshParameters.at(0).castellatedMesh; }, 1},
        {"castellate-maxGlobalCells", [](const NYRAFile& m) { return m.castellatedMeshParameters.at(0).maxGlobalCells; }, 10000000},
        {"castellate-maxLocalCells", [](const NYRAFile& m) { return m.castellatedMeshParameters.at(0).maxLocalCells; }, 10000000},
        {"castellate-minRefinementCells", [](const NYRAFile& m) { return m.castellatedMeshParameters.at(0).minRefinementCells; }, 10},
        {"castellate-maxLoadUnbalance", [](const NYRAFile& m) { return m.castellatedMeshParameters.at(0).maxLoadUnbalance; }, 0.1},
        {"castellate-nCellsBetweenLevels", [](const NYRAFile& m) { return m.castellatedMeshParameters.at(0).nCellsBetweenLevels; }, 1},
        {"castellate-featureEdgesLevel", [](const NYRAFile& m) { return m.castellatedMeshParameters.at(0).featureEdgesLevel; }, 0},
        {"castellate-resolveFeatureAngle", [](const NYRAFile& m) { return m.castellatedMeshParameters.at(0).resolveFeatureAngle; }, 30},
        {"castellate-defaultRefinement", [](const NYRAFile& m) { const auto& d = m.castellatedMeshParameters.at(0).defaultRefinement; return d[0] + d[1]; }, -2},
        {"snap", [](const NYRAFile& m) { return m.snapMeshParameters.at(0).snap; }, 1},
        {"snap-nSmoothPatch", [](const NYRAFile& m) { return m.snapMeshParameters.at(0).nSmoothPatch; }, 3},
        {"snap-tolerance", [](const NYRAFile& m) { return m.snapMeshParameters.at(0).tolerance; }, 2},
        {"snap-nSolveIter", [](const NYRAFile& m) { return m.snapMeshParameters.at(0).nSolveIter; }, 30},
        {"snap-nRelaxIter", [](const NYRAFile& m) { return m.snapMeshParameters.at(0).nRelaxIter; }, 5},
        {"snap-nFeatureSnapIter", [](const NYRAFile& m) { return m.snapMeshParameters.at(0).nFeatureSnapIter; }, 10},
        {"snap-implicitFeatureSnap", [](const NYRAFile& m) { return m.snapMeshParameters.at(0).implicitFeatureSnap; }, 1},
        {"snap-explicitFeatureSnap", [](const NYRAFile& m) { return m.snapMeshParameters.at(0).explicitFeatureSnap; }, 1},
        {"snap-multiRegionFeatureSnap", [](const NYRAFile& m) { return m.snapMeshParameters.at(0).multiRegionFeatureSnap; }, 1},
        {"layers-nGrow", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).nGrow; }, 0},
        {"featureAngle", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).featureAngle; }, 150},
        {"layers-nRelaxIter", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).nRelaxIter; }, 25},
        {"layers-nSmoothSurfaceNormals", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).nSmoothSurfaceNormals; }, 10},
        {"layers-nSmoothNormals", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).nSmoothNormals; }, 15},
        {"layers-nSmoothThickness", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).nSmoothThickness; }, 10},
        {"layers-maxFaceThicknessRatio", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).maxFaceThicknessRatio; }, 0.3},
        {"layers-maxThicknessToMedialRatio", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).maxThicknessToMedialRatio; }, 0.5},
        {"layers-minMedialAxisAngle", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).minMedialAxisAngle; }, 90},
        {"layers-nBufferCellsNoExtrude", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).nBufferCellsNoExtrude; }, 0},
        {"layers-nLayerIter", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).nLayerIter; }, 50},
        {"layers-defaultWall-nSurfaceLayers", [](const NYRAFile& m) { return m.layerMeshParameters.at(0).defaultWallSurfaceLayers; }, 0},
        {"quality-maxNonOrtho", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).maxNonOrtho; }, 65},
        {"quality-maxBoundarySkewness", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).maxBoundarySkewness; }, 20},
        {"quality-maxInternalSkewness", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).maxInternalSkewness; }, 4},
        {"quality-maxConcave", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).maxConcave; }, 80},
        {"quality-minVol", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).minVol; }, 1e-16},
        {"quality-minTetQuality", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).minTetQuality; }, -1e30},
        {"quality-minArea", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).minArea; }, 1e-13},
        {"quality-minTwist", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).minTwist; }, 0.02},
        {"quality-minDeterminant", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).minDeterminant; }, 0.001},
        {"quality-minFaceWeight", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).minFaceWeight; }, 0.02},
        {"quality-minVolRatio", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).minVolRatio; }, 0.01},
        {"quality-minTriangleTwist", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).minTriangleTwist; }, -1},
        {"quality-nSmoothScale", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).nSmoothScale; }, 4},
        {"quality-errorReduction", [](const NYRAFile& m) { return m.meshQualityParameters.at(0).errorReduction; }, 0.75},
        // inlet
        {"inlet temperatureBCType", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).temperatureBCType; }, 6},
        {"inlet turbulentKineticEnergy", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).turbulentKineticEnergy; }, 0.01},
        {"inlet turbulentDissipation", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).turbulentDissipation; }, 100},
        {"inlet turbulentDissipationRate", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).turbulentDissipationRate; }, 100},
        {"inlet turbulentEddyViscosity", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).turbulentEddyViscosity; }, 0.001},
        {"inlet meridionalAngle", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).meridionalAngle.at(0); }, 0},
        {"inlet circumferentialAngle", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).circumferentialAngle.at(0); }, 0},
        // wall
        {"wall temperatureBCType", [](const NYRAFile& m) { return m.wallBoundaryConditions.at(0).type; }, 1},
        // initial conditions
        {"initialTurbulentEnergy", [](const NYRAFile& m) { return m.initialConditions.at(0).k; }, 0.01},
        {"initialTurbulentDissipation", [](const NYRAFile& m) { return m.initialConditions.at(0).epsilon; }, 100},
        {"initialTurbulentDissipationRate", [](const NYRAFile& m) { return m.initialConditions.at(0).omega; }, 100},
        {"initialPassiveScalar", [](const NYRAFile& m) { return m.initialConditions.at(0).passiveScalars.at(0); }, 0},
        // monitors
        {"efficiencyProbe-convergenceCheck", [](const NYRAFile& m) { return m.efficiencyProbes.at(0).convergenceCheck; }, 1},
        {"efficiencyProbe-monitored", [](const NYRAFile& m) { return m.efficiencyProbes.at(0).monitored; }, 1},
        {"efficiencyProbe-fluxWeighted", [](const NYRAFile& m) { return m.efficiencyProbes.at(0).fluxWeighted; }, 1},
        {"forcesProbe-CofR", [](const NYRAFile& m) { const auto& v = m.forcesProbes.at(0).CofR; return std::abs(v[0]) + std::abs(v[1]) + std::abs(v[2]); }, 0},
        {"forcesProbe-liftDirection z", [](const NYRAFile& m) { return m.forcesProbes.at(0).liftDirection[2]; }, 1},
        {"forcesProbe-dragDirection x", [](const NYRAFile& m) { return m.forcesProbes.at(0).dragDirection[0]; }, 1},
        {"forcesProbe-pitchAxis y", [](const NYRAFile& m) { return m.forcesProbes.at(0).pitchAxis[1]; }, 1},
        {"forcesProbe-torqueAxis z", [](const NYRAFile& m) { return m.forcesProbes.at(0).torqueAxis[2]; }, 1},
        {"forcesProbe-referenceArea", [](const NYRAFile& m) { return m.forcesProbes.at(0).referenceArea; }, 1},
        {"forcesProbe-referenceLength", [](const NYRAFile& m) { return m.forcesProbes.at(0).referenceLength; }, 1},
        {"forcesProbe-referenceVelocity", [](const NYRAFile& m) { return m.forcesProbes.at(0).referenceVelocity; }, 1},
        {"forcesProbe-monitored", [](const NYRAFile& m) { return m.forcesProbes.at(0).monitored; }, 1},
        {"probe-monitored", [](const NYRAFile& m) { return m.probes.at(0).monitored; }, 1},
        {"passiveScalar-alphaD", [](const NYRAFile& m) { return m.passiveScalars.at(0).alphaD; }, 1},
        {"passiveScalar-alphaDt", [](const NYRAFile& m) { return m.passiveScalars.at(0).alphaDt; }, 1},
    });
    // Several absent values are generated names. The component becomes "Co1", and the circMean
    // over mesh 1 gets the zone "Co1_zone". Passive scalars count from 0 in their names although
    // their keywords count from 1, so record 1 is "scalar_0" and, in a later case, record 2 is
    // "scalar_1". The surface sample and the forces probe are given no patches in everyList, yet
    // both are expected to end up with "1:blade".
    checkTexts(read.model, {
        {"componentName", [](const NYRAFile& m) { return m.components.at(0).componentName; }, "Co1"},
        {"initial mode", [](const NYRAFile& m) { return m.initialConditions.at(0).type; }, "manual"},
        {"initialConditionsCase", [](const NYRAFile& m) { return m.initialConditions.at(0).caseDir; }, ""},
        {"circMean-field", [](const NYRAFile& m) { return m.circMeans.at(0).field; }, "p"},
        {"circMean zones", [](const NYRAFile& m) { return joined(m.circMeans.at(0).zones); }, "Co1_zone"},
        {"probe-fields", [](const NYRAFile& m) { return joined(m.probes.at(0).fields); }, "U"},
        {"surfaceSample-fields", [](const NYRAFile& m) { return joined(m.surfaceSamples.at(0).fields); }, "p"},
        {"surfaceSample-patches", [](const NYRAFile& m) { return joined(m.surfaceSamples.at(0).patches); }, "1:blade"},
        {"forcesProbe-patches", [](const NYRAFile& m) { return joined(m.forcesProbes.at(0).patches); }, "1:blade"},
        {"passiveScalar-name", [](const NYRAFile& m) { return m.passiveScalars.at(0).name; }, "scalar_0"},
    });
}

// Members that the reading fills only once their section is switched on: each setup switches one on
// and leaves the keywords of the members out.
TEST(AbsentKeywords, SwitchedOnSectionsTakeTheirAbsentValues)
{
    // One setup and what must come out of it. The changes go straight onto the base setup, without
    // everyList, so a case that looks into a list has to ask for its records itself, as the
    // refinement region and wall cases do with their counts.
    struct Case
    {
        // Needs at least one pair, because the trace in the loop below takes the front one as the
        // name of the case. Put the keyword that tells the most first. The pairs that follow are
        // there to make the section readable, e.g. the initial temperature and heat capacity ratio
        // that go with the perfect-gas cases.
        Changes changes;
        std::vector<Number> numbers;
        // Either table may be empty, written as {}. The stator's time step is built from its SI
        // value and its unit: to_string prints six decimals, so 1e-5 becomes "0.000010", and since
        // the expected text goes through the same call, both sides read "0.000010 s".
        std::vector<Text> texts;
    };
    // The same member often has a different absent value in different cases, so look for all its
    // rows before changing one. Left out, p_relax is 0.2 for incompressible flow, 0.3 for
    // compressible, 0.8 for the transonic compressor and 0.5 with Boussinesq. The upper pressure
    // limit goes from 5000 for a pump through 200000 and 1e6 to 1.5e7 for a compressible turbine.
    // The last two cases fix a precedence: tt_relax 0.4 fills the turbulence solver's relaxation,
    // but t_relax 0.6 wins when both are given.
    const std::vector<Case> cases = {
        {{{"transient", "yes"}, {"multiphaseCavitation", "SchnerrSauer"}},
         {{"multiphaseCavitation-pSat", [](const NYRAFile& m) { return m.pSat.valueSI(); }, 2300},
          {"multiphaseCavitation-sigma", [](const NYRAFile& m) { return m.sigma; }, 0.07},
          {"multiphaseCavitation-vapourRho", [](const NYRAFile& m) { return m.vapourRho.valueSI(); }, 0.02308},
          {"multiphaseCavitation-vapourNu", [](const NYRAFile& m) { return m.vapourNu; }, 4.273e-4},
          {"SchnerrSauer-n", [](const NYRAFile& m) { return m.schnerrSauerN; }, 1.6e8},
          {"SchnerrSauer-dNuc", [](const NYRAFile& m) { return m.schnerrSauerDNuc; }, 2e-6},
          {"SchnerrSauer-Cc", [](const NYRAFile& m) { return m.schnerrSauerCc; }, 1},
          {"SchnerrSauer-Cv", [](const NYRAFile& m) { return m.schnerrSauerCv; }, 1},
          {"multiphase switch", [](const NYRAFile& m) { return m.multiphaseCavitation; }, 1}},
         {}},
        {{{"calcComfort", "yes"}},
         {{"comfort-clothing", [](const NYRAFile& m) { return m.comfortClothing; }, 0.5},
          {"comfort-metabolicRate", [](const NYRAFile& m) { return m.comfortMetabolicRate; }, 1.2},
          {"comfort-externalWork", [](const NYRAFile& m) { return m.comfortExternalWork; }, 0},
          {"comfort-relativeHumidity", [](const NYRAFile& m) { return m.comfortRelativeHumidity; }, 60}},
         {}},
        {{{"physicalModel", "heatTransfer"}, {"initialTemperature", "300"}, {"heatCapacityRatio", "1.4"}},
         {{"compressible switch", [](const NYRAFile& m) { return m.perfectGas; }, 1},
          {"energy switch", [](const NYRAFile& m) { return m.solveEnergy; }, 1},
          {"incompressible switch", [](const NYRAFile& m) { return m.incompressible; }, 0}},
         {{"equationOfState", [](const NYRAFile& m) { return m.equationOfState; }, "perfectGas"},
          {"snapshotFields", [](const NYRAFile& m) { return joined(m.snapshotFields); }, "p U T"}}},
        {{{"physicalModel", "heatTransfer"}, {"equationOfState", "Boussinesq"}, {"initialTemperature", "300"}},
         {{"Boussinesq-beta", [](const NYRAFile& m) { return m.boussinesqBeta; }, notANumber},
          {"compressible switch", [](const NYRAFile& m) { return m.perfectGas; }, 0}},
         {}},
        {{{"1_numberOfRefinementRegions", "2"}, {"1_refinementRegion-1_type", "sphere"},
          {"1_refinementRegion-1_mode", "inside"}, {"1_refinementRegion-2_type", "cylinder"},
          {"1_refinementRegion-2_mode", "outside"}},
         {{"sphere-radius", [](const NYRAFile& m) { return m.components.at(0).refinementRegions.at(0).radius; }, 1},
          {"cylinder-radius", [](const NYRAFile& m) { return m.components.at(0).refinementRegions.at(1).radius; }, 1},
          {"cylinder-point2", [](const NYRAFile& m) { const auto& v = m.components.at(0).refinementRegions.at(1).point2; return v[0] + v[1] + v[2]; }, 3},
          {"mode", [](const NYRAFile& m) { return m.components.at(0).refinementRegions.at(1).mode; }, 2}},
         {}},
        {{{"turbulenceInletQuantities", "turbulentIntensityAndHydraulicDiameter"}},
         {{"inlet turbulentEnergyIntensity", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).turbulentEnergyIntensity; }, 0.05},
          {"inlet hydraulicDiameter", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).hydraulicDiameter.value(); }, notANumber},
          {"inlet referenceVelocity", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).referenceVelocity.value(); }, notANumber}},
         {}},
        {{{"turbulenceInletQuantities", "turbulentIntensityAndLengthScale"}},
         {{"inlet turbulentLengthScale", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).turbulentLengthScale.value(); }, notANumber}},
         {}},
        {{{"turbulenceInletQuantities", "turbulentIntensityAndViscosityRatio"}},
         {{"inlet turbulentViscosityRatio", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).turbulentViscosityRatio; }, notANumber}},
         {}},
        {{{"turbulence", "SpalartAllmaras"}},
         {{"initialTurbulentEddyViscosity", [](const NYRAFile& m) { return m.initialConditions.at(0).nuTilda; }, 0.001},
          {"inlet turbulentEddyViscosity", [](const NYRAFile& m) { return m.inletBoundaryConditions.at(0).turbulentEddyViscosity; }, 0.001}},
         {}},
        {{{"numberOfPassiveScalars", "2"}, {"1_passiveScalar-diffusivityType", "constant"}},
         {{"passiveScalar-diffusivity", [](const NYRAFile& m) { return m.passiveScalars.at(0).diffusivity; }, 1},
          {"passiveScalar-alphaD", [](const NYRAFile& m) { return m.passiveScalars.at(1).alphaD; }, 1},
          {"passiveScalar-alphaDt", [](const NYRAFile& m) { return m.passiveScalars.at(1).alphaDt; }, 1}},
         {{"passiveScalar-diffusivityType", [](const NYRAFile& m) { return m.passiveScalars.at(1).diffusivityType; }, "turbulent"},
          {"passiveScalar-name 2", [](const NYRAFile& m) { return m.passiveScalars.at(1).name; }, "scalar_1"}}},
        {{{"physicalModel", "heatTransfer"}, {"initialTemperature", "300"}, {"heatCapacityRatio", "1.4"},
          {"numberOfWallBoundaryConditions", "3"},
          {"1_wallBoundaryCondition-temperatureBCType", "fixedPower"}, {"1_wallBoundaryCondition-patches", "1:blade"},
          {"2_wallBoundaryCondition-temperatureBCType", "fixedHeatFlux"}, {"2_wallBoundaryCondition-patches", "1:hub"},
          {"3_wallBoundaryCondition-temperatureBCType", "fixedHeatTransferCoeff"}, {"3_wallBoundaryCondition-patches", "1:shroud"},
          {"1_hub", "hub"}, {"1_shroud", "shroud"}},
         {{"wall power", [](const NYRAFile& m) { return m.wallBoundaryConditions.at(0).power; }, notANumber},
          {"wall heatFlux", [](const NYRAFile& m) { return m.wallBoundaryConditions.at(1).heatFlux; }, notANumber},
          {"wall heatTransferCoeff", [](const NYRAFile& m) { return m.wallBoundaryConditions.at(2).heatTransferCoeff; }, notANumber}},
         {}},
        {{{"type", "stator"}, {"1_referenceFrame-rotating", ""}, {"1_referenceFrame-angularVelocity", ""},
          {"1_rotatingRegion", ""}, {"1_wheelDiameter", ""}},
         {},
         {{"stator transientWindow", [](const NYRAFile& m) { return m.transientWindow.string(); }, "1_s"},
          {"stator deltaT", [](const NYRAFile& m) { return std::to_string(m.deltaT.valueSI()) + " " + m.deltaT.strUnit(); }, std::to_string(1e-5) + " s"}}},
        {{{"type", "pump"}},
         {{"pump pMin", [](const NYRAFile& m) { return m.pSolver.min; }, -5000},
          {"pump pMax", [](const NYRAFile& m) { return m.pSolver.max; }, 5000}},
         {}},
        {{{"type", "compressor"}, {"physicalModel", "compressible"}, {"initialTemperature", "300"},
          {"heatCapacityRatio", "1.4"}, {"transient", "yes"}},
         {{"transonic", [](const NYRAFile& m) { return m.transonic; }, 1},
          {"transonic p_relax", [](const NYRAFile& m) { return m.pSolver.relax; }, 0.8},
          {"transonic U_relax", [](const NYRAFile& m) { return m.USolver.relax; }, 0.2},
          {"transonic T_relax", [](const NYRAFile& m) { return m.TSolver.relax; }, 0.2},
          {"transonic t_relax", [](const NYRAFile& m) { return m.turbulenceSolver.relax; }, 0.2},
          {"transonic rho_relax", [](const NYRAFile& m) { return m.rhoSolver.relax; }, 1},
          {"transonic pMin", [](const NYRAFile& m) { return m.pSolver.min; }, 10000},
          {"transonic pMax", [](const NYRAFile& m) { return m.pSolver.max; }, 1e6},
          {"compressor TMax", [](const NYRAFile& m) { return m.TSolver.max; }, 1500},
          {"TMin", [](const NYRAFile& m) { return m.TSolver.min; }, 200},
          {"rhoMin", [](const NYRAFile& m) { return m.rhoSolver.min; }, 0.1},
          {"rhoMax", [](const NYRAFile& m) { return m.rhoSolver.max; }, 100},
          {"rho_tolerance", [](const NYRAFile& m) { return m.rhoSolver.tolerance; }, 1e-10},
          {"rho_relTol", [](const NYRAFile& m) { return m.rhoSolver.relTol; }, 1e-6},
          {"rho_finalTolerance", [](const NYRAFile& m) { return m.rhoSolver.finalTolerance; }, 1e-6},
          {"p_finalTolerance", [](const NYRAFile& m) { return m.pSolver.finalTolerance; }, 1e-6},
          {"U_finalTolerance", [](const NYRAFile& m) { return m.USolver.finalTolerance; }, 1e-6},
          {"tt_finalTolerance T", [](const NYRAFile& m) { return m.TSolver.finalTolerance; }, 1e-6},
          {"tt_finalTolerance turbulence", [](const NYRAFile& m) { return m.turbulenceSolver.finalTolerance; }, 1e-6}},
         {}},
        {{{"type", "turbine"}, {"physicalModel", "compressible"}, {"initialTemperature", "300"},
          {"heatCapacityRatio", "1.4"}},
         {{"turbine pMax", [](const NYRAFile& m) { return m.pSolver.max; }, 1.5e7},
          {"turbine TMax", [](const NYRAFile& m) { return m.TSolver.max; }, 1500}},
         {}},
        {{{"physicalModel", "compressible"}, {"initialTemperature", "300"}, {"heatCapacityRatio", "1.4"}},
         {{"transonic fan", [](const NYRAFile& m) { return m.transonic; }, 0},
          {"compressible p_relax", [](const NYRAFile& m) { return m.pSolver.relax; }, 0.3},
          {"compressible U_relax", [](const NYRAFile& m) { return m.USolver.relax; }, 0.7},
          {"compressible T_relax", [](const NYRAFile& m) { return m.TSolver.relax; }, 0.7},
          {"compressible t_relax", [](const NYRAFile& m) { return m.turbulenceSolver.relax; }, 0.7},
          {"compressible rho_relax", [](const NYRAFile& m) { return m.rhoSolver.relax; }, 0.01},
          {"compressible pMin", [](const NYRAFile& m) { return m.pSolver.min; }, 50000},
          {"compressible pMax", [](const NYRAFile& m) { return m.pSolver.max; }, 200000},
          {"TMax", [](const NYRAFile& m) { return m.TSolver.max; }, 400}},
         {}},
        {{{"physicalModel", "heatTransfer"}, {"equationOfState", "Boussinesq"}, {"initialTemperature", "300"},
          {"heatCapacityRatio", "1.4"}},
         {{"energy p_relax", [](const NYRAFile& m) { return m.pSolver.relax; }, 0.5},
          {"energy U_relax", [](const NYRAFile& m) { return m.USolver.relax; }, 0.3},
          {"energy T_relax", [](const NYRAFile& m) { return m.TSolver.relax; }, 0.2},
          {"energy t_relax", [](const NYRAFile& m) { return m.turbulenceSolver.relax; }, 0.3},
          {"energy rho_relax", [](const NYRAFile& m) { return m.rhoSolver.relax; }, 0.1}},
         {}},
        {{{"tt_relax", "0.4"}},
         {{"tt_relax into t_relax", [](const NYRAFile& m) { return m.turbulenceSolver.relax; }, 0.4}},
         {}},
        {{{"tt_relax", "0.4"}, {"t_relax", "0.6"}},
         {{"t_relax over tt_relax", [](const NYRAFile& m) { return m.turbulenceSolver.relax; }, 0.6}},
         {}},
    };
    // Each case gets a model of its own, so a section switched on in one can't affect the next.
    // The order of the cases doesn't matter, and a new one can be added anywhere in the list.
    for (const auto& c : cases) {
        // Lives for one pass of the loop. Its NoDefaults member turns the defaults file off before
        // the model is built and restores the installed one at the end of the pass, so the values
        // checked come from the reader and not from a local defaults file.
        Read read(c.changes);
        // Adds the first change and the reader's log to each failure message until the end of this
        // pass. It has to follow the reading, since it prints the log. The log isn't required to
        // be empty here, unlike in the two tests above. Several cases begin with the same pair,
        // for instance physicalModel heatTransfer, so the row label is needed as well to tell them
        // apart.
        SCOPED_TRACE(c.changes.front().first + " " + c.changes.front().second + "\n" + NYRAFile::formatLog(read.log));
        checkNumbers(read.model, c.numbers);
        checkTexts(read.model, c.texts);
    }
}

// Given keywords, older key forms included, and the member values they give.
TEST(GivenKeywords, FillTheirMembers)
{
    // Built like the case type of the previous test, but used the other way round: here the
    // changes contain the keyword under test, and the rows say which member it must reach and in
    // what form. Most cases fill only one of the two tables.
    struct Case
    {
        // As above, the first pair names the case in the failure message, so this must not be
        // empty. When two spellings of a setting compete, both are given here, and the expected
        // row shows which of them the reader follows.
        Changes changes;
        std::vector<Number> numbers;
        std::vector<Text> texts;
    };
    // Three kinds of rule are fixed here. Values are normalised: "waterTurbine" is stored as
    // "hydroTurbine", "2" as "second" and "rotor.1" as "rotor_1". Older keys still work but yield
    // to current ones: 1_efficiencyProbe-inletPatches beats 1_inletPatches, and a span of one
    // value replaces two heights, hence the size of 1. Missing parts are filled in: frame 2 takes
    // its axis and origin from frame 1, and bare revolutions count as RPM, with the expected
    // number obtained from "60_RPM" so that no conversion factor is repeated here.
    const std::vector<Case> cases = {
        {{{"type", "waterTurbine"}}, {}, {{"type", [](const NYRAFile& m) { return m.machineType; }, "hydroTurbine"}}},
        {{{"numericalOrder", "2"}}, {}, {{"numericalOrder", [](const NYRAFile& m) { return m.numericalOrder; }, "second"}}},
        {{{"numericalOrder", "1"}}, {}, {{"numericalOrder", [](const NYRAFile& m) { return m.numericalOrder; }, "first"}}},
        {{{"physicalModel", ""}, {"compressibility", "incompressible"}},
         {{"compressibility", [](const NYRAFile& m) { return m.physicalModel; }, 1}},
         {}},
        {{{"transient", "yes"}, {"timeStep", "constant"}},
         {{"transient yes", [](const NYRAFile& m) { return m.transientMode; }, 5},
          {"timeStep constant", [](const NYRAFile& m) { return m.timeStepMode; }, 1}},
         {}},
        {{{"1_layers-finalLayerThickness", "0.4"}, {"1_layers-thicknessOf", "wholeBoundaryLayer"}},
         {{"layers-finalLayerThickness", [](const NYRAFile& m) { return m.components.at(0).layerThickness; }, 0.4},
          {"older key ignores layers-thicknessOf", [](const NYRAFile& m) { return m.components.at(0).thicknessOf; }, 1}},
         {}},
        {{{"1_layers-thicknessOf", "firstLayer"}, {"1_layers-thickness", "0.3"}},
         {{"layers-thickness", [](const NYRAFile& m) { return m.components.at(0).layerThickness; }, 0.3},
          {"layers-thicknessOf", [](const NYRAFile& m) { return m.components.at(0).thicknessOf; }, 2}},
         {}},
        {{{"lowReWalls", "yes"}}, {{"lowReWalls", [](const NYRAFile& m) { return m.wallTreatmentMode; }, 1}}, {}},
        {{{"roughWalls", "yes"}}, {{"roughWalls", [](const NYRAFile& m) { return m.wallTreatmentMode; }, 2}}, {}},
        {{{"1_referenceFrame-angularVelocity", ""}, {"1_revolutions", "60"}},
         {{"revolutions in RPM", [](const NYRAFile& m) { return m.referenceFrames.at(0).angularVelocity.at(0).valueSI(); }, DimensionedAngularVelocity("60_RPM").valueSI()}},
         {}},
        {{{"axis", "1 0 0"}, {"origin", "0 0 2"}, {"numberOfReferenceFrames", "2"}},
         {{"frame 1 axis from axis", [](const NYRAFile& m) { return m.referenceFrames.at(0).axis[0]; }, 1},
          {"frame 2 axis from frame 1", [](const NYRAFile& m) { return m.referenceFrames.at(1).axis[0]; }, 1},
          {"frame 2 origin from frame 1", [](const NYRAFile& m) { return m.referenceFrames.at(1).origin[2]; }, 2},
          {"frame 2 rotating", [](const NYRAFile& m) { return m.referenceFrames.at(1).rotating; }, 0}},
         {{"frame 2 name", [](const NYRAFile& m) { return m.referenceFrames.at(1).name; }, "frame2"}}},
        {{{"1_componentName", "rotor.1"}}, {}, {{"componentName", [](const NYRAFile& m) { return m.components.at(0).componentName; }, "rotor_1"}}},
        {{{"numberOfEfficiencyProbes", "1"}, {"1_inletPatches", "1:out"}, {"1_efficiencyProbe-inletPatches", "1:in"}},
         {},
         {{"current key over older", [](const NYRAFile& m) { return joined(m.efficiencyProbes.at(0).inletPatches); }, "1:in"}}},
        {{{"numberOfEfficiencyProbes", "1"}, {"1_outletPatches", "1:out"}},
         {},
         {{"older outlet key", [](const NYRAFile& m) { return joined(m.efficiencyProbes.at(0).outletPatches); }, "1:out"}}},
        {{{"transient", "yes"}, {"1_transientRevolutions", "2"}},
         {},
         {{"transientRevolutions", [](const NYRAFile& m) { return m.transientTimes.at(0).at(0).strUnit(); }, "revolutions"}}},
        {{{"1_transientTimes", ""}},
         {{"missing transient time", [](const NYRAFile& m) { return m.transientTimes.at(0).at(0).value(); }, 1}},
         {{"missing transient time unit", [](const NYRAFile& m) { return m.transientTimes.at(0).at(0).strUnit(); }, "s"}}},
        {{{"numberOfBladeToBladeViews", "1"}, {"1_bladeToBladeView-heights", "0.2 0.8"}},
         {{"bladeToBladeView-heights", [](const NYRAFile& m) { return m.bladeToBladeViews.at(0).spans.at(1); }, 0.8}},
         {}},
        {{{"numberOfBladeToBladeViews", "1"}, {"1_bladeToBladeView-heights", "0.2 0.8"}, {"1_bladeToBladeView-span", "0.3"}},
         {{"bladeToBladeView-span over heights", [](const NYRAFile& m) { return double(m.bladeToBladeViews.at(0).spans.size()); }, 1}},
         {}},
    };
    // Repeats the loop of the previous test with its own case type; that type is local to this
    // test, so the two loops can't share a list.
    for (const auto& c : cases) {
        Read read(c.changes);
        // The log is shown but not checked, so a case passes on its member values alone, even if
        // the reader had something to say about an older key. A reader who expects a warning for
        // such a key has to test for it elsewhere.
        SCOPED_TRACE(c.changes.front().first + " " + c.changes.front().second + "\n" + NYRAFile::formatLog(read.log));
        checkNumbers(read.model, c.numbers);
        checkTexts(read.model, c.texts);
    }
}

// Every row of the chart-script table: name, light-report flag and section bit.
TEST(ChartScriptTable, EveryRow)
{
    // One entry per row in table order: the name, 1 or 0 for the light report, and the section
    // bit, closed by a semicolon. "head 1 2048;" is thus a script named head that is in the light
    // report and belongs to the section with bit 2048. The compiler joins the literals into one
    // string, so each must end with its semicolon and no extra space. Related scripts share a bit,
    // e.g. 32768 for coefficients, forces and moments.
    const std::string expected =
        "plotFlowRate 1 0;residuum 1 0;efficiency 1 2;flowRateVsEfficiency 1 2;flowRateVsEfficiencyAll 1 2;"
        "torque 1 4;flowRateVsTorque 1 4;axialForce 1 4;flowRateVsAxialForce 1 4;forceCoeffs 1 32768;"
        "flowRateVsForceCoeffs 1 32768;forces 1 32768;flowRateVsForces 1 32768;moments 1 32768;"
        "flowRateVsMoments 1 32768;totalPressureRatio 0 16;flowRateVsTotalPressureRatio 0 16;"
        "totalPressureDifference 1 8;flowRateVsTotalPressureDifference 1 8;totalTemperatureDifference 0 512;"
        "flowRateVsTotalTemperatureDifference 0 512;flowRateVsTotalPressureDifferenceAll 0 8;"
        "flowRateVsTotalPressureRatioAll 0 16;totalPressurePerInterfaces 0 32;totalPressureProfile 0 32;"
        "flowRateVsTotalPressurePerInterfaces 0 32;totalTemperaturePerInterfaces 0 1024;"
        "totalTemperatureProfile 0 1024;flowRateVsTotalTemperaturePerInterfaces 0 1024;"
        "velocityMagnitudePerInterfaces 0 64;velocityMagnitudeProfile 0 64;"
        "flowRateVsVelocityMagnitudePerInterfaces 0 64;circumferentialAngle 0 128;"
        "flowRateVsCircumferentialAngle 0 128;cavitationRisk 0 256;flowRateVsCavitationRisk 0 256;"
        "cavitationIndex 0 256;flowRateVsCavitationIndex 0 256;NPSH 0 256;flowRateVsNPSH 0 256;head 1 2048;"
        "flowRateVsHead 1 2048;compression 1 4096;performanceCurve 1 16384;";
    // Collects the real table in the same format as the expected text. The flag is converted to
    // int so that it shows as a digit, and the semicolon after the last row matches the one that
    // ends the expected string.
    std::string rows;
    for (const auto& row : NYRAInputfile::gnuplotScripts)
        rows += row.name + " " + std::to_string(int(row.inLightReport)) + " " + std::to_string(row.sectionBit) + ";";
    // Comparing the whole table at once catches a changed flag or bit and also a row that was
    // added, dropped or moved. Whoever changes the table on purpose must edit the expected string
    // in the same place. As an EXPECT, it lets the section check below run even after a mismatch.
    EXPECT_EQ(rows, expected);
    // Every bit a row names is the bit of its report section.
    for (const auto& row : NYRAInputfile::gnuplotScripts) {
        // A bit of 0 ties a script to no section, as with plotFlowRate and residuum in the
        // expected table. There is no section to find for such rows, so they are left out of the
        // check.
        if (row.sectionBit == 0) continue;
        // Starts again at false for each row; declared outside the loop, a single match would
        // count for all the rows after it.
        bool named = false;
        // Goes through the section names listed as valid and asks for the bit of each. Once a
        // match is found, the || skips further lookups, and named stays true. The row's bit is
        // converted to a 64-bit unsigned number so that the comparison doesn't mix signed and
        // unsigned values. If the list is missing from the map, at() throws, which fails the test,
        // instead of adding an empty one.
        for (const auto& section : NYRAFile::MachineTypeReportSectionsDefaults.at("AllValidSections"))
            named = named || NYRAInputfile::reportSectionBit(section) == std::uint64_t(row.sectionBit);
        // Works in one direction: a row whose bit matches no valid section is reported by name,
        // while a section that has no script of its own passes unnoticed.
        EXPECT_TRUE(named) << row.name;
    }
}
