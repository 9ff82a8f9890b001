#pragma once
// What the case monitor makes of one job-progress poll: the 38 fields the manager sends, the
// progress value strings of each bar and the chart and read-back steps a state asks for.
// A value left empty (std::nullopt) means "no news": the bar keeps its last text.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ProgressValue.hpp"
#include "util/Text.hpp"

namespace nyramanager {

constexpr int JobProgressFieldCount = 38;
using JobProgressFields = std::array<int, JobProgressFieldCount>;

// The parsed integers, cut or padded with zeros to 38 fields.
JobProgressFields jobProgressFields(const std::vector<int>& parsed);

// The message builders: the text printf-formatted, then the progress value of kind 0, 1 or 2.
template <class... Args>
std::string msgNormal(int percent, const std::string& fmt, Args... args)
{
    return formatProgress(ProgressNormal, percent, format(fmt, args...));
}
std::string msgSuccess(int percent, const std::string& text);
std::string msgFailure(int percent, const std::string& text);

// Hours, minutes and seconds of a count of seconds (truncating division).
struct Hms
{
    int hours, minutes, seconds;
};
Hms hms(int seconds);

// done·100/(end+1): below 100 until the job says it is done, 0 for an end of 0.
int iterationPercent(int done, int end);
// (time·100 in single precision) / (end + 1e-9) in double precision, truncated.
int timePercent(float time, float end);
// A field that carries the bit pattern of a float.
float fieldAsFloat(int field);

struct WriteBar
{
    std::optional<std::string> value;
    bool written = false; // state 4: read the directory back and refresh the report view
};
WriteBar writeProgress(const JobProgressFields& v);

struct CalculationBars
{
    std::optional<std::string> point, speedline, total;
    std::optional<bool> active;   // the steady- or transient-active flag, when the state sets it
    bool running = false;         // state 3
    bool starting = false;        // state 2
};
CalculationBars steadyProgress(const JobProgressFields& v);
CalculationBars transientProgress(const JobProgressFields& v);

struct ReportBar
{
    std::optional<std::string> value;
    bool finished = false; // state 4: refresh the report view
};
ReportBar reportProgress(const JobProgressFields& v);

} // namespace nyramanager
