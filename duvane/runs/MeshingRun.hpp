#pragma once
// The meshing run of case class "nyra": every selected component meshed in its own case under
// meshFactory/, the merge with gridUnion into meshFactory/final, the merged mesh installed into
// the stationary (and transient) cases and its boundary set by changeDictionary.
#include <map>
#include <string>

class DuvaneCase;

// The run with an explicit child environment (tests put their own programs first on its PATH).
// selection: null for everything, else {n, v1, ..., vn}: v in 0..C-1 selects component v + 1,
// v = C the final step. Result 0 done, 3 aborted (running flag cleared), 1 failure.
int mesh_nyra_run(DuvaneCase& session, int job, std::string dir, const std::map<std::string, std::string>& env,
                  const int* selection);

// Default-patch test of a polyMesh boundary file: a line whose first word is "defaultPatch".
bool boundary_has_default_patch(const std::string& path);

// Rewrites the entry of component (from 1) in the cell-count file at path, keeping the others;
// a count of 0 drops the entry. components bounds the numbers kept.
bool update_cell_counts(void* session, const std::string& path, int components, int component, int cells);
