/*
 * Walks the index lists of one region in the order they build on each other: face points and
 * patches first, then owner and neighbour cells, then cell zones. The cell count is not stored but
 * derived from the owner and neighbour lists, so these must pass before the zones can be judged.
 * The first bad index is reported to the session and ends the check with false; the mesh itself is
 * not changed.
 */
#include "mesh/MeshChecks.hpp"

#include <algorithm>

#include "mesh/RegionMesh.hpp"
#include "runtime/MessageStream.hpp"

namespace DUVA {

bool checkRegion(void* session, const RegionMesh& mesh, std::size_t r, bool volume, const std::string& where)
{
    const auto& faces = mesh.faces[r];
    const auto nPoints = std::int64_t(mesh.points[r].size());
    const auto nFaces = std::int64_t(faces.size());
    for (std::int64_t i = 0; i < nFaces; ++i)
        for (const auto p : faces[size_t(i)])
            if (p < 0 || p >= nPoints) {
                Error(session) << "Face " << i << " of the mesh \"" << where << "\" refers to point " << p
                               << ", but the mesh has " << nPoints << " points.";
                return false;
            }
    // The end is summed in 64 bits, since a start and a count near the 32-bit limit would overflow
    // before the comparison.
    for (const auto& patch : mesh.patches[r])
        if (patch.startFace < 0 || patch.nFaces < 0 || std::int64_t(patch.startFace) + patch.nFaces > nFaces) {
            Error(session) << "Patch " << patch.name << " of the mesh \"" << where << "\" (faces " << patch.startFace
                           << " to " << std::int64_t(patch.startFace) + patch.nFaces - 1 << ") lies outside its "
                           << nFaces << " faces.";
            return false;
        }
    if (!volume) return true;
    const auto& owner = mesh.owner[r];
    const auto& neighbour = mesh.neighbour[r];
    // The neighbour list may be shorter than the face list, as boundary faces have an owner only.
    if (std::int64_t(owner.size()) != nFaces || std::int64_t(neighbour.size()) > nFaces) {
        Error(session) << "The mesh \"" << where << "\" has " << owner.size() << " owner and " << neighbour.size()
                       << " neighbour cells for " << nFaces << " faces.";
        return false;
    }
    for (const auto* list : {&owner, &neighbour})
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] < 0 || (*list)[i] >= nFaces) {
                Error(session) << "Face " << i << " of the mesh \"" << where << "\" has the invalid "
                               << (list == &owner ? "owner" : "neighbour") << " cell " << (*list)[i] << ".";
                return false;
            }
    // Cells count from 0, so owner {0, 0, 1} with neighbour {1} gives 2 cells.
    std::int32_t nCells = 0;
    for (const auto* list : {&owner, &neighbour})
        for (const auto c : *list) nCells = std::max(nCells, c + 1);
    if (r < mesh.zones.size())
        for (const auto& zone : mesh.zones[r])
            for (const auto c : zone.cells)
                if (c < 0 || c >= nCells) {
                    Error(session) << "Cell zone " << zone.name << " of the mesh \"" << where << "\" holds the cell "
                                   << c << ", but the mesh has " << nCells << " cells.";
                    return false;
                }
    return true;
}

}  // namespace DUVA
