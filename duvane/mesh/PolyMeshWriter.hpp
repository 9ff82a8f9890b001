#pragma once
// The OpenFOAM polyMesh writer behind RegionMesh::write: an ASCII boundary and binary points,
// faces (compact form), owner and neighbour, one-line headers, LF line ends.
#include <string>

namespace DUVA {

class RegionMesh;

// Writes every region below the directory of dir + the mesh's name (up to its last separator).
// A single region goes there; several regions go to <that directory>/../<region>/polyMesh with a
// regionProperties beside them, so that none overwrites another. False when a file fails.
bool writePolyMesh(void* session, const RegionMesh& mesh, const std::string& dir);

}  // namespace DUVA
