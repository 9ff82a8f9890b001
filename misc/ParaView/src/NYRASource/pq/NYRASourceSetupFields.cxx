// Written by generator/generate.py from tables.py: every property of the setup source and its
// records to (push) and from (pull) the model field its server-side setter writes.
#include "NYRASourceSetupFields.h"

namespace nyra
{
namespace bridge
{

// Looks up one property name and hands the proxy, the name and the matching model field to a typed
// helper. The record is const, so a value can go from model to property but not back; pull takes
// the mutable reference for the return path. True means the name belongs to this record type,
// false that it does not. The record's static type picks the overload, so a name such as Monitored
// can reach different fields in different records. Names are compared whole and with case:
// "Transient" matches, "transient" falls through to false.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile& r)
{
  // n must point to a terminated string, since building a std::string from a null pointer is
  // undefined. The copy makes the tests below compare characters; comparing n itself with a
  // literal would compare addresses. The helpers still receive the original n.
  const std::string name(n);
  // The comma operator runs the helper, drops whatever it returns and yields true. So true says
  // that the name was recognised, not that the transfer succeeded. The other branches of this
  // shape work the same way.
  if (name == "Type")
    return pushText(p, n, r.machineType), true;
  // The template argument is written out, int here and double for real values, instead of being
  // left to the field's type. Push and pull have to name the same one for a property, or the two
  // directions would treat its elements differently.
  if (name == "Transient")
    return pushNumber<int>(p, n, r.transientMode), true;
  // Just the count travels here. SpeedlinePoints, Iterations and TransientTimes are separate
  // properties with their own list fields, and no branch resizes those lists or compares their
  // lengths with this number.
  if (name == "NumberOfSpeedlines")
    return pushNumber<int>(p, n, r.numberOfSpeedlines), true;
  // A list must stay with one helper family in both directions: pushLines pairs with pullLines,
  // pushComma with pullComma. In this overload StreamPath is the one list on the comma side, so
  // copying a neighbouring list branch as a pattern needs a look at which family the property
  // uses.
  if (name == "SpeedlinePoints")
    return pushLines(p, n, r.numberOfPoints), true;
  if (name == "Iterations")
    return pushLines(p, n, r.iterations), true;
  if (name == "TransientTimes")
    return pushLines(p, n, r.transientTimes), true;
  if (name == "GravitationalAcceleration")
    return pushTriple(p, n, r.gravitationalAcceleration), true;
  if (name == "PhysicalModel")
    return pushNumber<int>(p, n, r.physicalModel), true;
  // Property and field names differ here: Compressible is kept in perfectGas. Transonic has a
  // switch of its own, and transferring one of the two leaves the other alone.
  if (name == "Compressible")
    return pushSwitch(p, n, r.perfectGas), true;
  if (name == "Transonic")
    return pushSwitch(p, n, r.transonic), true;
  if (name == "EquationOfState")
    return pushText(p, n, r.equationOfState), true;
  if (name == "BoussinesqBeta")
    return pushNumber<double>(p, n, r.boussinesqBeta), true;
  // Some physical values go through the quantity helper while neighbours such as HeatCapacityRatio
  // are plain doubles. The helper has to suit the type of the field, so turning a property from
  // one kind into the other means changing the field, the push branch and the pull branch
  // together.
  if (name == "DynamicViscosity")
    return pushQuantity(p, n, r.dynamicViscosity), true;
  if (name == "HeatCapacityRatio")
    return pushNumber<double>(p, n, r.heatCapacityRatio), true;
  if (name == "ReferenceDensity")
    return pushQuantity(p, n, r.referenceDensity), true;
  if (name == "ReferencePressure")
    return pushQuantity(p, n, r.referencePressure), true;
  if (name == "ReferenceTemperature")
    return pushQuantity(p, n, r.referenceTemperature), true;
  if (name == "FluidName")
    return pushText(p, n, r.fluidName), true;
  if (name == "TransportModel")
    return pushText(p, n, r.transport), true;
  if (name == "MolarWeight")
    return pushNumber<double>(p, n, r.molarWeight), true;
  if (name == "HeatCapacity")
    return pushQuantity(p, n, r.Cp), true;
  if (name == "As")
    return pushNumber<double>(p, n, r.As), true;
  if (name == "Ts")
    return pushNumber<double>(p, n, r.Ts), true;
  if (name == "PrandtlNumber")
    return pushNumber<double>(p, n, r.Pr), true;
  // CavitationRisk and MultiphaseCavitation are separate switches with separate fields, and
  // nothing here makes them exclude each other. The values that follow, such as CavitationPSat or
  // SchnerrSauerN, are transferred whatever the switches say, so a setting survives while its
  // feature is turned off.
  if (name == "CavitationRisk")
    return pushSwitch(p, n, r.cavitationRisk), true;
  if (name == "MultiphaseCavitation")
    return pushSwitch(p, n, r.multiphaseCavitation), true;
  if (name == "CavitationPSat")
    return pushQuantity(p, n, r.pSat), true;
  if (name == "CavitationSigma")
    return pushNumber<double>(p, n, r.sigma), true;
  if (name == "CavitationVapourRho")
    return pushQuantity(p, n, r.vapourRho), true;
  // Unlike CavitationVapourRho just above, which is a quantity, this one is a bare double. The two
  // vapour properties therefore cannot share a helper, although they sit side by side.
  if (name == "CavitationVapourNu")
    return pushNumber<double>(p, n, r.vapourNu), true;
  if (name == "CavitationModel")
    return pushText(p, n, r.multiphaseCavitationModel), true;
  if (name == "SchnerrSauerN")
    return pushNumber<double>(p, n, r.schnerrSauerN), true;
  if (name == "SchnerrSauerDNuc")
    return pushNumber<double>(p, n, r.schnerrSauerDNuc), true;
  if (name == "SchnerrSauerCc")
    return pushNumber<double>(p, n, r.schnerrSauerCc), true;
  if (name == "SchnerrSauerCv")
    return pushNumber<double>(p, n, r.schnerrSauerCv), true;
  if (name == "UseComfort")
    return pushSwitch(p, n, r.calcComfort), true;
  if (name == "Clothing")
    return pushNumber<double>(p, n, r.comfortClothing), true;
  if (name == "MetabolicRate")
    return pushNumber<double>(p, n, r.comfortMetabolicRate), true;
  if (name == "ExtWork")
    return pushNumber<double>(p, n, r.comfortExternalWork), true;
  if (name == "RelHumidity")
    return pushNumber<double>(p, n, r.comfortRelativeHumidity), true;
  if (name == "UseAge")
    return pushSwitch(p, n, r.calcAge), true;
  // Moves the number alone. The settings of a single scalar are handled by the PassiveScalar
  // overload, which the caller has to call with the record concerned.
  if (name == "NumberOfPassiveScalars")
    return pushNumber<int>(p, n, r.numberOfPassiveScalars), true;
  if (name == "TurbulenceModel")
    return pushText(p, n, r.turbulenceModel), true;
  // The part before the underscore keeps the models apart: kEpsilon_C2, realizableKE_C2 and
  // RNGkEpsilon_C2 lead to three different fields. No branch looks at turbulenceModel, so
  // coefficients of a model that is not selected are transferred as well when their names are
  // asked for.
  if (name == "kOmegaSST_alphaK1")
    return pushNumber<double>(p, n, r.kOmegaSSTAlphaK1), true;
  if (name == "kOmegaSST_alphaK2")
    return pushNumber<double>(p, n, r.kOmegaSSTAlphaK2), true;
  if (name == "kOmegaSST_alphaOmega1")
    return pushNumber<double>(p, n, r.kOmegaSSTAlphaOmega1), true;
  if (name == "kOmegaSST_alphaOmega2")
    return pushNumber<double>(p, n, r.kOmegaSSTAlphaOmega2), true;
  if (name == "kOmegaSST_beta1")
    return pushNumber<double>(p, n, r.kOmegaSSTBeta1), true;
  if (name == "kOmegaSST_beta2")
    return pushNumber<double>(p, n, r.kOmegaSSTBeta2), true;
  if (name == "kOmegaSST_betaStar")
    return pushNumber<double>(p, n, r.kOmegaSSTBetaStar), true;
  if (name == "kOmegaSST_gamma1")
    return pushNumber<double>(p, n, r.kOmegaSSTGamma1), true;
  if (name == "kOmegaSST_gamma2")
    return pushNumber<double>(p, n, r.kOmegaSSTGamma2), true;
  if (name == "kOmegaSST_a1")
    return pushNumber<double>(p, n, r.kOmegaSSTA1), true;
  if (name == "kOmegaSST_b1")
    return pushNumber<double>(p, n, r.kOmegaSSTB1), true;
  if (name == "kOmegaSST_c1")
    return pushNumber<double>(p, n, r.kOmegaSSTC1), true;
  // The one switch among the kOmegaSST coefficients; the others in this group are doubles.
  // Treating it as a number like its neighbours would use the wrong helper for the field.
  if (name == "kOmegaSST_F3")
    return pushSwitch(p, n, r.kOmegaSSTF3), true;
  if (name == "kEpsilon_Cmu")
    return pushNumber<double>(p, n, r.kEpsilonCmu), true;
  if (name == "kEpsilon_C1")
    return pushNumber<double>(p, n, r.kEpsilonC1), true;
  if (name == "kEpsilon_C2")
    return pushNumber<double>(p, n, r.kEpsilonC2), true;
  if (name == "kEpsilon_C3")
    return pushNumber<double>(p, n, r.kEpsilonC3), true;
  if (name == "kEpsilon_sigmak")
    return pushNumber<double>(p, n, r.kEpsilonSigmak), true;
  if (name == "kEpsilon_sigmaEps")
    return pushNumber<double>(p, n, r.kEpsilonSigmaEps), true;
  if (name == "realizableKE_A0")
    return pushNumber<double>(p, n, r.realizableKEA0), true;
  if (name == "realizableKE_C2")
    return pushNumber<double>(p, n, r.realizableKEC2), true;
  if (name == "realizableKE_sigma")
    return pushNumber<double>(p, n, r.realizableKESigma), true;
  if (name == "realizableKE_sigmaEp")
    return pushNumber<double>(p, n, r.realizableKESigmaEp), true;
  if (name == "RNGkEpsilon_Cmu")
    return pushNumber<double>(p, n, r.RNGkEpsilonCmu), true;
  if (name == "RNGkEpsilon_C1")
    return pushNumber<double>(p, n, r.RNGkEpsilonC1), true;
  if (name == "RNGkEpsilon_C2")
    return pushNumber<double>(p, n, r.RNGkEpsilonC2), true;
  if (name == "RNGkEpsilon_C3")
    return pushNumber<double>(p, n, r.RNGkEpsilonC3), true;
  if (name == "RNGkEpsilon_sigmak")
    return pushNumber<double>(p, n, r.RNGkEpsilonSigmak), true;
  if (name == "RNGkEpsilon_sigmaEps")
    return pushNumber<double>(p, n, r.RNGkEpsilonSigmaEps), true;
  if (name == "RNGkEpsilon_eta0")
    return pushNumber<double>(p, n, r.RNGkEpsilonEta0), true;
  if (name == "RNGkEpsilon_beta")
    return pushNumber<double>(p, n, r.RNGkEpsilonBeta), true;
  if (name == "WallTurbulentBC")
    return pushNumber<int>(p, n, r.wallTreatmentMode), true;
  if (name == "RoughWallsKs")
    return pushNumber<double>(p, n, r.roughWallsKs), true;
  if (name == "RoughWallsCs")
    return pushNumber<double>(p, n, r.roughWallsCs), true;
  // The field carries a longer, more specific name than the property: LESDeltaCoeff is held in
  // LESDeltaCubeRootVolDelta. Searching the model for the property name will not find it.
  if (name == "LESDeltaCoeff")
    return pushNumber<double>(p, n, r.LESDeltaCubeRootVolDelta), true;
  // As with the speedlines, this and NumberOfRegions transfer a count and no records. A frame's
  // own values go through the ReferenceFrame overload, so a count and the records it describes
  // have to be kept in step by the caller.
  if (name == "NumberOfReferenceFrames")
    return pushNumber<int>(p, n, r.numberOfReferenceFrames), true;
  if (name == "NumberOfRegions")
    return pushNumber<int>(p, n, r.numberOfRegions), true;
  // Because the whole string is compared, this test does not catch BoundingBoxPoint1 or
  // BoundingBoxPoint2, which have their own branches below. Replacing the comparison with a prefix
  // test would send all three to the switch.
  if (name == "BoundingBox")
    return pushSwitch(p, n, r.boundingBox), true;
  if (name == "FlowDirection")
    return pushNumber<int>(p, n, r.flowDirection), true;
  if (name == "BoundingBoxPoint1")
    return pushTriple(p, n, r.boundingBoxPoint1), true;
  if (name == "BoundingBoxPoint2")
    return pushTriple(p, n, r.boundingBoxPoint2), true;
  if (name == "ScaleFactor")
    return pushQuantity(p, n, r.scaleFactor), true;
  // Despite its name, TimeStep carries a mode number, not a length of time. The step length is
  // DeltaT, a quantity, and the Courant limit is read from maxCourant. The mode is not consulted
  // for either of them.
  if (name == "TimeStep")
    return pushNumber<int>(p, n, r.timeStepMode), true;
  if (name == "DeltaT")
    return pushQuantity(p, n, r.deltaT), true;
  if (name == "CourantNumber")
    return pushNumber<double>(p, n, r.maxCourant), true;
  if (name == "Processors")
    return pushNumber<int>(p, n, r.processors), true;
  if (name == "SolverSteadyState")
    return pushText(p, n, r.solverSteadyState), true;
  if (name == "SolverTransient")
    return pushText(p, n, r.solverTransient), true;
  if (name == "Hosts")
    return pushLines(p, n, r.hosts), true;
  if (name == "NumericalOrder")
    return pushText(p, n, r.numericalOrder), true;
  if (name == "ConvergenceCheck")
    return pushSwitch(p, n, r.convergenceCheck), true;
  if (name == "ConvergenceCheckTolerance")
    return pushNumber<double>(p, n, r.convergenceCheckTolerance), true;
  if (name == "BindToCore")
    return pushSwitch(p, n, r.bindToCore), true;
  if (name == "AveragingWindow")
    return pushNumber<int>(p, n, r.averagingWindow), true;
  if (name == "TransientWindow")
    return pushQuantity(p, n, r.transientWindow), true;
  // Solver settings sit in one nested struct per equation, so relax, tolerance, relTol and
  // finalTolerance recur under pSolver, USolver, rhoSolver, TSolver and turbulenceSolver.
  // Turbulence and temperature have separate relaxation properties here, although their tolerances
  // further down share one.
  if (name == "PressureRelaxation")
    return pushNumber<double>(p, n, r.pSolver.relax), true;
  if (name == "VelocityRelaxation")
    return pushNumber<double>(p, n, r.USolver.relax), true;
  if (name == "TurbRelaxation")
    return pushNumber<double>(p, n, r.turbulenceSolver.relax), true;
  if (name == "RhoRelaxation")
    return pushNumber<double>(p, n, r.rhoSolver.relax), true;
  if (name == "TempRelaxation")
    return pushNumber<double>(p, n, r.TSolver.relax), true;
  if (name == "NonOrthoCorrectors")
    return pushNumber<int>(p, n, r.nonOrthoCorrectors), true;
  if (name == "SolverConsistent")
    return pushSwitch(p, n, r.simpleConsistent), true;
  if (name == "PIMPLECorrectors")
    return pushNumber<int>(p, n, r.pimpleNCorrectors), true;
  if (name == "PIMPLEOuterCorrectors")
    return pushNumber<int>(p, n, r.pimpleNOuterCorrectors), true;
  // The two PIMPLE tolerances live directly in the record, not in pSolver and USolver.
  // PressureAbsoluteTolerance below therefore reaches a different field from
  // PIMPLEPressureAbsoluteTolerance, and changing one leaves the other as it was.
  if (name == "PIMPLEPressureAbsoluteTolerance")
    return pushNumber<double>(p, n, r.pimplePTolerance), true;
  if (name == "PIMPLEVelocityAbsoluteTolerance")
    return pushNumber<double>(p, n, r.pimpleUTolerance), true;
  if (name == "PressureAbsoluteTolerance")
    return pushNumber<double>(p, n, r.pSolver.tolerance), true;
  if (name == "VelocityAbsoluteTolerance")
    return pushNumber<double>(p, n, r.USolver.tolerance), true;
  if (name == "DensityAbsoluteTolerance")
    return pushNumber<double>(p, n, r.rhoSolver.tolerance), true;
  // One property stands for two fields, turbulence first and temperature second. Both are passed
  // in a single call because a plain number branch could reach just one of them. The argument
  // order must match the pull branch, otherwise the two tolerances would change places on a round
  // trip.
  if (name == "TempTurbAbsoluteTolerance")
    return pushTurbulenceTemperature(p, n, r.turbulenceSolver.tolerance, r.TSolver.tolerance), true;
  if (name == "PressureRelativeTolerance")
    return pushNumber<double>(p, n, r.pSolver.relTol), true;
  if (name == "VelocityRelativeTolerance")
    return pushNumber<double>(p, n, r.USolver.relTol), true;
  if (name == "DensityRelativeTolerance")
    return pushNumber<double>(p, n, r.rhoSolver.relTol), true;
  if (name == "TempTurbRelativeTolerance")
    return pushTurbulenceTemperature(p, n, r.turbulenceSolver.relTol, r.TSolver.relTol), true;
  // The final tolerances are a third set beside tolerance and relTol in the same solver structs.
  // For pressure the three names lead to pSolver.finalTolerance, pSolver.tolerance and
  // pSolver.relTol, which are easy to mix up when a branch is copied.
  if (name == "PressureFinalAbsoluteTolerance")
    return pushNumber<double>(p, n, r.pSolver.finalTolerance), true;
  if (name == "VelocityFinalAbsoluteTolerance")
    return pushNumber<double>(p, n, r.USolver.finalTolerance), true;
  if (name == "DensityFinalAbsoluteTolerance")
    return pushNumber<double>(p, n, r.rhoSolver.finalTolerance), true;
  if (name == "TempTurbFinalAbsoluteTolerance")
    return pushTurbulenceTemperature(p, n, r.turbulenceSolver.finalTolerance, r.TSolver.finalTolerance), true;
  // Limits are passed on as they are, with no check that the minimum lies below the maximum.
  // Pressure, density and temperature have both ends here, while velocity has just a maximum.
  if (name == "MinimalPressure")
    return pushNumber<double>(p, n, r.pSolver.min), true;
  if (name == "MaximalPressure")
    return pushNumber<double>(p, n, r.pSolver.max), true;
  if (name == "MaximalVelocity")
    return pushNumber<double>(p, n, r.USolver.max), true;
  if (name == "MinimalDensity")
    return pushNumber<double>(p, n, r.rhoSolver.min), true;
  if (name == "MaximalDensity")
    return pushNumber<double>(p, n, r.rhoSolver.max), true;
  if (name == "MinimalTemperature")
    return pushNumber<double>(p, n, r.TSolver.min), true;
  if (name == "MaximalTemperature")
    return pushNumber<double>(p, n, r.TSolver.max), true;
  if (name == "TurbulenceInletQuantities")
    return pushNumber<int>(p, n, r.turbulenceInletQuantities), true;
  if (name == "InitialTurbConditionsFromInlet")
    return pushSwitch(p, n, r.initialTurbConditionsFromInlet), true;
  if (name == "ReportSections")
    return pushLines(p, n, r.reportSections), true;
  if (name == "ReportQuantity")
    return pushText(p, n, r.reportQuantity), true;
  // The Report properties of this kind lead to the reportUnit fields, not to results.
  // ReportPressure and ReferencePressure are both quantities but have nothing else in common here:
  // one reads reportUnitPressure, the other referencePressure.
  if (name == "ReportPressure")
    return pushQuantity(p, n, r.reportUnitPressure), true;
  if (name == "ReportTemperature")
    return pushQuantity(p, n, r.reportUnitTemperature), true;
  if (name == "ReportMassFlowRate")
    return pushQuantity(p, n, r.reportUnitMassFlowRate), true;
  if (name == "ReportVolumetricFlowRate")
    return pushQuantity(p, n, r.reportUnitVolumetricFlowRate), true;
  if (name == "StreamPath")
    return pushComma(p, n, r.streamPath), true;
  if (name == "GroupByPoint")
    return pushSwitch(p, n, r.bladeToBladeViewGroupByPoint), true;
  if (name == "WriteCGNS")
    return pushSwitch(p, n, r.writeCGNS), true;
  if (name == "WriteSurfaceQuantities")
    return pushSwitch(p, n, r.writeSurfaceQuantities), true;
  if (name == "SnapshotInterval")
    return pushQuantity(p, n, r.snapshotInterval), true;
  if (name == "SnapshotFields")
    return pushLines(p, n, r.snapshotFields), true;
  // Reached when no name matched, with neither the proxy nor the record touched. A property of a
  // nested record also ends here: "Origin" gives false with the main record but true with a
  // ReferenceFrame.
  return false;
}

// Reverse of the push above for the main record: the same names in the same order, now with
// writable references to the same fields. The helper receives just the field, or pair of fields,
// of the matched name, so one call cannot disturb the rest of the record. A property added to one
// direction alone would travel one way and give false the other way.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile& r)
{
  const std::string name(n);
  // True again tells that the name was known, not that the field changed, because the helper's own
  // result is dropped by the comma operator. A caller that must know whether a new value arrived
  // has to compare the field itself.
  if (name == "Type")
    return pullText(p, n, r.machineType), true;
  if (name == "Transient")
    return pullNumber<int>(p, n, r.transientMode), true;
  if (name == "NumberOfSpeedlines")
    return pullNumber<int>(p, n, r.numberOfSpeedlines), true;
  // Receives the list through the lines helper, the counterpart of the one used in push.
  // numberOfSpeedlines is not adjusted to the length that results; it has its own property and is
  // pulled by a separate call.
  if (name == "SpeedlinePoints")
    return pullLines(p, n, r.numberOfPoints), true;
  if (name == "Iterations")
    return pullLines(p, n, r.iterations), true;
  if (name == "TransientTimes")
    return pullLines(p, n, r.transientTimes), true;
  if (name == "GravitationalAcceleration")
    return pullTriple(p, n, r.gravitationalAcceleration), true;
  if (name == "PhysicalModel")
    return pullNumber<int>(p, n, r.physicalModel), true;
  // Writes perfectGas, the field that push reads for the same name. Pulling Compressible does not
  // alter transonic or equationOfState, so combinations of these three are taken as the properties
  // give them.
  if (name == "Compressible")
    return pullSwitch(p, n, r.perfectGas), true;
  if (name == "Transonic")
    return pullSwitch(p, n, r.transonic), true;
  if (name == "EquationOfState")
    return pullText(p, n, r.equationOfState), true;
  if (name == "BoussinesqBeta")
    return pullNumber<double>(p, n, r.boussinesqBeta), true;
  if (name == "DynamicViscosity")
    return pullQuantity(p, n, r.dynamicViscosity), true;
  if (name == "HeatCapacityRatio")
    return pullNumber<double>(p, n, r.heatCapacityRatio), true;
  if (name == "ReferenceDensity")
    return pullQuantity(p, n, r.referenceDensity), true;
  if (name == "ReferencePressure")
    return pullQuantity(p, n, r.referencePressure), true;
  if (name == "ReferenceTemperature")
    return pullQuantity(p, n, r.referenceTemperature), true;
  if (name == "FluidName")
    return pullText(p, n, r.fluidName), true;
  if (name == "TransportModel")
    return pullText(p, n, r.transport), true;
  if (name == "MolarWeight")
    return pullNumber<double>(p, n, r.molarWeight), true;
  if (name == "HeatCapacity")
    return pullQuantity(p, n, r.Cp), true;
  if (name == "As")
    return pullNumber<double>(p, n, r.As), true;
  if (name == "Ts")
    return pullNumber<double>(p, n, r.Ts), true;
  if (name == "PrandtlNumber")
    return pullNumber<double>(p, n, r.Pr), true;
  // The switches and the values below are pulled independently. Turning a cavitation switch off
  // does not reset pSat, sigma or the SchnerrSauer numbers in the model, so they are still there
  // when it is turned on again.
  if (name == "CavitationRisk")
    return pullSwitch(p, n, r.cavitationRisk), true;
  if (name == "MultiphaseCavitation")
    return pullSwitch(p, n, r.multiphaseCavitation), true;
  if (name == "CavitationPSat")
    return pullQuantity(p, n, r.pSat), true;
  if (name == "CavitationSigma")
    return pullNumber<double>(p, n, r.sigma), true;
  if (name == "CavitationVapourRho")
    return pullQuantity(p, n, r.vapourRho), true;
  if (name == "CavitationVapourNu")
    return pullNumber<double>(p, n, r.vapourNu), true;
  if (name == "CavitationModel")
    return pullText(p, n, r.multiphaseCavitationModel), true;
  if (name == "SchnerrSauerN")
    return pullNumber<double>(p, n, r.schnerrSauerN), true;
  if (name == "SchnerrSauerDNuc")
    return pullNumber<double>(p, n, r.schnerrSauerDNuc), true;
  if (name == "SchnerrSauerCc")
    return pullNumber<double>(p, n, r.schnerrSauerCc), true;
  if (name == "SchnerrSauerCv")
    return pullNumber<double>(p, n, r.schnerrSauerCv), true;
  if (name == "UseComfort")
    return pullSwitch(p, n, r.calcComfort), true;
  if (name == "Clothing")
    return pullNumber<double>(p, n, r.comfortClothing), true;
  if (name == "MetabolicRate")
    return pullNumber<double>(p, n, r.comfortMetabolicRate), true;
  if (name == "ExtWork")
    return pullNumber<double>(p, n, r.comfortExternalWork), true;
  if (name == "RelHumidity")
    return pullNumber<double>(p, n, r.comfortRelativeHumidity), true;
  if (name == "UseAge")
    return pullSwitch(p, n, r.calcAge), true;
  if (name == "NumberOfPassiveScalars")
    return pullNumber<int>(p, n, r.numberOfPassiveScalars), true;
  if (name == "TurbulenceModel")
    return pullText(p, n, r.turbulenceModel), true;
  // Coefficients are stored for the model named in the prefix, not for the one held in
  // turbulenceModel. Pulling TurbulenceModel before or after them makes no difference, since no
  // branch depends on a field that another one has filled.
  if (name == "kOmegaSST_alphaK1")
    return pullNumber<double>(p, n, r.kOmegaSSTAlphaK1), true;
  if (name == "kOmegaSST_alphaK2")
    return pullNumber<double>(p, n, r.kOmegaSSTAlphaK2), true;
  if (name == "kOmegaSST_alphaOmega1")
    return pullNumber<double>(p, n, r.kOmegaSSTAlphaOmega1), true;
  if (name == "kOmegaSST_alphaOmega2")
    return pullNumber<double>(p, n, r.kOmegaSSTAlphaOmega2), true;
  if (name == "kOmegaSST_beta1")
    return pullNumber<double>(p, n, r.kOmegaSSTBeta1), true;
  if (name == "kOmegaSST_beta2")
    return pullNumber<double>(p, n, r.kOmegaSSTBeta2), true;
  if (name == "kOmegaSST_betaStar")
    return pullNumber<double>(p, n, r.kOmegaSSTBetaStar), true;
  if (name == "kOmegaSST_gamma1")
    return pullNumber<double>(p, n, r.kOmegaSSTGamma1), true;
  if (name == "kOmegaSST_gamma2")
    return pullNumber<double>(p, n, r.kOmegaSSTGamma2), true;
  if (name == "kOmegaSST_a1")
    return pullNumber<double>(p, n, r.kOmegaSSTA1), true;
  if (name == "kOmegaSST_b1")
    return pullNumber<double>(p, n, r.kOmegaSSTB1), true;
  if (name == "kOmegaSST_c1")
    return pullNumber<double>(p, n, r.kOmegaSSTC1), true;
  if (name == "kOmegaSST_F3")
    return pullSwitch(p, n, r.kOmegaSSTF3), true;
  if (name == "kEpsilon_Cmu")
    return pullNumber<double>(p, n, r.kEpsilonCmu), true;
  if (name == "kEpsilon_C1")
    return pullNumber<double>(p, n, r.kEpsilonC1), true;
  if (name == "kEpsilon_C2")
    return pullNumber<double>(p, n, r.kEpsilonC2), true;
  if (name == "kEpsilon_C3")
    return pullNumber<double>(p, n, r.kEpsilonC3), true;
  if (name == "kEpsilon_sigmak")
    return pullNumber<double>(p, n, r.kEpsilonSigmak), true;
  if (name == "kEpsilon_sigmaEps")
    return pullNumber<double>(p, n, r.kEpsilonSigmaEps), true;
  if (name == "realizableKE_A0")
    return pullNumber<double>(p, n, r.realizableKEA0), true;
  if (name == "realizableKE_C2")
    return pullNumber<double>(p, n, r.realizableKEC2), true;
  if (name == "realizableKE_sigma")
    return pullNumber<double>(p, n, r.realizableKESigma), true;
  if (name == "realizableKE_sigmaEp")
    return pullNumber<double>(p, n, r.realizableKESigmaEp), true;
  if (name == "RNGkEpsilon_Cmu")
    return pullNumber<double>(p, n, r.RNGkEpsilonCmu), true;
  if (name == "RNGkEpsilon_C1")
    return pullNumber<double>(p, n, r.RNGkEpsilonC1), true;
  if (name == "RNGkEpsilon_C2")
    return pullNumber<double>(p, n, r.RNGkEpsilonC2), true;
  if (name == "RNGkEpsilon_C3")
    return pullNumber<double>(p, n, r.RNGkEpsilonC3), true;
  if (name == "RNGkEpsilon_sigmak")
    return pullNumber<double>(p, n, r.RNGkEpsilonSigmak), true;
  if (name == "RNGkEpsilon_sigmaEps")
    return pullNumber<double>(p, n, r.RNGkEpsilonSigmaEps), true;
  if (name == "RNGkEpsilon_eta0")
    return pullNumber<double>(p, n, r.RNGkEpsilonEta0), true;
  if (name == "RNGkEpsilon_beta")
    return pullNumber<double>(p, n, r.RNGkEpsilonBeta), true;
  if (name == "WallTurbulentBC")
    return pullNumber<int>(p, n, r.wallTreatmentMode), true;
  if (name == "RoughWallsKs")
    return pullNumber<double>(p, n, r.roughWallsKs), true;
  if (name == "RoughWallsCs")
    return pullNumber<double>(p, n, r.roughWallsCs), true;
  if (name == "LESDeltaCoeff")
    return pullNumber<double>(p, n, r.LESDeltaCubeRootVolDelta), true;
  // Pulling a new count does not create or remove frames. With a count of 3 pulled into a model
  // holding two frame records, the number becomes 3 and the records stay as they are until the
  // caller deals with them.
  if (name == "NumberOfReferenceFrames")
    return pullNumber<int>(p, n, r.numberOfReferenceFrames), true;
  if (name == "NumberOfRegions")
    return pullNumber<int>(p, n, r.numberOfRegions), true;
  if (name == "BoundingBox")
    return pullSwitch(p, n, r.boundingBox), true;
  if (name == "FlowDirection")
    return pullNumber<int>(p, n, r.flowDirection), true;
  if (name == "BoundingBoxPoint1")
    return pullTriple(p, n, r.boundingBoxPoint1), true;
  if (name == "BoundingBoxPoint2")
    return pullTriple(p, n, r.boundingBoxPoint2), true;
  if (name == "ScaleFactor")
    return pullQuantity(p, n, r.scaleFactor), true;
  // Stores the mode alone. DeltaT and CourantNumber keep whatever their own calls gave them, so
  // switching the mode back and forth loses neither value.
  if (name == "TimeStep")
    return pullNumber<int>(p, n, r.timeStepMode), true;
  if (name == "DeltaT")
    return pullQuantity(p, n, r.deltaT), true;
  if (name == "CourantNumber")
    return pullNumber<double>(p, n, r.maxCourant), true;
  if (name == "Processors")
    return pullNumber<int>(p, n, r.processors), true;
  if (name == "SolverSteadyState")
    return pullText(p, n, r.solverSteadyState), true;
  if (name == "SolverTransient")
    return pullText(p, n, r.solverTransient), true;
  if (name == "Hosts")
    return pullLines(p, n, r.hosts), true;
  if (name == "NumericalOrder")
    return pullText(p, n, r.numericalOrder), true;
  if (name == "ConvergenceCheck")
    return pullSwitch(p, n, r.convergenceCheck), true;
  if (name == "ConvergenceCheckTolerance")
    return pullNumber<double>(p, n, r.convergenceCheckTolerance), true;
  if (name == "BindToCore")
    return pullSwitch(p, n, r.bindToCore), true;
  if (name == "AveragingWindow")
    return pullNumber<int>(p, n, r.averagingWindow), true;
  if (name == "TransientWindow")
    return pullQuantity(p, n, r.transientWindow), true;
  if (name == "PressureRelaxation")
    return pullNumber<double>(p, n, r.pSolver.relax), true;
  if (name == "VelocityRelaxation")
    return pullNumber<double>(p, n, r.USolver.relax), true;
  if (name == "TurbRelaxation")
    return pullNumber<double>(p, n, r.turbulenceSolver.relax), true;
  if (name == "RhoRelaxation")
    return pullNumber<double>(p, n, r.rhoSolver.relax), true;
  if (name == "TempRelaxation")
    return pullNumber<double>(p, n, r.TSolver.relax), true;
  if (name == "NonOrthoCorrectors")
    return pullNumber<int>(p, n, r.nonOrthoCorrectors), true;
  if (name == "SolverConsistent")
    return pullSwitch(p, n, r.simpleConsistent), true;
  if (name == "PIMPLECorrectors")
    return pullNumber<int>(p, n, r.pimpleNCorrectors), true;
  if (name == "PIMPLEOuterCorrectors")
    return pullNumber<int>(p, n, r.pimpleNOuterCorrectors), true;
  if (name == "PIMPLEPressureAbsoluteTolerance")
    return pullNumber<double>(p, n, r.pimplePTolerance), true;
  if (name == "PIMPLEVelocityAbsoluteTolerance")
    return pullNumber<double>(p, n, r.pimpleUTolerance), true;
  if (name == "PressureAbsoluteTolerance")
    return pullNumber<double>(p, n, r.pSolver.tolerance), true;
  if (name == "VelocityAbsoluteTolerance")
    return pullNumber<double>(p, n, r.USolver.tolerance), true;
  if (name == "DensityAbsoluteTolerance")
    return pullNumber<double>(p, n, r.rhoSolver.tolerance), true;
  // Both fields are passed as writable references, turbulence before temperature as in push. A
  // caller wanting different tolerances for the two cannot get them through this one property name
  // by calling it twice, as each call covers the pair.
  if (name == "TempTurbAbsoluteTolerance")
    return pullTurbulenceTemperature(p, n, r.turbulenceSolver.tolerance, r.TSolver.tolerance), true;
  if (name == "PressureRelativeTolerance")
    return pullNumber<double>(p, n, r.pSolver.relTol), true;
  if (name == "VelocityRelativeTolerance")
    return pullNumber<double>(p, n, r.USolver.relTol), true;
  if (name == "DensityRelativeTolerance")
    return pullNumber<double>(p, n, r.rhoSolver.relTol), true;
  if (name == "TempTurbRelativeTolerance")
    return pullTurbulenceTemperature(p, n, r.turbulenceSolver.relTol, r.TSolver.relTol), true;
  if (name == "PressureFinalAbsoluteTolerance")
    return pullNumber<double>(p, n, r.pSolver.finalTolerance), true;
  if (name == "VelocityFinalAbsoluteTolerance")
    return pullNumber<double>(p, n, r.USolver.finalTolerance), true;
  if (name == "DensityFinalAbsoluteTolerance")
    return pullNumber<double>(p, n, r.rhoSolver.finalTolerance), true;
  if (name == "TempTurbFinalAbsoluteTolerance")
    return pullTurbulenceTemperature(p, n, r.turbulenceSolver.finalTolerance, r.TSolver.finalTolerance), true;
  if (name == "MinimalPressure")
    return pullNumber<double>(p, n, r.pSolver.min), true;
  if (name == "MaximalPressure")
    return pullNumber<double>(p, n, r.pSolver.max), true;
  if (name == "MaximalVelocity")
    return pullNumber<double>(p, n, r.USolver.max), true;
  if (name == "MinimalDensity")
    return pullNumber<double>(p, n, r.rhoSolver.min), true;
  if (name == "MaximalDensity")
    return pullNumber<double>(p, n, r.rhoSolver.max), true;
  if (name == "MinimalTemperature")
    return pullNumber<double>(p, n, r.TSolver.min), true;
  if (name == "MaximalTemperature")
    return pullNumber<double>(p, n, r.TSolver.max), true;
  if (name == "TurbulenceInletQuantities")
    return pullNumber<int>(p, n, r.turbulenceInletQuantities), true;
  if (name == "InitialTurbConditionsFromInlet")
    return pullSwitch(p, n, r.initialTurbConditionsFromInlet), true;
  if (name == "ReportSections")
    return pullLines(p, n, r.reportSections), true;
  if (name == "ReportQuantity")
    return pullText(p, n, r.reportQuantity), true;
  if (name == "ReportPressure")
    return pullQuantity(p, n, r.reportUnitPressure), true;
  if (name == "ReportTemperature")
    return pullQuantity(p, n, r.reportUnitTemperature), true;
  if (name == "ReportMassFlowRate")
    return pullQuantity(p, n, r.reportUnitMassFlowRate), true;
  if (name == "ReportVolumetricFlowRate")
    return pullQuantity(p, n, r.reportUnitVolumetricFlowRate), true;
  // Goes through the comma helper to match its push branch, whereas the other lists in this
  // overload use the lines helper. Switching one direction alone would break the round trip of the
  // list.
  if (name == "StreamPath")
    return pullComma(p, n, r.streamPath), true;
  if (name == "GroupByPoint")
    return pullSwitch(p, n, r.bladeToBladeViewGroupByPoint), true;
  if (name == "WriteCGNS")
    return pullSwitch(p, n, r.writeCGNS), true;
  if (name == "WriteSurfaceQuantities")
    return pullSwitch(p, n, r.writeSurfaceQuantities), true;
  if (name == "SnapshotInterval")
    return pullQuantity(p, n, r.snapshotInterval), true;
  if (name == "SnapshotFields")
    return pullLines(p, n, r.snapshotFields), true;
  // No field has been written when this is reached, so a caller may try a name on a record and use
  // the result to find out whether the name belongs to it.
  return false;
}

// Handles one reference frame, already chosen by the caller; no index is seen here. "Origin" fails
// the first test, matches the second and hands r.origin to the triple helper. Names of the main
// record, such as "Transient", end in false.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::ReferenceFrame& r)
{
  const std::string name(n);
  if (name == "Name")
    return pushText(p, n, r.name), true;
  if (name == "Origin")
    return pushTriple(p, n, r.origin), true;
  if (name == "Axis")
    return pushTriple(p, n, r.axis), true;
  if (name == "Rotating")
    return pushSwitch(p, n, r.rotating), true;
  // The speed is a list moved by the lines helper, not a single number, although Rotating beside
  // it is one switch. It is transferred whether or not the frame rotates, so a speed is kept when
  // Rotating is off.
  if (name == "AngularVelocity")
    return pushLines(p, n, r.angularVelocity), true;
  return false;
}

// Fills one existing frame. r is a reference and nothing here appends to a list, so the caller
// must have created the element first, and the reference has to stay valid for the call: growing a
// std::vector that holds the frame could invalidate it.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::ReferenceFrame& r)
{
  const std::string name(n);
  if (name == "Name")
    return pullText(p, n, r.name), true;
  if (name == "Origin")
    return pullTriple(p, n, r.origin), true;
  if (name == "Axis")
    return pullTriple(p, n, r.axis), true;
  if (name == "Rotating")
    return pullSwitch(p, n, r.rotating), true;
  if (name == "AngularVelocity")
    return pullLines(p, n, r.angularVelocity), true;
  return false;
}

// Handles one patch of a component. The patch does not know its component here, so a caller
// walking the model has to pair each patch with the proxy that shows it; a mismatch would still
// return true, because just the name is tested.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::Component::Patch& r)
{
  const std::string name(n);
  if (name == "PatchName")
    return pushText(p, n, r.name), true;
  if (name == "PatchType")
    return pushNumber<int>(p, n, r.patchType), true;
  if (name == "PatchRefFrame")
    return pushNumber<int>(p, n, r.patchFrame), true;
  // The spelling PatchGroupped is part of the key. Respelling it here alone would make the lookup
  // return false for the property. The field is settingsByType, and it is moved as an int and not
  // through the switch helper.
  if (name == "PatchGroupped")
    return pushNumber<int>(p, n, r.settingsByType), true;
  // Minimum and maximum are two properties over one array: index 0 is the minimum, index 1 the
  // maximum. Levels {2, 4} show as 2 in PatchMinRefinement and 4 in PatchMaxRefinement. Swapping
  // the indices in one direction would exchange the limits on each round trip.
  if (name == "PatchMinRefinement")
    return pushNumber<int>(p, n, r.refinementLevel[0]), true;
  if (name == "PatchMaxRefinement")
    return pushNumber<int>(p, n, r.refinementLevel[1]), true;
  if (name == "PatchLayers")
    return pushNumber<int>(p, n, r.surfaceLayers), true;
  if (name == "PatchNbrPatch")
    return pushText(p, n, r.partner), true;
  // The other side is described by two properties, the patch as text in partner and the component
  // as a number in linkedComponent. They are moved by separate calls, so both are needed before
  // the pair describes the same connection.
  if (name == "PatchNbrComponent")
    return pushNumber<int>(p, n, r.linkedComponent), true;
  if (name == "PatchMxp")
    return pushNumber<int>(p, n, r.mixingPlanes), true;
  if (name == "PatchGapRef")
    return pushNumber<int>(p, n, r.gapRefinementLevel), true;
  return false;
}

// Writes one patch from its property proxy. The names all begin with Patch, yet the fields mostly
// do not: PatchNbrPatch fills partner, PatchMxp fills mixingPlanes and PatchGapRef fills
// gapRefinementLevel.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::Component::Patch& r)
{
  const std::string name(n);
  if (name == "PatchName")
    return pullText(p, n, r.name), true;
  if (name == "PatchType")
    return pullNumber<int>(p, n, r.patchType), true;
  if (name == "PatchRefFrame")
    return pullNumber<int>(p, n, r.patchFrame), true;
  if (name == "PatchGroupped")
    return pullNumber<int>(p, n, r.settingsByType), true;
  // Each limit is pulled on its own, and no order between them is enforced. Going from {2, 4} to
  // {5, 6} by pulling the minimum first passes through {5, 4}, so code that needs minimum not
  // above maximum should wait until both are in.
  if (name == "PatchMinRefinement")
    return pullNumber<int>(p, n, r.refinementLevel[0]), true;
  if (name == "PatchMaxRefinement")
    return pullNumber<int>(p, n, r.refinementLevel[1]), true;
  if (name == "PatchLayers")
    return pullNumber<int>(p, n, r.surfaceLayers), true;
  if (name == "PatchNbrPatch")
    return pullText(p, n, r.partner), true;
  if (name == "PatchNbrComponent")
    return pullNumber<int>(p, n, r.linkedComponent), true;
  if (name == "PatchMxp")
    return pullNumber<int>(p, n, r.mixingPlanes), true;
  if (name == "PatchGapRef")
    return pullNumber<int>(p, n, r.gapRefinementLevel), true;
  return false;
}

// The smallest of the mesh related overloads: an angle as double and one switch. The angle is
// moved as the number stands, with no conversion between degrees and radians at this point.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::STLManipulationParameters& r)
{
  const std::string name(n);
  if (name == "FeatureEdgesIncludedAngle")
    return pushNumber<double>(p, n, r.featureEdgesIncludedAngle), true;
  if (name == "SurfaceHookUp")
    return pushSwitch(p, n, r.surfaceHookUp), true;
  return false;
}

// Counterpart for the surface settings. Since the angle is not converted in push either, the model
// and the property must hold it in the same unit; adding a conversion to one side would change the
// value on every round trip.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::STLManipulationParameters& r)
{
  const std::string name(n);
  if (name == "FeatureEdgesIncludedAngle")
    return pullNumber<double>(p, n, r.featureEdgesIncludedAngle), true;
  if (name == "SurfaceHookUp")
    return pullSwitch(p, n, r.surfaceHookUp), true;
  return false;
}

// Covers the castellated mesh settings. The CastellatedMesh switch does not gate the rest: the
// limits and levels are handed over even when it is off.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::CastellatedMeshParameters& r)
{
  const std::string name(n);
  if (name == "CastellatedMesh")
    return pushSwitch(p, n, r.castellatedMesh), true;
  // The cell limits are moved as int, so with a 32-bit int the largest value is 2147483647. A
  // wider field type alone would not raise that limit; the template argument in push and pull
  // would have to change too.
  if (name == "MaxGlobalCells")
    return pushNumber<int>(p, n, r.maxGlobalCells), true;
  if (name == "MaxLocalCells")
    return pushNumber<int>(p, n, r.maxLocalCells), true;
  if (name == "MinRefinementCells")
    return pushNumber<int>(p, n, r.minRefinementCells), true;
  if (name == "MaxLoadUnbalance")
    return pushNumber<double>(p, n, r.maxLoadUnbalance), true;
  if (name == "CellsBetweenLevels")
    return pushNumber<int>(p, n, r.nCellsBetweenLevels), true;
  if (name == "FeatureEdgesLevel")
    return pushNumber<int>(p, n, r.featureEdgesLevel), true;
  // ResolveFeatureAngle belongs to this record and is distinct from FeatureEdgesIncludedAngle in
  // the STL record and FeatureAngle in the layer record. Each of the three reaches its own field,
  // so the record type passed in decides which of the names are valid.
  if (name == "ResolveFeatureAngle")
    return pushNumber<double>(p, n, r.resolveFeatureAngle), true;
  return false;
}

// Stores each setting separately and does not compare them, so a local cell limit above the global
// one would be kept as given. CellsBetweenLevels fills nCellsBetweenLevels, one of the fields
// whose name has a leading n that the property lacks.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::CastellatedMeshParameters& r)
{
  const std::string name(n);
  if (name == "CastellatedMesh")
    return pullSwitch(p, n, r.castellatedMesh), true;
  if (name == "MaxGlobalCells")
    return pullNumber<int>(p, n, r.maxGlobalCells), true;
  if (name == "MaxLocalCells")
    return pullNumber<int>(p, n, r.maxLocalCells), true;
  if (name == "MinRefinementCells")
    return pullNumber<int>(p, n, r.minRefinementCells), true;
  if (name == "MaxLoadUnbalance")
    return pullNumber<double>(p, n, r.maxLoadUnbalance), true;
  if (name == "CellsBetweenLevels")
    return pullNumber<int>(p, n, r.nCellsBetweenLevels), true;
  if (name == "FeatureEdgesLevel")
    return pullNumber<int>(p, n, r.featureEdgesLevel), true;
  if (name == "ResolveFeatureAngle")
    return pullNumber<double>(p, n, r.resolveFeatureAngle), true;
  return false;
}

// Handles one passive scalar. The short names work because the whole string has to match: "D" does
// not catch "DiffusivityType", and "AlphaD" does not catch "AlphaDt". With a prefix test the order
// of the branches would begin to matter.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::PassiveScalar& r)
{
  const std::string name(n);
  if (name == "DiffusivityType")
    return pushText(p, n, r.diffusivityType), true;
  // Here Field is the scalar's own name, moved as plain text from r.name. BladeToBladeView and
  // CircMean use the same property name for a different field and a different helper, so the
  // branch cannot be copied between those records.
  if (name == "Field")
    return pushText(p, n, r.name), true;
  if (name == "D")
    return pushNumber<double>(p, n, r.diffusivity), true;
  if (name == "AlphaD")
    return pushNumber<double>(p, n, r.alphaD), true;
  if (name == "AlphaDt")
    return pushNumber<double>(p, n, r.alphaDt), true;
  return false;
}

// Pulls one scalar. diffusivity, alphaD and alphaDt are filled whatever DiffusivityType holds, so
// the numbers for a type not in use stay available. A changed name is stored here alone; the
// InletPassiveScalars and InitialPassiveScalars lists in other records are not updated with it.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::PassiveScalar& r)
{
  const std::string name(n);
  if (name == "DiffusivityType")
    return pullText(p, n, r.diffusivityType), true;
  if (name == "Field")
    return pullText(p, n, r.name), true;
  if (name == "D")
    return pullNumber<double>(p, n, r.diffusivity), true;
  if (name == "AlphaD")
    return pullNumber<double>(p, n, r.alphaD), true;
  if (name == "AlphaDt")
    return pullNumber<double>(p, n, r.alphaDt), true;
  return false;
}

// Covers the snapping settings. Generic names such as Tolerance are unambiguous just within this
// record, so they rely on the caller passing SnapMeshParameters; with the main record "Tolerance"
// gives false.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::SnapMeshParameters& r)
{
  const std::string name(n);
  if (name == "SnapMesh")
    return pushSwitch(p, n, r.snap), true;
  if (name == "SmoothPatch")
    return pushNumber<int>(p, n, r.nSmoothPatch), true;
  if (name == "Tolerance")
    return pushNumber<double>(p, n, r.tolerance), true;
  if (name == "SolveIter")
    return pushNumber<int>(p, n, r.nSolveIter), true;
  if (name == "RelaxIter")
    return pushNumber<int>(p, n, r.nRelaxIter), true;
  if (name == "FeatureSnapIter")
    return pushNumber<int>(p, n, r.nFeatureSnapIter), true;
  // The implicit, explicit and multi-region choices are three independent switches, not one mode
  // number. All eight combinations can be transferred, and no branch rules out any of them.
  if (name == "ImplicitFeatureSnap")
    return pushSwitch(p, n, r.implicitFeatureSnap), true;
  if (name == "ExplicitFeatureSnap")
    return pushSwitch(p, n, r.explicitFeatureSnap), true;
  if (name == "MultiRegionFeatureSnap")
    return pushSwitch(p, n, r.multiRegionFeatureSnap), true;
  return false;
}

// Writes the snapping settings. SnapMesh fills the field called snap, and the iteration counts go
// to fields with a leading n, for instance SolveIter to nSolveIter. Negative counts would be
// passed through, as no range is tested here.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::SnapMeshParameters& r)
{
  const std::string name(n);
  if (name == "SnapMesh")
    return pullSwitch(p, n, r.snap), true;
  if (name == "SmoothPatch")
    return pullNumber<int>(p, n, r.nSmoothPatch), true;
  if (name == "Tolerance")
    return pullNumber<double>(p, n, r.tolerance), true;
  if (name == "SolveIter")
    return pullNumber<int>(p, n, r.nSolveIter), true;
  if (name == "RelaxIter")
    return pullNumber<int>(p, n, r.nRelaxIter), true;
  if (name == "FeatureSnapIter")
    return pullNumber<int>(p, n, r.nFeatureSnapIter), true;
  if (name == "ImplicitFeatureSnap")
    return pullSwitch(p, n, r.implicitFeatureSnap), true;
  if (name == "ExplicitFeatureSnap")
    return pullSwitch(p, n, r.explicitFeatureSnap), true;
  if (name == "MultiRegionFeatureSnap")
    return pullSwitch(p, n, r.multiRegionFeatureSnap), true;
  return false;
}

// Covers the layer settings that are common to a mesh; the switch AddLayers and the thickness
// values belong to the Component overload instead. A search for a layer property therefore has to
// consider both records.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::LayerMeshParameters& r)
{
  const std::string name(n);
  if (name == "Grow")
    return pushNumber<int>(p, n, r.nGrow), true;
  if (name == "FeatureAngle")
    return pushNumber<double>(p, n, r.featureAngle), true;
  // The property has the suffix Layers while the snapping record has plain RelaxIter, though both
  // fields are called nRelaxIter in their own structs. The suffix is what separates the two names;
  // dropping it here would make this overload answer to the snapping name.
  if (name == "RelaxIterLayers")
    return pushNumber<int>(p, n, r.nRelaxIter), true;
  if (name == "SmoothSurfaceNormals")
    return pushNumber<int>(p, n, r.nSmoothSurfaceNormals), true;
  if (name == "SmoothNormals")
    return pushNumber<int>(p, n, r.nSmoothNormals), true;
  if (name == "SmoothThickness")
    return pushNumber<int>(p, n, r.nSmoothThickness), true;
  if (name == "MaxFaceThicknessRatio")
    return pushNumber<double>(p, n, r.maxFaceThicknessRatio), true;
  if (name == "MaxThicknessToMedialRatio")
    return pushNumber<double>(p, n, r.maxThicknessToMedialRatio), true;
  if (name == "MinMedialAxisAngle")
    return pushNumber<double>(p, n, r.minMedialAxisAngle), true;
  if (name == "BufferCellsNoExtrude")
    return pushNumber<int>(p, n, r.nBufferCellsNoExtrude), true;
  if (name == "LayerIter")
    return pushNumber<int>(p, n, r.nLayerIter), true;
  return false;
}

// Mirror of the layer push. Grow fills nGrow and RelaxIterLayers fills this record's nRelaxIter,
// leaving the field of the same name in SnapMeshParameters alone, because that one is reached
// through another overload.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::LayerMeshParameters& r)
{
  const std::string name(n);
  if (name == "Grow")
    return pullNumber<int>(p, n, r.nGrow), true;
  if (name == "FeatureAngle")
    return pullNumber<double>(p, n, r.featureAngle), true;
  if (name == "RelaxIterLayers")
    return pullNumber<int>(p, n, r.nRelaxIter), true;
  if (name == "SmoothSurfaceNormals")
    return pullNumber<int>(p, n, r.nSmoothSurfaceNormals), true;
  if (name == "SmoothNormals")
    return pullNumber<int>(p, n, r.nSmoothNormals), true;
  if (name == "SmoothThickness")
    return pullNumber<int>(p, n, r.nSmoothThickness), true;
  if (name == "MaxFaceThicknessRatio")
    return pullNumber<double>(p, n, r.maxFaceThicknessRatio), true;
  if (name == "MaxThicknessToMedialRatio")
    return pullNumber<double>(p, n, r.maxThicknessToMedialRatio), true;
  if (name == "MinMedialAxisAngle")
    return pullNumber<double>(p, n, r.minMedialAxisAngle), true;
  if (name == "BufferCellsNoExtrude")
    return pullNumber<int>(p, n, r.nBufferCellsNoExtrude), true;
  if (name == "LayerIter")
    return pullNumber<int>(p, n, r.nLayerIter), true;
  return false;
}

// Covers the mesh quality limits. They are doubles apart from SmoothScale, and nothing clamps
// them, so negative or very small limits pass unchanged. That matters for a value such as 1e-30,
// which a conversion to float or int on the way would damage or lose.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::MeshQualityParameters& r)
{
  const std::string name(n);
  if (name == "MaxNonOrtho")
    return pushNumber<double>(p, n, r.maxNonOrtho), true;
  if (name == "MaxBoundarySkewness")
    return pushNumber<double>(p, n, r.maxBoundarySkewness), true;
  if (name == "MaxInternalSkewness")
    return pushNumber<double>(p, n, r.maxInternalSkewness), true;
  if (name == "MaxConcave")
    return pushNumber<double>(p, n, r.maxConcave), true;
  if (name == "MinVol")
    return pushNumber<double>(p, n, r.minVol), true;
  if (name == "MinTetQuality")
    return pushNumber<double>(p, n, r.minTetQuality), true;
  if (name == "MinArea")
    return pushNumber<double>(p, n, r.minArea), true;
  if (name == "MinTwist")
    return pushNumber<double>(p, n, r.minTwist), true;
  if (name == "MinDeterminant")
    return pushNumber<double>(p, n, r.minDeterminant), true;
  if (name == "MinFaceWeight")
    return pushNumber<double>(p, n, r.minFaceWeight), true;
  if (name == "MinVolRatio")
    return pushNumber<double>(p, n, r.minVolRatio), true;
  if (name == "MinTriangleTwist")
    return pushNumber<double>(p, n, r.minTriangleTwist), true;
  // The single int in this record, as its field counts steps. Using the double form, as its
  // neighbours do, would address the property with another element type than the pull branch
  // expects.
  if (name == "SmoothScale")
    return pushNumber<int>(p, n, r.nSmoothScale), true;
  if (name == "ErrorReduction")
    return pushNumber<double>(p, n, r.errorReduction), true;
  return false;
}

// Writes the quality limits one at a time. Since no branch knows whether a limit is an upper or a
// lower one, the Max and Min names carry that meaning alone, and exchanging two fields would go
// unnoticed by the compiler: the limits are handled by the same double helper.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::MeshQualityParameters& r)
{
  const std::string name(n);
  if (name == "MaxNonOrtho")
    return pullNumber<double>(p, n, r.maxNonOrtho), true;
  if (name == "MaxBoundarySkewness")
    return pullNumber<double>(p, n, r.maxBoundarySkewness), true;
  if (name == "MaxInternalSkewness")
    return pullNumber<double>(p, n, r.maxInternalSkewness), true;
  if (name == "MaxConcave")
    return pullNumber<double>(p, n, r.maxConcave), true;
  if (name == "MinVol")
    return pullNumber<double>(p, n, r.minVol), true;
  if (name == "MinTetQuality")
    return pullNumber<double>(p, n, r.minTetQuality), true;
  if (name == "MinArea")
    return pullNumber<double>(p, n, r.minArea), true;
  if (name == "MinTwist")
    return pullNumber<double>(p, n, r.minTwist), true;
  if (name == "MinDeterminant")
    return pullNumber<double>(p, n, r.minDeterminant), true;
  if (name == "MinFaceWeight")
    return pullNumber<double>(p, n, r.minFaceWeight), true;
  if (name == "MinVolRatio")
    return pullNumber<double>(p, n, r.minVolRatio), true;
  if (name == "MinTriangleTwist")
    return pullNumber<double>(p, n, r.minTriangleTwist), true;
  if (name == "SmoothScale")
    return pullNumber<int>(p, n, r.nSmoothScale), true;
  if (name == "ErrorReduction")
    return pullNumber<double>(p, n, r.errorReduction), true;
  return false;
}

// Covers a component's own settings; its patches and refinement regions are nested records with
// overloads of their own. Several names are shown in other words than the fields use: RegionName
// reads componentName, LeadingEdgeGap reads bladeLeadingEdgeToInterfaceDistance and Center reads
// internalPoint.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::Component& r)
{
  const std::string name(n);
  if (name == "GeometrySource")
    return pushNumber<int>(p, n, r.geometrySource), true;
  if (name == "MeshRegion")
    return pushText(p, n, r.meshRegion), true;
  if (name == "RegionName")
    return pushText(p, n, r.componentName), true;
  if (name == "ReferenceFrame")
    return pushNumber<int>(p, n, r.componentFrame), true;
  // Moved as double although the name speaks of a number of segments. Changing it to int to match
  // the other counts would cut a fraction: 7.5 would become 7.
  if (name == "NumberOfPeriodicSegments")
    return pushNumber<double>(p, n, r.numberOfPeriodicSegments), true;
  if (name == "LeadingEdgeGap")
    return pushNumber<double>(p, n, r.bladeLeadingEdgeToInterfaceDistance), true;
  if (name == "TrailingEdgeGap")
    return pushNumber<double>(p, n, r.bladeTrailingEdgeToInterfaceDistance), true;
  if (name == "BladeCapGap")
    return pushNumber<double>(p, n, r.bladeCapClearance), true;
  // The struct and the flag inside it have the same name, hence the doubled member access. Radii,
  // grading and warp are siblings of the flag in that struct and are transferred even when the
  // flag is off.
  if (name == "CylindricalBackgroundMesh")
    return pushSwitch(p, n, r.cylindricalBackgroundMesh.cylindricalBackgroundMesh), true;
  if (name == "BackgroundMeshSize")
    return pushTriple(p, n, r.backgroundMeshSize), true;
  // The three Euler properties split one array: alpha is index 0, beta index 1 and gamma index 2.
  // BackgroundMeshSize, by contrast, moves three values under one name with the triple helper.
  if (name == "EulerAlpha")
    return pushNumber<double>(p, n, r.meshRotation[0]), true;
  if (name == "EulerBeta")
    return pushNumber<double>(p, n, r.meshRotation[1]), true;
  if (name == "EulerGamma")
    return pushNumber<double>(p, n, r.meshRotation[2]), true;
  if (name == "CylindricalBackgroundMeshRadii")
    return pushTriple(p, n, r.cylindricalBackgroundMesh.radii), true;
  // Grading is the one property here that uses the pair helper. It holds two values against the
  // three of the radii, so the triple helper would not fit it.
  if (name == "CylindricalBackgroundMeshGrading")
    return pushPair(p, n, r.cylindricalBackgroundMesh.grading), true;
  if (name == "CylindricalBackgroundMeshWarp")
    return pushNumber<double>(p, n, r.cylindricalBackgroundMesh.warp), true;
  if (name == "Center")
    return pushTriple(p, n, r.internalPoint), true;
  if (name == "WheelDiameter")
    return pushNumber<double>(p, n, r.wheelDiameter), true;
  if (name == "NumberOfRefinementRegions")
    return pushNumber<int>(p, n, r.numberOfRefinementRegions), true;
  if (name == "AddLayers")
    return pushSwitch(p, n, r.addLayers), true;
  if (name == "RelativeSizes")
    return pushSwitch(p, n, r.relativeSizes), true;
  if (name == "ExpansionRatio")
    return pushNumber<double>(p, n, r.expansionRatio), true;
  if (name == "Thickness")
    return pushNumber<double>(p, n, r.layerThickness), true;
  // ThicknessOf is an int that selects, while Thickness and MinThickness are doubles that measure.
  // Whole string comparison keeps the three apart even though each contains the same word.
  if (name == "ThicknessOf")
    return pushNumber<int>(p, n, r.thicknessOf), true;
  if (name == "MinThickness")
    return pushNumber<double>(p, n, r.minThickness), true;
  return false;
}

// Writes a component's settings without reaching its nested patch or refinement lists. Pulling the
// component therefore is not complete until the caller has also pulled those records through their
// overloads.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::Component& r)
{
  const std::string name(n);
  if (name == "GeometrySource")
    return pullNumber<int>(p, n, r.geometrySource), true;
  if (name == "MeshRegion")
    return pullText(p, n, r.meshRegion), true;
  if (name == "RegionName")
    return pullText(p, n, r.componentName), true;
  if (name == "ReferenceFrame")
    return pullNumber<int>(p, n, r.componentFrame), true;
  if (name == "NumberOfPeriodicSegments")
    return pullNumber<double>(p, n, r.numberOfPeriodicSegments), true;
  if (name == "LeadingEdgeGap")
    return pullNumber<double>(p, n, r.bladeLeadingEdgeToInterfaceDistance), true;
  if (name == "TrailingEdgeGap")
    return pullNumber<double>(p, n, r.bladeTrailingEdgeToInterfaceDistance), true;
  if (name == "BladeCapGap")
    return pullNumber<double>(p, n, r.bladeCapClearance), true;
  if (name == "CylindricalBackgroundMesh")
    return pullSwitch(p, n, r.cylindricalBackgroundMesh.cylindricalBackgroundMesh), true;
  if (name == "BackgroundMeshSize")
    return pullTriple(p, n, r.backgroundMeshSize), true;
  // Each angle changes a single array element. Starting from {0, 0, 0}, pulling 90 for EulerBeta
  // gives {0, 90, 0}; the other two elements are not passed to the helper.
  if (name == "EulerAlpha")
    return pullNumber<double>(p, n, r.meshRotation[0]), true;
  if (name == "EulerBeta")
    return pullNumber<double>(p, n, r.meshRotation[1]), true;
  if (name == "EulerGamma")
    return pullNumber<double>(p, n, r.meshRotation[2]), true;
  if (name == "CylindricalBackgroundMeshRadii")
    return pullTriple(p, n, r.cylindricalBackgroundMesh.radii), true;
  if (name == "CylindricalBackgroundMeshGrading")
    return pullPair(p, n, r.cylindricalBackgroundMesh.grading), true;
  if (name == "CylindricalBackgroundMeshWarp")
    return pullNumber<double>(p, n, r.cylindricalBackgroundMesh.warp), true;
  if (name == "Center")
    return pullTriple(p, n, r.internalPoint), true;
  if (name == "WheelDiameter")
    return pullNumber<double>(p, n, r.wheelDiameter), true;
  // Changes the number but not the list of refinement regions. The caller has to bring the list to
  // that size before a RefinementRegion can be pulled into a new element.
  if (name == "NumberOfRefinementRegions")
    return pullNumber<int>(p, n, r.numberOfRefinementRegions), true;
  if (name == "AddLayers")
    return pullSwitch(p, n, r.addLayers), true;
  if (name == "RelativeSizes")
    return pullSwitch(p, n, r.relativeSizes), true;
  if (name == "ExpansionRatio")
    return pullNumber<double>(p, n, r.expansionRatio), true;
  if (name == "Thickness")
    return pullNumber<double>(p, n, r.layerThickness), true;
  if (name == "ThicknessOf")
    return pullNumber<int>(p, n, r.thicknessOf), true;
  if (name == "MinThickness")
    return pullNumber<double>(p, n, r.minThickness), true;
  return false;
}

// One record serves the box, sphere and cylinder shapes. The property names carry the shape, the
// fields do not in every case, and the type field is not consulted: corners of a box are handed
// over even while the region is set to another shape.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::Component::RefinementRegion& r)
{
  const std::string name(n);
  if (name == "RefinementRegionType")
    return pushNumber<int>(p, n, r.type), true;
  if (name == "RefinementBoxMin")
    return pushTriple(p, n, r.boxMin), true;
  if (name == "RefinementBoxMax")
    return pushTriple(p, n, r.boxMax), true;
  if (name == "RefinementSphereCentre")
    return pushTriple(p, n, r.sphereCentre), true;
  // Sphere and cylinder share the field radius, so this property and RefinementCylinderRadius show
  // the same number after both are pushed. With radius 0.2 each of them gets 0.2.
  if (name == "RefinementSphereRadius")
    return pushNumber<double>(p, n, r.radius), true;
  if (name == "RefinementCylinderPoint1")
    return pushTriple(p, n, r.point1), true;
  if (name == "RefinementCylinderPoint2")
    return pushTriple(p, n, r.point2), true;
  if (name == "RefinementCylinderRadius")
    return pushNumber<double>(p, n, r.radius), true;
  if (name == "RefinementRegionMode")
    return pushNumber<int>(p, n, r.mode), true;
  if (name == "RefinementRegionLevel")
    return pushNumber<int>(p, n, r.level), true;
  return false;
}

// Writes one refinement region. Values of the shapes not in use keep their fields, with the radius
// as the exception to separate storage, because two property names lead to it.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::Component::RefinementRegion& r)
{
  const std::string name(n);
  if (name == "RefinementRegionType")
    return pullNumber<int>(p, n, r.type), true;
  if (name == "RefinementBoxMin")
    return pullTriple(p, n, r.boxMin), true;
  if (name == "RefinementBoxMax")
    return pullTriple(p, n, r.boxMax), true;
  if (name == "RefinementSphereCentre")
    return pullTriple(p, n, r.sphereCentre), true;
  // Writes the same field as RefinementCylinderRadius. If a caller pulls both and they differ, the
  // later write stands: 0.2 for the sphere followed by 0.5 for the cylinder leaves 0.5. The order
  // of the calls thus matters for these two names, unlike the others in this overload.
  if (name == "RefinementSphereRadius")
    return pullNumber<double>(p, n, r.radius), true;
  if (name == "RefinementCylinderPoint1")
    return pullTriple(p, n, r.point1), true;
  if (name == "RefinementCylinderPoint2")
    return pullTriple(p, n, r.point2), true;
  if (name == "RefinementCylinderRadius")
    return pullNumber<double>(p, n, r.radius), true;
  if (name == "RefinementRegionMode")
    return pullNumber<int>(p, n, r.mode), true;
  if (name == "RefinementRegionLevel")
    return pullNumber<int>(p, n, r.level), true;
  return false;
}

// Handles one inlet condition, with the patches it applies to as a comma list. Properties for the
// flow, temperature and turbulence choices are transferred without looking at type or
// temperatureBCType, so the record can hold values for several kinds of condition at once.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::InletBoundaryCondition& r)
{
  const std::string name(n);
  if (name == "AssignToInletPatches")
    return pushComma(p, n, r.patches), true;
  if (name == "InletBCType")
    return pushNumber<int>(p, n, r.type), true;
  // A paired property joins two model fields, the value itself and the one with the suffix CSV.
  // Both go in one call, as the property has a single name for them. The fields must come from the
  // same quantity; mixing massFlowRate with another CSV field would compile if the types agree.
  if (name == "MassFlowRate")
    return pushPaired(p, n, r.massFlowRate, r.massFlowRateCSV), true;
  if (name == "VolumetricFlowRate")
    return pushPaired(p, n, r.volumetricFlowRate, r.volumetricFlowRateCSV), true;
  if (name == "TotalPressure")
    return pushPaired(p, n, r.totalPressure, r.totalPressureCSV), true;
  if (name == "FixedVelocity")
    return pushPaired(p, n, r.fixedVelocity, r.fixedVelocityCSV), true;
  if (name == "VelocityProfileFile")
    return pushText(p, n, r.velocityProfileFile), true;
  if (name == "VelocityProfileDirection")
    return pushTriple(p, n, r.velocityProfileDirection), true;
  if (name == "FanPressureFile")
    return pushText(p, n, r.fanPressureFile), true;
  if (name == "FanPressureP0")
    return pushQuantity(p, n, r.fanPressureP0), true;
  if (name == "InletTempBCType")
    return pushNumber<int>(p, n, r.temperatureBCType), true;
  if (name == "TotalTemperature")
    return pushPaired(p, n, r.totalTemperature, r.totalTemperatureCSV), true;
  if (name == "FixedTemperature")
    return pushPaired(p, n, r.fixedTemperature, r.fixedTemperatureCSV), true;
  if (name == "MeridionalAngle")
    return pushLines(p, n, r.meridionalAngle), true;
  if (name == "CircumferentialAngle")
    return pushLines(p, n, r.circumferentialAngle), true;
  if (name == "TurbulentEnergyIntensity")
    return pushNumber<double>(p, n, r.turbulentEnergyIntensity), true;
  if (name == "TurbulentKineticEnergy")
    return pushNumber<double>(p, n, r.turbulentKineticEnergy), true;
  // TurbulentDissipation and TurbulentDissipationRate differ by one word but are separate fields.
  // Whole string comparison means that the shorter name does not swallow the longer one.
  if (name == "TurbulentDissipation")
    return pushNumber<double>(p, n, r.turbulentDissipation), true;
  if (name == "TurbulentDissipationRate")
    return pushNumber<double>(p, n, r.turbulentDissipationRate), true;
  if (name == "TurbulentEddyViscosity")
    return pushNumber<double>(p, n, r.turbulentEddyViscosity), true;
  if (name == "TurbulentLengthScale")
    return pushQuantity(p, n, r.turbulentLengthScale), true;
  if (name == "TurbulentViscosityRatio")
    return pushNumber<double>(p, n, r.turbulentViscosityRatio), true;
  if (name == "HydraulicDiameter")
    return pushQuantity(p, n, r.hydraulicDiameter), true;
  // A quantity in this record, whereas ForcesProbe has a property of the same name that is a plain
  // double. The overload chosen by the record type keeps the two treatments apart.
  if (name == "ReferenceVelocity")
    return pushQuantity(p, n, r.referenceVelocity), true;
  if (name == "InletPassiveScalars")
    return pushLines(p, n, r.passiveScalars), true;
  return false;
}

// Writes one inlet condition. Changing InletBCType replaces the type and nothing else, so a mass
// flow rate entered earlier is still in the record after switching to a pressure condition and
// back.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::InletBoundaryCondition& r)
{
  const std::string name(n);
  if (name == "AssignToInletPatches")
    return pullComma(p, n, r.patches), true;
  if (name == "InletBCType")
    return pullNumber<int>(p, n, r.type), true;
  // Passes both the value and its CSV companion as writable, so this one name can change either
  // field. Code that reads massFlowRate after a pull should take massFlowRateCSV into account as
  // well.
  if (name == "MassFlowRate")
    return pullPaired(p, n, r.massFlowRate, r.massFlowRateCSV), true;
  if (name == "VolumetricFlowRate")
    return pullPaired(p, n, r.volumetricFlowRate, r.volumetricFlowRateCSV), true;
  if (name == "TotalPressure")
    return pullPaired(p, n, r.totalPressure, r.totalPressureCSV), true;
  if (name == "FixedVelocity")
    return pullPaired(p, n, r.fixedVelocity, r.fixedVelocityCSV), true;
  if (name == "VelocityProfileFile")
    return pullText(p, n, r.velocityProfileFile), true;
  if (name == "VelocityProfileDirection")
    return pullTriple(p, n, r.velocityProfileDirection), true;
  if (name == "FanPressureFile")
    return pullText(p, n, r.fanPressureFile), true;
  if (name == "FanPressureP0")
    return pullQuantity(p, n, r.fanPressureP0), true;
  if (name == "InletTempBCType")
    return pullNumber<int>(p, n, r.temperatureBCType), true;
  if (name == "TotalTemperature")
    return pullPaired(p, n, r.totalTemperature, r.totalTemperatureCSV), true;
  if (name == "FixedTemperature")
    return pullPaired(p, n, r.fixedTemperature, r.fixedTemperatureCSV), true;
  if (name == "MeridionalAngle")
    return pullLines(p, n, r.meridionalAngle), true;
  if (name == "CircumferentialAngle")
    return pullLines(p, n, r.circumferentialAngle), true;
  if (name == "TurbulentEnergyIntensity")
    return pullNumber<double>(p, n, r.turbulentEnergyIntensity), true;
  if (name == "TurbulentKineticEnergy")
    return pullNumber<double>(p, n, r.turbulentKineticEnergy), true;
  if (name == "TurbulentDissipation")
    return pullNumber<double>(p, n, r.turbulentDissipation), true;
  if (name == "TurbulentDissipationRate")
    return pullNumber<double>(p, n, r.turbulentDissipationRate), true;
  if (name == "TurbulentEddyViscosity")
    return pullNumber<double>(p, n, r.turbulentEddyViscosity), true;
  if (name == "TurbulentLengthScale")
    return pullQuantity(p, n, r.turbulentLengthScale), true;
  if (name == "TurbulentViscosityRatio")
    return pullNumber<double>(p, n, r.turbulentViscosityRatio), true;
  if (name == "HydraulicDiameter")
    return pullQuantity(p, n, r.hydraulicDiameter), true;
  if (name == "ReferenceVelocity")
    return pullQuantity(p, n, r.referenceVelocity), true;
  // The values for the passive scalars come as one list under a single name. Its length is not
  // checked against numberOfPassiveScalars, which sits in the main record and is out of reach from
  // here.
  if (name == "InletPassiveScalars")
    return pullLines(p, n, r.passiveScalars), true;
  return false;
}

// Handles one outlet condition. Many names repeat those of the inlet, TotalPressure and
// MassFlowRate among them, but lead to the outlet's own fields. The sets are not equal:
// "TurbulentLengthScale" is known for an inlet and gives false here.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::OutletBoundaryCondition& r)
{
  const std::string name(n);
  if (name == "AssignToOutletPatches")
    return pushComma(p, n, r.patches), true;
  if (name == "OutletBCType")
    return pushNumber<int>(p, n, r.type), true;
  if (name == "FixedPressure")
    return pushPaired(p, n, r.fixedPressure, r.fixedPressureCSV), true;
  if (name == "TotalPressure")
    return pushPaired(p, n, r.totalPressure, r.totalPressureCSV), true;
  // Of the four vent properties this one is paired with a CSV field, the reference and maximum
  // pressures are quantities and the relaxation is a plain double. Each needs its own helper, so
  // the group cannot be handled by one shared branch.
  if (name == "OutletVentResistance")
    return pushPaired(p, n, r.outletVentResistance, r.outletVentResistanceCSV), true;
  if (name == "OutletVentP0")
    return pushQuantity(p, n, r.outletVentP0), true;
  if (name == "OutletVentRelaxation")
    return pushNumber<double>(p, n, r.outletVentRelaxation), true;
  if (name == "OutletVentMaxPressure")
    return pushQuantity(p, n, r.outletVentMaxPressure), true;
  if (name == "FanPressureFile")
    return pushText(p, n, r.fanPressureFile), true;
  if (name == "FanPressureP0")
    return pushQuantity(p, n, r.fanPressureP0), true;
  if (name == "MassFlowRate")
    return pushPaired(p, n, r.massFlowRate, r.massFlowRateCSV), true;
  if (name == "VolumetricFlowRate")
    return pushPaired(p, n, r.volumetricFlowRate, r.volumetricFlowRateCSV), true;
  if (name == "FixedVelocity")
    return pushPaired(p, n, r.fixedVelocity, r.fixedVelocityCSV), true;
  if (name == "TotalTemperature")
    return pushPaired(p, n, r.totalTemperature, r.totalTemperatureCSV), true;
  if (name == "TurbulentKineticEnergy")
    return pushNumber<double>(p, n, r.turbulentKineticEnergy), true;
  if (name == "TurbulentDissipation")
    return pushNumber<double>(p, n, r.turbulentDissipation), true;
  if (name == "TurbulentDissipationRate")
    return pushNumber<double>(p, n, r.turbulentDissipationRate), true;
  if (name == "TurbulentEddyViscosity")
    return pushNumber<double>(p, n, r.turbulentEddyViscosity), true;
  return false;
}

// Writes one outlet condition. The patch list is found under AssignToOutletPatches, while the
// inlet and wall records use names of their own for the same kind of field, so a generic caller
// cannot use one fixed property name for the three.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::OutletBoundaryCondition& r)
{
  const std::string name(n);
  if (name == "AssignToOutletPatches")
    return pullComma(p, n, r.patches), true;
  if (name == "OutletBCType")
    return pullNumber<int>(p, n, r.type), true;
  if (name == "FixedPressure")
    return pullPaired(p, n, r.fixedPressure, r.fixedPressureCSV), true;
  if (name == "TotalPressure")
    return pullPaired(p, n, r.totalPressure, r.totalPressureCSV), true;
  if (name == "OutletVentResistance")
    return pullPaired(p, n, r.outletVentResistance, r.outletVentResistanceCSV), true;
  if (name == "OutletVentP0")
    return pullQuantity(p, n, r.outletVentP0), true;
  if (name == "OutletVentRelaxation")
    return pullNumber<double>(p, n, r.outletVentRelaxation), true;
  if (name == "OutletVentMaxPressure")
    return pullQuantity(p, n, r.outletVentMaxPressure), true;
  if (name == "FanPressureFile")
    return pullText(p, n, r.fanPressureFile), true;
  if (name == "FanPressureP0")
    return pullQuantity(p, n, r.fanPressureP0), true;
  if (name == "MassFlowRate")
    return pullPaired(p, n, r.massFlowRate, r.massFlowRateCSV), true;
  if (name == "VolumetricFlowRate")
    return pullPaired(p, n, r.volumetricFlowRate, r.volumetricFlowRateCSV), true;
  if (name == "FixedVelocity")
    return pullPaired(p, n, r.fixedVelocity, r.fixedVelocityCSV), true;
  if (name == "TotalTemperature")
    return pullPaired(p, n, r.totalTemperature, r.totalTemperatureCSV), true;
  if (name == "TurbulentKineticEnergy")
    return pullNumber<double>(p, n, r.turbulentKineticEnergy), true;
  if (name == "TurbulentDissipation")
    return pullNumber<double>(p, n, r.turbulentDissipation), true;
  if (name == "TurbulentDissipationRate")
    return pullNumber<double>(p, n, r.turbulentDissipationRate), true;
  if (name == "TurbulentEddyViscosity")
    return pullNumber<double>(p, n, r.turbulentEddyViscosity), true;
  return false;
}

// Handles one wall condition. Its type field is reached through TemperatureBCType, unlike the
// inlet, where type belongs to InletBCType and the temperature choice has a separate field.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::WallBoundaryCondition& r)
{
  const std::string name(n);
  if (name == "AssignToWallPatches")
    return pushComma(p, n, r.patches), true;
  if (name == "TemperatureBCType")
    return pushNumber<int>(p, n, r.type), true;
  if (name == "FixedTemperature")
    return pushPaired(p, n, r.fixedTemperature, r.fixedTemperatureCSV), true;
  if (name == "AmbientTemperature")
    return pushPaired(p, n, r.ambientTemperature, r.ambientTemperatureCSV), true;
  if (name == "Power")
    return pushNumber<double>(p, n, r.power), true;
  if (name == "HeatFlux")
    return pushNumber<double>(p, n, r.heatFlux), true;
  if (name == "HeatTransferCoeff")
    return pushNumber<double>(p, n, r.heatTransferCoeff), true;
  // Thickness and kappa of the layers are two lists behind one property. They belong together by
  // position, so they are passed together, thickness first, in the same order as in pull.
  if (name == "WallLayers")
    return pushWallLayers(p, n, r.thicknessLayers, r.kappaLayers), true;
  return false;
}

// Writes one wall condition. FixedTemperature and AmbientTemperature each cover a value and a CSV
// field, whereas Power, HeatFlux and HeatTransferCoeff are single doubles; pulling one of the
// latter leaves the others unchanged even if the type uses just one.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::WallBoundaryCondition& r)
{
  const std::string name(n);
  if (name == "AssignToWallPatches")
    return pullComma(p, n, r.patches), true;
  if (name == "TemperatureBCType")
    return pullNumber<int>(p, n, r.type), true;
  if (name == "FixedTemperature")
    return pullPaired(p, n, r.fixedTemperature, r.fixedTemperatureCSV), true;
  if (name == "AmbientTemperature")
    return pullPaired(p, n, r.ambientTemperature, r.ambientTemperatureCSV), true;
  if (name == "Power")
    return pullNumber<double>(p, n, r.power), true;
  if (name == "HeatFlux")
    return pullNumber<double>(p, n, r.heatFlux), true;
  if (name == "HeatTransferCoeff")
    return pullNumber<double>(p, n, r.heatTransferCoeff), true;
  // Both lists are writable in one call, which lets the helper fill them from the same property.
  // Splitting this into two branches would need two property names, and a layer's thickness and
  // kappa could then come from different moments.
  if (name == "WallLayers")
    return pullWallLayers(p, n, r.thicknessLayers, r.kappaLayers), true;
  return false;
}

// Handles one interface condition: its type, a pressure jump with its CSV companion, and the
// interfaces it applies to as a comma list. The jump is transferred for any type.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::InterfaceCondition& r)
{
  const std::string name(n);
  if (name == "InterfaceConditionType")
    return pushNumber<int>(p, n, r.type), true;
  if (name == "PressureJump")
    return pushPaired(p, n, r.pressureJump, r.pressureJumpCSV), true;
  if (name == "Interfaces")
    return pushComma(p, n, r.interfaces), true;
  return false;
}

// Writes one interface condition. Interfaces replaces the role that the AssignTo properties have
// in the inlet, outlet and wall records, and like them uses the comma helper, so its push and pull
// must stay in that family.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::InterfaceCondition& r)
{
  const std::string name(n);
  if (name == "InterfaceConditionType")
    return pullNumber<int>(p, n, r.type), true;
  if (name == "PressureJump")
    return pullPaired(p, n, r.pressureJump, r.pressureJumpCSV), true;
  if (name == "Interfaces")
    return pullComma(p, n, r.interfaces), true;
  return false;
}

// Handles the initial state: where it comes from and the uniform values. Both sets are transferred
// regardless of the source, so the case directory and the pressure can be present together.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::InitialCondition& r)
{
  const std::string name(n);
  // Here type is text, while the type fields of the boundary and interface records are moved as
  // int. The same field name therefore needs a different helper in this record.
  if (name == "InitialConditionsSource")
    return pushText(p, n, r.type), true;
  if (name == "InitialConditionsCase")
    return pushText(p, n, r.caseDir), true;
  // The time is moved as text. No number is parsed or formatted in this branch, so "0.10" is not
  // turned into 0.1 by a numeric conversion here.
  if (name == "InitialConditionsTime")
    return pushText(p, n, r.time), true;
  if (name == "InitialPressure")
    return pushQuantity(p, n, r.pressure), true;
  if (name == "InitialVelocity")
    return pushTriple(p, n, r.velocity), true;
  if (name == "InitialTemperature")
    return pushQuantity(p, n, r.temperature), true;
  if (name == "InitialTurbulentEnergy")
    return pushNumber<double>(p, n, r.k), true;
  // The longer name is not a variant of the same value: InitialTurbulentDissipation reads epsilon,
  // and InitialTurbulentDissipationRate below reads omega. Exchanging the two would still compile,
  // since both use the double helper.
  if (name == "InitialTurbulentDissipation")
    return pushNumber<double>(p, n, r.epsilon), true;
  if (name == "InitialTurbulentDissipationRate")
    return pushNumber<double>(p, n, r.omega), true;
  if (name == "InitialTurbulentEddyViscosity")
    return pushNumber<double>(p, n, r.nuTilda), true;
  if (name == "InitialPassiveScalars")
    return pushLines(p, n, r.passiveScalars), true;
  return false;
}

// Writes the initial state. The turbulence values land in separate fields, so pulling epsilon does
// not derive or overwrite omega; a caller that needs them to be consistent has to provide both.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::InitialCondition& r)
{
  const std::string name(n);
  if (name == "InitialConditionsSource")
    return pullText(p, n, r.type), true;
  if (name == "InitialConditionsCase")
    return pullText(p, n, r.caseDir), true;
  if (name == "InitialConditionsTime")
    return pullText(p, n, r.time), true;
  if (name == "InitialPressure")
    return pullQuantity(p, n, r.pressure), true;
  if (name == "InitialVelocity")
    return pullTriple(p, n, r.velocity), true;
  if (name == "InitialTemperature")
    return pullQuantity(p, n, r.temperature), true;
  if (name == "InitialTurbulentEnergy")
    return pullNumber<double>(p, n, r.k), true;
  if (name == "InitialTurbulentDissipation")
    return pullNumber<double>(p, n, r.epsilon), true;
  if (name == "InitialTurbulentDissipationRate")
    return pullNumber<double>(p, n, r.omega), true;
  if (name == "InitialTurbulentEddyViscosity")
    return pullNumber<double>(p, n, r.nuTilda), true;
  if (name == "InitialPassiveScalars")
    return pullLines(p, n, r.passiveScalars), true;
  return false;
}

// Handles one user function by the path of its script and the points at which it is to run. Only
// the path travels under Script; the script's contents are not read here.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::UserDefinedFunction& r)
{
  const std::string name(n);
  if (name == "Script")
    return pushText(p, n, r.path), true;
  // The locations need a helper of their own, as they fit neither the text nor the list families
  // used elsewhere. The pull side has a matching one, and a new kind of execution point has to be
  // understood by both.
  if (name == "ExecutionPoints")
    return pushExecutionPoints(p, n, r.locations), true;
  return false;
}

// Writes one user function. Path and locations are pulled by separate calls, so after the first of
// them the record can briefly combine a new script with the earlier execution points.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::UserDefinedFunction& r)
{
  const std::string name(n);
  if (name == "Script")
    return pullText(p, n, r.path), true;
  if (name == "ExecutionPoints")
    return pullExecutionPoints(p, n, r.locations), true;
  return false;
}

// Handles one efficiency probe. ConvergenceCheck also exists in the main record; this overload
// reads the probe's own switch, so the two can differ.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::EfficiencyProbe& r)
{
  const std::string name(n);
  // Besides the patches, the selection helper gets a fixed phrase belonging to this property. Push
  // and pull pass the same text, and an edit to the wording has to be made in both, character for
  // character, to keep the two directions in agreement.
  if (name == "InletPatches")
    return pushSelection(p, n, r.inletPatches, "Inlets of first component"), true;
  if (name == "TorquePatches")
    return pushSelection(p, n, r.torquePatches, "Blades in rotating components"), true;
  if (name == "OutletPatches")
    return pushSelection(p, n, r.outletPatches, "Outlets of last component"), true;
  if (name == "ConvergenceCheck")
    return pushSwitch(p, n, r.convergenceCheck), true;
  if (name == "FluxWeighted")
    return pushSwitch(p, n, r.fluxWeighted), true;
  if (name == "Monitored")
    return pushSwitch(p, n, r.monitored), true;
  return false;
}

// Writes one efficiency probe. Inlet, torque and outlet patches are three selections with three
// different phrases; giving one property the phrase of another would compile, as they are all
// plain string literals.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::EfficiencyProbe& r)
{
  const std::string name(n);
  if (name == "InletPatches")
    return pullSelection(p, n, r.inletPatches, "Inlets of first component"), true;
  if (name == "TorquePatches")
    return pullSelection(p, n, r.torquePatches, "Blades in rotating components"), true;
  if (name == "OutletPatches")
    return pullSelection(p, n, r.outletPatches, "Outlets of last component"), true;
  if (name == "ConvergenceCheck")
    return pullSwitch(p, n, r.convergenceCheck), true;
  if (name == "FluxWeighted")
    return pullSwitch(p, n, r.fluxWeighted), true;
  if (name == "Monitored")
    return pullSwitch(p, n, r.monitored), true;
  return false;
}

// Handles one forces probe. The directions and axes are handed over as they are stored: no branch
// scales them to unit length or checks that drag and lift are perpendicular.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::ForcesProbe& r)
{
  const std::string name(n);
  if (name == "ForcesPatches")
    return pushSelection(p, n, r.patches, "All walls"), true;
  if (name == "DragDirection")
    return pushTriple(p, n, r.dragDirection), true;
  if (name == "LiftDirection")
    return pushTriple(p, n, r.liftDirection), true;
  if (name == "CofR")
    return pushTriple(p, n, r.CofR), true;
  if (name == "TorqueAxis")
    return pushTriple(p, n, r.torqueAxis), true;
  if (name == "PitchAxis")
    return pushTriple(p, n, r.pitchAxis), true;
  if (name == "ReferenceArea")
    return pushNumber<double>(p, n, r.referenceArea), true;
  if (name == "ReferenceLength")
    return pushNumber<double>(p, n, r.referenceLength), true;
  // A plain double here, though the inlet record treats ReferenceVelocity as a quantity. Moving
  // the value between the two records by name alone would therefore mix two field types.
  if (name == "ReferenceVelocity")
    return pushNumber<double>(p, n, r.referenceVelocity), true;
  if (name == "Monitored")
    return pushSwitch(p, n, r.monitored), true;
  return false;
}

// Writes one forces probe. The reference area, length and velocity are stored without a test for
// zero, so code that divides by them has to make that check itself.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::ForcesProbe& r)
{
  const std::string name(n);
  if (name == "ForcesPatches")
    return pullSelection(p, n, r.patches, "All walls"), true;
  if (name == "DragDirection")
    return pullTriple(p, n, r.dragDirection), true;
  if (name == "LiftDirection")
    return pullTriple(p, n, r.liftDirection), true;
  if (name == "CofR")
    return pullTriple(p, n, r.CofR), true;
  if (name == "TorqueAxis")
    return pullTriple(p, n, r.torqueAxis), true;
  if (name == "PitchAxis")
    return pullTriple(p, n, r.pitchAxis), true;
  if (name == "ReferenceArea")
    return pullNumber<double>(p, n, r.referenceArea), true;
  if (name == "ReferenceLength")
    return pullNumber<double>(p, n, r.referenceLength), true;
  if (name == "ReferenceVelocity")
    return pullNumber<double>(p, n, r.referenceVelocity), true;
  if (name == "Monitored")
    return pullSwitch(p, n, r.monitored), true;
  return false;
}

// Handles one extra data file. The property names and fields cross over in a way that invites
// mistakes: DataFileName reads path, while name is reached through DataFileGraph.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::AdditionalDataFile& r)
{
  const std::string name(n);
  if (name == "DataFileName")
    return pushText(p, n, r.path), true;
  if (name == "DataFileGraph")
    return pushText(p, n, r.name), true;
  // The column numbers are moved unchanged. No shift between counting from 0 and counting from 1
  // takes place here, so model and property have to use the same base.
  if (name == "DataFileXCol")
    return pushNumber<int>(p, n, r.xColumn), true;
  if (name == "DataFileYCol")
    return pushNumber<int>(p, n, r.yColumn), true;
  return false;
}

// Writes one extra data file entry without opening the file. A path that does not exist or a
// column beyond the data is stored like any other value, and shows up just when something reads
// the file.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::AdditionalDataFile& r)
{
  const std::string name(n);
  if (name == "DataFileName")
    return pullText(p, n, r.path), true;
  if (name == "DataFileGraph")
    return pullText(p, n, r.name), true;
  if (name == "DataFileXCol")
    return pullNumber<int>(p, n, r.xColumn), true;
  if (name == "DataFileYCol")
    return pullNumber<int>(p, n, r.yColumn), true;
  return false;
}

// Handles one blade-to-blade view. Meshes, hubs and shrouds are separate selections, each with its
// own phrase, and no branch checks that the hubs chosen belong to the meshes chosen.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::BladeToBladeView& r)
{
  const std::string name(n);
  if (name == "Meshes")
    return pushSelection(p, n, r.meshes, "Rotating components"), true;
  if (name == "HubPatches")
    return pushSelection(p, n, r.hubs, "Hubs in rotating components"), true;
  if (name == "ShroudPatches")
    return pushSelection(p, n, r.shrouds, "Shrouds in rotating components"), true;
  // Uses the field label helper instead of plain text, unlike Field in the PassiveScalar record.
  // Both directions have to use the label form, or the property and the model would hold the name
  // in different forms.
  if (name == "Field")
    return pushFieldLabel(p, n, r.field), true;
  if (name == "Heights")
    return pushComma(p, n, r.spans), true;
  return false;
}

// Writes one view. Heights fills spans through the comma helper, and the resulting list is neither
// sorted nor limited to a range in this function.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::BladeToBladeView& r)
{
  const std::string name(n);
  if (name == "Meshes")
    return pullSelection(p, n, r.meshes, "Rotating components"), true;
  if (name == "HubPatches")
    return pullSelection(p, n, r.hubs, "Hubs in rotating components"), true;
  if (name == "ShroudPatches")
    return pullSelection(p, n, r.shrouds, "Shrouds in rotating components"), true;
  if (name == "Field")
    return pullFieldLabel(p, n, r.field), true;
  if (name == "Heights")
    return pullComma(p, n, r.spans), true;
  return false;
}

// Handles one circumferential mean. Its two names, Meshes and Field, also occur in
// BladeToBladeView with the same helpers and the same phrase, so a change to that wording concerns
// both records. "Heights" is unknown here and gives false.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::CircMean& r)
{
  const std::string name(n);
  if (name == "Meshes")
    return pushSelection(p, n, r.meshes, "Rotating components"), true;
  if (name == "Field")
    return pushFieldLabel(p, n, r.field), true;
  return false;
}

// Writes one circumferential mean. Although the names coincide with those of the blade-to-blade
// view, the two records do not share storage; pulling one leaves the other's meshes and field
// alone.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::CircMean& r)
{
  const std::string name(n);
  if (name == "Meshes")
    return pullSelection(p, n, r.meshes, "Rotating components"), true;
  if (name == "Field")
    return pullFieldLabel(p, n, r.field), true;
  return false;
}

// Handles one surface sample. Fields, in the plural, is a comma list and skips the label helper
// used for the singular Field, so the names in it are not treated in the same way as those in the
// views.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::SurfaceSample& r)
{
  const std::string name(n);
  if (name == "Patches")
    return pushSelection(p, n, r.patches, "All walls"), true;
  if (name == "Fields")
    return pushComma(p, n, r.fields), true;
  return false;
}

// Writes one surface sample. Its patches use the same phrase as those of ForcesProbe but a
// different property name, Patches instead of ForcesPatches, so the two records cannot be pulled
// with one shared name.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::SurfaceSample& r)
{
  const std::string name(n);
  if (name == "Patches")
    return pullSelection(p, n, r.patches, "All walls"), true;
  if (name == "Fields")
    return pullComma(p, n, r.fields), true;
  return false;
}

// Handles one point probe: a location, a comma list of fields and the monitoring switch. The
// fields are handed over even when Monitored is off, so switching it on later finds them in place.
bool push(vtkSMProxy* p, const char* n, const DUVA::NYRAFile::Probe& r)
{
  const std::string name(n);
  if (name == "Location")
    return pushTriple(p, n, r.location), true;
  if (name == "Fields")
    return pushComma(p, n, r.fields), true;
  if (name == "Monitored")
    return pushSwitch(p, n, r.monitored), true;
  return false;
}

// Writes one point probe. The location is accepted without testing whether it lies inside the
// mesh, and the three properties are pulled independently, so the order of the calls does not
// affect the final record.
bool pull(vtkSMProxy* p, const char* n, DUVA::NYRAFile::Probe& r)
{
  const std::string name(n);
  if (name == "Location")
    return pullTriple(p, n, r.location), true;
  if (name == "Fields")
    return pullComma(p, n, r.fields), true;
  if (name == "Monitored")
    return pullSwitch(p, n, r.monitored), true;
  return false;
}
}
}
