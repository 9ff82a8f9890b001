#include "runs/ResumeTimes.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "os/Files.hpp"
#include "os/Platform.hpp"
#include "runtime/DuvaneCase.hpp"
#include "runtime/MessageStream.hpp"

namespace {

std::string nameOf(const std::string& name) { return name; }
std::string nameOf(int number) { return std::to_string(number); }

bool timeOf(const std::string& name, double& value)
{
    if (name.empty()) return false;
    char* end = nullptr;
    value = std::strtod(name.c_str(), &end);
    return *end == '\0';
}

// The names of the latest and the one before it in (start, upTo] ("" when there is none).
template <class T>
void latestTwo(const std::set<T>& times, double start, double upTo, std::string& latest, std::string& previous)
{
    latest.clear();
    previous.clear();
    double latestValue = start, previousValue = start;
    for (const T& time : times) {
        const std::string name = nameOf(time);
        double value;
        if (!timeOf(name, value) || value <= start || value > upTo) continue;
        if (latest.empty() || value > latestValue) {
            previous = latest, previousValue = latestValue;
            latest = name, latestValue = value;
        } else if (previous.empty() || value > previousValue) {
            previous = name, previousValue = value;
        }
    }
}

// The start directory's fields that the reference directory also holds (every one without it).
std::vector<std::string> expectedFields(const std::vector<std::string>& startFields,
                                        const std::string& reference)
{
    if (reference.empty()) return startFields;
    std::vector<std::string> fields;
    for (const std::string& field : startFields)
        if (os::path_exists(reference + os::pathsep + field)) fields.push_back(field);
    return fields;
}

bool complete(const std::string& timeDir, const std::vector<std::string>& fields)
{
    for (const std::string& field : fields) {
        const std::string path = timeDir + os::pathsep + field;
        if (!os::path_exists(path) || os::file_size(path) == 0) return false;
    }
    return true;
}

void removeTime(DuvaneCase* session, const std::string& timeDir)
{
    Info(session) << "The time directory \"" << timeDir
                  << "\" is incomplete (a field file is missing or empty); it is removed and not resumed from.";
    os::clean_path(session, timeDir, {});
    os::remove_directory(session, timeDir);
}

template <class T>
void erase(std::set<T>& times, const std::string& name)
{
    for (auto it = times.begin(); it != times.end(); ++it)
        if (nameOf(*it) == name) {
            times.erase(it);
            return;
        }
}

}  // namespace

template <class T>
void dropIncompleteLatestTimes(DuvaneCase* session, int processors, std::string caseDir, const std::string& startTime,
                               double upTo, std::set<T>& serial, std::set<T>& decomposed,
                               const std::vector<std::string>& only)
{
    if (!caseDir.empty() && caseDir.back() != os::pathsep) caseDir += os::pathsep;
    double start;
    if (!timeOf(startTime, start)) return;
    std::vector<std::string> listed, startFields;
    const std::string startDir = caseDir + startTime;
    if (!os::is_directory(startDir) || !os::list_files(session, startDir, listed, true, false, false)) return;
    for (const std::string& name : listed)
        if (only.empty() || std::find(only.begin(), only.end(), name) != only.end()) startFields.push_back(name);
    if (startFields.empty()) return;

    std::string latest, previous;
    latestTwo(serial, start, upTo, latest, previous);
    if (!latest.empty()) {
        const auto fields = expectedFields(startFields, previous.empty() ? "" : caseDir + previous);
        if (!complete(caseDir + latest, fields)) {
            removeTime(session, caseDir + latest);
            erase(serial, latest);
        }
    }

    if (processors < 1) return;
    latestTwo(decomposed, start, upTo, latest, previous);
    if (latest.empty()) return;
    bool whole = true;
    for (int k = 0; k < processors && whole; ++k) {
        const std::string processor = caseDir + "processor" + std::to_string(k) + os::pathsep;
        const auto fields = expectedFields(startFields, previous.empty() ? "" : processor + previous);
        whole = complete(processor + latest, fields);
    }
    if (whole) return;
    for (int k = 0; k < processors; ++k) {
        const std::string timeDir = caseDir + "processor" + std::to_string(k) + os::pathsep + latest;
        if (os::is_directory(timeDir)) removeTime(session, timeDir);
    }
    erase(decomposed, latest);
}

template void dropIncompleteLatestTimes<int>(DuvaneCase*, int, std::string, const std::string&, double,
                                             std::set<int>&, std::set<int>&, const std::vector<std::string>&);
template void dropIncompleteLatestTimes<std::string>(DuvaneCase*, int, std::string, const std::string&, double,
                                                     std::set<std::string>&, std::set<std::string>&,
                                                     const std::vector<std::string>&);
