// Line lists of the per-speedline values: a count line, then the elements one per line, nested
// lists written the same way, every line ended by a line feed. A reader takes a last line without
// its line feed.
//
// Count lines are checked before anything is sized by them: a negative, non-decimal or too large
// count (over maxSpeedlines speedlines, over maxPoints points) rejects the list; the reader then
// gives an empty list and the reason in problem.
#ifndef NYRANDArrayText_h
#define NYRANDArrayText_h

#include <string>
#include <vector>

namespace nyra
{
namespace rules
{
constexpr int maxSpeedlines = 10;
constexpr int maxPoints = 1000;

using SpeedlineTexts = std::vector<std::string>;
using PointTexts = std::vector<std::vector<std::string>>;

// A count line: blanks around a decimal number from 0 to limit. False otherwise, with the reason.
bool readCount(const std::string& line, int limit, const char* what, int& count, std::string& problem);

// SpeedlinePoints: the number of points of every speedline. The list is resized to the count
// read; points not given are 0. Each point count is checked like a count line.
bool readPointCounts(const std::string& text, std::vector<int>& counts, std::string& problem);
std::string writePointCounts(const std::vector<int>& counts);

// One text per speedline (per-speedline angles, rotation speeds). When the text ends inside the
// list, only the elements read are returned.
bool readSpeedlineTexts(const std::string& text, SpeedlineTexts& values, std::string& problem);
std::string writeSpeedlineTexts(const SpeedlineTexts& values);

// One text per point of every speedline: the value block, then (when present) the CSV block of the
// same shape. When the text ends inside a list, only the elements read are returned; a missing CSV
// block gives an empty csv.
bool readPointTexts(const std::string& text, PointTexts& values, PointTexts& csv, std::string& problem);
std::string writePointTexts(const PointTexts& values);
std::string writePointTexts(const PointTexts& values, const PointTexts& csv);

// The rows of the speedline points widget after a change of the number of speedlines to n: rows
// beyond n go; the first new row copies the last row there was (0 when there was none), further
// new rows start at 1.
std::vector<int> resizedPointCounts(const std::vector<int>& rows, int n);
}
}

#endif
