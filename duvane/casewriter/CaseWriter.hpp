#pragma once
// The case writer: free routines that turn a case setup into the case files of the session's
// file map. Nothing is written to disk here; the files are written with the case.
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "dictionary/DictionaryTree.hpp"
#include "mesh/GeometryExtents.hpp"
#include "setup/SetupRecords.hpp"

class DuvaneCase;
class NYRAInputfile;

namespace DUVA {
class File;
}  // namespace DUVA

// --- Meshing dictionaries, frames, function objects and sampling ---
// Routines that write names from the setup (components, patches, fields, scalars) into a case
// file return false, with an error naming the entry, when one is not a plain word; else true.

// Copies of one stationary system dictionary into every transient point ("transient/<s>_<p>/system/<name>").
void simpleCopyToTransientSystem(DuvaneCase& session, const NYRAInputfile& setup, DUVA::File* source,
                                 const char* name);
// Mixing-plane interfaces of a transient change dictionary turned into their sliding replacements.
void setupMixingInterfacesTransientChangeDictionary(NYRAInputfile& setup, DUVA::File* changeDictionary);

// Background block meshes of component (0-based): one box, or a nine-block O-grid about the axis.
void setup_nyra_blockMeshDict_ortho(DuvaneCase& session, int component, const std::array<double, 3>& cellSize,
                                    const DUVA::GeometryExtents& extents, const std::array<double, 3>& axis,
                                    const std::array<double, 3>& origin, const std::array<double, 3>& angles);
void setup_nyra_blockMeshDict_cyl(DuvaneCase& session, int component, const std::array<double, 3>& cellSize,
                                  const DUVA::GeometryExtents& extents,
                                  const DUVA::setup::CylindricalBackgroundMesh& cylinder,
                                  const std::array<double, 3>& axis, const std::array<double, 3>& origin,
                                  const std::array<double, 3>& angles);

bool setup_nyra_snappyHexMeshDict(DuvaneCase& session, int component, const NYRAInputfile& setup);

bool setupDecomposeParDict(DuvaneCase& session, NYRAInputfile& setup);
bool setupSurfaceHookupDict(DuvaneCase& session, NYRAInputfile& setup);
bool setupSurfaceFeatureExtractDict(DuvaneCase& session, NYRAInputfile& setup);
bool setupCreatePatchDict(DuvaneCase& session, NYRAInputfile& setup);

bool setupDynamicMeshDict(DuvaneCase& session, NYRAInputfile& setup);
bool setupGravitationaAcceleration(DuvaneCase& session, NYRAInputfile& setup);

bool setupMRFProperties(DuvaneCase& session, NYRAInputfile& setup);

bool setupEfficiency(DuvaneCase& session, NYRAInputfile& setup);
bool setupForces(DuvaneCase& session, NYRAInputfile& setup);
// Extents about each component's axis measured while the background meshes are sized: per
// component of its inlet and outlet patches, per component pair [c][i] of the interface patches.
struct InterfaceGeometry
{
    std::vector<DUVA::simpleGeometryExtents> inlets;
    std::vector<DUVA::simpleGeometryExtents> outlets;
    std::vector<std::vector<DUVA::simpleGeometryExtents>> inletInterfaces;
    std::vector<std::vector<DUVA::simpleGeometryExtents>> outletInterfaces;
    std::vector<std::vector<DUVA::simpleGeometryExtents>> freestreamInterfaces;
};
// Reads the extents the background-mesh step measured; without them every orientation is "radial".
bool setupInterfaces(DuvaneCase& session, NYRAInputfile& setup);
bool setupInterfaces(DuvaneCase& session, NYRAInputfile& setup, const InterfaceGeometry& geometry);
bool setupCavitation(DuvaneCase& session, NYRAInputfile& setup);
bool setupPhases(DuvaneCase& session, NYRAInputfile& setup);
bool setupPassiveScalar(DuvaneCase& session, NYRAInputfile& setup);
bool setupComfort(DuvaneCase& session, NYRAInputfile& setup);
bool setupAge(DuvaneCase& session, NYRAInputfile& setup);

bool setupSnapshots(DuvaneCase& session, NYRAInputfile& setup);
bool setupSurfaces(DuvaneCase& session, NYRAInputfile& setup);
bool setupProbes(DuvaneCase& session, NYRAInputfile& setup);
bool setupFaceLoadExport(DuvaneCase& session, NYRAInputfile& setup);
bool setupParaViewPlaceholders(DuvaneCase& session, NYRAInputfile& setup);

