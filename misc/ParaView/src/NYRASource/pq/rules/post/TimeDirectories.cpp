/*
 * Lists the subdirectories of a case whose names read as numbers and finds the one to select.
 * timeDirectories gathers names from disk and hands them to sortedTimeNames, which orders them by
 * value; timeSelection looks up the earlier choice in such a list.
 */
#include "TimeDirectories.h"

#include "PostProcessingCells.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

namespace nyra
{
namespace post
{
const char* const NoTimeDirectory = "N/A";

namespace
{
bool timeValue(const std::string& name, double& value)
{
  // Blanks are part of a directory name; a name with them is no time.
  if (name.empty() || name.find_first_of(" \t\r\n\f\v") != std::string::npos)
    return false;
  // A NaN would break the strict ordering that the sort by value needs.
  return parseNumber(name, value) && std::isfinite(value);
}
}

std::vector<std::string> sortedTimeNames(const std::vector<std::string>& entries)
{
  std::vector<std::pair<double, std::string>> times;
  for (const std::string& name : entries)
  {
    double v = 0;
    if (timeValue(name, v))
      times.emplace_back(v, name);
  }
  std::stable_sort(times.begin(), times.end(),
    [](const std::pair<double, std::string>& a, const std::pair<double, std::string>& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (auto& t : times)
    out.push_back(std::move(t.second));
  return out;
}

std::vector<std::string> timeDirectories(const std::string& casePath)
{
  namespace fs = std::filesystem;
  if (casePath.empty())
    return {};
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(fs::u8path(casePath), ec); !ec && it != fs::directory_iterator();
       it.increment(ec))
  {
    const fs::directory_entry& entry = *it;
    const std::string name = entry.path().filename().u8string();
    // Hidden entries are not listed, as in a plain directory view.
    if (name.empty() || name[0] == '.')
      continue;
    // A separate error code keeps one entry that fails its type test from ending the loop, which
    // stops when ec is set.
    std::error_code typeError;
    if (fs::is_directory(entry.path(), typeError))
      names.push_back(name);
  }
  // Directory iteration has no specified order. Sorting as text first lets the stable sort put
  // equal values in a fixed order, "1" before "1.0".
  std::sort(names.begin(), names.end());
  return sortedTimeNames(names);
}

int timeSelection(const std::vector<std::string>& names, const std::string& previous)
{
  if (names.empty())
    return -1;
  const auto found = std::find(names.begin(), names.end(), previous);
  return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}
}
}
