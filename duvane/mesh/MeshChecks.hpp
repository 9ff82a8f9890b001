#pragma once
// Index checks run by every mesh reader on the region it built, so that a corrupt or hostile file
// ends in a clear error instead of an access out of bounds later on.
#include <cstddef>
#include <string>

namespace DUVA {

class RegionMesh;

// Face point labels below the point count; patches inside the face list; with the volume mesh
// one owner per face, at most one neighbour per face, cell numbers from 0 below the face count.
// Errors name where (the file read).
bool checkRegion(void* session, const RegionMesh& mesh, std::size_t region, bool volume, const std::string& where);

}  // namespace DUVA
