#pragma once
// Pieces of the setup writer shared by its source files; not part of the model's interface.
#include <string>

#include "setup/NYRAFile.hpp"

namespace DUVA {
namespace setupwriting {

inline const char* word(bool flag) { return flag ? "yes" : "no"; }

// A stored path written relative to base; an empty path stays empty.
inline std::string relativePath(const std::string& base, const std::string& path)
{
    return path.empty() ? path : NYRAFile::relative(base, path);
}

// Component c (0-based): its own keywords, its patches and its mesh-parameter sections.
void writeComponent(NYRAFile& setup, int c, const std::string& base);
void writeInletBoundaryConditions(NYRAFile& setup, const std::string& base);
void writeOutletBoundaryConditions(NYRAFile& setup, const std::string& base);

}  // namespace setupwriting
}  // namespace DUVA
