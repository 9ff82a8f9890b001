// The time directories of an OpenFOAM case: subdirectories whose whole name is a finite number,
// ordered by their value and shown as spelled on disk.
#ifndef NYRASourceTimeDirectories_h
#define NYRASourceTimeDirectories_h

#include <string>
#include <vector>

namespace nyra
{
namespace post
{
// The value shown when no time is selected.
extern const char* const NoTimeDirectory;  // "N/A"

// The names among entries that read as finite numbers, sorted by value (equal values keep their
// order).
std::vector<std::string> sortedTimeNames(const std::vector<std::string>& entries);

// The time directories of the case directory; an empty path, or one that cannot be read, gives
// none (never the working directory).
std::vector<std::string> timeDirectories(const std::string& casePath);

// The entry to select after a refill: previous when the list holds it, else the first.
// Returns -1 for an empty list.
int timeSelection(const std::vector<std::string>& names, const std::string& previous);
}
}

#endif