// --- end of meshing dictionaries, frames, function objects and sampling ---

// --- Initial and boundary conditions, material and turbulence properties, time control ---

// Mapped initial conditions: case paths made absolute against directory (ends in '/') and checked.
bool setupInitialConditions(DuvaneCase& session, NYRAInputfile& setup, std::string directory);

// One pressure block per inlet (outlet) condition, named by its key from keys; curvesRead, when
// given, becomes false when a fan curve is no curve (reported).
std::vector<std::unique_ptr<DUVA::Block>> setupInletPressureBoundaryConditions(NYRAInputfile& setup,
                                                                              const std::vector<std::string>& keys,
                                                                              bool* curvesRead = nullptr);
std::vector<std::unique_ptr<DUVA::Block>> setupOutletPressureBoundaryConditions(NYRAInputfile& setup,
                                                                               const std::vector<std::string>& keys,
                                                                               bool* curvesRead = nullptr);
// Entries "boundaryField/<key>/..." of the temperature field file.
void setupInletTemperatureBoundaryConditions(NYRAInputfile& setup, const std::vector<std::string>& keys,
                                             DUVA::File* field);
void setupOutletTemperatureBoundaryConditions(NYRAInputfile& setup, const std::vector<std::string>& keys,
                                              DUVA::File* field);
void setupWallTemperatureBoundaryConditions(NYRAInputfile& setup, const std::vector<std::string>& keys,
                                            DUVA::File* field);

// Field files of the start times: turbulence, temperature, phase fractions, passive scalars.
void setupTurbulenceBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup,
                                       const std::vector<std::string>& inlets, const std::vector<std::string>& outlets);
void setupKBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const std::vector<std::string>& inlets,
                              const std::vector<std::string>& outlets);
void setupOmegaEpsilonBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup,
                                         const std::vector<std::string>& inlets,
                                         const std::vector<std::string>& outlets);
void setupNutBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const std::vector<std::string>& inlets,
                                const std::vector<std::string>& outlets);
void setupAlphatBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const std::vector<std::string>& inlets,
                                   const std::vector<std::string>& outlets);
void setupNuTildaBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup,
                                    const std::vector<std::string>& inlets, const std::vector<std::string>& outlets);
void setupTemperatureBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup,
                                        const std::vector<std::string>& inlets, const std::vector<std::string>& outlets,
                                        const std::vector<std::string>& walls);
bool setupMultiphaseBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup,
                                       const std::vector<std::string>& inlets, const std::vector<std::string>& outlets);
bool setupPassiveScalarBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup,
                                          const std::vector<std::string>& inlets,
                                          const std::vector<std::string>& outlets);

bool setupTransportProperties(DuvaneCase& session, NYRAInputfile& setup);
bool setupThermophysicalProperties(DuvaneCase& session, NYRAInputfile& setup);
bool setupTurbulenceProperties(DuvaneCase& session, NYRAInputfile& setup);
// "<first iteration>/uniform/time" of every speedline.
bool setupTime(DuvaneCase& session, NYRAInputfile& setup);

// Fills list with one element per operating point, "( b+1 v ) ( b+n.5 v )", so that v holds over
// the point's n iterations; b starts at each speedline's first iteration. T: double or a quantity (SI).
template <class T>
void append_uniform_table(DUVA::Item* list, const std::vector<int>& speedlineStarts,
                          const DUVA::setup::PerPoint<int>& iterations, const DUVA::setup::PerPoint<T>& values)
{
    if (!list) return;
    for (size_t s = 0; s < values.size() && s < speedlineStarts.size(); ++s) {
        long long b = speedlineStarts[s];
        for (size_t p = 0; p < values[s].size(); ++p) {
            const long long n = s < iterations.size() && p < iterations[s].size() ? iterations[s][p] : 0;
            double v;
            if constexpr (std::is_base_of<DimensionedNumber, T>::value)
                v = values[s][p].valueSI();
            else
                v = static_cast<double>(values[s][p]);
            std::ostringstream rows;
            rows << "( " << b + 1 << " " << v << " ) ( " << b + n << ".5 " << v << " )";
            list->appendItem(new DUVA::Item("", rows.str()));
            b += n;
        }
    }
}

// --- end of initial and boundary conditions, properties and time control ---

