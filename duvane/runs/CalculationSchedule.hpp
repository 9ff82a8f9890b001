#pragma once
// The schedule a case's results were calculated for: each speedline's first iteration and point
// ends, and each transient point's time. A calculation keeps it in the case; a later calculation or
// report whose setup schedules the points otherwise finds the results that the change makes wrong
// (a time directory that would be taken for another point or iteration, a transient point past its
// new time or started from a steady point of the old schedule).
#include <string>
#include <vector>

namespace DUVA {
class NYRAFile;
}

struct CalculationSchedule
{
    struct Speedline
    {
        int start = 0;
        std::vector<int> ends;               // per point, its last iteration
        std::vector<double> transientTimes;  // per point, in seconds; empty without transient points
    };
    std::vector<Speedline> speedlines;
};

// The file below the case directory that holds the schedule.
extern const char* const calculationScheduleFile;

CalculationSchedule scheduleOf(const DUVA::NYRAFile& setup);
// False when the case holds no schedule, or one that cannot be read.
bool readSchedule(const std::string& caseDir, CalculationSchedule& schedule);
bool writeSchedule(void* session, const std::string& caseDir, const CalculationSchedule& schedule);

// What of the results below caseDir the setup's schedule no longer fits, one sentence per changed
// speedline or transient point that names its keyword; empty when the case keeps no schedule or
// every result fits.
std::vector<std::string> scheduleConflicts(const DUVA::NYRAFile& setup, const std::string& caseDir);

// The conflicts as one message that says what to do: remove the results with -clean, or calculate
// the changed setup in a new case.
std::string scheduleConflictMessage(const std::vector<std::string>& conflicts, const std::string& step);
