#pragma once
// Readers of checkMesh's report in the standard-output log of a meshStage run: the lines that
// report mesh errors, and the cell count. Neither decides whether the meshing fails.
#include <string>

// Repeats every line of the log that reports a mesh error as an information message.
void checkMesh_errors(void* session, const std::string& path);
// The cell count of the mesh ("cells:" and the number after it); 0 when none was found.
int checkMesh_cells(void* session, const std::string& path);