// --- Case-writing chain: solver controls, numerics, background meshes, field files, change dictionaries ---
namespace DUVA {
class NYRAFile;
}  // namespace DUVA
// Solver programs by the solver rule: the setup's own name unless "default", else by the physical
// model (and cavitation for the transient incompressible solver).
std::string stationarySolver(const DUVA::NYRAFile& setup);
std::string transientSolver(const DUVA::NYRAFile& setup);
// A custom solver is a plain program name (no path, no blank), looked up on the runs' PATH.
bool plainProgramName(const std::string& name);
bool checkSolverNames(DuvaneCase& session, const DUVA::NYRAFile& setup);

bool setupControlDict(DuvaneCase& session, NYRAInputfile& setup);
bool setupFvSolution(DuvaneCase& session, NYRAInputfile& setup);
bool setupFvSchemes(DuvaneCase& session, NYRAInputfile& setup);

// Reads and measures every component, reports its dimensions and writes the background meshes of
// the surface components; directory ends in '/'. job >= 0: the job's progress shows the component.
bool setupBlockMeshDict(DuvaneCase& session, NYRAInputfile& setup, int job, std::string directory);

// Field files of every speedline start; the key lists pair with the conditions by index.
bool setupBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup);
bool setupVelocityBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const std::vector<std::string>& inlets,
                                     const std::vector<std::string>& outlets);
bool setupPressureBoundaryConditions(DuvaneCase& session, NYRAInputfile& setup, const std::vector<std::string>& inlets,
                                     const std::vector<std::string>& outlets, const std::vector<std::string>& sideA,
                                     const std::vector<std::string>& sideB);
// Pressure-jump blocks of the interface conditions; the outlet side (true) carries the jump table.
template <bool outletSide>
std::vector<std::unique_ptr<DUVA::Block>> setupInterfacePressureConditions(NYRAInputfile& setup,
                                                                           const std::vector<std::string>& keys);
// Vector rows "( b+1 ( x y z ) ) ( b+n.5 ( x y z ) )" of every point.
void append_uniform_table(DUVA::Item* list, const std::vector<int>& speedlineStarts,
                          const DUVA::setup::PerPoint<int>& iterations,
                          const DUVA::setup::PerPoint<std::array<double, 3>>& values);
// Rows "( t v )" (T double) or "( t ( x y z ) )" (T std::array<double, 3>) of a CSV file, values
// times scale plus shift; false on a line with the wrong number of columns. A missing file, or one
// that is no regular file, adds nothing (the transient points check their series before).
template <class T>
bool append_uniform_table_from_csv(DUVA::Item* list, const std::string& path, double scale, double shift);

// system/changeDictionaryDict, and with transient points its copy and the per-point dictionaries.
bool setupChangeDictionaryDict(DuvaneCase& session, NYRAInputfile& setup, std::string directory);
// The frame (0-based) whose axis and origin a component's periodic sides and interfaces rotate
// about: the component's own unless the patch is given a frame other than the default stationary one.
int couplingFrame(const NYRAInputfile& setup, int component, const DUVA::setup::Patch& patch);
bool setupTransientChangeDictionaryDict(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* stationary,
                                        std::string directory);
// Interface couplings of component (0-based): 0 inlet, 1 outlet, 2 freestream interfaces.
template <int connection>
void setupConnectionsChangeDictionary(NYRAInputfile& setup, DUVA::File* dict, int component);
bool setupBCTransientChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, std::string directory);
bool setupInletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict, std::string directory,
                                  int speedline, int point);
bool setupOutletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict, std::string directory,
                                   int speedline, int point);
bool setupWallBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict, std::string directory,
                                 int speedline, int point);
// Condition, speedline and point indices from 0; patch is the merged-mesh name.
bool setupVelocityInletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                          std::string directory, int condition, int speedline, int point,
                                          std::string patch, int segments);
bool setupPressureInletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                          std::string directory, int condition, int speedline, int point,
                                          std::string patch);
bool setupTemperatureInletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                             std::string directory, int condition, int speedline, int point,
                                             std::string patch);
bool setupVelocityOutletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                           std::string directory, int condition, int speedline, int point,
                                           std::string patch, int segments);
bool setupPressureOutletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                           std::string directory, int condition, int speedline, int point,
                                           std::string patch);
bool setupTemperatureOutletBCChangeDictionary(DuvaneCase& session, NYRAInputfile& setup, DUVA::File* dict,
                                              std::string directory, int condition, int speedline, int point,
                                              std::string patch);

// Report scripts: none yet, so the chain goes on.
bool setupGnuplotScripts(DuvaneCase& session, NYRAInputfile& setup);
bool setupParaViewScripts(DuvaneCase& session, NYRAInputfile& setup);

// --- end of case-writing chain ---
