/*
 * Turns a setup into absolute iteration numbers, stores them as a text file in the case, and
 * compares a later setup with that file and the time directories on disk. writeSchedule and
 * readSchedule are the two ends of one format, so a change to one needs the same change in the
 * other. scheduleConflicts reads the stored schedule and must therefore run before writeSchedule
 * replaces it; afterwards both would agree and no conflict would be found. Speedlines and points
 * count from 0 in the vectors, but from 1 in messages, keywords and directory names.
 */
#include "runs/CalculationSchedule.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "os/FileStream.hpp"
#include "os/Files.hpp"
#include "os/Numbers.hpp"
#include "os/Platform.hpp"
#include "setup/NYRAFile.hpp"
#include "util/Text.hpp"

const char* const calculationScheduleFile = "logRun/calculation-schedule.txt";

namespace {

std::string path(const std::string& caseDir)
{
    // An empty case directory gets no separator, so the path then stays relative to the working
    // directory instead of starting at the root.
    std::string dir = caseDir;
    if (!dir.empty() && dir.back() != os::pathsep) dir += os::pathsep;
    return dir + calculationScheduleFile;
}

std::string joined(const std::string& dir, const std::string& name)
{
    return !dir.empty() && dir.back() == os::pathsep ? dir + name : dir + os::pathsep + name;
}

// A name that reads wholly as a number, and that number.
bool timeName(const std::string& name, double& value)
{
    if (name.empty()) return false;
    const char* begin = name.c_str();
    char* end = nullptr;
    value = os::strtod_c(begin, &end);
    // The whole name has to be used up: "0.5" and "1e-05" are times, "0.orig" is not. The finite
    // test keeps out "inf" and "nan", which strtod also reads as numbers.
    return end != begin && *end == '\0' && std::isfinite(value);
}

// The times above 0 of the case and of every processor directory it holds, whatever the number of
// processes now.
std::set<double> writtenTimes(const std::string& dir)
{
    // A set, because the same time usually stands in several processor directories and has to
    // count once; it also gives the messages their ascending order.
    std::set<double> times;
    std::vector<std::string> names;
    os::list_files(nullptr, dir, names, false, true, false);
    for (const std::string& name : names) {
        double value = 0;
        if (timeName(name, value) && value > 0) times.insert(value);
        // Only names that begin with "processor" are entered, so times are looked for one level
        // down and no deeper.
        if (name.rfind("processor", 0) != 0) continue;
        std::vector<std::string> inner;
        os::list_files(nullptr, joined(dir, name), inner, false, true, false);
        for (const std::string& time : inner)
            if (timeName(time, value) && value > 0) times.insert(value);
    }
    return times;
}

// Gives the iterations per point, not the stored absolute ends, since that is how the messages
// quote the keyword: start 200 with ends 300 and 450 gives "100 150". A speedline without ends
// gives "none".
std::string iterationList(const CalculationSchedule::Speedline& line)
{
    std::string text;
    int from = line.start;
    for (int end : line.ends) {
        text += (text.empty() ? "" : " ") + std::to_string(end - from);
        from = end;
    }
    return text.empty() ? "none" : text;
}

std::string timeList(const std::set<double>& times)
{
    std::string text;
    for (double t : times) text += (text.empty() ? "" : ", ") + tostring(t);
    return text;
}

// Iteration n was reached the same way under both schedules: the speedline starts alike and every
// point end below n is the same point's end in both.
bool sameHistory(const CalculationSchedule::Speedline& before, const CalculationSchedule::Speedline& now, int n)
{
    if (before.start != now.start) return false;
    // Both directions are needed, since either schedule may have an end below n that the other
    // lacks. With start 0 and ends 100, 300 before and 100, 400 now, iteration 250 has the same
    // history (only 100 lies below it), while 350 has not, because the old end 300 lies below it.
    for (size_t k = 0; k < before.ends.size() && before.ends[k] < n; ++k)
        if (k >= now.ends.size() || now.ends[k] != before.ends[k]) return false;
    for (size_t k = 0; k < now.ends.size() && now.ends[k] < n; ++k)
        if (k >= before.ends.size() || before.ends[k] != now.ends[k]) return false;
    return true;
}

// Point p (from 0) of a speedline ends its steady run the same way under both schedules.
bool sameSteadyPoint(const CalculationSchedule::Speedline& before, const CalculationSchedule::Speedline& now, size_t p)
{
    // The ends at p are compared here because sameHistory looks only at ends strictly below the
    // iteration it is given.
    return p < before.ends.size() && p < now.ends.size() && before.ends[p] == now.ends[p] &&
           sameHistory(before, now, now.ends[p]);
}

// The tolerance is relative, one millionth of the larger value, so it suits short and long
// transient times alike. Two zeros are near each other, but zero is near no other value.
bool near(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

CalculationSchedule scheduleOf(const DUVA::NYRAFile& setup)
{
    CalculationSchedule schedule;
    for (size_t s = 0; s < setup.iterations.size(); ++s) {
        CalculationSchedule::Speedline line;
        // Missing entries leave defaults (start 0, no ends), and the speedline is still added, so
        // index s keeps standing for speedline s + 1.
        line.start = s < setup.speedlineStartIterations.size() ? setup.speedlineStartIterations[s] : 0;
        if (s < setup.pointEndIterations.size()) line.ends = setup.pointEndIterations[s];
        // Times beyond the number of point ends are dropped, so each transient time has a steady
        // point at the same index. With transientMode 0 the list stays empty, which also keeps the
        // transient part of scheduleConflicts from looking at any point.
        if (setup.transientMode != 0 && s < setup.transientTimes.size())
            for (size_t p = 0; p < setup.transientTimes[s].size() && p < line.ends.size(); ++p)
                line.transientTimes.push_back(setup.transientTimes[s][p].valueSI());
        schedule.speedlines.push_back(line);
    }
    return schedule;
}

// A false result after the file was opened can leave the speedlines read so far in schedule, so
// callers use it only on true.
bool readSchedule(const std::string& caseDir, CalculationSchedule& schedule)
{
    os::file in(path(caseDir), std::ios_base::in | std::ios_base::binary);
    if (!in.is_open()) return false;
    schedule.speedlines.clear();
    for (std::string line; std::getline(in, line);) {
        // The file is opened in binary mode, so a line end written as CR LF leaves its CR here,
        // and it has to go before the words are compared.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> words = tokenize(line);
        if (words.empty() || words[0][0] == '#') continue;
        // The shortest valid line is "speedline 1 start 0". The number in the second word is not
        // read: a speedline's place comes from the order of the lines, so they must stay in order.
        if (words[0] != "speedline" || words.size() < 4 || words[2] != "start") return false;
        CalculationSchedule::Speedline speedline;
        double value = 0;
        if (!timeName(words[3], value)) return false;
        speedline.start = static_cast<int>(value);
        std::string list;
        for (size_t k = 4; k < words.size(); ++k) {
            // A keyword switches the list that the following numbers go to. A number before the
            // first keyword belongs to no list and makes the file unreadable.
            if (words[k] == "ends" || words[k] == "transientTimes") {
                list = words[k];
                continue;
            }
            if (!timeName(words[k], value)) return false;
            if (list == "ends") speedline.ends.push_back(static_cast<int>(value));
            else if (list == "transientTimes") speedline.transientTimes.push_back(value);
            else return false;
        }
        schedule.speedlines.push_back(speedline);
    }
    return true;
}

bool writeSchedule(void* session, const std::string& caseDir, const CalculationSchedule& schedule)
{
    std::ostringstream text;
    text << "# The points the results of this case were calculated for: per speedline its first iteration,\n"
            "# the last iteration of each point and each transient point's time in seconds.\n";
    for (size_t s = 0; s < schedule.speedlines.size(); ++s) {
        const CalculationSchedule::Speedline& line = schedule.speedlines[s];
        text << "speedline " << s + 1 << " start " << line.start << " ends";
        for (int end : line.ends) text << ' ' << end;
        if (!line.transientTimes.empty()) {
            text << " transientTimes";
            // 17 significant digits bring a double back exactly when it is read, so an unchanged
            // setup gives the same transient times again.
            for (double t : line.transientTimes) text << ' ' << format("%.17g", t);
        }
        text << '\n';
    }
    return os::init_file(session, path(caseDir), text.str());
}

std::vector<std::string> scheduleConflicts(const DUVA::NYRAFile& setup, const std::string& caseDir)
{
    std::vector<std::string> conflicts;
    CalculationSchedule before;
    // An absent or unreadable schedule gives no conflicts, since there is nothing to compare the
    // results with.
    if (!readSchedule(caseDir, before)) return conflicts;
    const CalculationSchedule now = scheduleOf(setup);
    const std::set<double> steadyTimes = writtenTimes(caseDir);
    // A speedline that the old schedule did not have gives a null pointer, which the tests below
    // treat as a result that cannot fit.
    const auto oldLine = [&](size_t s) -> const CalculationSchedule::Speedline* {
        return s < before.speedlines.size() ? &before.speedlines[s] : nullptr;
    };
    const CalculationSchedule::Speedline none;

    // A steady time fits when a speedline of the new schedule takes it for a point and reached it
    // the same way before.
    std::vector<std::set<double>> stale(now.speedlines.size());
    for (double t : steadyTimes) {
        const int n = static_cast<int>(std::lround(t));
        // Steady iterations are whole numbers, so a directory with a fractional time is no steady
        // point and is passed over.
        if (std::fabs(t - n) > 1e-9) continue;
        for (size_t s = 0; s < now.speedlines.size(); ++s) {
            const CalculationSchedule::Speedline& line = now.speedlines[s];
            // A speedline owns the iterations after its start up to and including its last end.
            // Times outside every range of the new schedule are not taken for a point and raise no
            // conflict.
            if (line.ends.empty() || n <= line.start || n > line.ends.back()) continue;
            const CalculationSchedule::Speedline* old = oldLine(s);
            // The time must also lie within the old speedline: past its last end, sameHistory
            // alone could still agree when only the new schedule reaches that far.
            const bool fits = old && !old->ends.empty() && n <= old->ends.back() && sameHistory(*old, line, n);
            if (!fits) stale[s].insert(t);
        }
    }
    for (size_t s = 0; s < now.speedlines.size(); ++s) {
        if (stale[s].empty()) continue;
        const CalculationSchedule::Speedline& old = oldLine(s) ? *oldLine(s) : none;
        const CalculationSchedule::Speedline& line = now.speedlines[s];
        std::ostringstream text;
        const std::string key = std::to_string(s + 1) + "_iterations";
        // The lists hold iterations per point, so they stay equal when a speedline only moves. If
        // speedline 2 went from start 250 to 300 with "100 150" in both, its ends moved from 350
        // and 500 to 400 and 550, and the message has to name the start instead of the keyword of
        // this speedline.
        if (iterationList(old) != iterationList(line) || !oldLine(s))
            text << "The iterations of speedline " << s + 1 << " (keyword \"" << key << "\") changed from \""
                 << iterationList(old) << "\" to \"" << iterationList(line) << "\" since the case was calculated";
        else
            text << "The start of speedline " << s + 1 << " moved from iteration " << old.start << " to " << line.start
                 << " since the case was calculated (the iterations of the speedlines before it, keywords \"<s>_"
                    "iterations\", place it)";
        text << ": its time directories " << timeList(stale[s])
             << " were calculated for other points or iterations than the setup now gives them.";
        conflicts.push_back(text.str());
    }

    // A transient point's results fit when its steady point ended the same way and none lies past
    // its new time.
    for (size_t s = 0; s < now.speedlines.size(); ++s) {
        const CalculationSchedule::Speedline& line = now.speedlines[s];
        const CalculationSchedule::Speedline* old = oldLine(s);
        for (size_t p = 0; p < line.transientTimes.size(); ++p) {
            const std::string TC = joined(caseDir, format("transient/%d_%d", int(s + 1), int(p + 1)));
            const std::set<double> times = writtenTimes(TC);
            // Besides time directories, a postProcessing folder alone is enough to show that the
            // point was run.
            const bool ran = !times.empty() || os::is_directory(joined(TC, "postProcessing"));
            if (!ran) continue;
            const std::string point = "point #" + std::to_string(p + 1) + " of speedline " + std::to_string(s + 1);
            if (!old || p >= old->transientTimes.size()) {
                conflicts.push_back("Transient " + point + " has results of a calculation whose schedule had no such "
                                    "point (keywords \"" + std::to_string(s + 1) + "_iterations\" and \"" +
                                    std::to_string(s + 1) + "_transientTimes\").");
                continue;
            }
            // This comes before the comparison of times: a transient run that started from another
            // steady point is wrong whatever its length, so one message is enough.
            if (!sameSteadyPoint(*old, line, p)) {
                conflicts.push_back("Transient " + point + " started from its steady point as the iterations of "
                                    "speedline " + std::to_string(s + 1) + " (keyword \"" + std::to_string(s + 1) +
                                    "_iterations\") were before they changed from \"" + iterationList(*old) +
                                    "\" to \"" + iterationList(line) + "\": its results belong to another steady point.");
                continue;
            }
            const double t = line.transientTimes[p], was = old->transientTimes[p];
            if (near(t, was)) continue;
            std::set<double> past;
            // Only a shortened time can leave directories behind it. From 0.2 s to 0.1 s,
            // directories 0.15 and 0.2 conflict while 0.05 and 0.1 fit; from 0.1 s to 0.2 s none
            // does. The near test keeps a directory at the new end from counting as past it
            // through rounding.
            for (double time : times)
                if (time > t && !near(time, t)) past.insert(time);
            if (past.empty()) continue;
            conflicts.push_back("The transient time of " + point + " (keyword \"" + std::to_string(s + 1) +
                                "_transientTimes\") changed from " + tostring(was) + " s to " + tostring(t) +
                                " s since the case was calculated: its time directories " + timeList(past) +
                                " lie past its new time.");
        }
    }
    return conflicts;
}

// The closing advice is added even to an empty list, so callers ask for the message only when
// there are conflicts. The step is placed after "The" and has to read as a noun there.
std::string scheduleConflictMessage(const std::vector<std::string>& conflicts, const std::string& step)
{
    std::string text;
    for (const std::string& conflict : conflicts) text += conflict + " ";
    return text + "The " + step + " would mix them with the changed schedule: remove the results with \"-clean\" "
                                   "(Duvane -setup <setup> -dir <case> -clean) and calculate again, or calculate the "
                                   "changed setup in a new case directory.";
}
