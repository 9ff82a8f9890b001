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

// One pressure block per inlet (outlet) condition, named by its key from keys.
std::vector<std::unique_ptr<DUVA::Block>> setupInletPressureBoundaryConditions(NYRAInputfile& setup,
                                                                              const std::vector<std::string>& keys);
std::vector<std::unique_ptr<DUVA::Block>> setupOutletPressureBoundaryConditions(NYRAInputfile& setup,
                                                                               const std::vector<std::string>& keys);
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
